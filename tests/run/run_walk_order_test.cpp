// The order in which a run takes its items: the order a user sees in a
// folder, and a list of paths in the order given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/icu_name_collator.h"
#include "run/run_bench.h"
#include "support/test_text.h"

namespace tessaline::run {
namespace {

using platform::PathStyle;
using testing::numberingJob;
using testing::RunBench;
using Paths = std::vector<std::u16string>;

// "$$_" in front of every name: a two-digit running number.
engine::RenameJob headNumberJob(std::u16string targetFolder) {
  engine::RenameJob job;
  job.editMode = engine::EditMode::Addnewnum;
  job.insertKind = engine::InsertKind::InsertAtPosition;
  job.insertHeadOn = true;
  job.insertHeadText = u"$$_";
  job.targetFolder = std::move(targetFolder);
  return job;
}

// ---------------------------------------------------------------------------
// Folder walks: a POSIX file system lists in an order of its own (hash order
// on ext4, creation order in memory); the run takes the names sorted as the
// file list's Name column sorts them.

TEST(RunWalkOrder, NumbersFollowTheNamesNotTheFileSystemOrder) {
  RunBench bench(PathStyle::Posix);
  for (const char16_t* name : {u"delta", u"alpha", u"echo", u"charlie", u"bravo"})
    bench.fs.addFile(std::u16string(u"/x/") + name + u".txt");
  bench.world.list.checkBoxes = false;
  bench.run(headNumberJob(u"/x/"));
  EXPECT_EQ(bench.renamedTo(), (Paths{u"/x/01_alpha.txt", u"/x/02_bravo.txt", u"/x/03_charlie.txt",
                                      u"/x/04_delta.txt", u"/x/05_echo.txt"}));
}

// With Naturalsort the numbers follow the user's collation, digit runs by
// value, on every file system, in the preview as in the run; without it the
// list order stays.
TEST(RunWalkOrder, NaturalOrderNumbersByValue) {
  struct Row {
    const char* name;
    PathStyle style;
    bool natural;
    Paths renamedFrom;
  };
  const Row rows[] = {
      {"natural",
       PathStyle::Posix,
       true,
       {u"/x/apfel.jpg", u"/x/\u00C4pfel.jpg", u"/x/IMG_2.jpg", u"/x/img_3.jpg", u"/x/IMG_10.jpg",
        u"/x/Zebra.jpg"}},
      {"natural, a file system that sorts by itself",
       PathStyle::Windows,
       true,
       {u"C:\\x\\apfel.jpg", u"C:\\x\\\u00C4pfel.jpg", u"C:\\x\\IMG_2.jpg", u"C:\\x\\img_3.jpg",
        u"C:\\x\\IMG_10.jpg", u"C:\\x\\Zebra.jpg"}},
      {"off: the list order",
       PathStyle::Posix,
       false,
       {u"/x/apfel.jpg", u"/x/IMG_10.jpg", u"/x/IMG_2.jpg", u"/x/img_3.jpg", u"/x/Zebra.jpg",
        u"/x/\u00C4pfel.jpg"}},
  };
  const platform::IcuNameCollator collator("C");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RunBench bench(row.style);
    const std::u16string x = row.style == PathStyle::Windows ? u"C:\\x\\" : u"/x/";
    for (const char16_t* name :
         {u"IMG_10.jpg", u"Zebra.jpg", u"img_3.jpg", u"\u00C4pfel.jpg", u"IMG_2.jpg", u"apfel.jpg"})
      bench.fs.addFile(x + name);
    bench.world.list.checkBoxes = false;
    bench.world.settings.naturalsort = row.natural;
    bench.world.collator = &collator;
    bench.preview(headNumberJob(x));
    const std::vector<testing::NamePair> previewed = bench.world.preview.itemRows();
    bench.world.state.previewMode = false;
    bench.run(headNumberJob(x));
    EXPECT_EQ(bench.renamedFrom(), row.renamedFrom);
    Paths numbered;
    for (std::size_t i = 0; i < row.renamedFrom.size(); ++i) {
      const std::u16string& from = row.renamedFrom[i];
      const std::u16string number = i < 9 ? u"0" + std::u16string(1, u'1' + i) : u"10";
      numbered.push_back(x + number + u"_" + from.substr(x.size()));
    }
    EXPECT_EQ(bench.renamedTo(), numbered);
    ASSERT_EQ(previewed.size(), numbered.size());
    for (std::size_t i = 0; i < numbered.size(); ++i)
      EXPECT_EQ(x + previewed[i].second, numbered[i]) << i;
  }
}

TEST(RunWalkOrder, SortsFilesAndFoldersOfEveryScopeAndLevel) {
  struct Row {
    const char* name;
    PathStyle style;
    engine::EditScope scope;
    bool subfolders;
    Paths renamed;
  };
  // Created in this order: /x/b.txt, /x/Zed/z.txt, /x/_u.txt, /x/B.txt,
  // /x/apple/a2.txt, /x/apple/A1.txt.
  const Row rows[] = {
      {"files by name, case of a-z aside, ties in code unit order",
       PathStyle::Posix,
       engine::EditScope::AllOneLayer,
       false,
       {u"/x/B.txt", u"/x/b.txt", u"/x/_u.txt"}},
      {"subfolders entered by name",
       PathStyle::Posix,
       engine::EditScope::AllOneLayer,
       true,
       {u"/x/apple/A1.txt", u"/x/apple/a2.txt", u"/x/Zed/z.txt", u"/x/B.txt", u"/x/b.txt",
        u"/x/_u.txt"}},
      {"only folders",
       PathStyle::Posix,
       engine::EditScope::OnlyFolders,
       false,
       {u"/x/apple", u"/x/Zed"}},
      // The Windows-style memory file system stands for a file system that
      // lists in name order itself: its order is taken as it is.
      {"a Windows file system's own order",
       PathStyle::Windows,
       engine::EditScope::AllOneLayer,
       false,
       {u"C:\\x\\b.txt", u"C:\\x\\_u.txt", u"C:\\x\\B(1).txt"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RunBench bench(row.style);
    const bool windows = row.style == PathStyle::Windows;
    const std::u16string x = windows ? u"C:\\x\\" : u"/x/";
    const char16_t separator = windows ? u'\\' : u'/';
    for (std::u16string name :
         {u"b.txt", u"Zed/z.txt", u"_u.txt", u"B(1).txt", u"apple/a2.txt", u"apple/A1.txt"}) {
      if (!windows && name == u"B(1).txt") name = u"B.txt";
      for (char16_t& c : name)
        if (c == u'/') c = separator;
      bench.fs.addFile(x + name);
    }
    bench.world.list.checkBoxes = false;
    engine::RenameJob job = headNumberJob(x);
    job.editScope = row.scope;
    job.includeSubfolders = row.subfolders;
    bench.run(job);
    EXPECT_EQ(bench.renamedFrom(), row.renamed);
  }
}

// ---------------------------------------------------------------------------
// Lists of paths: files mode and the paths handed over for a direct edit.

enum class PathSource { FilesList, HandedOver };

// Runs job over paths given as the rows of files mode or as handed-over paths.
void runOverPaths(RunBench& bench, engine::RenameJob job, const Paths& paths, PathSource source) {
  job.targetFolder.clear();
  if (source == PathSource::FilesList) {
    job.filesMode = true;
    bench.world.list.setRows(paths);
  } else {
    bench.world.state.directEdit = true;
    job.selectedFiles = paths;
  }
  bench.run(job);
}

TEST(RunWalkOrder, TakesAPathGivenTwiceOnce) {
  for (const PathSource source : {PathSource::FilesList, PathSource::HandedOver}) {
    SCOPED_TRACE(static_cast<int>(source));
    RunBench bench;  // Windows style: names compare without regard to case
    bench.fs.addFile(u"C:\\x\\a.txt");
    bench.fs.addFile(u"C:\\x\\b.txt");
    runOverPaths(bench, numberingJob(), {u"C:\\x\\a.txt", u"C:\\x\\b.txt", u"C:\\X\\A.TXT"},
                 source);
    EXPECT_EQ(bench.renamedTo(), (Paths{u"C:\\x\\n1.txt", u"C:\\x\\n2.txt"}));
    EXPECT_EQ(bench.world.state.failedCount, 0);
    EXPECT_EQ(bench.world.notice.shown.size(), 0u);
  }
}

TEST(RunWalkOrder, FindsListedItemsUnderTheNewNameOfTheirFolder) {
  for (const PathSource source : {PathSource::FilesList, PathSource::HandedOver}) {
    SCOPED_TRACE(static_cast<int>(source));
    RunBench bench(PathStyle::Posix);
    bench.fs.addFile(u"/x/A/f.txt");
    bench.fs.addFile(u"/x/A/B/g.txt");
    bench.fs.addFile(u"/x/A b/h.txt");
    // Each folder comes before its own items; the numbers follow the list.
    runOverPaths(bench, numberingJob(),
                 {u"/x/A", u"/x/A/f.txt", u"/x/A/B", u"/x/A b/h.txt", u"/x/A/B/g.txt"}, source);
    EXPECT_EQ(bench.renamedFrom(),
              (Paths{u"/x/A", u"/x/n1/f.txt", u"/x/n1/B", u"/x/A b/h.txt", u"/x/n1/n3/g.txt"}));
    EXPECT_EQ(bench.renamedTo(), (Paths{u"/x/n1", u"/x/n1/n2.txt", u"/x/n1/n3", u"/x/A b/n4.txt",
                                        u"/x/n1/n3/n5.txt"}));
    EXPECT_EQ(bench.world.state.failedCount, 0);
    if (source == PathSource::FilesList) {
      EXPECT_EQ(bench.world.list.captions(), bench.renamedTo());
    }
  }
}

}  // namespace
}  // namespace tessaline::run
