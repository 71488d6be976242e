// Programs that share a data folder take turns with its undo journal, and a
// journal that cannot be written stops a run before the rename it cannot
// record.
#include "run/journal_claim.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/memory_folder_lock.h"
#include "run/run_bench.h"
#include "support/test_text.h"

namespace tessaline::run {
namespace {

using platform::LockStatus;
using testing::numberingJob;
using testing::RunBench;
using Paths = std::vector<std::u16string>;
using std::chrono::milliseconds;

constexpr std::u16string_view kWaiting =
    u"Waiting for another run with the same data folder to end...";

// A bench whose journal has a lock, and another program's hold on it.
class JournalClaimTest : public ::testing::Test {
 protected:
  JournalClaimTest() {
    auto lock = std::make_unique<platform::MemoryFolderLock>();
    ownLock = lock.get();
    other = lock->rival();
    bench.world.journal.useLock(std::move(lock));
    bench.fs.addFile(u"C:\\x\\a.txt");
    bench.fs.addFile(u"C:\\x\\b.txt");
  }

  bool otherCanTakeTheFolder() {
    const bool taken = other->lock(milliseconds(0)) == LockStatus::Locked;
    other->unlock();
    return taken;
  }
  // Lets the other program go once the run has waited for it `pumps` times;
  // until then nothing may have been renamed.
  void otherEndsAfter(int pumps) {
    bench.world.pump.onPump = [this, pumps] {
      if (bench.world.pump.calls != pumps) return;
      EXPECT_EQ(bench.fs.renameCalls(), 0);
      other->unlock();
    };
  }

  RunBench bench;
  std::unique_ptr<platform::MemoryFolderLock> other;
  platform::MemoryFolderLock* ownLock;
};

// The run writes its journal as it ends and lets the folder go then, so
// another program never waits for more than a run.
TEST_F(JournalClaimTest, ARunWaitsForTheFolderAndLetsItGoWithItsJournalWritten) {
  ASSERT_EQ(other->lock(milliseconds(0)), LockStatus::Locked);
  otherEndsAfter(3);
  bool toldWaiting = false;
  bench.world.pump.onPump = [this, &toldWaiting, inner = bench.world.pump.onPump] {
    inner();
    toldWaiting = toldWaiting || bench.world.host.status[1] == kWaiting;
    if (bench.world.state.renamedCount == 1) {
      EXPECT_FALSE(otherCanTakeTheFolder());
    }
  };
  bench.run(numberingJob());
  EXPECT_EQ(bench.world.state.renamedCount, 2);
  EXPECT_TRUE(toldWaiting);
  EXPECT_EQ(bench.world.progress.modalRuns, 1);   // the wait, with its Cancel
  EXPECT_EQ(bench.world.host.status.at(1), u"");  // the wait is over
  EXPECT_TRUE(otherCanTakeTheFolder());
  EXPECT_EQ(bench.journalBytes(),
            "C:\\x\\n1.txt\r\nC:\\x\\a.txt\r\nC:\\x\\n2.txt\r\nC:\\x\\b.txt\r\n");
}

TEST_F(JournalClaimTest, ARunThatRenamesNothingLeavesTheFolderAtOnce) {
  bench.run(testing::replaceJob(u"zzz", u"y"));
  EXPECT_EQ(bench.world.state.renamedCount, 0);
  EXPECT_TRUE(otherCanTakeTheFolder());
  EXPECT_FALSE(bench.fs.exists(bench.world.journal.pendingPath()));
}

TEST_F(JournalClaimTest, CancelWhileWaitingRenamesAndUndoesNothing) {
  bench.fs.addFile(u"C:\\x\\n9.txt");
  ASSERT_TRUE(bench.world.journal.rewrite({u"C:\\x\\n9.txt", u"C:\\x\\c.txt"}));
  ASSERT_EQ(other->lock(milliseconds(0)), LockStatus::Locked);
  bench.world.pump.onPump = [this] { bench.world.state.stopRequested = true; };
  bench.run(numberingJob());
  EXPECT_EQ(bench.namesIn(u"C:\\x"), (Paths{u"a.txt", u"b.txt", u"n9.txt"}));
  EXPECT_TRUE(bench.world.messages.boxes().empty());
  EXPECT_FALSE(bench.world.state.stopRequested);

  const UndoOutcome undo = bench.undo();
  EXPECT_TRUE(undo.cancelled);
  EXPECT_FALSE(undo.ran);
  EXPECT_FALSE(bench.world.state.stopRequested);
  EXPECT_EQ(bench.namesIn(u"C:\\x"), (Paths{u"a.txt", u"b.txt", u"n9.txt"}));
  EXPECT_EQ(bench.journalBytes(), "C:\\x\\n9.txt\r\nC:\\x\\c.txt\r\n");
  EXPECT_FALSE(ownLock->isLocked());
}

// A pending file may be another program's, still in use: it is recovered
// only once this program holds the folder.
TEST_F(JournalClaimTest, APendingFileIsRecoveredOnlyUnderTheLock) {
  bench.fs.addFile(u"C:\\x\\n9.txt");
  const std::string left = "C:\\x\\n9.txt\r\nC:\\x\\c.txt\r\n";
  bench.fs.addFileWithContent(bench.world.journal.pendingPath(), left);
  ASSERT_EQ(other->lock(milliseconds(0)), LockStatus::Locked);
  EXPECT_TRUE(bench.world.journal.recoverLeftovers());
  bench.world.journal.recoverWhenFree();
  EXPECT_EQ(bench.pendingBytes(), left);
  EXPECT_FALSE(bench.world.journal.exists());

  otherEndsAfter(2);
  const UndoOutcome undo = bench.undo();
  EXPECT_EQ(undo.restored, 1);
  EXPECT_EQ(bench.namesIn(u"C:\\x"), (Paths{u"a.txt", u"b.txt", u"c.txt"}));
  EXPECT_FALSE(bench.fs.exists(bench.world.journal.pendingPath()));
  EXPECT_TRUE(otherCanTakeTheFolder());
}

TEST_F(JournalClaimTest, AnUndoRightAfterARunTakesTheFolderAndLetsItGo) {
  bench.run(numberingJob());
  const UndoOutcome undo = bench.undo();
  EXPECT_EQ(undo.restored, 2);
  EXPECT_FALSE(bench.world.journal.exists());
  EXPECT_TRUE(otherCanTakeTheFolder());
}

// A journal that cannot be written: one message that names its file, no
// rename it could not record, and every rename made stays recorded.
TEST_F(JournalClaimTest, AJournalThatCannotBeWrittenStopsTheRunWithOneMessage) {
  struct Row {
    const char* name;
    std::function<void(RunBench&, platform::MemoryFolderLock&)> fault;
    std::u16string file;
    int renamed, notices;
  };
  const std::u16string pending = u"C:\\data\\Undos\\rollback.pending";
  const Row rows[] = {
      {"the lock cannot be taken",
       [](RunBench&, platform::MemoryFolderLock& lock) { lock.failLocking(); },
       u"C:\\data\\Undos\\rollback.lock", 0, 0},
      {"the pending file cannot be made",
       [&pending](RunBench& b, platform::MemoryFolderLock&) { b.fs.failWrite(pending); }, pending,
       0, 0},
      {"the pending file cannot grow after two renames",
       [&pending](RunBench& b, platform::MemoryFolderLock&) {
         b.world.pump.onPump = [&b, &pending] {
           if (b.world.state.renamedCount == 2) b.fs.failWrite(pending);
         };
       },
       pending, 2, 0},
      {"a folder stands in the journal's place",
       [](RunBench& b, platform::MemoryFolderLock&) {
         b.fs.addFolder(u"C:\\data\\Undos\\rollback.rbk");
       },
       u"C:\\data\\Undos\\rollback.rbk", 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RunBench run;
    auto lock = std::make_unique<platform::MemoryFolderLock>();
    row.fault(run, *lock);
    run.world.journal.useLock(std::move(lock));
    for (const char16_t* name : {u"C:\\x\\a", u"C:\\x\\b", u"C:\\x\\c", u"C:\\x\\d"})
      run.fs.addFile(name);
    run.run(numberingJob());
    EXPECT_EQ(run.world.state.renamedCount, row.renamed);
    EXPECT_EQ(run.world.state.lastEnd, RunEnd::Stopped);
    EXPECT_FALSE(run.world.journal.ownsFolder());  // free for the next program at once
    const std::string why = row.renamed == 0 ? "), so nothing is renamed."
                                             : "), so the run stops here. What was renamed so far "
                                               "can be undone.";
    EXPECT_EQ(run.world.messages.texts(),
              (Paths{u"The undo journal cannot be written (" + row.file + testing::utf16(why)}));
    EXPECT_EQ(run.world.notice.calls, row.notices);
    EXPECT_EQ(run.fs.renameCalls(), row.renamed);
    const auto journal = run.world.journal.readLines();
    EXPECT_EQ(journal ? journal->size() : 0u, 2u * row.renamed);
  }
}

}  // namespace
}  // namespace tessaline::run
