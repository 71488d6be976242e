/*
 * Tests the option rules. checkTypedNumber judges text typed into a number box against the box's
 * last value, and setOptionNumber clamps values that are set. Further tests cover the linked Exit
 * and Display flags, restoreOptionDefaults, and the choice lists of languages and icon sets read
 * from folders of an in-memory file system. checkTypedNumber returns the value to keep and, when
 * the box needs it, the text to put back and a message taken from the language table.
 */
#include "config/option_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/text_file.h"
#include "platform/memory_file_system.h"
#include "support/test_text.h"

namespace tessaline::config {
namespace {

using platform::MemoryFileSystem;
using platform::PathStyle;
using Lines = std::vector<std::u16string>;

TEST(OptionRules, TypedNumbersKeepToTheirBoxes) {
  const LanguageTable english;
  struct Row {
    const char* name;
    OptionNumber box;
    std::u16string_view text;
    int value;
    std::optional<std::u16string> boxText, message;
  };
  const std::u16string notANumber = u"Please input a number!";
  // Limits shown by the rows: Prenum 1 to 1000, Listnum 0 to 100, Foldernum up to 30. Traced:
  // "1500" gives 1000 with box text and a message, and "0" in Prenum gives 1 with box text but no
  // message. Empty text keeps 33 and touches nothing. Any non-digit, a sign or blank included,
  // brings back 33 with "Please input a number!", and a digit string too long for an int counts as
  // above the limit.
  const Row kRows[] = {
      {"in range", OptionNumber::Prenum, u"150", 150, {}, {}},
      {"the limit itself", OptionNumber::Prenum, u"1000", 1000, {}, {}},
      {"above the limit", OptionNumber::Prenum, u"1500", 1000, u"1000", u"Sorry! Maximum is 1000."},
      {"zero previews none: one", OptionNumber::Prenum, u"0", 1, u"1", {}},
      {"leading zeros", OptionNumber::Prenum, u"007", 7, {}, {}},
      {"too long for any number", OptionNumber::Prenum, u"99999999999999999999999", 1000, u"1000",
       u"Sorry! Maximum is 1000."},
      {"empty while typing: the last value", OptionNumber::Prenum, u"", 33, {}, {}},
      {"letters", OptionNumber::Prenum, u"12a", 33, u"33", notANumber},
      {"a sign", OptionNumber::Listnum, u"-", 33, u"33", notANumber},
      {"a negative number", OptionNumber::Listnum, u"-5", 33, u"33", notANumber},
      {"blanks", OptionNumber::Listnum, u" 5", 33, u"33", notANumber},
      {"new names: zero keeps no list", OptionNumber::Listnum, u"0", 0, {}, {}},
      {"new names above 100", OptionNumber::Listnum, u"101", 100, u"100",
       u"Sorry! Maximum is 100."},
      {"used folders above 30", OptionNumber::Foldernum, u"31", 30, u"30",
       u"Sorry! Maximum is 30."},
      {"used folders at 30", OptionNumber::Foldernum, u"30", 30, {}, {}},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    // 33 stands as the box's last accepted value.
    const TypedNumber typed = checkTypedNumber(english, r.box, r.text, 33);
    EXPECT_EQ(typed.value, r.value);
    EXPECT_EQ(typed.boxText, r.boxText);
    EXPECT_EQ(typed.message, r.message);
  }
}

TEST(OptionRules, NumbersSetAreBroughtIntoTheirLimits) {
  AppSettings settings;
  // Setting a number clamps it as typing does: 0 becomes 1, 250 becomes 100 and 100 becomes 30.
  setOptionNumber(settings, OptionNumber::Prenum, 0);
  setOptionNumber(settings, OptionNumber::Listnum, 250);
  setOptionNumber(settings, OptionNumber::Foldernum, 100);
  EXPECT_EQ(optionNumber(settings, OptionNumber::Prenum), 1);
  EXPECT_EQ(settings.listnum, 100);
  EXPECT_EQ(settings.foldernum, 30);
}

// "Exit program after rename operation" (Options1) and "Display results
// after name changes" (Options3) are never both checked.
TEST(OptionRules, ExitAndDisplayResultsAreLinked) {
  struct Step {
    // A pointer to member, so one table of steps can drive any flag through setOptionFlag.
    bool AppSettings::*flag;
    bool on;
    bool options1, options3;
  };
  const Step kSteps[] = {
      {&AppSettings::options1, true, true, false},   // checking Exit unchecks Display
      {&AppSettings::options1, false, false, true},  // unchecking it checks Display again
      {&AppSettings::options1, true, true, false},
      {&AppSettings::options3, true, false, true},    // checking Display unchecks Exit
      {&AppSettings::options3, false, false, false},  // unchecking Display leaves Exit
      {&AppSettings::options2, true, false, false},   // other flags touch neither
  };
  AppSettings settings;
  int step = 0;
  for (const Step& s : kSteps) {
    SCOPED_TRACE(step++);
    setOptionFlag(settings, s.flag, s.on);
    EXPECT_EQ(settings.options1, s.options1);
    EXPECT_EQ(settings.options3, s.options3);
  }
  // Set by the last step and left alone by the linked rule.
  EXPECT_TRUE(settings.options2);

  AppSettings both;
  both.options1 = both.options3 = true;
  // With both flags set, Display is kept and Exit is cleared.
  keepLinkedFlagsApart(both);
  EXPECT_FALSE(both.options1);
  EXPECT_TRUE(both.options3);
}

TEST(OptionRules, DefaultLeavesLanguageIconAndRegistrationAsTheyAre) {
  AppSettings settings;
  settings.options1 = settings.options2 = settings.confirm = settings.previewMax = true;
  settings.options3 = settings.autocopy = settings.capevery = settings.contextmenu = false;
  settings.endsound = settings.checkbox = settings.showguide = false;
  settings.showhiddenfile = settings.showsysfile = true;
  settings.prenum = 5;
  settings.listnum = 3;
  settings.foldernum = 30;
  settings.language = u"Deutsch";
  settings.icon = u"Blue";
  settings.registereddll = true;
  // Every value but language, icon and registereddll should now equal a default-constructed
  // AppSettings, which want is apart from those three.
  restoreOptionDefaults(settings);
  AppSettings want;
  want.language = u"Deutsch";
  want.icon = u"Blue";
  want.registereddll = true;
  // Compared key by key through appSettingValue, so every stored setting is checked, not only the
  // fields set above.
  for (const std::u16string_view key : appSettingKeys()) {
    SCOPED_TRACE(tessaline::testing::utf8(key));
    EXPECT_EQ(appSettingValue(settings, key), appSettingValue(want, key));
  }
}

class ChoiceListTest : public ::testing::Test {
 protected:
  static constexpr std::u16string_view kLanguages = u"/opt/tessaline/Languages/";
  static constexpr std::u16string_view kIcons = u"/opt/tessaline/Icons/";

  void addLanguage(std::u16string_view file, const Lines& lines) {
    m_fs.addFileWithContent(std::u16string(kLanguages) + std::u16string(file),
                            encodeTextLines(lines));
  }

  MemoryFileSystem m_fs{PathStyle::Posix};
};

TEST_F(ChoiceListTest, LanguagesOfferEveryFileAndTheBuiltInEnglish) {
  addLanguage(u"suomi.lng", {u";NOTE", u"Language=Suomi", u"[000]Poista"});
  addLanguage(u"deu.lng", {u"Language=Deutsch", u"LangID=1031"});
  // "Language=" on the eighth line is past the header the list reads.
  addLanguage(u"late.lng", {u";", u";", u";", u";", u";", u";", u";", u"Language=Late"});
  // Neither this file nor the folder named like a language file gives a row.
  addLanguage(u"none.txt", {u"no header at all"});
  m_fs.addFolder(u"/opt/tessaline/Languages/Folder.lng");

  // Rows are the Language= names in name order, the built-in English among them, not the file
  // names; selected is the index of the active name.
  const ChoiceList chosen = languageChoices(m_fs, kLanguages, u"Suomi");
  EXPECT_EQ(chosen.rows, (Lines{u"Deutsch", u"English", u"Suomi"}));
  EXPECT_EQ(chosen.selected, 2u);
  // The system's language (an empty setting), or one no row names: no row.
  EXPECT_EQ(languageChoices(m_fs, kLanguages, u"").selected, std::nullopt);
  EXPECT_EQ(languageChoices(m_fs, kLanguages, u"Klingon").selected, std::nullopt);
  EXPECT_EQ(languageChoices(m_fs, kLanguages, u"English").selected, 1u);

  // A file of English of its own is listed once.
  addLanguage(u"eng.lng", {u"Language=English"});
  EXPECT_EQ(languageChoices(m_fs, kLanguages, u"").rows, (Lines{u"Deutsch", u"English", u"Suomi"}));
  // Without a Languages folder English alone.
  EXPECT_EQ(languageChoices(m_fs, u"/nowhere/Languages/", u"").rows, Lines{u"English"});
}

TEST_F(ChoiceListTest, IconSetsAreTheBuiltInPicturesThenTheFolders) {
  m_fs.addFolder(u"/opt/tessaline/Icons/Red");
  m_fs.addFolder(u"/opt/tessaline/Icons/Blue");
  m_fs.addFile(u"/opt/tessaline/Icons/readme.txt");
  // The built-in entry comes first as row 0, then the folders in name order; a plain file such as
  // readme.txt gives no row.
  const Lines rows = {u"Pebble (default)", u"Blue", u"Red"};
  struct Row {
    std::u16string_view active;
    std::optional<std::size_t> selected;
  };
  // An empty active set selects the built-in row, a named set selects its folder's row, and a set
  // with no folder selects no row.
  for (const Row& r : {Row{u"", 0u}, Row{u"Red", 2u}, Row{u"Gone", std::nullopt}}) {
    SCOPED_TRACE(tessaline::testing::utf8(r.active));
    const ChoiceList list = iconSetChoices(m_fs, kIcons, r.active);
    EXPECT_EQ(list.rows, rows);
    EXPECT_EQ(list.selected, r.selected);
  }
  EXPECT_EQ(iconSetChoices(m_fs, u"/nowhere/Icons/", u"").rows, Lines{u"Pebble (default)"});
}

}  // namespace
}  // namespace tessaline::config
