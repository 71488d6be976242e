#include <gtest/gtest.h>

#include "run/item_rename.h"
#include "run_bench.h"
#include "support/test_text.h"

// A change of case that the file system refuses goes through a temporary
// name in two steps; these tests make the second step fail.
namespace tessaline::testing {
namespace {

using Paths = std::vector<std::u16string>;
using platform::RenameStatus;

constexpr std::u16string_view kOld = u"C:\\x\\photo.jpg";
constexpr std::u16string_view kNew = u"C:\\x\\PHOTO.jpg";
constexpr std::u16string_view kTemporary = u"C:\\x\\.tessaline-0.tmp";

TEST(CaseRenameFault, ASecondStepThatFailsBringsTheOldNameBack) {
  struct Row {
    const char* name;
    bool restoreFails;
    RenameStatus status;
    std::u16string_view strandedAt;
    Paths namesAfter;
  };
  const Row rows[] = {
      {"the way back works", false, RenameStatus::Failed, u"", {u"photo.jpg"}},
      // Only when the way back fails too does the item stay aside, and the
      // caller learns where.
      {"the way back fails", true, RenameStatus::Failed, kTemporary, {u".tessaline-0.tmp"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RunBench bench;
    bench.fs.refuseCaseOnlyRenames(true);
    bench.fs.addFile(kOld);
    bench.fs.failRenameTo(kNew);
    if (row.restoreFails) bench.fs.failRenameTo(kOld);
    const run::ItemRename outcome = run::renameItem(bench.fs, kOld, kNew);
    EXPECT_EQ(outcome.status, row.status);
    EXPECT_EQ(outcome.strandedAt, row.strandedAt);
    EXPECT_EQ(bench.namesIn(u"C:\\x"), row.namesAfter);
  }
}

TEST(CaseRenameFault, TheRunReportsTheFailureAndKeepsNoPairForIt) {
  RunBench bench;
  bench.fs.refuseCaseOnlyRenames(true);
  bench.fs.addFile(kOld);
  bench.fs.addFile(u"C:\\x\\other.jpg");
  bench.fs.failRenameTo(kNew);
  engine::RenameJob job = numberingJob();
  job.changeKind = engine::ChangeKind::ConvertCase;
  job.caseKind = engine::CaseKind::AllUpper;
  job.caseWithExtension = false;
  bench.run(job);

  EXPECT_EQ(bench.namesIn(u"C:\\x"), (Paths{u"photo.jpg", u"OTHER.jpg"}));
  EXPECT_EQ(bench.world.notice.shown, (std::vector<NamePair>{{u"photo.jpg", u"PHOTO.jpg"}}));
  EXPECT_EQ(bench.world.state.failedCount, 1);
  EXPECT_EQ(bench.world.state.renamedCount, 1);
  EXPECT_EQ(bench.renamedTo(), Paths{u"C:\\x\\OTHER.jpg"});
  // Only the rename that happened is there to undo.
  EXPECT_EQ(bench.journalBytes(), "C:\\x\\OTHER.jpg\r\nC:\\x\\other.jpg\r\n");
}

// The undo changes the case back the same way, and keeps a pair it could
// not undo.
TEST(CaseRenameFault, AnUndoWhoseSecondStepFailsKeepsThePair) {
  RunBench bench;
  bench.fs.refuseCaseOnlyRenames(true);
  bench.fs.addFile(kOld);
  engine::RenameJob job = numberingJob();
  job.changeKind = engine::ChangeKind::ConvertCase;
  job.caseKind = engine::CaseKind::AllUpper;
  job.caseWithExtension = false;
  bench.run(job);
  ASSERT_EQ(bench.namesIn(u"C:\\x"), Paths{u"PHOTO.jpg"});

  bench.fs.failRenameTo(kOld);
  const run::UndoOutcome outcome = bench.undo();
  EXPECT_EQ(outcome.restored, 0);
  EXPECT_EQ(outcome.failed, 1);
  EXPECT_EQ(bench.namesIn(u"C:\\x"), Paths{u"PHOTO.jpg"});
  EXPECT_EQ(bench.journalBytes(), "C:\\x\\PHOTO.jpg\r\nC:\\x\\photo.jpg\r\n");
}

}  // namespace
}  // namespace tessaline::testing
