/*
 * Tests the key stores that hold a few named values such as DataDir, ProgramPath and InstallDir.
 * expectKeyStoreBehaviour runs one sequence against both MemoryKeyStore and FileKeyStore. The file
 * store cases check four things: nothing is written before the first change, hand-edited lines are
 * parsed, a file that could not be read is never overwritten, and an edit changes only the lines
 * of its own key.
 */
#include "config/key_store.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/memory_file_system.h"

namespace tessaline::config {
namespace {

using platform::MemoryFileSystem;
using platform::PathStyle;

constexpr std::u16string_view kPath = u"/home/ann/.config/Brenwick/tessaline.conf";

// What every key store does, for the file and the memory one alike.
void expectKeyStoreBehaviour(KeyStore& keys) {
  EXPECT_EQ(keys.get(kDataDirValue), std::nullopt);
  EXPECT_TRUE(keys.set(kDataDirValue, u"/data/"));
  EXPECT_TRUE(keys.set(kProgramPathValue, u"/opt/t/tessaline"));
  // The lower-case name replaces the value stored under kDataDirValue; values may hold line breaks
  // and blanks.
  EXPECT_TRUE(keys.set(u"datadir", u"/other/\r\n odd "));  // names ignore ASCII case
  EXPECT_EQ(keys.get(u"DATADIR"), u"/other/\r\n odd ");
  // A name containing = is refused.
  EXPECT_FALSE(keys.set(u"a=b", u"x"));
  EXPECT_TRUE(keys.remove(kProgramPathValue));
  // Removing a name that is already gone still reports success.
  EXPECT_TRUE(keys.remove(kProgramPathValue));  // gone already
  EXPECT_EQ(keys.get(kProgramPathValue), std::nullopt);
  EXPECT_EQ(keys.get(kDataDirValue), u"/other/\r\n odd ");
}

TEST(KeyStore, MemoryStore) {
  MemoryKeyStore keys;
  expectKeyStoreBehaviour(keys);
}

TEST(KeyStore, FileStoreMakesItsFolderAndFileOnTheFirstChange) {
  MemoryFileSystem fs(PathStyle::Posix);
  fs.addFolder(u"/home/ann");
  FileKeyStore keys(fs, std::u16string(kPath));
  // Reading and removing before any change leave the folder chain unmade.
  EXPECT_EQ(keys.get(kInstallDirValue), std::nullopt);
  EXPECT_TRUE(keys.remove(kInstallDirValue));
  EXPECT_FALSE(fs.exists(u"/home/ann/.config"));
  expectKeyStoreBehaviour(keys);
  // Only DataDir remains, spelled as first written, with its line breaks quoted as escapes; a new
  // file ends its lines in CR LF.
  EXPECT_EQ(fs.readFile(kPath), "DataDir=\"/other/\\r\\n odd \"\r\n");
  // A fresh store over the same file reads the value back unchanged.
  EXPECT_EQ(FileKeyStore(fs, std::u16string(kPath)).get(kDataDirValue), u"/other/\r\n odd ");
}

TEST(KeyStore, FileStoreReadsWhatItCanAndNeverWritesOverAnUnreadableFile) {
  MemoryFileSystem fs(PathStyle::Posix);
  // Lines without = or with an empty name are skipped, blanks around names and values are trimmed,
  // quotes are removed, and of two InstallDir lines the first counts.
  fs.addFileWithContent(kPath,
                        "# comment\nno equals\n InstallDir = /usr/lib/t \n=x\n"
                        "installdir=/second/\nDataDir=\"/quoted/\"\n");
  FileKeyStore keys(fs, std::u16string(kPath));
  EXPECT_EQ(keys.get(kInstallDirValue), u"/usr/lib/t");
  EXPECT_EQ(keys.get(kDataDirValue), u"/quoted/");

  const std::u16string unreadable = u"/etc/tessaline.conf";
  // A file that exists but cannot be read: get returns nothing, set and remove refuse, and the
  // file keeps its original size.
  fs.addFile(unreadable, 50);
  FileKeyStore broken(fs, unreadable);
  EXPECT_EQ(broken.get(kInstallDirValue), std::nullopt);
  EXPECT_FALSE(broken.set(kInstallDirValue, u"/x/"));
  EXPECT_FALSE(broken.remove(kInstallDirValue));
  EXPECT_EQ(fs.stat(unreadable)->size, 50u);

  // A failing write makes set return false.
  fs.failWrite(kPath);
  EXPECT_FALSE(keys.set(kProgramPathValue, u"/x"));
}

TEST(KeyStore, FileStoreKeepsTheOtherLinesOfAHandEditedFile) {
  MemoryFileSystem fs(PathStyle::Posix);
  const std::string before =
      "# where the program lives\n"
      "InstallDir = /opt/t\n"
      "\n"
      "junk \xFF\n"
      "DataDir=/old/\n"
      "datadir=/ignored/\n"
      "; end";
  struct Row {
    const char* name;
    std::u16string_view value;  // empty: DataDir is removed
    std::string want;
  };
  // Changing DataDir rewrites only its first line, and removing it drops both its lines in either
  // case; comments, blank lines and undecodable lines stay.
  const Row kRows[] = {
      {"changed", u"/new/",
       "# where the program lives\nInstallDir = /opt/t\n\njunk \xFF\nDataDir=/new/\n"
       "datadir=/ignored/\n; end"},
      {"removed", u"", "# where the program lives\nInstallDir = /opt/t\n\njunk \xFF\n; end"},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    fs.addFileWithContent(kPath, before);
    FileKeyStore keys(fs, std::u16string(kPath));
    EXPECT_TRUE(r.value.empty() ? keys.remove(kDataDirValue) : keys.set(kDataDirValue, r.value));
    EXPECT_EQ(fs.readFile(kPath), r.want);
    fs.removeFile(kPath);
  }
  fs.addFileWithContent(kPath, before);
  FileKeyStore keys(fs, std::u16string(kPath));
  EXPECT_TRUE(keys.set(kProgramPathValue, u"/opt/t/tessaline"));
  // The new key goes after the existing text, and the last line, which has no end, first gets the
  // file's LF.
  EXPECT_EQ(fs.readFile(kPath), before + "\nProgrampath=/opt/t/tessaline\n");
}

}  // namespace
}  // namespace tessaline::config
