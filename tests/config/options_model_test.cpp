/*
 * Tests OptionsModel, the logic behind the options dialog, against an in-memory file system and
 * recorded message boxes. A recording host and a recording desktop append each call to one shared
 * list, so every test can check the order of effects. The fixture loads the settings, and open()
 * starts the dialog and clears what opening recorded. Tests then change values through setFlag,
 * setNumber and typeNumber and finish with ok, dropEdits or the history actions. They check
 * Settings.ini, the language table, the new-name list, the used folders, the key store and the
 * messages shown.
 */
#include "config/options_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/text_file.h"
#include "platform/memory_file_system.h"
#include "support/recording_messages.h"
#include "support/test_text.h"

namespace tessaline::config {
namespace {

using platform::MemoryFileSystem;
using platform::PathStyle;
using testing::RecordingMessages;
using Lines = std::vector<std::u16string>;
using Integration = platform::DesktopIntegration::Result;

constexpr std::u16string_view kProgramDir = u"/opt/tessaline/";
constexpr std::u16string_view kDataDir = u"/home/ann/data/";
// Both files sit in the data folder handed to the store and to the new-name list below.
constexpr std::u16string_view kSettings = u"/home/ann/data/Settings.ini";
constexpr std::u16string_view kNewNames = u"/home/ann/data/Newname.txt";

// What the windows were asked to do, in order, in one list with the desktop's calls.
class RecordingHost : public OptionsHost {
 public:
  // Keeps a reference to the fixture's call list, which must outlive the host.
  explicit RecordingHost(Lines& calls) : m_calls(calls) {}
  void showStatus(std::u16string_view text) override {
    m_calls.push_back(u"status: " + std::u16string(text));
  }
  void applyMainWindowTexts() override { m_calls.push_back(u"main texts"); }
  void applyOtherWindowTextsLater() override { m_calls.push_back(u"other texts"); }
  void applyCheckboxes(bool on) override { m_calls.push_back(on ? u"checkboxes" : u"no boxes"); }
  void applyShowguide(bool on) override { m_calls.push_back(on ? u"guide" : u"no guide"); }
  void applyNameOrder() override { m_calls.push_back(u"name order"); }
  void applyIconSet(std::u16string_view set) override {
    m_calls.push_back(u"icons " + std::u16string(set));
  }
  void showUsedFolders() override { m_calls.push_back(u"folder box"); }
  void pumpEvents() override { m_calls.push_back(u"pump"); }

 private:
  Lines& m_calls;
};

class RecordingDesktop : public platform::DesktopIntegration {
 public:
  explicit RecordingDesktop(Lines& calls) : m_calls(calls) {}
  // Reports the extension as available; a register or unregister call then appears at every OK in
  // these tests.
  bool extensionAvailable() const override { return true; }
  Result registerExtension(const std::vector<MenuEntry>& menu) override {
    m_calls.push_back(u"register");
    // Kept so that a test can read the menu entries that were offered.
    entries = menu;
    return answer;
  }
  Result unregisterExtension() override {
    m_calls.push_back(u"unregister");
    return answer;
  }
  Result createDesktopShortcut() override {
    m_calls.push_back(u"shortcut");
    return shortcutAnswer;
  }
  std::optional<std::u16string> desktopFolder() const override { return std::nullopt; }
  std::u16string_view launcherExtension() const override { return u".desktop"; }
  bool renameLauncher(std::u16string_view, std::u16string_view) override { return false; }
  // What both register and unregister return; each test sets it.
  Result answer;
  // Returned by createDesktopShortcut alone.
  Result shortcutAnswer;
  std::vector<MenuEntry> entries;

 private:
  Lines& m_calls;
};

class OptionsModelTest : public ::testing::Test {
 protected:
  OptionsModelTest() {
    m_fs.addFolder(kDataDir);
    m_fs.addFolder(u"/opt/tessaline/Icons/Blue");
    m_fs.addFolder(u"/opt/tessaline/Icons/Red");
    addLanguage(u"deu.lng", {u"Language=Deutsch", u"", u"", u"", u"[000]Entfernen"});
    // The settings start as loaded from the store, before any test opens the model.
    m_store.loadSettings(m_settings);
  }

  void addLanguage(std::u16string_view file, const Lines& lines) {
    m_fs.addFileWithContent(u"/opt/tessaline/Languages/" + std::u16string(file),
                            encodeTextLines(lines));
  }
  std::string settingsFile() const { return m_fs.readFile(kSettings).value_or("<none>"); }
  std::optional<std::u16string> stored(std::u16string_view key) const {
    // Looks up a key of the [Option] section; a key that is not written gives nothing.
    return IniFile::parse(settingsFile()).get(u"Option", key);
  }
  // The model as the dialog opens it.
  OptionsModel& open() {
    m_model.open();
    // Clears what opening recorded, so the checks see only the test's own steps.
    m_calls.clear();
    m_messages.clear();
    return m_model;
  }

  // Members are constructed in declaration order: m_calls before the desktop and host that keep
  // it, and every dependency before m_model, which comes last.
  MemoryFileSystem m_fs{PathStyle::Posix};
  platform::FixedLocale m_locale;
  RecordingMessages m_messages{true};
  Lines m_calls;
  RecordingDesktop m_desktop{m_calls};
  RecordingHost m_host{m_calls};
  SettingsStore m_store{m_fs, std::u16string(kSettings)};
  AppSettings m_settings;
  LanguageTable m_language;
  NewNameList m_newNames{m_fs, std::u16string(kDataDir)};
  UsedFolderList m_usedFolders;
  MemoryKeyStore m_keys;
  // The last braced group gives the key store, the program path and the data folder that a
  // registration records, as a later test checks.
  OptionsModel m_model{{m_fs,
                        m_locale,
                        m_messages,
                        m_desktop,
                        m_store,
                        m_settings,
                        m_language,
                        m_newNames,
                        m_usedFolders,
                        std::u16string(kProgramDir),
                        {&m_keys, u"/opt/tessaline/tessaline", std::u16string(kDataDir)}},
                       m_host};
};

// OK saves the options, then applies them in the dialog's order; a new file
// gets its keys in the order they were written.
TEST_F(OptionsModelTest, OkSavesThenAppliesEverythingInItsOrder) {
  OptionsModel& model = open();
  model.setFlag(&AppSettings::checkbox, false);
  model.setNumber(OptionNumber::Prenum, 50);
  // The choice holds the language, the icon set and whether to make a desktop shortcut; true here
  // yields the final "shortcut" call.
  ASSERT_TRUE(model.ok({u"Deutsch", u"Blue", true}));
  // Order traced: checkbox and guide first, then the extension, the icon set and a pump, then both
  // window texts for the new language, another pump, and the shortcut last.
  EXPECT_EQ(m_calls, (Lines{u"no boxes", u"guide", u"register", u"icons Blue", u"pump",
                            u"main texts", u"other texts", u"pump", u"shortcut"}));
  EXPECT_EQ(m_language.text(0), u"Entfernen");
  EXPECT_EQ(m_settings.language, u"Deutsch");
  EXPECT_TRUE(m_messages.boxes().empty());
  std::vector<std::u16string> keys;
  const IniFile file = IniFile::parse(settingsFile());
  for (const IniFile::Entry& entry : file.sections().at(0).entries)
    keys.push_back(entry.key);
  EXPECT_EQ(keys, (Lines{u"Options1", u"Options2", u"Options3", u"Autocopy", u"Capevery",
                         u"Confirm", u"Prenum", u"Listnum", u"Foldernum", u"Contextmenu",
                         u"Endsound", u"PreviewMax", u"Checkbox", u"Showguide", u"Showhiddenfile",
                         u"Showsysfile", u"Registereddll", u"Icon", u"Language"}));
  EXPECT_EQ(stored(u"Prenum"), u"50");
  EXPECT_EQ(stored(u"Checkbox"), u"0");
  // The desktop's default answer counts as a registration, so Registereddll is 1.
  EXPECT_EQ(stored(u"Registereddll"), u"1");

  // A second OK with nothing chosen anew: the extension is registered again,
  // nothing else is written or applied.
  m_calls.clear();
  ASSERT_TRUE(model.ok({u"Deutsch", u"Blue", false}));
  // Checkbox and guide are applied at every OK, each with its current value.
  EXPECT_EQ(m_calls, (Lines{u"no boxes", u"guide", u"register", u"pump", u"pump"}));
}

// Settings.ini cannot be written (a full disk, a read-only file): the user is
// told, nothing is applied, and the dialog stays open with its edits.
TEST_F(OptionsModelTest, OkThatCannotSaveTellsAndAppliesNothing) {
  // Saved once so that there is a file whose text can be compared after the failed OK.
  m_store.saveSettings(m_settings);
  const std::string before = settingsFile();
  m_fs.failWrite(kSettings);
  OptionsModel& model = open();
  model.setFlag(&AppSettings::confirm, true);
  EXPECT_FALSE(model.ok({u"Deutsch", u"Blue", true}));
  EXPECT_TRUE(m_calls.empty());
  ASSERT_EQ(m_messages.boxes().size(), 1u);
  EXPECT_EQ(m_messages.boxes()[0].kind, RecordingMessages::Kind::Warning);
  // The warning names the settings file's path.
  EXPECT_NE(m_messages.boxes()[0].text.find(kSettings), std::u16string::npos);
  EXPECT_EQ(settingsFile(), before);
  // The Deutsch file was not loaded, so row 0 stays English.
  EXPECT_EQ(m_language.text(0), u"Remove");
  EXPECT_TRUE(m_settings.confirm);  // still in the dialog, for another try or Cancel
}

// Every close but OK loads the stored settings again, whatever the controls
// or the editor's menu changed; the main window's list follows Checkbox.
TEST_F(OptionsModelTest, ClosingWithoutOkRestoresTheStoredSettings) {
  m_settings.prenum = 300;
  m_settings.options1 = true;
  m_settings.options3 = false;
  m_store.saveSettings(m_settings);
  const std::string before = settingsFile();
  OptionsModel& model = open();
  // Defaults, flags and typed numbers all change m_settings at once; prenum reads 20 below, the
  // value the defaults gave it.
  model.restoreDefaults();
  model.setFlag(&AppSettings::checkbox, false);
  model.setFlag(&AppSettings::autocopy, false);
  model.typeNumber(OptionNumber::Listnum, u"7");
  EXPECT_EQ(m_settings.prenum, 20);
  model.dropEdits();
  EXPECT_EQ(m_settings.prenum, 300);
  EXPECT_TRUE(m_settings.options1);
  EXPECT_FALSE(m_settings.options3);
  EXPECT_TRUE(m_settings.checkbox);
  EXPECT_TRUE(m_settings.autocopy);
  // 20 comes from the stored settings, which never held the typed 7.
  EXPECT_EQ(m_settings.listnum, 20);
  // Over all these steps, the host gets one call only.
  EXPECT_EQ(m_calls, Lines{u"checkboxes"});
  EXPECT_EQ(settingsFile(), before);

  // Default then OK stores the defaults.
  model.restoreDefaults();
  ASSERT_TRUE(model.ok({}));
  AppSettings loaded;
  loaded.foldernum = 3;
  m_store.loadSettings(loaded);
  for (const std::u16string_view key : appSettingKeys()) {
    SCOPED_TRACE(tessaline::testing::utf8(key));
    // Registereddll is left out because OK writes it from the desktop's answer, not from the
    // defaults.
    if (key != u"Registereddll") {
      EXPECT_EQ(appSettingValue(loaded, key), appSettingValue({}, key));
    }
  }
}

TEST_F(OptionsModelTest, TheContextMenuFollowsTheSettingAtEveryOk) {
  using Kind = Integration::Kind;
  struct Row {
    const char* name;
    bool contextmenu;
    Kind kind;
    std::u16string_view subject;
    std::optional<std::u16string_view> registereddll, error;
  };
  // Traced: Done writes 1 or 0 by the setting, and Unsupported writes nothing. Missing stops a
  // registration with "Can not find" and the subject, but still counts as a removal. Failed
  // reports "Failed to update" and the subject, and still writes 0 on a removal.
  const Row kRows[] = {
      {"registered", true, Kind::Done, u"", u"1", {}},
      {"removed", false, Kind::Done, u"", u"0", {}},
      {"not on this system: nothing written", true, Kind::Unsupported, u"", {}, {}},
      {"not on this system, off", false, Kind::Unsupported, u"", {}, {}},
      {"a file missing",
       true,
       Kind::Missing,
       u"/opt/tessaline/tessaline",
       {},
       u"Can not find /opt/tessaline/tessaline"},
      {"a missing file is no failure to remove", false, Kind::Missing, u"/x", u"0", {}},
      {"a failed step", true, Kind::Failed, u"register", {}, u"Failed to update register"},
      {"a failed removal is still recorded", false, Kind::Failed, u"remove", u"0",
       u"Failed to update remove"},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    // Each row starts without Settings.ini, so a key that OK did not write reads as nothing.
    m_fs.removeFile(kSettings);
    OptionsModel& model = open();
    m_desktop.answer = {r.kind, std::u16string(r.subject), {}};
    model.setFlag(&AppSettings::contextmenu, r.contextmenu);
    // OK succeeds in every row: a desktop failure is shown to the user, not returned.
    ASSERT_TRUE(model.ok({}));
    EXPECT_EQ(stored(u"Registereddll"), r.registereddll);
    if (r.error) {
      ASSERT_EQ(m_messages.boxes().size(), 1u);
      EXPECT_EQ(m_messages.boxes()[0].kind, RecordingMessages::Kind::Error);
      EXPECT_EQ(m_messages.boxes()[0].caption, u"Error");
      EXPECT_EQ(m_messages.boxes()[0].text, *r.error);
    } else {
      EXPECT_TRUE(m_messages.boxes().empty());
    }
  }
}

// Registering offers the seven modes by their captions and records where
// the program and its data are; taking the entries away leaves the values.
TEST_F(OptionsModelTest, RegisteringRecordsTheProgramInTheKeyStore) {
  OptionsModel& model = open();
  // A failed registration leaves both values out of the key store.
  m_desktop.answer = {Integration::Kind::Failed, u"/x", {}};
  ASSERT_TRUE(model.ok({}));
  EXPECT_EQ(m_keys.get(kProgramPathValue), std::nullopt);

  // A default-constructed answer counts as success.
  m_desktop.answer = {};
  ASSERT_TRUE(open().ok({}));
  EXPECT_EQ(m_keys.get(kProgramPathValue), u"/opt/tessaline/tessaline");
  EXPECT_EQ(m_keys.get(kDataDirValue), kDataDir);
  std::vector<std::u16string> offered;
  for (const auto& entry : m_desktop.entries)
    offered.push_back(entry.mode + u"=" + entry.caption);
  EXPECT_EQ(offered,
            (Lines{u"Removpart=Remove", u"Replapart=Replace", u"Addnewnum=Insert",
                   u"Changnew=Change", u"Changexten=Extension",
                   u"Savealls=Save contained filenames", u"Savesomes=Save filenames to a file"}));

  // A value set by hand stays after the entries are taken away.
  m_keys.set(kProgramPathValue, u"/old");
  model.setFlag(&AppSettings::contextmenu, false);
  ASSERT_TRUE(model.ok({}));
  EXPECT_EQ(m_keys.get(kProgramPathValue), u"/old");
}

// Files the user changed stay as they are, and the user hears which; a
// launcher that could not be made is not told.
TEST_F(OptionsModelTest, FilesTheUserChangedAreTold) {
  OptionsModel& model = open();
  // Registration succeeds yet reports a file the user changed, and the shortcut fails.
  m_desktop.answer = {Integration::Kind::Done, {}, {u"/home/ann/.local/share/kio/a.desktop"}};
  m_desktop.shortcutAnswer = {
      Integration::Kind::Failed, u"/home/ann/Desktop/Tessaline.desktop", {}};
  ASSERT_TRUE(model.ok({{}, {}, true}));
  ASSERT_EQ(m_messages.boxes().size(), 1u);
  EXPECT_EQ(m_messages.boxes()[0].caption, u"Information");
  // One Information box ends by listing the changed file; the failed launcher adds nothing to it.
  EXPECT_TRUE(m_messages.boxes()[0].text.ends_with(u":\n/home/ann/.local/share/kio/a.desktop"));
  EXPECT_EQ(stored(u"Registereddll"), u"1");

  open();
  m_desktop.answer = {};
  m_desktop.shortcutAnswer = {
      Integration::Kind::Done, {}, {u"/home/ann/Desktop/Tessaline.desktop"}};
  ASSERT_TRUE(model.ok({{}, {}, true}));
  ASSERT_EQ(m_messages.boxes().size(), 1u);
  EXPECT_TRUE(m_messages.boxes()[0].text.ends_with(u"\n/home/ann/Desktop/Tessaline.desktop"));
}

TEST_F(OptionsModelTest, IconSetsChosenAndGivenBack) {
  OptionsModel& model = open();
  EXPECT_EQ(model.iconSets().rows, (Lines{u"Pebble (default)", u"Blue", u"Red"}));
  EXPECT_EQ(model.iconSets().selected, 0u);
  ASSERT_TRUE(model.ok({{}, u"Red", false}));
  EXPECT_EQ(stored(u"Icon"), u"Red");
  // Index 3 follows the checkbox, guide and register calls.
  EXPECT_EQ(m_calls.at(3), u"icons Red");

  EXPECT_EQ(open().iconSets().selected, 2u);
  ASSERT_TRUE(model.ok({{}, u"Red", false}));  // the same set: nothing
  EXPECT_EQ(m_calls, (Lines{u"checkboxes", u"guide", u"register", u"pump", u"pump"}));

  // The built-in pictures return at the next start: Icon goes, the user is told.
  open();
  ASSERT_TRUE(model.ok({{}, u"Pebble (default)", false}));
  EXPECT_EQ(stored(u"Icon"), std::nullopt);
  EXPECT_EQ(m_messages.texts(), Lines{u"Please restart program to make selected icons display"});
  EXPECT_EQ(m_messages.boxes()[0].caption, u"Confirmation");
  // No applyIconSet call is made for the built-in pictures.
  EXPECT_EQ(std::count(m_calls.begin(), m_calls.end(), u"icons "), 0);

  // A set whose folder went away counts as none.
  m_store.writeIcon(u"Gone");
  EXPECT_EQ(open().iconSets().selected, 0u);
  // Choosing the built-in row is then no change, so no restart message appears.
  ASSERT_TRUE(model.ok({{}, u"Pebble (default)", false}));
  EXPECT_TRUE(m_messages.boxes().empty());
}

// A language whose file is gone by OK shows the status message and English;
// English itself needs no file.
TEST_F(OptionsModelTest, LanguagesChosenFallBackToEnglish) {
  OptionsModel& model = open();
  EXPECT_EQ(model.languages().rows, (Lines{u"Deutsch", u"English"}));
  // Removed after the dialog listed it, as if the file went away while the dialog was open.
  m_fs.removeFile(u"/opt/tessaline/Languages/deu.lng");
  ASSERT_TRUE(model.ok({u"Deutsch", {}, false}));
  // The choice is stored even though its file is missing.
  EXPECT_EQ(stored(u"Language"), u"Deutsch");
  EXPECT_EQ(m_language.text(0), u"Remove");
  EXPECT_EQ(std::count(m_calls.begin(), m_calls.end(), u"status: Deutsch Language file is lost!"),
            1);

  addLanguage(u"deu.lng", {u"Language=Deutsch", u"", u"", u"", u"[000]Entfernen"});
  // With the file back, the stored Deutsch is selected at row 0.
  EXPECT_EQ(open().languages().selected, 0u);
  ASSERT_TRUE(model.ok({u"English", {}, false}));
  EXPECT_EQ(stored(u"Language"), u"English");
  // English comes from the built-in lines, with no file read and no status shown.
  EXPECT_EQ(m_language.lines(), builtinEnglishLines());
  EXPECT_EQ(std::count_if(m_calls.begin(), m_calls.end(),
                          [](const std::u16string& call) { return call.starts_with(u"status"); }),
            0);
  // The window texts are applied once, for the one change of language.
  EXPECT_EQ(std::count(m_calls.begin(), m_calls.end(), u"main texts"), 1);
}

// Lowering "New name number:" shortens the list and its file at OK; raising
// it again brings nothing back.
TEST_F(OptionsModelTest, LoweringListnumShortensTheNewNamesAtOk) {
  Lines twenty;
  for (int i = 0; i < 20; ++i)
    twenty.push_back(u"name " + tessaline::testing::utf16(std::to_string(i)));
  // Twenty names, newest first, as the list's file holds them.
  m_fs.addFileWithContent(kNewNames, encodeTextLines(twenty));
  m_newNames.load();
  OptionsModel& model = open();
  model.typeNumber(OptionNumber::Listnum, u"5");
  ASSERT_TRUE(model.ok({}));
  // The first five, the newest, remain.
  const Lines five(twenty.begin(), twenty.begin() + 5);
  EXPECT_EQ(m_newNames.entries(), five);
  EXPECT_EQ(readTextLines(m_fs, kNewNames), five);
  open().typeNumber(OptionNumber::Listnum, u"20");
  ASSERT_TRUE(model.ok({}));
  EXPECT_EQ(readTextLines(m_fs, kNewNames), five);
}

// The list editor's Save: the file as the history writes it, byte for byte
// (CR LF; bytes that are not UTF-8 as they were), and Listnum follows the
// number of lines.
TEST_F(OptionsModelTest, EditedNewNamesAreSavedAndSetListnum) {
  OptionsModel& model = open();
  // There is no Newname.txt yet, so nothing stored is offered to edit.
  EXPECT_EQ(model.storedNewNames(), std::nullopt);
  const std::u16string odd = u"caf\u00e9 \xdcff\xdcfe";  // bytes FF FE
  // The two empty lines go and three remain, so Listnum becomes 3.
  ASSERT_TRUE(model.saveEditedNewNames({u"", odd, u"  ", u"", u"b\tc"}));
  EXPECT_EQ(m_fs.readFile(kNewNames), "caf\xc3\xa9 \xff\xfe\r\n  \r\nb\tc\r\n");
  EXPECT_EQ(model.storedNewNames(), (Lines{odd, u"  ", u"b\tc"}));
  EXPECT_EQ(m_settings.listnum, 3);
  EXPECT_EQ(stored(u"Listnum"), u"3");
  // Listnum came from the editor: it is no lowering for OK to shorten by.
  m_newNames.add(u"new", 20);
  ASSERT_TRUE(model.ok({}));
  // OK keeps all four although Listnum is 3.
  EXPECT_EQ(m_newNames.entries().size(), 4u);

  // All lines empty: the file goes and Listnum becomes 0.
  ASSERT_TRUE(model.saveEditedNewNames({u"", u""}));
  EXPECT_FALSE(m_fs.exists(kNewNames));
  EXPECT_EQ(m_settings.listnum, 0);

  m_fs.failWrite(kNewNames);
  m_messages.clear();
  // A failed write returns false, shows one box and leaves Listnum as it was.
  EXPECT_FALSE(model.saveEditedNewNames({u"x"}));
  EXPECT_EQ(m_messages.boxes().size(), 1u);
  EXPECT_EQ(m_settings.listnum, 0);
}

TEST_F(OptionsModelTest, HistoriesAreClearedOnlyOnYes) {
  m_fs.addFileWithContent(kNewNames, "a\r\nb\r\n");
  m_newNames.load();
  m_usedFolders.promote(u"/photos/");
  OptionsModel& model = open();
  // Every question is answered No from here on.
  m_messages.setAnswer(false);
  EXPECT_FALSE(model.clearNewNames());
  EXPECT_FALSE(model.clearUsedFolders());
  EXPECT_TRUE(m_fs.exists(kNewNames));
  EXPECT_FALSE(m_usedFolders.empty());
  // One question for each history, the second with No as its default.
  ASSERT_EQ(m_messages.boxes().size(), 2u);
  EXPECT_EQ(m_messages.boxes()[0].caption, u"Clear Confirmation");
  EXPECT_EQ(m_messages.boxes()[0].text, u"Do you want to clear the new name list?");
  EXPECT_EQ(m_messages.boxes()[1].text, u"Clear Used folder list history?");
  EXPECT_FALSE(m_messages.boxes()[1].defaultYes);

  // Answered Yes, both histories clear, and only the used-folder box is refreshed on the host.
  m_messages.setAnswer(true);
  EXPECT_TRUE(model.clearNewNames());
  EXPECT_TRUE(model.clearUsedFolders());
  EXPECT_FALSE(m_fs.exists(kNewNames));
  EXPECT_TRUE(m_newNames.entries().empty());
  EXPECT_TRUE(m_usedFolders.empty());
  EXPECT_EQ(m_calls, Lines{u"folder box"});

  // Closed without OK: the stored folders come back into the emptied box.
  m_store.saveWindowState({}, 0, {u"/stored/"}, 10);
  model.dropEdits();
  EXPECT_EQ(m_usedFolders.entries(), Lines{u"/stored/"});
  EXPECT_EQ(m_calls.back(), u"folder box");
}

}  // namespace
}  // namespace tessaline::config
