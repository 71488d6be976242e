// The walks of a rename run and its previews: which items take part, in
// which order, and what a preview shows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/posix_file_system.h"
#include "platform/utf.h"
#include "run/run_bench.h"
#include "support/temp_dir.h"
#include "support/test_text.h"

namespace tessaline::run {
namespace {

using testing::NamePair;
using testing::numberingJob;
using testing::replaceJob;
using testing::RunBench;
using testing::utf16;
using Paths = std::vector<std::u16string>;

// The note the preview is expected to show as its only note row once it stops at the row limit;
// StopsAtTheRowLimitWithANote compares it word for word.
constexpr std::u16string_view kPreviewLimitNote =
    u"By default only 20 names are shown ('Preview file number' can be changed in 'Options')";

// ---------------------------------------------------------------------------
// Walks

TEST(RenameRunWalk, FolderWalkTakesTheItemsOfItsScope) {
  // One case per edit scope; renamed holds the source paths in the order the run is expected to
  // rename them.
  struct Row {
    const char* name;
    engine::EditScope scope;
    bool subfolders;
    Paths renamed;
  };
  const Row rows[] = {
      {"one layer", engine::EditScope::AllOneLayer, false, {u"C:\\x\\a.txt", u"C:\\x\\b.jpg"}},
      {"one layer with subfolders, contents first",
       engine::EditScope::AllOneLayer,
       true,
       {u"C:\\x\\Sub\\c.txt", u"C:\\x\\a.txt", u"C:\\x\\b.jpg"}},
      {"checked files without check boxes",
       engine::EditScope::OnlyChecked,
       false,
       {u"C:\\x\\a.txt", u"C:\\x\\b.jpg"}},
      {"only folders", engine::EditScope::OnlyFolders, false, {u"C:\\x\\Sub"}},
      {"only folders with subfolders",
       engine::EditScope::OnlyFolders,
       true,
       {u"C:\\x\\Sub\\Deep", u"C:\\x\\Sub"}},
      {"only this folder", engine::EditScope::ThisFolder, true, {u"C:\\x"}},
  };
  // Each row starts a fresh bench over the same tree: a.txt and b.jpg in x, Sub holding c.txt, and
  // an empty folder Sub\Deep, so the rows differ only in scope and subfolders.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RunBench bench;
    bench.fs.addFile(u"C:\\x\\a.txt");
    bench.fs.addFile(u"C:\\x\\Sub\\c.txt");
    bench.fs.addFolder(u"C:\\x\\Sub\\Deep");
    bench.fs.addFile(u"C:\\x\\b.jpg");
    // With check boxes hidden, the OnlyChecked row expects every file of the layer, the same as
    // AllOneLayer.
    bench.world.list.checkBoxes = false;
    engine::RenameJob job = numberingJob();
    job.editScope = row.scope;
    job.includeSubfolders = row.subfolders;
    bench.run(job);
    EXPECT_EQ(bench.renamedFrom(), row.renamed);
    EXPECT_EQ(bench.world.state.failedCount, 0);
  }
}

// The folders are renamed from the deepest up, and each folder keeps its own counter, so C, B and
// A all become n1.
TEST(RenameRunWalk, NestedFoldersAreRenamedInnermostFirstWithCountersPerFolder) {
  RunBench bench;
  bench.fs.addFolder(u"C:\\x\\A\\B\\C");
  bench.fs.addFile(u"C:\\x\\A\\f1.txt");
  bench.fs.addFile(u"C:\\x\\A\\f2.txt");
  bench.fs.addFile(u"C:\\x\\g.txt");
  bench.world.list.checkBoxes = false;
  engine::RenameJob job = numberingJob();
  job.includeSubfolders = true;
  job.editScope = engine::EditScope::OnlyFolders;
  bench.run(job);
  // Every path still exists when its turn comes.
  EXPECT_EQ(bench.renamedFrom(), (Paths{u"C:\\x\\A\\B\\C", u"C:\\x\\A\\B", u"C:\\x\\A"}));
  EXPECT_EQ(bench.renamedTo(), (Paths{u"C:\\x\\A\\B\\n1", u"C:\\x\\A\\n1", u"C:\\x\\n1"}));

  // The second bench reuses job, so includeSubfolders stays true and only the scope changes; Sub
  // is not renamed, while the files in Sub and in x are each numbered from n1.
  RunBench files;
  files.fs.addFile(u"C:\\x\\Sub\\y1.txt");
  files.fs.addFile(u"C:\\x\\Sub\\y2.txt");
  files.fs.addFile(u"C:\\x\\x1.txt");
  files.fs.addFile(u"C:\\x\\x2.txt");
  job.editScope = engine::EditScope::AllOneLayer;
  files.run(job);
  EXPECT_EQ(files.namesIn(u"C:\\x\\Sub"), (Paths{u"n1.txt", u"n2.txt"}));
  EXPECT_EQ(files.namesIn(u"C:\\x"), (Paths{u"Sub", u"n1.txt", u"n2.txt"}));
}

// Folders named with an "_FILES" or ".files" ending, in either case and even a bare ".files", are
// skipped in both scopes, so only Normal or its file takes part.
TEST(RenameRunWalk, WebpageFoldersAreNeitherEnteredNorRenamed) {
  for (const engine::EditScope scope :
       {engine::EditScope::AllOneLayer, engine::EditScope::OnlyFolders}) {
    SCOPED_TRACE(static_cast<int>(scope));
    RunBench bench;
    bench.fs.addFile(u"C:\\x\\Album_FILES\\z.txt");
    bench.fs.addFile(u"C:\\x\\page.files\\z.txt");
    bench.fs.addFile(u"C:\\x\\.files\\z.txt");
    bench.fs.addFile(u"C:\\x\\Normal\\w.txt");
    engine::RenameJob job = numberingJob();
    job.editScope = scope;
    job.includeSubfolders = true;
    bench.world.list.checkBoxes = false;
    bench.run(job);
    EXPECT_EQ(bench.renamedFrom(), scope == engine::EditScope::AllOneLayer
                                       ? Paths{u"C:\\x\\Normal\\w.txt"}
                                       : Paths{u"C:\\x\\Normal"});
  }
}

// a.JPG, b.jpeg, c.peg, d, h.jpg (hidden), s.jpg (system), in that order.
void addFilterFiles(platform::MemoryFileSystem& fs) {
  // h.jpg and s.jpg are marked hidden and system by attribute after creation, not by their names.
  for (const char16_t* name : {u"a.JPG", u"b.jpeg", u"c.peg", u"d", u"h.jpg", u"s.jpg"})
    fs.addFile(std::u16string(u"C:\\x\\") + name);
  fs.setHidden(u"C:\\x\\h.jpg", true);
  fs.setSystem(u"C:\\x\\s.jpg", true);
}

// hidden and system feed includeHidden and includeSystem, typeOn and types the type filter;
// renamed holds bare file names in the expected order.
struct FilterRow {
  const char* name;
  bool hidden, system, typeOn;
  const char16_t* types;
  std::vector<std::u16string> renamed;  // file names
};

// Built once as a function-local static and returned by reference. The rows show that extensions
// match without regard to case (a.JPG for "jpg"), that "jpeg" does not match c.peg, and that an
// empty entry in the list ("jpg,") takes the file without an extension, d.
const std::vector<FilterRow>& folderFilterRows() {
  static const std::vector<FilterRow> rows = {
      {"no filter", false, false, false, u"", {u"a.JPG", u"b.jpeg", u"c.peg", u"d"}},
      {"types", false, false, true, u"jpg,jpeg", {u"a.JPG", u"b.jpeg"}},
      {"types with an empty entry", false, false, true, u"jpg,", {u"a.JPG", u"d"}},
      {"types and hidden", true, false, true, u"JPG", {u"a.JPG", u"h.jpg"}},
      {"hidden and system",
       true,
       true,
       false,
       u"",
       {u"a.JPG", u"b.jpeg", u"c.peg", u"d", u"h.jpg", u"s.jpg"}},
  };
  return rows;
}

// Keeps the part after the last backslash; a path with none gives npos, and npos + 1 wraps to 0,
// so the whole string is kept.
Paths fileNames(const Paths& paths) {
  Paths names;
  for (const std::u16string& path : paths)
    names.push_back(path.substr(path.rfind(u'\\') + 1));
  return names;
}

// By default hidden and system files stay out, so the "no filter" row expects four of the six
// files.
TEST(RenameRunWalk, FolderWalkFiltersHiddenSystemAndTypes) {
  for (const FilterRow& row : folderFilterRows()) {
    SCOPED_TRACE(row.name);
    RunBench bench;
    addFilterFiles(bench.fs);
    engine::RenameJob job = numberingJob();
    job.includeHidden = row.hidden;
    job.includeSystem = row.system;
    job.typeFilterOn = row.typeOn;
    job.typeFilterList = row.types;
    bench.run(job);
    EXPECT_EQ(fileNames(bench.renamedFrom()), row.renamed);
  }
}

// On POSIX a hidden name's leading dot begins no extension, so ".txt" is no
// file of the type "txt".
TEST(RenameRunWalk, TheTypeFilterFindsNoTypeInTheLeadingDot) {
  // .txt and .b.txt need includeHidden because of their leading dot; only .b.txt and a.txt carry
  // the extension "txt".
  RunBench bench(platform::PathStyle::Posix);
  for (const char16_t* path : {u"/x/.txt", u"/x/.b.txt", u"/x/a.txt"})
    bench.fs.addFile(path);
  engine::RenameJob job = numberingJob(u"/x/");
  job.includeHidden = true;
  job.typeFilterOn = true;
  job.typeFilterList = u"txt";
  bench.run(job);
  EXPECT_EQ(bench.renamedFrom(), (Paths{u"/x/.b.txt", u"/x/a.txt"}));
}

// In files mode the attribute filter applies only once some filter option is on: with none, system
// s.jpg is renamed; with types or hidden on, system files drop out. h.jpg never appears because
// its row is unchecked.
TEST(RenameRunWalk, ListWalkOfPathsFiltersOnlyWhenAFilterIsOn) {
  const std::vector<FilterRow> rows = {
      // Without any filter option the list's hidden and system rows are renamed too.
      {"no filter", false, false, false, u"", {u"a.JPG", u"b.jpeg", u"c.peg", u"d", u"s.jpg"}},
      {"types only: hidden and system skipped",
       false,
       false,
       true,
       u"jpg,jpeg",
       {u"a.JPG", u"b.jpeg"}},
      {"hidden only: system skipped",
       true,
       false,
       false,
       u"",
       {u"a.JPG", u"b.jpeg", u"c.peg", u"d"}},
  };
  for (const FilterRow& row : rows) {
    SCOPED_TRACE(row.name);
    RunBench bench;
    addFilterFiles(bench.fs);
    for (const char16_t* name : {u"a.JPG", u"b.jpeg", u"c.peg", u"d", u"h.jpg", u"s.jpg"})
      bench.world.list.rows.push_back({std::u16string(u"C:\\x\\") + name, true});
    // Index 4 is h.jpg, by the order the rows were pushed above.
    bench.world.list.rows[4].checked = false;  // h.jpg
    // An empty target folder; files mode takes its items from the list rows, which hold full
    // paths.
    engine::RenameJob job = numberingJob(u"");
    job.filesMode = true;
    job.includeHidden = row.hidden;
    job.includeSystem = row.system;
    job.typeFilterOn = row.typeOn;
    job.typeFilterList = row.types;
    bench.run(job);
    EXPECT_EQ(fileNames(bench.renamedFrom()), row.renamed);
  }
}

// The rows hold names relative to x, with b.txt unchecked. The expected captions change only for
// list rows that were renamed.
TEST(RenameRunWalk, ListWalkInFolderModeFollowsTheChecks) {
  struct Row {
    const char* name;
    engine::EditScope scope;
    bool subfolders;
    Paths renamed;
    Paths captions;
  };
  // In the OnlyFolders row, Inner takes n1 and the checked Sub then takes n2; in the AllOneLayer
  // row the unlisted d.txt is renamed, yet the captions stay as they were.
  const Row rows[] = {
      {"checked files",
       engine::EditScope::OnlyChecked,
       false,
       {u"C:\\x\\a.txt"},
       {u"n1.txt", u"b.txt", u"Sub"}},
      {"checked files and the files of checked folders",
       engine::EditScope::OnlyChecked,
       true,
       {u"C:\\x\\a.txt", u"C:\\x\\Sub\\c.txt"},
       {u"n1.txt", u"b.txt", u"Sub"}},
      // The list's own items go on with the counters where the folder's batch left them.
      {"checked folders after their contents",
       engine::EditScope::OnlyFolders,
       true,
       {u"C:\\x\\Sub\\Inner", u"C:\\x\\Sub"},
       {u"a.txt", u"b.txt", u"n2"}},
      // The walk goes over the disk: unchecked and unlisted files too.
      {"scope 0 walks the folder",
       engine::EditScope::AllOneLayer,
       false,
       {u"C:\\x\\a.txt", u"C:\\x\\b.txt", u"C:\\x\\d.txt"},
       {u"a.txt", u"b.txt", u"Sub"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RunBench bench;
    bench.fs.addFile(u"C:\\x\\a.txt");
    bench.fs.addFile(u"C:\\x\\b.txt");
    bench.fs.addFile(u"C:\\x\\Sub\\c.txt");
    bench.fs.addFolder(u"C:\\x\\Sub\\Inner");
    bench.fs.addFile(u"C:\\x\\d.txt");
    bench.world.list.setRows({u"a.txt", u"b.txt", u"Sub"});
    bench.world.list.rows[1].checked = false;
    engine::RenameJob job = numberingJob();
    job.editScope = row.scope;
    job.includeSubfolders = row.subfolders;
    bench.run(job);
    EXPECT_EQ(bench.renamedFrom(), row.renamed);
    EXPECT_EQ(bench.world.list.captions(), row.captions);
  }
}

// The rows hold full paths under two folders and the job's target folder is empty; the unchecked
// c.txt keeps its caption.
TEST(RenameRunWalk, ListWalkOfPathsSetsTheRowsToTheNewPaths) {
  RunBench bench;
  bench.fs.addFile(u"C:\\x\\a.txt");
  bench.fs.addFile(u"C:\\y\\b.txt");
  bench.fs.addFile(u"C:\\y\\c.txt");
  bench.world.list.setRows({u"C:\\x\\a.txt", u"C:\\y\\b.txt", u"C:\\y\\c.txt"});
  bench.world.list.rows[2].checked = false;
  bench.run(numberingJob(u""));
  // Files mode has no folders: the counters run on over the whole list.
  EXPECT_EQ(bench.world.list.captions(),
            (Paths{u"C:\\x\\n1.txt", u"C:\\y\\n2.txt", u"C:\\y\\c.txt"}));
}

// "a" becomes "z": a.txt turns into z.txt, keep.txt has no match, and the rename of ba.txt to
// bz.txt is made to fail.
TEST(RenameRunWalk, DirectEditListShowsEveryItemAgain) {
  RunBench bench;
  bench.fs.addFile(u"C:\\x\\a.txt");
  bench.fs.addFile(u"C:\\x\\keep.txt");
  bench.fs.addFile(u"C:\\x\\ba.txt");
  bench.fs.failRename(u"C:\\x\\ba.txt");
  bench.world.state.directEdit = true;
  engine::RenameJob job = replaceJob(u"a", u"z", u"");
  job.selectedFiles = {u"C:\\x\\a.txt", u"C:\\x\\keep.txt", u"C:\\x\\ba.txt"};
  bench.run(job);
  // Renamed, unchanged and failed items all come back, in order.
  EXPECT_EQ(bench.world.list.added, (Paths{u"C:\\x\\z.txt", u"C:\\x\\keep.txt", u"C:\\x\\ba.txt"}));
  EXPECT_EQ(bench.world.notice.shown, (std::vector<NamePair>{{u"ba.txt", u"bz.txt"}}));
  EXPECT_EQ(bench.world.state.failedCount, 1);
  EXPECT_EQ(bench.world.host.editorHides, 0);
}

// A link back up the tree would make the walk endless; links to folders are
// renamed like folders but never entered.
TEST(RenameRunWalk, DoesNotEnterLinksToFolders) {
  // A real temporary folder is used, because the walk must meet a real symbolic link; the data
  // folder lies outside x, so the walk never sees it.
  testing::TempDir dir;
  dir.makeFolder("data");
  dir.writeFile("x/sub/f.txt");
  // The link target ".." is resolved against the link's own folder, so x/sub/up points back at x.
  ASSERT_EQ(symlink("..", (dir / "x/sub/up").c_str()), 0);
  platform::PosixFileSystem fs;
  testing::RunWorld world(fs, platform::fromUtf8(dir / "data/"));
  world.list.checkBoxes = false;
  engine::RenameJob job = replaceJob(u"f", u"g", platform::fromUtf8(dir / "x/"));
  job.includeSubfolders = true;
  run::RunContext context = world.context();
  startRun(context, job);
  EXPECT_EQ(world.state.renamedCount, 1);
  EXPECT_TRUE(dir.exists("x/sub/g.txt"));
  // A walk that followed up would keep coming back to x and pass this bound.
  EXPECT_LE(world.pump.calls, 5);  // the folders x and sub only

  // Only the link's name holds "up", so the link alone is renamed; g.txt is then reachable through
  // top/sub because top still points at x.
  job = replaceJob(u"up", u"top", job.targetFolder);
  job.editScope = engine::EditScope::OnlyFolders;
  job.includeSubfolders = true;
  startRun(context, job);
  EXPECT_EQ(world.state.renamedCount, 2);
  EXPECT_TRUE(dir.exists("x/sub/top/sub/g.txt"));
}

// ---------------------------------------------------------------------------
// Previews

TEST(RenameRunPreview, StopsAtTheRowLimitWithANote) {
  // Fifty files against a limit of 20 rows, with the preview set to open maximized.
  RunBench bench;
  for (int i = 0; i < 50; ++i)
    bench.fs.addFile(u"C:\\x\\f" + utf16(std::to_string(i)) + u".txt");
  bench.world.settings.prenum = 20;
  bench.world.settings.previewMax = true;
  bench.world.list.listedFiles = 50;
  bench.preview(numberingJob());
  const auto& preview = bench.world.preview;
  ASSERT_EQ(preview.itemRows().size(), 20u);
  EXPECT_EQ(preview.itemRows()[0], (NamePair{u"f0.txt", u"n1.txt"}));
  EXPECT_EQ(preview.itemRows()[19], (NamePair{u"f19.txt", u"n20.txt"}));
  // The preview renames nothing, runs no modal progress, clears previewMode and stopRequested, and
  // leaves no pending journal file behind.
  EXPECT_EQ(preview.noteRows(), (Paths{std::u16string(kPreviewLimitNote)}));
  EXPECT_EQ(preview.shows, 1);
  EXPECT_TRUE(preview.maximized);
  EXPECT_EQ(bench.world.pump.calls, 22);  // 21 items looked at, then the stop
  EXPECT_EQ(bench.world.progress.modalRuns, 0);
  EXPECT_EQ(bench.fs.renameCalls(), 0);
  EXPECT_FALSE(bench.world.state.stopRequested);
  EXPECT_FALSE(bench.world.state.previewMode);
  EXPECT_FALSE(bench.fs.exists(bench.world.journal.pendingPath()));
}

// Nothing contains "q", so the preview holds one row, the note, and does not open maximized.
TEST(RenameRunPreview, NothingToRenameShowsOnlyANote) {
  RunBench bench;
  bench.fs.addFile(u"C:\\x\\a.txt");
  bench.preview(replaceJob(u"q", u"z"));
  EXPECT_EQ(bench.world.preview.noteRows(), (Paths{u"No filename will be edited"}));
  EXPECT_EQ(bench.world.preview.rowCount(), 1);
  EXPECT_FALSE(bench.world.preview.maximized);
}

// All three names become x.txt; the preview numbers the later ones x(1) and x(2) as the run would.
// With subfolders on, the new name column carries the folder path.
TEST(RenameRunPreview, NumbersCollidingNamesLikeTheRunWill) {
  for (const bool subfolders : {false, true}) {
    SCOPED_TRACE(subfolders);
    RunBench bench;
    bench.fs.addFile(u"C:\\x\\a1.txt");
    bench.fs.addFile(u"C:\\x\\a2.txt");
    bench.fs.addFile(u"C:\\x\\a3.txt");
    engine::RenameJob job = numberingJob();
    job.newNameText = u"x";
    job.includeSubfolders = subfolders;
    bench.preview(job);
    const std::u16string folder = subfolders ? u"C:\\x\\" : u"";
    EXPECT_EQ(bench.world.preview.itemRows(),
              (std::vector<NamePair>{{u"a1.txt", folder + u"x.txt"},
                                     {u"a2.txt", folder + u"x(1).txt"},
                                     {u"a3.txt", folder + u"x(2).txt"}}));
  }
}

// Removing "abc" from abc.txt leaves only ".txt", which the expected message counts as an empty
// name; that item fails with one Information box and is left out of the rows, while abcd.txt still
// previews as d.txt.
TEST(RenameRunPreview, ReportsEmptyNamesAsFailures) {
  RunBench bench;
  bench.fs.addFile(u"C:\\x\\abc.txt");
  bench.fs.addFile(u"C:\\x\\abcd.txt");
  bench.preview(replaceJob(u"abc", u""));
  const auto& boxes = bench.world.messages.boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, u"Information");
  EXPECT_EQ(boxes[0].text, u"The new name is empty. - 'C:\\x\\abc.txt'");
  EXPECT_EQ(bench.world.state.failedCount, 1);
  EXPECT_EQ(bench.world.preview.itemRows(), (std::vector<NamePair>{{u"abcd.txt", u"d.txt"}}));
}

}  // namespace
}  // namespace tessaline::run
