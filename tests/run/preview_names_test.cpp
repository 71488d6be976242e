// The names a preview numbers against: the disk, with the renames of the
// rows before laid over it.
#include "run/preview_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/finish_name.h"
#include "engine/path_parts.h"
#include "platform/memory_file_system.h"
#include "run/run_bench.h"
#include "support/recording_messages.h"
#include "support/test_text.h"

namespace tessaline::run {
namespace {

using platform::MemoryFileSystem;
using platform::PathStyle;
using testing::NamePair;
using testing::RunBench;
using testing::utf16;

class PreviewNamesTest : public ::testing::Test {
 protected:
  // The new name of path (in C:\x\) given base and ext, against view.
  std::u16string finished(const PreviewNames& view, std::u16string_view path,
                          std::u16string_view base, std::u16string_view ext) {
    const std::u16string folder(engine::parentFolderOf(view.style(), path));
    return engine::finishName(view, messages, language, path, folder, base, ext).newFileName;
  }

  testing::RecordingMessages messages;
  config::LanguageTable language;
};

TEST_F(PreviewNamesTest, NumbersAgainstPlannedNamesUntilFree) {
  MemoryFileSystem fs;
  for (const char16_t* name : {u"C:\\x\\a.txt", u"C:\\x\\b.txt", u"C:\\x\\c.txt"})
    fs.addFile(name);
  PreviewNames view(fs);
  // Planned in an order that a single pass over the planned names misses.
  view.planRename(u"C:\\x\\a.txt", u"C:\\x\\x(1).txt");
  view.planRename(u"C:\\x\\b.txt", u"C:\\x\\x.txt");
  EXPECT_EQ(finished(view, u"C:\\x\\c.txt", u"x", u".txt"), u"x(2).txt");
}

TEST_F(PreviewNamesTest, ANameLeftByAnEarlierItemIsFree) {
  MemoryFileSystem fs;
  fs.addFile(u"C:\\x\\n2.txt");
  fs.addFile(u"C:\\x\\n1.txt");
  PreviewNames view(fs);
  EXPECT_EQ(finished(view, u"C:\\x\\n2.txt", u"n1", u".txt"), u"n1(1).txt");
  view.planRename(u"C:\\x\\n2.txt", u"C:\\x\\n1(1).txt");
  EXPECT_FALSE(view.exists(u"C:\\x\\n2.txt"));
  EXPECT_EQ(finished(view, u"C:\\x\\n1.txt", u"n2", u".txt"), u"n2.txt");
}

TEST_F(PreviewNamesTest, ComparesNamesAsTheFolderDoes) {
  struct Row {
    const char* name;
    PathStyle style;
    bool caseSensitive;
    bool folds;
  };
  const Row rows[] = {
      {"windows", PathStyle::Windows, false, true},
      {"posix", PathStyle::Posix, true, false},
      {"fat on linux", PathStyle::Posix, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MemoryFileSystem fs(row.style, row.caseSensitive);
    const std::u16string folder = row.style == PathStyle::Windows ? u"C:\\x\\" : u"/x/";
    fs.addFile(folder + u"a.txt");
    fs.addFile(folder + u"123");  // no letters to ask the folder with
    PreviewNames view(fs);
    view.planRename(folder + u"a.txt", folder + u"New.txt");
    EXPECT_EQ(view.exists(folder + u"NEW.TXT"), row.folds);
    EXPECT_EQ(view.exists(folder + u"A.TXT"), false);
    EXPECT_TRUE(view.exists(folder + u"New.txt"));
    PreviewNames digits(fs);
    digits.planRename(folder + u"123", folder + u"x");
    EXPECT_EQ(digits.exists(folder + u"X"), row.folds);
  }
}

TEST_F(PreviewNamesTest, OwnNameOnlyWhereNoEntryHasThatSpelling) {
  MemoryFileSystem posix(PathStyle::Posix, true);
  posix.addFile(u"/x/X.TXT");
  posix.addFile(u"/x/x.TXT");
  posix.addFile(u"/x/Y.TXT");
  MemoryFileSystem fat(PathStyle::Posix, false);
  fat.addFile(u"/x/Y.TXT");
  PreviewNames onPosix(posix);
  PreviewNames onFat(fat);
  EXPECT_FALSE(onPosix.isSameItem(u"/x/X.TXT", u"/x/x.TXT"));
  EXPECT_TRUE(onFat.isSameItem(u"/x/Y.TXT", u"/x/y.txt"));
  EXPECT_FALSE(onFat.isSameItem(u"/x/Y.TXT", u"/x/z.txt"));
  // Once an earlier item took the spelling, it is that item's.
  onFat.planRename(u"/x/Y.TXT", u"/x/y.txt");
  EXPECT_FALSE(onFat.isSameItem(u"/x/Y.TXT", u"/x/y.txt"));
}

// Paths inside a folder that an earlier row renames may come under its new
// name (a list walk follows the rename).
TEST_F(PreviewNamesTest, FindsItemsInsideARenamedFolder) {
  MemoryFileSystem fs;
  fs.addFile(u"C:\\x\\A\\f.txt");
  fs.addFolder(u"C:\\x\\C");
  PreviewNames view(fs);
  view.planRename(u"C:\\x\\A", u"C:\\x\\B");
  EXPECT_TRUE(view.exists(u"C:\\x\\B\\f.txt"));
  view.planRename(u"C:\\x\\B\\f.txt", u"C:\\x\\B\\g.txt");
  EXPECT_TRUE(view.exists(u"C:\\x\\B\\g.txt"));
  EXPECT_FALSE(view.exists(u"C:\\x\\B\\f.txt"));
  view.planRename(u"C:\\x\\C", u"C:\\x\\A");  // another folder takes the old name
  EXPECT_FALSE(view.exists(u"C:\\x\\A\\f.txt"));
  EXPECT_TRUE(view.exists(u"C:\\x\\A"));
}

// A preview asks the disk name by name; it lists a folder at most once, and
// not at all where no new name is another spelling of a name on disk.
TEST(PreviewNamesCost, ListsAFolderAtMostOnce) {
  struct Row {
    const char* name;
    PathStyle style;
    int listings;  // besides the walk's own
  };
  const Row rows[] = {{"case-sensitive", PathStyle::Posix, 0},
                      {"case-insensitive", PathStyle::Windows, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RunBench bench(row.style);
    const std::u16string folder = row.style == PathStyle::Windows ? u"C:\\x\\" : u"/x/";
    for (int i = 0; i < 5000; ++i)
      bench.fs.addFile(folder + u"file" + utf16(std::to_string(i)) + u".txt");
    bench.world.settings.prenum = 1000;
    engine::RenameJob job = testing::numberingJob(folder);
    job.changeKind = engine::ChangeKind::ConvertCase;
    job.caseKind = engine::CaseKind::AllUpper;
    const int before = bench.fs.enumerateCalls();
    bench.preview(job);
    EXPECT_EQ(bench.world.preview.itemRows().size(), 1000u);
    EXPECT_EQ(bench.world.preview.itemRows()[0], (NamePair{u"file0.txt", u"FILE0.TXT"}));
    EXPECT_EQ(bench.fs.enumerateCalls() - before, 1 + row.listings);
  }
}

}  // namespace
}  // namespace tessaline::run
