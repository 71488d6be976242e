// Whether two paths name one item: two spellings of a name on a
// case-insensitive file system do; another file, or a second hard link under
// another spelling, does not.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/memory_file_system.h"
#include "platform/posix_file_system.h"
#include "platform/utf.h"
#include "support/fat_volume.h"
#include "support/temp_dir.h"

namespace tessaline::platform {
namespace {

// Checks FileSystem::isSameItem against tables of path pairs. Each Row gives a case name, two
// names relative to a folder and the expected answer, and expectRows joins each name onto the
// folder, converts it with fromUtf8 and checks the rows one by one. The same check runs against a
// POSIX disk, against a FAT volume when one can be mounted, and against MemoryFileSystem in both
// case modes.
struct Row {
  const char* name;
  const char* first;
  const char* second;
  bool same;
};

// The folder and the name are joined with no separator between them, so the folder passed in must
// end with its own separator. SCOPED_TRACE labels each failure with its row's name.
void expectRows(const FileSystem& fs, const std::string& folder, const Row* rows, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(fs.isSameItem(fromUtf8(folder + rows[i].first), fromUtf8(folder + rows[i].second)),
              rows[i].same);
  }
}

TEST(SameItem, OnACaseSensitiveDiskEveryEntryIsAnItemOfItsOwn) {
  testing::TempDir dir;
  dir.writeFile("X.TXT");
  dir.writeFile("x.TXT");
  dir.writeFile("L.TXT");
  // link() gives L.TXT's file two more names, l.TXT and other. The rows still expect both of them
  // to be reported as items apart from L.TXT.
  ASSERT_EQ(link((dir / "L.TXT").c_str(), (dir / "l.TXT").c_str()), 0);
  ASSERT_EQ(link((dir / "L.TXT").c_str(), (dir / "other").c_str()), 0);
  dir.makeFolder("Dir");
  const Row rows[] = {
      {"the same path", "X.TXT", "X.TXT", true},
      {"the same folder", "Dir", "Dir", true},
      {"another file of another case", "X.TXT", "x.TXT", false},
      {"a hard link of another case", "L.TXT", "l.TXT", false},
      {"a hard link of another name", "L.TXT", "other", false},
      {"a name that does not exist", "X.TXT", "y.TXT", false},
  };
  expectRows(PosixFileSystem(), dir.path(), rows, std::size(rows));
}

TEST(SameItem, OnAFatVolumeTwoSpellingsNameOneItem) {
  testing::TempDir dir;
  std::string whyNot;
  const auto volume = testing::FatVolume::mount(dir.path(), whyNot);
  // When no volume can be mounted, mount returns empty and fills whyNot, and the test is skipped
  // rather than failed.
  if (!volume) GTEST_SKIP() << "no FAT volume: " << whyNot;
  dir.writeFile("fat/Photo.JPG");
  dir.writeFile("fat/other.jpg");
  dir.makeFolder("fat/Album");
  const Row rows[] = {
      {"another spelling", "Photo.JPG", "photo.jpg", true},
      {"another spelling of a folder", "Album", "ALBUM", true},
      {"another file", "Photo.JPG", "OTHER.JPG", false},
  };
  // The files were written through the temp folder's fat/ subfolder, while the rows are looked up
  // through volume->path().
  expectRows(PosixFileSystem(), volume->path(), rows, std::size(rows));
}

TEST(SameItem, InMemoryTheFileSystemsCaseRuleDecides) {
  for (const bool caseSensitive : {false, true}) {
    SCOPED_TRACE(caseSensitive);
    MemoryFileSystem fs(PathStyle::Posix, caseSensitive);
    fs.addFile(u"/x/Photo.JPG");
    // Two spellings are one item exactly when the file system ignores case; an identical path is
    // the same item in both modes.
    EXPECT_EQ(fs.isSameItem(u"/x/Photo.JPG", u"/x/photo.jpg"), !caseSensitive);
    EXPECT_TRUE(fs.isSameItem(u"/x/Photo.JPG", u"/x/Photo.JPG"));
  }
}

}  // namespace
}  // namespace tessaline::platform
