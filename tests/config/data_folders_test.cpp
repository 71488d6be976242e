/*
 * Tests how resolveFolders picks a program folder and a writable data folder, and how
 * programFolder, applyInstallDir and keyStorePath fit with it. Most cases run on an in-memory
 * POSIX file system that the fixture fills with only the executable and a home folder, with the
 * environment pointing at both. A program folder counts as usable when an "Undos" folder can be
 * made in it or already works there. Otherwise the data moves to a per-user folder built from
 * xdgDataHome or from home's .local/share. A last case repeats the resolution on the real disk.
 */
#include "config/data_folders.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/memory_file_system.h"
#include "platform/posix_file_system.h"
#include "platform/posix_process_environment.h"
#include "support/temp_dir.h"
#include "support/test_text.h"

namespace tessaline::config {
namespace {

using platform::MemoryFileSystem;
using platform::PathStyle;

// Paths shared by the fixture cases; kProgramDir is kExe's folder with a trailing separator, the
// form in which resolved folders are compared.
constexpr std::u16string_view kExe = u"/opt/tessaline/tessaline";
constexpr std::u16string_view kProgramDir = u"/opt/tessaline/";
// The per-user data folder expected when only home is set: home, then .local/share, then the
// vendor and program folder names, ending in a separator.
constexpr std::u16string_view kUserData = u"/home/ann/.local/share/Brenwick/Tessaline/";

class DataFoldersTest : public ::testing::Test {
 protected:
  // Each fixture case starts with just the executable file and the home folder; the program folder
  // exists only as the executable's parent.
  DataFoldersTest() {
    m_fs.addFile(kExe);
    m_fs.addFolder(u"/home/ann");
    m_env.executablePath = kExe;
    m_env.home = u"/home/ann";
  }

  // The program folder cannot take an "Undos" folder (a file of that name
  // stands in the way, as a read-only folder would).
  void blockProgramFolder() { m_fs.addFile(std::u16string(kProgramDir) + u"Undos"); }

  // Checks all three resolved paths at once: programDir must stay the executable's folder whatever
  // dataDir becomes, and settingsPath must be dataDir plus Settings.ini.
  void expectFolders(const DataFolders& folders, std::u16string_view dataDir) {
    EXPECT_EQ(folders.programDir, kProgramDir);
    EXPECT_EQ(folders.dataDir, dataDir);
    EXPECT_EQ(folders.settingsPath, std::u16string(dataDir) + u"Settings.ini");
  }

  // Posix style makes '/' the separator that resolved folders end in and are compared with.
  MemoryFileSystem m_fs{PathStyle::Posix};
  FolderEnvironment m_env;
};

TEST_F(DataFoldersTest, AProgramFolderThatTakesUndosKeepsTheData) {
  // With nothing in the way, Undos is made beside the executable and the user folder chain is
  // never created, so .local must still be absent.
  expectFolders(resolveFolders(m_fs, m_env), kProgramDir);
  EXPECT_TRUE(m_fs.folderExists(u"/opt/tessaline/Undos"));
  EXPECT_FALSE(m_fs.exists(u"/home/ann/.local"));

  // A usable Undos already in the user folder does not pull the data away; the program folder wins
  // whenever it takes Undos.
  m_fs.addFolder(u"/home/ann/.local/share/Brenwick/Tessaline/Undos");  // also usable: not taken
  expectFolders(resolveFolders(m_fs, m_env), kProgramDir);
}

TEST_F(DataFoldersTest, AReadOnlyProgramFolderMovesTheDataToTheUserFolder) {
  // Once Undos cannot be made beside the executable, the user folder chain is created, down to its
  // own Undos.
  blockProgramFolder();
  expectFolders(resolveFolders(m_fs, m_env), kUserData);
  EXPECT_TRUE(m_fs.folderExists(std::u16string(kUserData) + u"Undos"));

  // An absolute xdgDataHome replaces home's .local/share as the base, and the vendor and program
  // folder names are still appended beneath it.
  m_fs.addFolder(u"/xdg");
  m_env.xdgDataHome = u"/xdg";
  expectFolders(resolveFolders(m_fs, m_env), u"/xdg/Brenwick/Tessaline/");
  EXPECT_TRUE(m_fs.folderExists(u"/xdg/Brenwick/Tessaline/Undos"));

  // A relative xdgDataHome is ignored and the base falls back to the home folder, giving kUserData
  // again.
  m_env.xdgDataHome = u"relative/path";  // not absolute: ignored
  expectFolders(resolveFolders(m_fs, m_env), kUserData);
}

// An installed program's folder may hold an "Undos" and still be read-only:
// what decides is whether the program can write there.
TEST_F(DataFoldersTest, AReadOnlyProgramFolderWithUndosMovesTheDataToo) {
  // Two ways for an existing Undos to be unusable: either the program folder itself or only its
  // Undos is marked read-only.
  struct Row {
    const char* name;
    const char16_t* readOnly;  // the folder marked read-only
  };
  const Row rows[] = {{"the program folder", u"/opt/tessaline/"},
                      {"its Undos", u"/opt/tessaline/Undos/"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row builds its own file system, so a read-only mark from one row cannot leak into the
    // next; m_env still supplies the executable and home paths.
    MemoryFileSystem fs(PathStyle::Posix);
    fs.addFile(kExe);
    fs.addFolder(u"/opt/tessaline/Undos");
    fs.addFolder(u"/home/ann");
    fs.markReadOnly(row.readOnly, true);
    const DataFolders folders = resolveFolders(fs, m_env);
    EXPECT_EQ(folders.dataDir, kUserData);
    EXPECT_TRUE(fs.folderExists(std::u16string(kUserData) + u"Undos"));
  }
}

TEST_F(DataFoldersTest, WhenNoFolderCanBeMadeBothAreTheProgramFolder) {
  blockProgramFolder();
  // A file named .local blocks the chain under home, so no user folder can be made either, and the
  // program folder serves as both programDir and dataDir.
  m_fs.addFile(u"/home/ann/.local");  // the user folder cannot be made
  expectFolders(resolveFolders(m_fs, m_env), kProgramDir);

  // With no home at all there is no user folder to try, and the result is the same.
  m_env.home.clear();
  expectFolders(resolveFolders(m_fs, m_env), kProgramDir);
}

// Installed as PREFIX/bin/tessaline, the program's own files are in
// PREFIX/share/tessaline/, and the data goes to the user's folder even when
// the share folder could be written (as root can): nothing of a user's is
// ever left among the package's files.
TEST(DataFolders, AnInstalledProgramReadsItsShareFolderAndWritesTheUsers) {
  // Only a parent folder named exactly bin, with share/tessaline beside it, counts as installed;
  // sbin, mybin or a missing share folder leave the program folder as the executable's own.
  struct Row {
    const char* name;
    std::u16string_view executable, shareFolder, wantProgramDir;
  };
  const Row kRows[] = {
      {"installed", u"/usr/bin/tessaline", u"/usr/share/tessaline", u"/usr/share/tessaline/"},
      {"another prefix", u"/opt/t/bin/tessaline", u"/opt/t/share/tessaline",
       u"/opt/t/share/tessaline/"},
      {"no share folder", u"/usr/bin/tessaline", u"/usr/share/other", u"/usr/bin/"},
      {"not in bin", u"/opt/t/sbin/tessaline", u"/opt/t/share/tessaline", u"/opt/t/sbin/"},
      {"bin as a name's end", u"/opt/t/mybin/tessaline", u"/opt/t/share/tessaline",
       u"/opt/t/mybin/"},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    MemoryFileSystem fs(PathStyle::Posix);
    fs.addFile(r.executable);
    fs.addFolder(r.shareFolder);
    fs.addFolder(u"/home/ann");
    FolderEnvironment env;
    env.executablePath = r.executable;
    env.home = u"/home/ann";
    // programFolder on its own must agree with the programDir that resolveFolders reports.
    EXPECT_EQ(programFolder(fs, env), r.wantProgramDir);
    const DataFolders folders = resolveFolders(fs, env);
    EXPECT_EQ(folders.programDir, r.wantProgramDir);
    // Installed rows are recognised by their expected folder; they send the data to kUserData and
    // leave no Undos in the share folder, even though the in-memory share folder could be written.
    const bool installed = r.wantProgramDir.ends_with(u"/share/tessaline/");
    EXPECT_EQ(folders.dataDir, installed ? kUserData : r.wantProgramDir);
    EXPECT_EQ(fs.exists(std::u16string(r.wantProgramDir) + u"Undos"), !installed);
  }
}

// Windows style uses backslash separators, and a file named Undos blocks the program folder just
// as it does on POSIX.
TEST(DataFolders, WindowsStylePaths) {
  MemoryFileSystem fs(PathStyle::Windows);
  fs.addFile(u"C:\\Program Files\\Tessaline\\Tessaline.exe");
  fs.addFile(u"C:\\Program Files\\Tessaline\\Undos");
  fs.addFolder(u"C:\\Users\\ann");
  FolderEnvironment env;
  env.executablePath = u"C:\\Program Files\\Tessaline\\Tessaline.exe";
  // No home is set, so xdgDataHome alone supplies the base of the per-user folder, and the vendor
  // and program names are appended with backslashes.
  env.xdgDataHome = u"C:\\Users\\ann\\AppData\\Roaming";
  const DataFolders folders = resolveFolders(fs, env);
  EXPECT_EQ(folders.programDir, u"C:\\Program Files\\Tessaline\\");
  EXPECT_EQ(folders.dataDir, u"C:\\Users\\ann\\AppData\\Roaming\\Brenwick\\Tessaline\\");
  EXPECT_TRUE(fs.folderExists(folders.dataDir + u"Undos"));
}

TEST_F(DataFoldersTest, InstallDirBecomesBothFoldersButNotTheSettingsFile) {
  blockProgramFolder();
  const DataFolders resolved = resolveFolders(m_fs, m_env);
  MemoryKeyStore keys;
  DataFolders folders = resolved;
  // With no InstallDir value, or an empty one, applyInstallDir returns false and leaves the
  // folders as they were resolved.
  EXPECT_FALSE(applyInstallDir(keys, m_fs, folders));
  keys.set(kInstallDirValue, u"");
  EXPECT_FALSE(applyInstallDir(keys, m_fs, folders));
  EXPECT_EQ(folders.dataDir, resolved.dataDir);

  // An existing, unmarked install folder becomes both programDir and dataDir and gains a trailing
  // separator, while settingsPath keeps pointing at the file resolved at start.
  m_fs.addFolder(u"/usr/lib/tessaline");
  keys.set(kInstallDirValue, u"/usr/lib/tessaline");
  EXPECT_TRUE(applyInstallDir(keys, m_fs, folders));
  EXPECT_EQ(folders.programDir, u"/usr/lib/tessaline/");
  EXPECT_EQ(folders.dataDir, u"/usr/lib/tessaline/");
  EXPECT_EQ(folders.settingsPath, resolved.settingsPath);
}

// An installed folder the program cannot write keeps the data (the hand-over
// file, the journal) in the user's folder resolved at start.
TEST_F(DataFoldersTest, AReadOnlyInstallDirLeavesTheDataInTheUserFolder) {
  blockProgramFolder();
  const DataFolders resolved = resolveFolders(m_fs, m_env);
  MemoryKeyStore keys;
  keys.set(kInstallDirValue, u"/usr/share/tessaline");
  // The first pass has no folder at all and the second has a read-only one; both share m_fs, so
  // the second pass builds on what the first left.
  for (const bool present : {false, true}) {
    SCOPED_TRACE(present ? "read-only" : "missing");
    if (present) {
      m_fs.addFolder(u"/usr/share/tessaline");
      m_fs.markReadOnly(u"/usr/share/tessaline", true);
    }
    DataFolders folders = resolved;
    // applyInstallDir still reports a change and takes the folder as programDir, but dataDir stays
    // in the user folder and no Undos is made in the install folder.
    EXPECT_TRUE(applyInstallDir(keys, m_fs, folders));
    EXPECT_EQ(folders.programDir, u"/usr/share/tessaline/");
    EXPECT_EQ(folders.dataDir, kUserData);
    EXPECT_EQ(folders.settingsPath, resolved.settingsPath);
    EXPECT_FALSE(m_fs.exists(u"/usr/share/tessaline/Undos"));
  }
}

TEST(DataFolders, KeyStorePathFollowsTheConfigFolder) {
  struct Row {
    std::u16string_view home, xdgConfigHome;
    std::optional<std::u16string> want;
  };
  // An absolute xdgConfigHome is used without doubling its trailing separator, a relative one
  // falls back to home's .config, and with neither there is no path at all.
  const Row kRows[] = {
      {u"/home/ann", u"", u"/home/ann/.config/Brenwick/tessaline.conf"},
      {u"/home/ann", u"/cfg/", u"/cfg/Brenwick/tessaline.conf"},
      {u"/home/ann", u"cfg", u"/home/ann/.config/Brenwick/tessaline.conf"},
      {u"", u"", std::nullopt},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(testing::utf8(r.home) + " " + testing::utf8(r.xdgConfigHome));
    FolderEnvironment env;
    env.home = r.home;
    env.xdgConfigHome = r.xdgConfigHome;
    EXPECT_EQ(keyStorePath(PathStyle::Posix, env), r.want);
  }
}

// Runs in a temporary folder on the real disk through the POSIX file system.
TEST(DataFolders, ResolvesOnTheRealFileSystem) {
  testing::TempDir dir;
  // Only the executable exists, so its folder can be written and takes Undos.
  dir.writeFile("bin/tessaline");
  platform::PosixFileSystem fs;
  FolderEnvironment env;
  env.executablePath = testing::utf16(dir / "bin/tessaline");
  const DataFolders folders = resolveFolders(fs, env);
  EXPECT_EQ(folders.dataDir, testing::utf16(dir / "bin/"));
  EXPECT_TRUE(dir.exists("bin/Undos"));

  // Installed: the share folder holds the program's files, the data goes to
  // the user's folder.
  dir.writeFile("share/tessaline/end.wav");
  // Adding share/tessaline beside bin makes the program count as installed, so the data goes under
  // the xdg folder given here.
  env.xdgDataHome = testing::utf16(dir / "xdg");
  const DataFolders installed = resolveFolders(fs, env);
  EXPECT_EQ(installed.programDir, testing::utf16(dir / "share/tessaline/"));
  EXPECT_EQ(installed.dataDir, testing::utf16(dir / "xdg/Brenwick/Tessaline/"));
  EXPECT_FALSE(dir.exists("share/tessaline/Undos"));

  // createFolderChain makes every missing level, here three deep, and reports success.
  EXPECT_TRUE(createFolderChain(fs, testing::utf16(dir / "a/b/c/")));
  EXPECT_TRUE(dir.exists("a/b/c"));
  // folderEnvironment reads the running process, so its executable path is only checked to be
  // non-empty.
  EXPECT_FALSE(folderEnvironment(platform::PosixProcessEnvironment()).executablePath.empty());
}

}  // namespace
}  // namespace tessaline::config
