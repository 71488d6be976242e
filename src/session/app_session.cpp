/*
 * Sets up the program's shared state for any host. The constructor resolves the folders first,
 * then builds the settings store, reads the placement and its language, and creates the name
 * engine, the Undos folder, the undo journal with its optional folder lock, and the new-name list.
 * If resolve fails, construction stops there and those members stay unset; started() then reports
 * the error. context() lends these objects, together with a host's ports, to each command, run or
 * undo.
 */
#include "session/app_session.h"

#include <algorithm>

#include "session/start_folders.h"

namespace tessaline::session {
namespace {

constexpr std::u16string_view kUndos = u"Undos";

}  // namespace

AppSession::AppSession(platform::SystemServices& system, platform::Messages& messages,
                       const StartOptions& options)
    : m_system(system), m_messages(messages) {
  // Later steps need m_folders, so a failed resolve leaves the store, engine, journal and name
  // list unmade.
  if (!resolve(options)) return;
  platform::FileSystem& files = fs();
  m_settingsStore = std::make_unique<config::SettingsStore>(files, m_folders.settingsPath);
  m_placement = m_settingsStore->readPlacement(options.screenHeight, options.currentTop);
  m_settings.language = m_placement.language;
  m_engine = std::make_unique<engine::NameEngine>(files, locale(), m_messages, m_language,
                                                  clock().secondsSinceEpoch());
  // The Undos folder is made first, so that the journal, whose folder path ends with the
  // separator, has a place for its files.
  files.createFolder(m_folders.dataDir + std::u16string(kUndos));
  m_journal = std::make_unique<run::UndoJournal>(
      files, m_folders.dataDir + std::u16string(kUndos) + platform::separatorOf(files.style()));
  // Runs and undos take the data folder's lock through the journal, so two
  // programs sharing the folder never mix their journals.
  if (m_system.folderLock) m_journal->useLock(m_system.folderLock(m_journal->lockPath()));
  m_newNames = std::make_unique<config::NewNameList>(files, m_folders.dataDir);
}

AppSession::~AppSession() = default;

// The folders: the user's choice, or as the program finds them.
bool AppSession::resolve(const StartOptions& options) {
  platform::FileSystem& files = fs();
  const config::FolderEnvironment environment = config::folderEnvironment(this->environment());
  if (options.dataDir) {
    m_chosenDataDir = true;
    m_folders.programDir = config::programFolder(files, environment);
    m_folders.dataDir = *options.dataDir;
    // A chosen folder always ends with one separator. For example, "/data" becomes "/data/", and
    // an empty choice becomes the separator alone.
    if (m_folders.dataDir.empty() ||
        m_folders.dataDir.back() != platform::separatorOf(files.style()))
      m_folders.dataDir += platform::separatorOf(files.style());
    m_folders.settingsPath = m_folders.dataDir + u"Settings.ini";
    if (!config::createFolderChain(files, m_folders.dataDir)) {
      m_error = u"cannot make the data folder " + m_folders.dataDir;
      return false;
    }
    return true;
  }
  // Without a chosen folder, the key store exists only when its path is found; keyStore()
  // otherwise supplies one in memory.
  m_folders = startFolders(files, environment, options.useInstallDir);
  if (const auto keysPath = config::keyStorePath(files.style(), environment))
    m_keys = std::make_unique<config::FileKeyStore>(files, *keysPath);
  return true;
}

void AppSession::loadSettings() {
  // The language read with the placement in the constructor is kept, because loadSettings fills
  // the whole settings struct and would replace it.
  const std::u16string language = m_settings.language;
  // When loading yields no total, the total from before is kept.
  m_storedTotal = m_settingsStore->loadSettings(m_settings).value_or(m_storedTotal);
  m_settings.language = language;
  // The counter never drops below what Settings.ini holds. For example, a state of 5 and a stored
  // value of 12 give 12.
  m_state.renamedFilesTotal = std::max(m_state.renamedFilesTotal, m_storedTotal);
  m_usedFolders.load(*m_settingsStore, m_settings.foldernum);
  m_newNames->load();
}

void AppSession::chooseLanguage(config::LanguageHost& host, bool directEdit) {
  const platform::PathStyle style = fs().style();
  config::chooseLanguage(fs(), locale(),
                         m_folders.programDir + u"Languages" + platform::separatorOf(style),
                         m_settings.language, directEdit, m_language, host);
}

config::KeyStore& AppSession::keyStore() {
  // The in-memory store is made on first use and kept for later calls.
  if (!m_keys) m_keys = std::make_unique<config::MemoryKeyStore>();
  return *m_keys;
}

config::ExtensionSite AppSession::extensionSite() {
  return {&keyStore(), environment().executablePath(), m_folders.dataDir};
}

void AppSession::registerExtensionAtExit() {
  // A data folder chosen by hand is no installed program's: the entries and
  // the key store are left to that one.
  if (m_chosenDataDir || !m_settingsStore) return;
  config::registerExtensionAtExit(desktop(), *m_settingsStore, m_settings, m_language,
                                  extensionSite());
}

platform::DesktopIntegration& AppSession::desktop() {
  // One function-local instance serves every call when the system has no desktop integration.
  static platform::NoDesktopIntegration none;
  return m_system.desktop ? *m_system.desktop : none;
}

std::u16string AppSession::endSoundPath() const {
  return m_folders.programDir + u"end.wav";
}

run::RunContext AppSession::context(HostPorts& ports, platform::Messages& messages) {
  return run::RunContext{fs(),
                         messages,
                         ports.shell,
                         clock(),
                         m_language,
                         m_settings,
                         *m_newNames,
                         *m_engine,
                         *m_journal,
                         m_state,
                         ports.preview,
                         ports.progress,
                         ports.notice,
                         ports.list,
                         ports.pump,
                         ports.host,
                         ports.saveDialog,
                         endSoundPath(),
                         &locale(),
                         m_folders.dataDir,
                         nullptr,
                         m_system.nameCollator.get()};
}

void AppSession::saveRenamedFilesTotal() {
  // Only a counter that grew since the last store is written.
  if (!m_settingsStore || m_state.renamedFilesTotal <= m_storedTotal) return;
  // m_storedTotal advances only after a successful write, so a failed write is tried again on the
  // next call.
  if (m_settingsStore->writeTotalfiles(m_state.renamedFilesTotal)) {
    m_storedTotal = m_state.renamedFilesTotal;
  }
}

}  // namespace tessaline::session
