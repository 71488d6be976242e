// What a rename run makes of single items: hidden names stay hidden, a name
// that comes out unchanged is left alone, a case-only change finds the item
// itself but no other, and a name the journal cannot hold is refused in the
// preview as in the run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/posix_file_system.h"
#include "platform/utf.h"
#include "run/preview_run_compare.h"
#include "run/run_bench.h"
#include "support/temp_dir.h"
#include "support/test_text.h"

namespace tessaline::run {
namespace {

using testing::expectPreviewMatchesRun;
using testing::NamePair;
using testing::RunBench;
using testing::utf8;
using Paths = std::vector<std::u16string>;

// Builds an Addnewnum job whose head and end inserts are switched on only when their text is
// non-empty, so passing u"" leaves that side off. Hidden items are included so that dot names on
// POSIX are picked up.
engine::RenameJob insertJob(std::u16string head, std::u16string end, std::u16string folder) {
  engine::RenameJob job;
  job.editMode = engine::EditMode::Addnewnum;
  job.insertHeadOn = !head.empty();
  job.insertHeadText = std::move(head);
  job.insertEndOn = !end.empty();
  job.insertEndText = std::move(end);
  job.targetFolder = std::move(folder);
  job.includeHidden = true;
  return job;
}

// Upper-cases extensions only, through Changexten with ConvertExtensionCase; the base name is left
// as it is.
engine::RenameJob extensionUpperJob(std::u16string folder) {
  engine::RenameJob job;
  job.editMode = engine::EditMode::Changexten;
  job.extensionKind = engine::ExtensionKind::ConvertExtensionCase;
  job.extensionUpper = true;
  job.targetFolder = std::move(folder);
  job.includeHidden = true;
  return job;
}

// Lower-cases base names, leaving extensions as they are.
engine::RenameJob lowerBaseJob(std::u16string folder) {
  engine::RenameJob job;
  job.editMode = engine::EditMode::Changnew;
  job.changeKind = engine::ChangeKind::ConvertCase;
  job.caseKind = engine::CaseKind::AllLower;
  // Without the raised first letter the whole base goes to lower case: X.TXT asks for x.TXT, as
  // the case-only tests below expect.
  job.capitalizeFirst = false;
  job.caseWithExtension = false;
  job.targetFolder = std::move(folder);
  return job;
}

// ---------------------------------------------------------------------------
// Hidden names

TEST(RenameOutcome, AHiddenItemStaysHiddenOnPosix) {
  // One case each: the files to create, the job, and the paths the run must rename to, in rename
  // order.
  struct Row {
    const char* name;
    Paths files;
    engine::RenameJob job;
    Paths renamedTo;
  };
  // In "numbered as the hidden name", .hid.txt asks for .hidN.txt, which is taken, so it gets
  // .hidN(1).txt, and .hidN.txt then becomes .hidNN.txt. In the last row a.txt loses the leading
  // dot of its head insert, giving az.txt.
  const Row rows[] = {
      {"end insert", {u"/x/.hid.txt"}, insertJob(u"", u"N", u"/x/"), {u"/x/.hidN.txt"}},
      {"head insert before an extension only",
       {u"/x/.profile"},
       insertJob(u"N", u"", u"/x/"),
       {u"/x/.N.profile"}},
      {"extension case", {u"/x/.profile.txt"}, extensionUpperJob(u"/x/"), {u"/x/.profile.TXT"}},
      {"numbered as the hidden name",
       {u"/x/.hid.txt", u"/x/.hidN.txt"},
       insertJob(u"", u"N", u"/x/"),
       {u"/x/.hidN(1).txt", u"/x/.hidNN.txt"}},
      {"a dot typed at the head of a hidden name",
       {u"/x/.a.txt"},
       insertJob(u".b", u"", u"/x/"),
       {u"/x/.b.a.txt"}},
      {"a visible item never becomes hidden",
       {u"/x/a.txt"},
       insertJob(u".", u"z", u"/x/"),
       {u"/x/az.txt"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RunBench bench(platform::PathStyle::Posix);
    for (const std::u16string& file : row.files)
      bench.fs.addFile(file);
    // The preview runs first and the real run second, over the same disk, so renamedTo()
    // afterwards holds what the real run did.
    expectPreviewMatchesRun(bench.world, row.job);
    EXPECT_EQ(bench.renamedTo(), row.renamedTo);
  }
}

TEST(RenameOutcome, WithoutDotHiddenNamesTheDotIsDroppedAsBefore) {
  // The dot name is not hidden by its spelling here, so with the end insert N, .hid.txt loses its
  // leading dot and becomes hidN.txt.
  RunBench bench;  // Windows style: hidden is an attribute
  bench.fs.addFile(u"C:\\x\\.hid.txt");
  bench.fs.setHidden(u"C:\\x\\.hid.txt", true);
  bench.run(insertJob(u"", u"N", u"C:\\x\\"));
  EXPECT_EQ(bench.renamedTo(), (Paths{u"C:\\x\\hidN.txt"}));
}

// ---------------------------------------------------------------------------
// Names that come out unchanged

TEST(RenameOutcome, ANameThatComesOutUnchangedIsLeftAlone) {
  struct Row {
    const char* name;
    platform::PathStyle style;
    std::u16string file;
  };
  const Row rows[] = {
      {"a dot at the head is cleaned away", platform::PathStyle::Windows, u"C:\\x\\notes.txt"},
      {"a dot at the head of a hidden name", platform::PathStyle::Posix, u"/x/.notes.txt"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RunBench bench(row.style);
    // keep.txt is made in the same folder as the row's file, so the earlier run and the checked
    // run share a folder.
    const std::u16string folder(engine::parentFolderOf(row.style, row.file));
    bench.fs.addFile(folder + u"keep.txt");
    bench.fs.addFile(row.file);
    // An earlier run, whose journal must stay undoable.
    bench.run(testing::replaceJob(u"keep", u"kept", folder));
    // A snapshot of the earlier run's journal; the assert makes sure one exists, so the check at
    // the end means something.
    const std::string journal = bench.journalBytes();
    ASSERT_FALSE(journal.empty());
    const int renameCalls = bench.fs.renameCalls();

    // A head insert of "." is cleaned away, so every name comes out unchanged: the preview shows
    // no rows, only its closing note.
    bench.preview(insertJob(u".", u"", folder));
    EXPECT_EQ(bench.world.preview.itemRows(), (std::vector<NamePair>{}));
    EXPECT_EQ(bench.world.preview.noteRows(), (Paths{u"No filename will be edited"}));

    // The counters are reset so that the checks below count only this run, which must call no
    // rename and leave the journal byte for byte.
    bench.world.state.renamedCount = 0;
    bench.world.host.renamed.clear();
    bench.run(insertJob(u".", u"", folder));
    EXPECT_EQ(bench.fs.renameCalls(), renameCalls);
    EXPECT_TRUE(bench.world.host.renamed.empty());
    EXPECT_EQ(bench.world.state.renamedCount, 0);
    EXPECT_EQ(bench.world.state.failedCount, 0);
    EXPECT_EQ(bench.journalBytes(), journal);
  }
}

// ---------------------------------------------------------------------------
// Case-only changes

TEST(RenameOutcome, ACaseOnlyChangeOntoAnotherItemIsNumbered) {
  RunBench bench(platform::PathStyle::Posix);  // case-sensitive: both names exist
  bench.fs.addFile(u"/x/X.TXT");
  bench.fs.addFile(u"/x/x.TXT");
  // X.TXT lowers to x.TXT, which names another item in this case-sensitive folder, so it is
  // numbered x(1).TXT; x.TXT is already lower and stays.
  expectPreviewMatchesRun(bench.world, lowerBaseJob(u"/x/"));
  EXPECT_EQ(bench.world.host.renamed, (std::vector<NamePair>{{u"/x/X.TXT", u"/x/x(1).TXT"}}));
  EXPECT_TRUE(bench.world.notice.shown.empty());
}

// On the real disk: another file of that spelling, and a second hard link of
// the file itself under that spelling, are both other items.
TEST(RenameOutcome, ACaseOnlyChangeOntoAnotherEntryIsNumberedOnDisk) {
  for (const bool hardLink : {false, true}) {
    SCOPED_TRACE(hardLink ? "hard link" : "another file");
    testing::TempDir dir;
    // The data folder is handed to RunWorld below, apart from the folder x that is renamed.
    dir.makeFolder("data");
    dir.writeFile("x/X.TXT", "upper");
    if (hardLink) {
      // link() makes x.TXT a second name for the same file; the assert stops the row if the link
      // cannot be made.
      ASSERT_EQ(link((dir / "x/X.TXT").c_str(), (dir / "x/x.TXT").c_str()), 0);
    } else {
      dir.writeFile("x/x.TXT", "lower");
    }
    platform::PosixFileSystem fs;
    testing::RunWorld world(fs, platform::fromUtf8(dir / "data/"));
    expectPreviewMatchesRun(world, lowerBaseJob(platform::fromUtf8(dir / "x/")));
    // Only X.TXT is renamed; both the other file and the hard link count as another item, so x.TXT
    // stays.
    EXPECT_EQ(world.state.renamedCount, 1);
    EXPECT_TRUE(dir.exists("x/x(1).TXT"));
    EXPECT_TRUE(dir.exists("x/x.TXT"));
    EXPECT_FALSE(dir.exists("x/X.TXT"));
  }
}

// ---------------------------------------------------------------------------
// Names the journal cannot hold

TEST(RenameOutcome, APreviewShowsThatALineBreakIsRefused) {
  RunBench bench(platform::PathStyle::Posix);
  bench.fs.addFile(u"/x/a\nb.txt");
  bench.fs.addFile(u"/x/ab.txt");
  const engine::RenameJob job = testing::replaceJob(u"a", u"z", u"/x/");
  // The LF name would become z\nb.txt, which the journal cannot hold, so it is refused and counted
  // as a failure; ab.txt still shows as zb.txt.
  bench.preview(job);
  EXPECT_EQ(bench.world.preview.itemRows(), (std::vector<NamePair>{{u"ab.txt", u"zb.txt"}}));
  EXPECT_EQ(bench.world.preview.noteRows(),
            (Paths{u"Rename failed when rename: 'a\nb.txt' To: 'z\nb.txt'"}));
  EXPECT_EQ(bench.world.state.failedCount, 1);
  // Nothing was renamed by the preview, so the same disk can now be used to compare a fresh
  // preview with the real run.
  expectPreviewMatchesRun(bench.world, job);
}

}  // namespace
}  // namespace tessaline::run
