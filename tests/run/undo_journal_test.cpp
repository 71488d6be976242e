/*
 * Tests UndoJournal, which logs each rename as a pair of lines, new path then old path, each ended
 * by CRLF. recordPending appends pairs to rollback.pending, writeJournal moves them into a
 * read-only rollback.rbk that replaces the one before, and recoverLeftovers turns a pending file
 * left by an earlier program into the journal. Recovery keeps only whole pairs, leaving out
 * cut-short lines, pairs with an empty path and a last record whose new path is not on disk. The
 * first fixture works over a MemoryFileSystem; the second runs a rename and its undo end to end on
 * a real POSIX disk.
 */
#include "run/undo_journal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/posix_file_system.h"
#include "platform/utf.h"
#include "run/run_bench.h"
#include "support/temp_dir.h"
#include "support/test_text.h"

namespace tessaline::run {
namespace {

using Lines = std::vector<std::u16string>;

// fs is declared before journal, so it is built first and the journal can hold it from its own
// construction.
class UndoJournalTest : public ::testing::Test {
 protected:
  // Runs after both members exist, so the journal's folder is there for every test of this
  // fixture.
  void SetUp() override { fs.addFolder(u"C:\\data\\Undos"); }

  // A missing file reads as "", so these tests check exists() wherever a missing file and an empty
  // one must be told apart.
  std::string bytesOf(const std::u16string& path) const { return fs.readFile(path).value_or(""); }

  platform::MemoryFileSystem fs;
  UndoJournal journal{fs, u"C:\\data\\Undos\\"};
};

TEST_F(UndoJournalTest, WritesThePairsNewThenOldEachLineEndedByCrLf) {
  EXPECT_EQ(journal.journalPath(), u"C:\\data\\Undos\\rollback.rbk");
  // New path first, old path second, the same order the lines take in the file.
  ASSERT_TRUE(journal.recordPending(u"C:\\x\\b.txt", u"C:\\x\\a.txt"));
  ASSERT_TRUE(journal.recordPending(u"C:\\x\\d.txt", u"C:\\x\\c.txt"));
  EXPECT_EQ(journal.pendingCount(), 2);
  // Recording touches only the pending file; the journal appears only with writeJournal.
  EXPECT_FALSE(journal.exists());
  ASSERT_TRUE(journal.writeJournal());
  EXPECT_EQ(bytesOf(journal.journalPath()),
            "C:\\x\\b.txt\r\nC:\\x\\a.txt\r\nC:\\x\\d.txt\r\nC:\\x\\c.txt\r\n");
  // The written journal is read-only, and the pending file and the count are cleared in the same
  // write.
  EXPECT_TRUE(fs.isReadOnly(journal.journalPath()));
  EXPECT_FALSE(fs.exists(journal.pendingPath()));
  EXPECT_EQ(journal.pendingCount(), 0);
  EXPECT_EQ(journal.readLines(),
            (Lines{u"C:\\x\\b.txt", u"C:\\x\\a.txt", u"C:\\x\\d.txt", u"C:\\x\\c.txt"}));
}

// rewrite replaces the journal directly, and writeJournal with no pending pairs returns true
// without touching it.
TEST_F(UndoJournalTest, EachWriteReplacesTheJournalAndNothingPendingWritesNothing) {
  ASSERT_TRUE(journal.rewrite({u"C:\\old\\b", u"C:\\old\\a"}));
  EXPECT_TRUE(fs.isReadOnly(journal.journalPath()));
  EXPECT_TRUE(journal.writeJournal());  // nothing pending
  EXPECT_EQ(bytesOf(journal.journalPath()), "C:\\old\\b\r\nC:\\old\\a\r\n");

  // The new pair replaces the old journal rather than joining it, even though that journal is
  // read-only.
  ASSERT_TRUE(journal.recordPending(u"C:\\x\\b", u"C:\\x\\a"));
  ASSERT_TRUE(journal.writeJournal());
  EXPECT_EQ(bytesOf(journal.journalPath()), "C:\\x\\b\r\nC:\\x\\a\r\n");
  EXPECT_TRUE(fs.isReadOnly(journal.journalPath()));

  // The pending file starts again after a write.
  ASSERT_TRUE(journal.recordPending(u"C:\\x\\d", u"C:\\x\\c"));
  EXPECT_EQ(bytesOf(journal.pendingPath()), "C:\\x\\d\r\nC:\\x\\c\r\n");
}

// Only one step back is possible: the second drop finds nothing left to take back, so the count
// stays 1.
TEST_F(UndoJournalTest, TakesBackOnlyTheLastRecord) {
  ASSERT_TRUE(journal.recordPending(u"C:\\x\\b", u"C:\\x\\a"));
  ASSERT_TRUE(journal.recordPending(u"C:\\x\\d", u"C:\\x\\c"));
  journal.dropLastPending();
  journal.dropLastPending();  // nothing more to take back
  EXPECT_EQ(journal.pendingCount(), 1);
  ASSERT_TRUE(journal.recordPending(u"C:\\x\\f", u"C:\\x\\e"));
  // The dropped d/c pair is gone from the file on disk, and the next pair follows b/a directly.
  EXPECT_EQ(bytesOf(journal.pendingPath()), "C:\\x\\b\r\nC:\\x\\a\r\nC:\\x\\f\r\nC:\\x\\e\r\n");
}

// A CR or LF inside a path would split it across lines of this line-based format, so recordPending
// refuses the pair and writes nothing.
TEST_F(UndoJournalTest, RefusesWhatItCannotRecord) {
  for (const auto& [newPath, oldPath] : std::vector<std::pair<std::u16string, std::u16string>>{
           {u"C:\\x\\b\r", u"C:\\x\\a"}, {u"C:\\x\\b", u"C:\\x\\a\nb"}}) {
    SCOPED_TRACE(testing::utf8(newPath + oldPath));
    EXPECT_FALSE(journal.recordPending(newPath, oldPath));
  }
  EXPECT_EQ(journal.pendingCount(), 0);
  EXPECT_EQ(bytesOf(journal.pendingPath()), "");

  platform::MemoryFileSystem unwritable;
  unwritable.addFolder(u"C:\\data\\Undos");
  // Only the pending file fails here, so recordPending reports the failure and counts nothing.
  unwritable.failWrite(u"C:\\data\\Undos\\rollback.pending");
  UndoJournal blocked(unwritable, u"C:\\data\\Undos\\");
  EXPECT_FALSE(blocked.recordPending(u"C:\\x\\b", u"C:\\x\\a"));
  EXPECT_EQ(blocked.pendingCount(), 0);
}

// A journal that cannot be written is told, and its pairs wait in the
// pending file on disk until a later recovery can write them.
TEST_F(UndoJournalTest, AFailedWriteKeepsThePendingPairsOnDisk) {
  ASSERT_TRUE(journal.rewrite({u"C:\\old\\b", u"C:\\old\\a"}));
  ASSERT_TRUE(journal.recordPending(u"C:\\x\\b", u"C:\\x\\a"));
  fs.failWrite(journal.journalPath());
  EXPECT_FALSE(journal.writeJournal());
  // unwritablePath names the file that could not be written. The count goes to 0 even though the
  // pair stays in the pending file.
  EXPECT_EQ(journal.unwritablePath(), journal.journalPath());
  EXPECT_EQ(journal.pendingCount(), 0);
  EXPECT_EQ(bytesOf(journal.pendingPath()), "C:\\x\\b\r\nC:\\x\\a\r\n");
  // The old journal keeps its content and its read-only flag after the failed write.
  EXPECT_EQ(bytesOf(journal.journalPath()), "C:\\old\\b\r\nC:\\old\\a\r\n");
  EXPECT_TRUE(fs.isReadOnly(journal.journalPath()));

  EXPECT_FALSE(journal.recoverLeftovers());  // still failing
  EXPECT_EQ(bytesOf(journal.pendingPath()), "C:\\x\\b\r\nC:\\x\\a\r\n");

  // A fresh disk with the same pending bytes and the pair's new path C:\x\b present: the next
  // program's recovery now writes the journal.
  platform::MemoryFileSystem healed;
  healed.addFile(u"C:\\x\\b");
  healed.addFileWithContent(journal.pendingPath(), bytesOf(journal.pendingPath()));
  UndoJournal later(healed, u"C:\\data\\Undos\\");
  EXPECT_TRUE(later.recoverLeftovers());
  EXPECT_EQ(healed.readFile(later.journalPath()), "C:\\x\\b\r\nC:\\x\\a\r\n");
  EXPECT_FALSE(healed.exists(later.pendingPath()));
}

// On this disk b and c exist and a and d do not. For the cut-short record, the text after the last
// CRLF (C:\x) is dropped, which leaves d without a partner, so only b/a is kept. For the cut-short
// line, the CR with no LF after it is not a finished line.
TEST_F(UndoJournalTest, RecoversThePendingFileOfAProgramThatEndedEarly) {
  struct Row {
    const char* name;
    std::string pending;
    std::string journal;  // afterwards; "" for none
  };
  // On disk: C:\x\b and C:\x\c exist; C:\x\a and C:\x\d do not.
  const Row rows[] = {
      {"whole pairs", "C:\\x\\b\r\nC:\\x\\a\r\n", "C:\\x\\b\r\nC:\\x\\a\r\n"},
      {"a last record whose rename never happened",
       "C:\\x\\b\r\nC:\\x\\a\r\nC:\\x\\d\r\nC:\\x\\c\r\n", "C:\\x\\b\r\nC:\\x\\a\r\n"},
      {"a record cut short", "C:\\x\\b\r\nC:\\x\\a\r\nC:\\x\\d\r\nC:\\x",
       "C:\\x\\b\r\nC:\\x\\a\r\n"},
      {"a line cut short", "C:\\x\\b\r\nC:\\x\\a\r\nC:\\x\\d\r", "C:\\x\\b\r\nC:\\x\\a\r\n"},
      {"only a record that never happened", "C:\\x\\d\r\nC:\\x\\c\r\n", ""},
      {"a pair with an empty path", "\r\nC:\\x\\a\r\nC:\\x\\b\r\nC:\\x\\a\r\n",
       "C:\\x\\b\r\nC:\\x\\a\r\n"},
      {"empty", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    platform::MemoryFileSystem disk;
    disk.addFile(u"C:\\x\\b");
    disk.addFile(u"C:\\x\\c");
    disk.addFileWithContent(u"C:\\data\\Undos\\rollback.pending", row.pending);
    UndoJournal recovered(disk, u"C:\\data\\Undos\\");
    EXPECT_TRUE(recovered.recoverLeftovers());
    EXPECT_FALSE(disk.exists(recovered.pendingPath()));
    EXPECT_EQ(disk.readFile(recovered.journalPath()).value_or(""), row.journal);
    // The journal is read-only exactly in the rows where recovery wrote one.
    EXPECT_EQ(disk.isReadOnly(recovered.journalPath()), !row.journal.empty());
  }
}

// With no pending file, or with only half a record in it, there are no new pairs and the old
// journal stays untouched, yet the pending file is still removed.
TEST_F(UndoJournalTest, RecoveryWithoutNewPairsLeavesTheJournal) {
  ASSERT_TRUE(journal.rewrite({u"C:\\old\\b", u"C:\\old\\a"}));
  journal.recoverLeftovers();                                      // no pending file
  fs.addFileWithContent(journal.pendingPath(), "C:\\x\\new\r\n");  // half a record
  journal.recoverLeftovers();
  EXPECT_EQ(bytesOf(journal.journalPath()), "C:\\old\\b\r\nC:\\old\\a\r\n");
  EXPECT_FALSE(fs.exists(journal.pendingPath()));
}

// The pairs a killed run left are that run's journal; a new run's records
// never join them, so one undo never undoes two runs.
TEST_F(UndoJournalTest, APendingFileLeftBehindBecomesTheJournalBeforeNewRecords) {
  // The pending file holds the whole pair b/a, whose new path b exists, followed by a cut-short
  // line.
  fs.addFile(u"C:\\x\\b");
  fs.addFileWithContent(journal.pendingPath(), "C:\\x\\b\r\nC:\\x\\a\r\nC:\\x\\cut");
  // The first recordPending recovers the leftover pending file into the journal before starting a
  // new one, so the count covers only the new pair.
  ASSERT_TRUE(journal.recordPending(u"C:\\x\\d", u"C:\\x\\c"));
  EXPECT_EQ(journal.pendingCount(), 1);
  EXPECT_EQ(bytesOf(journal.journalPath()), "C:\\x\\b\r\nC:\\x\\a\r\n");
  EXPECT_EQ(bytesOf(journal.pendingPath()), "C:\\x\\d\r\nC:\\x\\c\r\n");
}

TEST_F(UndoJournalTest, RewritesAndRemovesTheJournal) {
  ASSERT_TRUE(journal.rewrite({u"C:\\x\\b", u"C:\\x\\a"}));
  ASSERT_TRUE(journal.rewrite({u"C:\\x\\d", u"C:\\x\\c"}));
  EXPECT_EQ(bytesOf(journal.journalPath()), "C:\\x\\d\r\nC:\\x\\c\r\n");
  EXPECT_TRUE(fs.isReadOnly(journal.journalPath()));
  ASSERT_TRUE(journal.rewrite({}));
  EXPECT_FALSE(journal.exists());
  EXPECT_TRUE(journal.remove());
  EXPECT_FALSE(journal.readLines().has_value());
}

// readLines accepts LF, CR and CRLF line ends and a last line without one, and it strips a leading
// UTF-8 byte order mark.
TEST_F(UndoJournalTest, ReadsEveryLineEndAndByteOrderMark) {
  fs.addFileWithContent(journal.journalPath(),
                        "\xEF\xBB\xBF"
                        "C:\\x\\b\nC:\\x\\a\rC:\\x\\d\r\nC:\\x\\c");
  EXPECT_EQ(journal.readLines(), (Lines{u"C:\\x\\b", u"C:\\x\\a", u"C:\\x\\d", u"C:\\x\\c"}));
}

// ---------------------------------------------------------------------------
// On a real disk

class UndoJournalDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.makeFolder("data");
    dir.makeFolder("x");
  }

  // Builds a UTF-16 path under the temporary folder from a UTF-8 relative path.
  std::u16string path(std::string_view relative) const {
    return platform::fromUtf8(dir / relative);
  }

  testing::TempDir dir;
  platform::PosixFileSystem fs;
};

// A name that is no valid UTF-8 ("caf" + the Latin-1 byte of e-acute)
// survives the run, the journal and the undo byte for byte.
TEST_F(UndoJournalDiskTest, JournalsAndUndoesANameOfInvalidUtf8) {
  dir.writeFile("x/caf\xE9.txt", "content");
  testing::RunWorld world(fs, path("data/"));
  run::RunContext context = world.context();
  // A job that replaces caf with bar in the names under x/.
  engine::RenameJob job = testing::replaceJob(u"caf", u"bar", path("x/"));
  startRun(context, job);

  ASSERT_TRUE(dir.exists("x/bar\xE9.txt"));
  // The journal holds the very bytes of both names, so the invalid byte survives the trip through
  // UTF-16 paths.
  EXPECT_EQ(dir.readFile("data/Undos/rollback.rbk"),
            dir / "x/bar\xE9.txt\r\n" + dir / "x/caf\xE9.txt\r\n");
  EXPECT_TRUE(fs.isReadOnly(world.journal.journalPath()));
  EXPECT_FALSE(dir.exists("data/Undos/rollback.pending"));

  const UndoOutcome outcome = undoLastRun(context, false);
  EXPECT_EQ(outcome.restored, 1);
  EXPECT_EQ(dir.readFile("x/caf\xE9.txt"), "content");
  // A complete undo deletes the journal.
  EXPECT_FALSE(dir.exists("data/Undos/rollback.rbk"));
}

// A program killed after some renames: the next start finds every rename
// made in the pending file and offers to undo it.
TEST_F(UndoJournalDiskTest, TheNextStartRecoversTheRenamesOfAKilledRun) {
  dir.writeFile("x/a1.txt");
  dir.writeFile("x/a2.txt");
  dir.writeFile("x/a3.txt");
  fs.createFolder(path("data/"));
  fs.createFolder(path("data/Undos/"));
  {
    // A run as it stands when it is killed: two renames made and recorded,
    // and a record whose rename the kill cut off.
    UndoJournal killed(fs, path("data/Undos/"));
    // Each pair is recorded before its rename is made, so a kill right after a rename still leaves
    // that rename in the pending file.
    for (const char* n : {"1", "2"}) {
      const std::u16string from = path(std::string("x/a") + n + ".txt");
      const std::u16string to = path(std::string("x/b") + n + ".txt");
      ASSERT_TRUE(killed.recordPending(to, from));
      ASSERT_EQ(fs.rename(from, to), platform::RenameStatus::Renamed);
    }
    // This record for a3 announces a rename that never happens, so b3 never exists.
    ASSERT_TRUE(killed.recordPending(path("x/b3.txt"), path("x/a3.txt")));
  }  // no journal write: the program is gone
  EXPECT_FALSE(dir.exists("data/Undos/rollback.rbk"));

  testing::RunWorld next(fs, path("data/"));
  // Recovery turns the pending file into the journal and leaves out the last pair, since its new
  // path b3 is not on disk.
  next.journal.recoverWhenFree();
  ASSERT_TRUE(next.journal.exists());
  // Four lines: the two pairs whose renames were actually made.
  EXPECT_EQ(next.journal.readLines()->size(), 4u);
  run::RunContext context = next.context();
  const UndoOutcome outcome = undoLastRun(context, false);
  EXPECT_EQ(outcome.restored, 2);
  EXPECT_EQ(outcome.failed, 0);
  EXPECT_TRUE(dir.exists("x/a1.txt") && dir.exists("x/a2.txt") && dir.exists("x/a3.txt"));
}

}  // namespace
}  // namespace tessaline::run
