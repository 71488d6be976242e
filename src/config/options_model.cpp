/*
 * Edits the shared parts in place: AppSettings is changed by the controls, and SettingsStore, the
 * new-name and used-folder lists and OptionsHost carry the results to disk and to the windows.
 * open must run before ok, because ok compares Listnum and Naturalsort with the values open
 * recorded. ok saves the settings first and stops there on failure, then applies the host changes,
 * context-menu registration, icon set, language and new-name trimming in that order. dropEdits
 * instead reloads the stored settings. Store write failures are told through tellNotSaved, and ok
 * then returns false.
 */
#include "config/options_model.h"

#include "config/text_file.h"
#include "config/text_ids.h"

namespace tessaline::config {
namespace {

using Integration = platform::DesktopIntegration::Result;

// The caption of the context-menu integration's messages; it is no language text.
constexpr std::u16string_view kErrorCaption = u"Error";

}  // namespace

OptionsModel::OptionsModel(OptionsParts parts, OptionsHost& host)
    : m_parts(std::move(parts)), m_host(host) {}

std::u16string OptionsModel::languagesDir() const {
  // programDir ends with the separator, and so does the result, so a name appended to it gives a
  // path at once, as activeIconSet does with iconsDir() + *icon.
  return m_parts.programDir + u"Languages" + platform::separatorOf(m_parts.fs.style());
}

std::u16string OptionsModel::iconsDir() const {
  return m_parts.programDir + u"Icons" + platform::separatorOf(m_parts.fs.style());
}

void OptionsModel::open() {
  // Done before the snapshot and the lists are built, so the dialog never shows both linked boxes
  // checked.
  keepLinkedFlagsApart(m_parts.settings);
  m_openedListnum = m_parts.settings.listnum;
  m_openedNaturalsort = m_parts.settings.naturalsort;
  m_languages = languageChoices(m_parts.fs, languagesDir(), m_parts.settings.language);
  m_iconSets = iconSetChoices(m_parts.fs, iconsDir(), activeIconSet());
}

void OptionsModel::setFlag(bool AppSettings::*flag, bool on) {
  setOptionFlag(m_parts.settings, flag, on);
}

void OptionsModel::setNumber(OptionNumber box, int value) {
  setOptionNumber(m_parts.settings, box, value);
}

TypedNumber OptionsModel::typeNumber(OptionNumber box, std::u16string_view text) {
  // lastValid is the current setting, so bad or empty text leaves the setting as it was; the value
  // is clamped again when stored.
  const TypedNumber typed =
      checkTypedNumber(m_parts.language, box, text, optionNumber(m_parts.settings, box));
  setOptionNumber(m_parts.settings, box, typed.value);
  return typed;
}

void OptionsModel::tell(const TypedNumber& typed) {
  // Only a message is shown here; the caller calls this apart from typeNumber so that the warning
  // can follow the box's correction.
  if (typed.message) m_parts.messages.warning(text(text::Information), *typed.message);
}

void OptionsModel::restoreDefaults() {
  restoreOptionDefaults(m_parts.settings);
}

bool OptionsModel::ok(const Choices& choices) {
  AppSettings& settings = m_parts.settings;
  // When the settings file cannot be written, nothing is applied to the windows, and the dialog
  // stays open.
  if (!m_parts.store.saveSettings(settings)) {
    tellNotSaved(m_parts.store.path());
    return false;
  }
  m_host.applyCheckboxes(settings.checkbox);
  m_host.applyShowguide(settings.showguide);
  // The snapshot is updated so that a second OK without a further change does not sort the list
  // again.
  if (settings.naturalsort != m_openedNaturalsort) {
    m_openedNaturalsort = settings.naturalsort;
    m_host.applyNameOrder();
  }
  applyExtension();
  // A failure here returns false with the settings file already saved and the earlier steps
  // already applied.
  if (!chooseIconSet(choices.iconSet)) return false;
  m_host.pumpEvents();
  if (!chooseLanguage(choices.language)) return false;
  // Only a lowered Listnum trims: e.g. opened at 20 and set to 5, the file is read again and cut
  // to its first 5 entries.
  if (settings.listnum < m_openedListnum) {
    // Newname.txt as it is now: another program sharing the data folder may
    // have added to it.
    m_parts.newNames.load();
    m_parts.newNames.trim(settings.listnum);
  }
  // Recorded after the trim, so the next OK compares with this value.
  m_openedListnum = settings.listnum;
  m_host.pumpEvents();
  if (choices.createShortcut) createShortcut();
  return true;
}

// The context-menu entries follow Contextmenu at every OK, changed or not.
void OptionsModel::applyExtension() {
  AppSettings& settings = m_parts.settings;
  const Integration result =
      settings.contextmenu ? m_parts.desktop.registerExtension(contextMenuEntries(m_parts.language))
                           : m_parts.desktop.unregisterExtension();
  // Kept files are told before the outcome is handled, whatever the kind.
  tellKept(result.kept);
  // Unsupported leaves registereddll untouched. Missing or Failed while registering returns
  // without recording; while unregistering both fall through and record false. Done while
  // registering also writes the site.
  switch (result.kind) {
    case Integration::Kind::Unsupported:
      return;
    case Integration::Kind::Missing:
      // Taking away entries whose files are gone is no failure.
      if (settings.contextmenu) {
        m_parts.messages.error(kErrorCaption, text(text::CannotFind) + u" " + result.subject);
        return;
      }
      break;
    case Integration::Kind::Failed:
      m_parts.messages.error(kErrorCaption, text(text::FailedToUpdate) + u" " + result.subject);
      if (settings.contextmenu) return;
      break;
    case Integration::Kind::Done:
      if (settings.contextmenu) writeExtensionSite(m_parts.site);
      break;
  }
  // Written on its own, apart from saveSettings, since this runs after the settings file was
  // saved.
  settings.registereddll = settings.contextmenu;
  m_parts.store.writeRegistereddll(settings.registereddll);
}

// The launcher: a failure is not told, a launcher the user changed is.
void OptionsModel::createShortcut() {
  // The result's kind is ignored, so only kept files are ever told.
  tellKept(m_parts.desktop.createDesktopShortcut().kept);
}

void OptionsModel::tellKept(const std::vector<std::u16string>& kept) {
  if (!kept.empty())
    m_parts.messages.information(text(text::Information), keptFilesText(m_parts.language, kept));
}

// The set of the Icon setting while its folder exists; empty otherwise.
std::u16string OptionsModel::activeIconSet() const {
  const std::optional<std::u16string> icon = m_parts.store.readIcon();
  // The folder is checked on disk, so an Icon setting naming a deleted folder counts as no set and
  // selects the built-in row.
  if (!icon || !m_parts.fs.folderExists(iconsDir() + *icon)) return {};
  return *icon;
}

bool OptionsModel::chooseIconSet(const std::optional<std::u16string>& row) {
  const std::u16string active = activeIconSet();
  // No selection, or the row already active (the built-in row when no set is active), writes
  // nothing.
  if (!row || *row == (active.empty() ? kBuiltinIconSet : std::u16string_view(active))) return true;
  if (*row == kBuiltinIconSet) {
    // The built-in pictures come back at the next start; the set's stay until then.
    if (!m_parts.store.writeIcon(std::nullopt)) {
      tellNotSaved(m_parts.store.path());
      return false;
    }
    m_parts.settings.icon.reset();
    m_parts.messages.information(text(text::Confirmation), text(text::RestartForIcons));
    return true;
  }
  if (!m_parts.store.writeIcon(*row)) {
    tellNotSaved(m_parts.store.path());
    return false;
  }
  m_parts.settings.icon = *row;
  m_host.applyIconSet(*row);
  return true;
}

bool OptionsModel::chooseLanguage(const std::optional<std::u16string>& row) {
  AppSettings& settings = m_parts.settings;
  if (!row || *row == settings.language) return true;
  if (!m_parts.store.writeLanguage(*row)) {
    tellNotSaved(m_parts.store.path());
    return false;
  }
  settings.language = *row;
  // The language table is loaded again for the new name from languagesDir, with the host told
  // through its LanguageHost side.
  config::chooseLanguage(m_parts.fs, m_parts.locale, languagesDir(), settings.language, false,
                         m_parts.language, m_host);
  return true;
}

void OptionsModel::dropEdits() {
  // Any unsaved edit made in the dialog is discarded here; the linked flags are then kept apart as
  // in open.
  m_parts.store.loadSettings(m_parts.settings);
  keepLinkedFlagsApart(m_parts.settings);
  m_host.applyCheckboxes(m_parts.settings.checkbox);
  // A folder box the dialog's Clear emptied takes the stored folders again.
  if (m_parts.usedFolders.empty()) {
    m_parts.usedFolders.load(m_parts.store, m_parts.settings.foldernum);
    if (!m_parts.usedFolders.empty()) m_host.showUsedFolders();
  }
}

bool OptionsModel::clearNewNames() {
  if (!m_parts.messages.yesNo(text(text::Clear) + u" " + text(text::Confirmation),
                              text(text::ClearNewNameListQuestion), false))
    return false;
  // clear deletes Newname.txt and calls the list's change callback.
  m_parts.newNames.clear();
  return true;
}

bool OptionsModel::clearUsedFolders() {
  if (!m_parts.messages.yesNo(text(text::Clear) + u" " + text(text::Confirmation),
                              text(text::Clear) + u" " + text(text::UsedFolderHistory) + u"?",
                              false))
    return false;
  m_parts.usedFolders.clear();
  m_host.showUsedFolders();
  return true;
}

std::optional<std::vector<std::u16string>> OptionsModel::storedNewNames() const {
  const std::u16string path = m_parts.newNames.filePath();
  // No file gives none here; readTextLines can also give none for a file it cannot read.
  if (!m_parts.fs.fileExists(path)) return std::nullopt;
  return readTextLines(m_parts.fs, path);
}

bool OptionsModel::saveEditedNewNames(const std::vector<std::u16string>& lines) {
  const int kept = m_parts.newNames.saveEdited(lines);
  // stored reflects either the write or the removal, as saveEdited chose.
  if (!m_parts.newNames.stored()) {
    tellNotSaved(m_parts.newNames.filePath());
    return false;
  }
  AppSettings& settings = m_parts.settings;
  // Listnum follows the count, clamped: e.g. 150 saved lines set Listnum to 100 while the file
  // keeps 150. The snapshot moves with it so the next OK does not trim the edited list, and the
  // value is written straight to the store.
  if (kept != settings.listnum) {
    setOptionNumber(settings, OptionNumber::Listnum, kept);
    m_openedListnum = settings.listnum;
    m_parts.store.writeListnum(settings.listnum);
  }
  return true;
}

void OptionsModel::tellNotSaved(std::u16string_view path) {
  // This text is fixed English and does not come from the language table.
  m_parts.messages.warning(text(text::Information),
                           u"The changes could not be saved to " + std::u16string(path) +
                               u": the disk may be full or the file read-only.");
}

}  // namespace tessaline::config
