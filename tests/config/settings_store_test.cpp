/*
 * Exercises SettingsStore against an in-memory Windows-style file system that holds one settings
 * file at kPath. Each test seeds the file's raw text through writeFile, calls the store's load,
 * read or write methods, and checks the results both through the store and by parsing the stored
 * text with IniFile. The fixture's store lives for the whole test, so whatever it keeps between
 * calls carries over from one call to the next. Tests that need a clean start per row build their
 * own store.
 */
#include "config/settings_store.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/memory_file_system.h"
#include "support/test_text.h"

namespace tessaline::config {
namespace {

using platform::MemoryFileSystem;
using platform::PathStyle;
using Lines = std::vector<std::u16string>;

constexpr std::u16string_view kPath = u"C:\\Data\\Settings.ini";

class SettingsStoreTest : public ::testing::Test {
 protected:
  // Only the parent folder is created, so every test starts with no settings file, as the first
  // test relies on.
  SettingsStoreTest() { m_fs.addFolder(u"C:\\Data"); }

  void writeFile(std::string content) { m_fs.addFileWithContent(kPath, std::move(content)); }
  // A missing or unreadable file reads as empty text, so this yields an empty IniFile instead of
  // failing.
  IniFile file() const { return IniFile::parse(m_fs.readFile(kPath).value_or("")); }
  // The keys of a section of the file, in order.
  std::vector<std::u16string> keysOf(std::u16string_view section) const {
    std::vector<std::u16string> keys;
    const IniFile ini = file();
    // Every section with the given name contributes its keys, so a repeated section adds its keys
    // after the first one's.
    for (const IniFile::Section& s : ini.sections()) {
      if (s.name != section) continue;
      for (const IniFile::Entry& entry : s.entries)
        keys.push_back(entry.key);
    }
    return keys;
  }

  MemoryFileSystem m_fs{PathStyle::Windows};
  // Built once per fixture, so a second loadSettings on it behaves differently from the first (see
  // the first test).
  SettingsStore m_store{m_fs, std::u16string(kPath)};
};

TEST_F(SettingsStoreTest, WithoutAFileEverythingIsDefaultUntilTheFirstWrite) {
  AppSettings settings;
  settings.options1 = true;  // an unsaved change the load drops
  settings.prenum = 7;
  // With no file the counter comes back as 0, and every field takes its default, for example
  // prenum becomes 20.
  EXPECT_EQ(m_store.loadSettings(settings), 0);
  EXPECT_FALSE(settings.options1);
  EXPECT_EQ(settings.prenum, 20);
  EXPECT_EQ(m_store.loadSettings(settings), std::nullopt);  // the counter: first load only

  // The arguments are the screen's height and the current top. With no file nothing is maximized,
  // no rect is given and the remembered top is 0.
  const WindowPlacement placement = m_store.readPlacement(800, 50);
  EXPECT_FALSE(placement.maximize);
  EXPECT_FALSE(placement.rect.has_value());
  EXPECT_EQ(placement.rememberedTop, 0);
  EXPECT_TRUE(m_store.readFolders(10).empty());
  EXPECT_EQ(m_store.readLastDir(), u"");

  EXPECT_FALSE(m_store.exists());
  // The first successful write creates the file, which is why exists() turns true only afterwards.
  EXPECT_TRUE(m_store.writeLastDir(u"C:\\Photos\\"));
  EXPECT_TRUE(m_store.exists());
  EXPECT_EQ(m_store.readLastDir(), u"C:\\Photos\\");
}

TEST_F(SettingsStoreTest, LoadBringsValuesIntoRangeAndDefaultsBadOnes) {
  // Traced: Confirm=yes is not a number and falls to its default, false. Showguide=7 counts as
  // set. An empty Endsound takes its default, true. Prenum=5000 is clamped to 1000. Listnum=abc
  // falls to 20. Foldernum=-4 is clamped to 0. Totalfiles=12 is the returned counter.
  writeFile(
      "[Option]\r\nOptions1=1\r\nOptions3=0\r\nConfirm=yes\r\nCheckbox=0\r\nShowguide=7\r\n"
      "Prenum=5000\r\nListnum=abc\r\nFoldernum=-4\r\nEndsound=\r\n[Form]\r\nTotalfiles=12\r\n");
  AppSettings settings;
  settings.listnum = 3;
  settings.confirm = true;
  settings.endsound = false;
  EXPECT_EQ(m_store.loadSettings(settings), 12);
  EXPECT_TRUE(settings.options1);
  EXPECT_FALSE(settings.options3);
  EXPECT_FALSE(settings.confirm);  // not a number: the default
  EXPECT_FALSE(settings.checkbox);
  EXPECT_TRUE(settings.showguide);
  EXPECT_TRUE(settings.endsound);
  EXPECT_TRUE(settings.autocopy);  // missing: the default
  EXPECT_EQ(settings.prenum, 1000);
  EXPECT_EQ(settings.listnum, 20);
  EXPECT_EQ(settings.foldernum, 0);
}

TEST_F(SettingsStoreTest, AnUnreadableFileKeepsTheFlagsAndResetsTheNumbers) {
  // Without readable content the load cannot tell flags from defaults, so the caller's flags
  // survive while prenum, listnum and foldernum go to 20, 20 and 10.
  m_fs.addFile(kPath, 100);  // a file whose content cannot be read
  AppSettings settings;
  settings.options1 = true;
  settings.checkbox = false;
  settings.prenum = 50;
  settings.listnum = 3;
  settings.foldernum = 2;
  EXPECT_EQ(m_store.loadSettings(settings), 0);
  EXPECT_TRUE(settings.options1);
  EXPECT_FALSE(settings.checkbox);
  EXPECT_EQ(settings.prenum, 20);
  EXPECT_EQ(settings.listnum, 20);
  EXPECT_EQ(settings.foldernum, 10);
  // Writing would replace the keys the file still holds with these alone.
  EXPECT_FALSE(m_store.writeLastDir(u"C:\\"));
  EXPECT_FALSE(m_store.saveSettings(settings));
  // The unchanged size of 100 shows neither write touched the file.
  EXPECT_EQ(m_fs.stat(kPath)->size, 100u);
}

TEST_F(SettingsStoreTest, TheCounterIsReadAsSixtyFourBitsAndNeverNegative) {
  struct Row {
    const char* stored;
    std::int64_t want;
  };
  // Values past 32 bits survive up to INT64_MAX. A 20-digit overflow, a negative number and text
  // all read as 0.
  constexpr Row kRows[] = {
      {"5000000000", 5000000000},
      {"9223372036854775807", INT64_MAX},
      {"99999999999999999999", 0},
      {"-5", 0},
      {"many", 0},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.stored);
    // Each row starts from a fresh file and a fresh store, so every load is that store's first and
    // returns the counter.
    m_fs.removeFile(kPath);
    writeFile(std::string("[Form]\r\nTotalfiles=") + r.stored + "\r\n");
    SettingsStore store(m_fs, std::u16string(kPath));
    AppSettings settings;
    EXPECT_EQ(store.loadSettings(settings), r.want);
  }
}

TEST_F(SettingsStoreTest, ReadsThePlacement) {
  struct Row {
    const char* name;
    std::string form;
    bool maximize;
    std::optional<WindowRect> rect;
    int rememberedTop;
  };
  // In the defaults row, Left=x gives 299 and the oversized Width gives 626, with Top 172 and
  // Height 513. Top=800 equals the screen height of 800, so the current top of 50 replaces it; 799
  // is kept.
  const Row kRows[] = {
      {"stored values", "Left=10\r\nTop=20\r\nWidth=30\r\nHeight=40\r\n", false,
       WindowRect{10, 20, 30, 40}, 20},
      {"maximized: nothing else read", "Maximize=1\r\nLeft=10\r\nTop=20\r\n", true, std::nullopt,
       0},
      {"missing and bad values: defaults", "Maximize=0\r\nLeft=x\r\nWidth=99999999999\r\n", false,
       WindowRect{299, 172, 626, 513}, 172},
      {"top at the screen's height: the current top", "Top=800\r\nLeft=5\r\n", false,
       WindowRect{5, 50, 626, 513}, 50},
      {"top just above it", "Top=799\r\n", false, WindowRect{299, 799, 626, 513}, 799},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    m_fs.removeFile(kPath);
    // Language sits in [Option] and is returned even when maximize stops the rest of [Form] from
    // being read.
    writeFile("[Option]\r\nLanguage=Deutsch\r\n[Form]\r\n" + r.form);
    const WindowPlacement placement = m_store.readPlacement(800, 50);
    EXPECT_EQ(placement.language, u"Deutsch");
    EXPECT_EQ(placement.maximize, r.maximize);
    ASSERT_EQ(placement.rect.has_value(), r.rect.has_value());
    if (r.rect) {
      EXPECT_EQ(placement.rect->left, r.rect->left);
      EXPECT_EQ(placement.rect->top, r.rect->top);
      EXPECT_EQ(placement.rect->width, r.rect->width);
      EXPECT_EQ(placement.rect->height, r.rect->height);
    }
    EXPECT_EQ(placement.rememberedTop, r.rememberedTop);
  }
}

TEST_F(SettingsStoreTest, SaveWritesTheOptionsInOrderAndKeepsOtherKeys) {
  writeFile("[Option]\r\nLanguage=Deutsch\r\nShowguide=1\r\nUnknown=kept\r\n[Form]\r\nLeft=5\r\n");
  AppSettings settings;
  settings.showguide = false;
  settings.prenum = 300;
  ASSERT_TRUE(m_store.saveSettings(settings));
  // Keys already present keep their places, Unknown included. The rest are appended in this fixed
  // order, and Naturalsort is left out because it was never set.
  const Lines want = {u"Language", u"Showguide",      u"Unknown",     u"Options1", u"Options2",
                      u"Options3", u"Autocopy",       u"Capevery",    u"Confirm",  u"Prenum",
                      u"Listnum",  u"Foldernum",      u"Contextmenu", u"Endsound", u"PreviewMax",
                      u"Checkbox", u"Showhiddenfile", u"Showsysfile"};
  EXPECT_EQ(keysOf(u"Option"), want);
  EXPECT_EQ(file().get(u"Option", u"Showguide"), u"0");
  EXPECT_EQ(file().get(u"Option", u"Prenum"), u"300");
  EXPECT_EQ(file().get(u"Option", u"Unknown"), u"kept");
  EXPECT_EQ(file().get(u"Form", u"Left"), u"5");

  AppSettings reloaded;
  m_store.loadSettings(reloaded);
  EXPECT_FALSE(reloaded.showguide);
  EXPECT_EQ(reloaded.prenum, 300);
}

// Naturalsort joins the file once it is set, and stays to say it was unset:
// a file that never had it is written as before.
TEST_F(SettingsStoreTest, NaturalsortRoundTripsAndStaysOutUntilSet) {
  AppSettings settings;
  ASSERT_TRUE(m_store.saveSettings(settings));
  EXPECT_EQ(file().get(u"Option", u"Naturalsort"), std::nullopt);

  settings.naturalsort = true;
  ASSERT_TRUE(m_store.saveSettings(settings));
  EXPECT_EQ(file().get(u"Option", u"Naturalsort"), u"1");
  AppSettings reloaded;
  m_store.loadSettings(reloaded);
  EXPECT_TRUE(reloaded.naturalsort);

  settings.naturalsort = false;
  ASSERT_TRUE(m_store.saveSettings(settings));
  EXPECT_EQ(file().get(u"Option", u"Naturalsort"), u"0");
  m_store.loadSettings(reloaded);
  EXPECT_FALSE(reloaded.naturalsort);

  // Any nonzero number reads as true, while "on" or a missing key reads as false. Starting each
  // load from the opposite value shows the field is overwritten.
  const std::pair<std::string, bool> stored[] = {{"Naturalsort=1", true},
                                                 {"Naturalsort=5", true},
                                                 {"Naturalsort=0", false},
                                                 {"Naturalsort=on", false},
                                                 {"Other=1", false}};
  for (const auto& [line, want] : stored) {
    writeFile("[Option]\r\n" + line + "\r\n");
    AppSettings loaded;
    loaded.naturalsort = !want;
    m_store.loadSettings(loaded);
    EXPECT_EQ(loaded.naturalsort, want) << line;
  }
}

TEST_F(SettingsStoreTest, WindowStateStoresAtMostFoldernumFoldersAndDeletesTheRest) {
  std::string form = "[Form]\r\nTotalfiles=77\r\n";
  for (int n = 0; n < 8; ++n)
    form += "Folder" + std::to_string(n) + "=C:\\F" + std::to_string(n) + "\\\r\n";
  // Folder8 is missing, so Folder9 stands behind a gap.
  writeFile(form + "Folder9=C:\\behind a gap\\\r\n");
  const std::vector<std::u16string> loaded = m_store.readFolders(5);
  ASSERT_EQ(loaded.size(), 5u);
  EXPECT_EQ(loaded[4], u"C:\\F4\\");

  // The placement {false, 1, 2, 3, 4} fills maximize, left, top, width and height. With a limit of
  // 5, Folder0 to Folder4 are written and Folder5 to Folder7 go away, while Folder9 beyond the gap
  // stays.
  ASSERT_TRUE(m_store.saveWindowState({false, 1, 2, 3, 4}, 0, loaded, 5));
  EXPECT_EQ(keysOf(u"Form"),
            (Lines{u"Totalfiles", u"Folder0", u"Folder1", u"Folder2", u"Folder3", u"Folder4",
                   u"Folder9", u"Maximize", u"Top", u"Left", u"Height", u"Width"}));
  EXPECT_EQ(file().get(u"Form", u"Totalfiles"), u"77");  // 0 in memory: the old value stays

  // A one-folder list leaves only Folder0 readable. The counter of 5000000000 is written since it
  // is nonzero.
  ASSERT_TRUE(m_store.saveWindowState({true, 1, 2, 3, 4}, 5000000000, {u"C:\\New\\"}, 5));
  EXPECT_EQ(file().get(u"Form", u"Totalfiles"), u"5000000000");
  EXPECT_EQ(file().get(u"Form", u"Maximize"), u"1");
  EXPECT_EQ(m_store.readFolders(30), (Lines{u"C:\\New\\"}));

  // A limit of 0 removes even the one folder passed in.
  ASSERT_TRUE(m_store.saveWindowState({}, 0, {u"C:\\New\\"}, 0));
  EXPECT_FALSE(file().has(u"Form", u"Folder0"));
}

TEST_F(SettingsStoreTest, ReadingFoldersSkipsEmptyValuesAndStopsAtAGap) {
  // The empty Folder1 is skipped without ending the scan, and the missing Folder3 ends it, so
  // Folder4 is never reached. The argument caps how many are returned.
  writeFile("[Form]\r\nFolder0=C:\\a\\\r\nFolder1=\r\nFolder2=C:\\b\\\r\nFolder4=C:\\c\\\r\n");
  EXPECT_EQ(m_store.readFolders(10), (Lines{u"C:\\a\\", u"C:\\b\\"}));
  EXPECT_EQ(m_store.readFolders(1), (Lines{u"C:\\a\\"}));
  EXPECT_TRUE(m_store.readFolders(0).empty());
}

TEST(SettingsStore, FolderPathsKeepEveryCharacter) {
  MemoryFileSystem fs(PathStyle::Posix);
  fs.addFolder(u"/data");
  const std::u16string path = u"/data/Settings.ini";
  // The paths hold a CR LF pair, leading and trailing blanks, "=" and brackets, quotes, two
  // unpaired low surrogates, a backslash and a character outside the BMP. All must come back
  // unchanged through a second store that reads the file anew.
  const Lines folders = {u"/a\r\nb/",       u"/ lead/ ", u"/x=y [z]/",         u"\"/q\"/",
                         u"/\xDCC3\xDCA9/", u"/\\back/", u"/\u00E9\U0001F600/"};
  SettingsStore store(fs, path);
  ASSERT_TRUE(store.saveWindowState({}, 0, folders, 30));
  ASSERT_TRUE(store.writeLastDir(folders[0]));
  SettingsStore reread(fs, path);
  EXPECT_EQ(reread.readFolders(30), folders);
  EXPECT_EQ(reread.readLastDir(), folders[0]);
}

// Each writer changes only its own key, so the later load and reads see all five values together.
TEST_F(SettingsStoreTest, SingleWritesChangeOneKey) {
  ASSERT_TRUE(m_store.writeShowguide(false));
  ASSERT_TRUE(m_store.writeListnum(5));
  ASSERT_TRUE(m_store.writeLanguage(u"Fran\u00E7ais"));
  ASSERT_TRUE(m_store.writeIcon(u"Blue"));
  ASSERT_TRUE(m_store.writeRegistereddll(true));
  AppSettings settings;
  m_store.loadSettings(settings);
  EXPECT_FALSE(settings.showguide);
  EXPECT_EQ(settings.listnum, 5);
  EXPECT_EQ(m_store.readPlacement(800, 0).language, u"Fran\u00E7ais");
  EXPECT_EQ(m_store.readIcon(), u"Blue");
  EXPECT_TRUE(m_store.readRegistereddll());

  // Writing no icon removes the key rather than storing an empty value.
  ASSERT_TRUE(m_store.writeIcon(std::nullopt));
  EXPECT_FALSE(file().has(u"Option", u"Icon"));
  EXPECT_EQ(m_store.readIcon(), std::nullopt);
}

TEST_F(SettingsStoreTest, WritesKeepTheLinesOfAHandEditedFile) {
  // A UTF-8 mark, LF line ends, comments, blank lines, a line with no "=" and a LastDir byte that
  // is not valid UTF-8 on its own, all of which the writes must keep byte for byte.
  const std::string notes =
      "\xEF\xBB\xBF; my notes\n"
      "\n"
      "[Option]\n"
      "Language=Deutsch\n"
      "; the guide annoys me\n"
      "Showguide=0\n"
      "\n"
      "[Form]\n"
      "LastDir=/old/\xE9/\n"
      "not a key\n";
  struct Row {
    const char* name;
    std::function<bool(SettingsStore&)> write;
    std::string want;
  };
  const Row kRows[] = {
      {"a single key", [](SettingsStore& s) { return s.writeLastDir(u"C:\\New\\"); },
       "\xEF\xBB\xBF; my notes\n\n[Option]\nLanguage=Deutsch\n; the guide annoys me\n"
       "Showguide=0\n\n[Form]\nLastDir=C:\\New\\\nnot a key\n"},
      {"the window state",
       [](SettingsStore& s) {
         // An empty folder list and a counter of 0 add no Folder or Totalfiles keys. The five
         // placement keys land after the section's last key and before the stray line.
         return s.saveWindowState({false, 1, 2, 3, 4}, 0, {}, 10);
       },
       "\xEF\xBB\xBF; my notes\n\n[Option]\nLanguage=Deutsch\n; the guide annoys me\n"
       "Showguide=0\n\n[Form]\nLastDir=/old/\xE9/\nMaximize=0\nTop=2\nLeft=1\nHeight=4\nWidth=3\n"
       "not a key\n"},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    m_fs.removeFile(kPath);
    writeFile(notes);
    ASSERT_TRUE(r.write(m_store));
    EXPECT_EQ(m_fs.readFile(kPath), r.want);
  }
}

TEST_F(SettingsStoreTest, AFailedWriteIsReported) {
  // Each write to kPath now fails, so both writers report false and the file never comes into
  // being.
  m_fs.failWrite(kPath);
  EXPECT_FALSE(m_store.writeLastDir(u"C:\\"));
  EXPECT_FALSE(m_store.saveWindowState({}, 1, {}, 10));
  EXPECT_FALSE(m_store.exists());
}

}  // namespace
}  // namespace tessaline::config
