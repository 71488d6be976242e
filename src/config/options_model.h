#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/app_settings.h"
#include "config/extension_registration.h"
#include "config/language_files.h"
#include "config/language_table.h"
#include "config/new_name_list.h"
#include "config/option_rules.h"
#include "config/settings_store.h"
#include "config/used_folder_list.h"
#include "platform/desktop_integration.h"
#include "platform/file_system.h"
#include "platform/locale.h"
#include "platform/messages.h"

// What the options dialog decides, without its window: the settings its
// controls change at once, what OK saves and applies and in which order,
// what every other close restores, the lists it offers and its history
// buttons.
namespace tessaline::config {

// What the options bring about in the windows.
class OptionsHost : public LanguageHost {
 public:
  // The main window's file list takes or drops its check boxes.
  virtual void applyCheckboxes(bool checkboxes) = 0;
  // The quick start guide: shown over an empty file list when on, hidden when off.
  virtual void applyShowguide(bool showguide) = 0;
  // The pictures of the set (empty: none) go on the buttons of every window.
  virtual void applyIconSet(std::u16string_view iconSet) = 0;
  // The order of names changed (Naturalsort): the file list takes it.
  virtual void applyNameOrder() = 0;
  // The main window's folder box shows the used folders again.
  virtual void showUsedFolders() = 0;
  // Lets pending window messages run.
  virtual void pumpEvents() = 0;
};

// The parts of the program the options work on.
struct OptionsParts {
  platform::FileSystem& fs;
  const platform::Locale& locale;
  platform::Messages& messages;
  platform::DesktopIntegration& desktop;
  SettingsStore& store;
  AppSettings& settings;
  LanguageTable& language;
  NewNameList& newNames;
  UsedFolderList& usedFolders;
  std::u16string programDir;  // ends with the separator
  // Where registering the context-menu entries records the program.
  ExtensionSite site;
};

class OptionsModel {
 public:
  // What the dialog's lists and its shortcut box hold when OK is pressed.
  struct Choices {
    std::optional<std::u16string> language;  // the selected row; none: no row selected
    std::optional<std::u16string> iconSet;
    bool createShortcut = false;
  };

  OptionsModel(OptionsParts parts, OptionsHost& host);

  // The settings the controls show and change.
  const AppSettings& settings() const { return m_parts.settings; }

  // The dialog is shown: Listnum is remembered (OK shortens the new names
  // when it was lowered), Naturalsort too (OK sorts the list again when it
  // changed), and both lists are read again.
  void open();
  const ChoiceList& languages() const { return m_languages; }
  const ChoiceList& iconSets() const { return m_iconSets; }

  // A check box was changed; the linked one follows.
  void setFlag(bool AppSettings::*flag, bool on);
  // A number box's spinner set a number.
  void setNumber(OptionNumber box, int value);
  // A number box's text changed as the user typed: the setting follows a
  // number, a bad text is told (the message shows after the box is
  // corrected: see tell).
  TypedNumber typeNumber(OptionNumber box, std::u16string_view text);
  void tell(const TypedNumber& typed);
  // The Default button.
  void restoreDefaults();

  // OK: saves and applies everything. False when Settings.ini cannot be
  // written: the user is told and the dialog stays open.
  bool ok(const Choices& choices);
  // Any other close: the stored settings are loaded again, and the stored
  // used folders into an empty folder box.
  void dropEdits();

  // "Clear" of the new names, after its question: Newname.txt goes and the
  // new-text boxes empty. True when the user said Yes.
  bool clearNewNames();
  // "Clear" of the used folders, after its question: the main window's
  // folder box empties; the stored list follows at exit, or the box is
  // filled from it again when the dialog closes without OK. True on Yes.
  bool clearUsedFolders();

  // The lines the new name list editor starts with: those of Newname.txt;
  // none when there is no file.
  std::optional<std::vector<std::u16string>> storedNewNames() const;
  // The new name list editor's Save: the non-empty lines become the list and
  // Newname.txt (which goes when there are none); Listnum follows their
  // number. False, and the user told, when the file could not be written.
  bool saveEditedNewNames(const std::vector<std::u16string>& lines);

  std::u16string languagesDir() const;
  std::u16string iconsDir() const;

 private:
  void applyExtension();
  void createShortcut();
  void tellKept(const std::vector<std::u16string>& kept);
  bool chooseIconSet(const std::optional<std::u16string>& row);
  bool chooseLanguage(const std::optional<std::u16string>& row);
  std::u16string activeIconSet() const;
  void tellNotSaved(std::u16string_view path);
  std::u16string text(int n) const { return m_parts.language.text(n); }

  OptionsParts m_parts;
  OptionsHost& m_host;
  int m_openedListnum = 0;
  bool m_openedNaturalsort = false;
  ChoiceList m_languages;
  ChoiceList m_iconSets;
};

}  // namespace tessaline::config
