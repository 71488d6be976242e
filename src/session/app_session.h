#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/app_settings.h"
#include "config/data_folders.h"
#include "config/extension_registration.h"
#include "config/key_store.h"
#include "config/language_files.h"
#include "config/language_table.h"
#include "config/new_name_list.h"
#include "config/settings_store.h"
#include "config/used_folder_list.h"
#include "engine/name_engine.h"
#include "platform/messages.h"
#include "platform/shell.h"
#include "platform/system_services.h"
#include "run/run_context.h"
#include "run/run_ports.h"
#include "run/run_state.h"
#include "run/undo_journal.h"

// The program's start, the same for every host: the folders, Settings.ini,
// the key store, the language, the histories and the undo journal, and the
// RunContext that joins them to a host's windows.
namespace tessaline::session {

struct StartOptions {
  // A data folder the user chose (the command line's --data-dir); the
  // folders are then not looked for, and the folder is made when missing.
  std::optional<std::u16string> dataDir;
  // Started with a mode argument: the installed folders of the key store
  // take the place of the program's folder.
  bool useInstallDir = false;
  // The screen's height and the window's current top, for the stored
  // placement (a host without windows leaves them).
  int screenHeight = 1 << 30;
  int currentTop = 0;
};

// The windows' side of a run, provided by the host.
struct HostPorts {
  platform::Shell& shell;
  run::PreviewSink& preview;
  run::Progress& progress;
  run::RenameErrorNotice& notice;
  run::FileListView& list;
  run::EventPump& pump;
  run::RunHost& host;
  run::SaveDialog& saveDialog;
};

class AppSession {
 public:
  // Resolves the folders and reads the placement and the Language setting.
  // messages receive what the name engine and the runs tell the user.
  AppSession(platform::SystemServices& system, platform::Messages& messages,
             const StartOptions& options);
  ~AppSession();
  AppSession(const AppSession&) = delete;
  AppSession& operator=(const AppSession&) = delete;

  // False when the chosen data folder could not be made; error() says why.
  bool started() const { return m_error.empty(); }
  const std::u16string& error() const { return m_error; }

  // Loads the options of Settings.ini, the renamed-files counter, the used
  // folders and the new-name list (the main window does this at its first
  // tick, the command line at once).
  void loadSettings();

  // Chooses the language of the Language setting (the system's when it is
  // empty). directEdit: no main window shows first, so every text is applied
  // at once; host receives the status texts.
  void chooseLanguage(config::LanguageHost& host, bool directEdit);

  platform::FileSystem& fs() { return *m_system.fileSystem; }
  const platform::Locale& locale() const { return *m_system.locale; }
  const platform::Clock& clock() const { return *m_system.clock; }
  const platform::ProcessEnvironment& environment() const { return *m_system.environment; }
  const config::DataFolders& folders() const { return m_folders; }
  const config::WindowPlacement& placement() const { return m_placement; }
  config::SettingsStore& settingsStore() { return *m_settingsStore; }
  config::AppSettings& settings() { return m_settings; }
  // The counter as Settings.ini held it when the settings were loaded.
  std::int64_t storedRenamedFilesTotal() const { return m_storedTotal; }
  config::LanguageTable& language() { return m_language; }
  config::NewNameList& newNames() { return *m_newNames; }
  config::UsedFolderList& usedFolders() { return m_usedFolders; }
  engine::NameEngine& engine() { return *m_engine; }
  run::UndoJournal& journal() { return *m_journal; }
  run::RunState& state() { return m_state; }
  platform::Messages& messages() { return m_messages; }
  // The desktop's context menus and launcher (the system's, asked at each
  // use; one that does nothing when the system has none).
  platform::DesktopIntegration& desktop();
  // The per-user key store (InstallDir, Programpath, DataDir); one in memory
  // for a data folder chosen by hand, which is no installed program's.
  config::KeyStore& keyStore();
  // What registering the context-menu entries records in the key store.
  config::ExtensionSite extensionSite();
  // The context-menu entries' registration at exit, when due (the first
  // exit with Contextmenu on); never with a data folder chosen by hand.
  void registerExtensionAtExit();

  // The order of the file list and of the runs, as the Naturalsort setting
  // asks now.
  platform::NameOrder nameOrder() const {
    return {m_settings.naturalsort ? m_system.nameCollator.get() : nullptr};
  }

  // "end.wav" beside the program.
  std::u16string endSoundPath() const;

  // The context of a command, a run, an undo or an export.
  run::RunContext context(HostPorts& ports) { return context(ports, m_messages); }
  run::RunContext context(HostPorts& ports, platform::Messages& messages);

  // Stores the renamed-files counter when it grew (for a host without a
  // main window, whose window state holds it otherwise).
  void saveRenamedFilesTotal();

 private:
  bool resolve(const StartOptions& options);

  platform::SystemServices& m_system;
  platform::Messages& m_messages;
  std::u16string m_error;
  bool m_chosenDataDir = false;
  std::unique_ptr<config::KeyStore> m_keys;
  config::DataFolders m_folders;
  config::WindowPlacement m_placement;
  std::unique_ptr<config::SettingsStore> m_settingsStore;
  config::AppSettings m_settings;
  std::int64_t m_storedTotal = 0;
  config::LanguageTable m_language;
  std::unique_ptr<config::NewNameList> m_newNames;
  config::UsedFolderList m_usedFolders;
  std::unique_ptr<engine::NameEngine> m_engine;
  std::unique_ptr<run::UndoJournal> m_journal;
  run::RunState m_state;
};

}  // namespace tessaline::session
