/*
 * Tests undoLastRun through RunBench. An undo reads the journal, may ask a question that names how
 * many items it would restore and where, and renames back from the last pair to the first. It then
 * deletes the journal, or rewrites it with the pairs that failed or were never tried. Around this
 * it updates the file list rows, the status panel and the end sound, and it moves into the
 * progress window above 30 pairs. A progress file written during an undo lets the next undo finish
 * one that was killed. Case-only renames go back through a temporary name.
 */
#include "run/undo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/run_bench.h"
#include "support/test_text.h"

namespace tessaline::run {
namespace {

using testing::NamePair;
using testing::numberingJob;
using testing::replaceJob;
using testing::RunBench;
using testing::utf16;
using Paths = std::vector<std::u16string>;

// The text on status panel 1 after an undo with no failures and no cancel.
constexpr std::u16string_view kUndoCompleted =
    u"UNDO COMPLETED! Previous filenames have been restored.";

class UndoTest : public ::testing::Test {
 protected:
  // A finished run of job, its journal written.
  void renameAndJournal(const engine::RenameJob& job) { bench.run(job); }

  RunBench bench;
};

TEST_F(UndoTest, AsksThenRenamesEverythingBackAndDeletesTheJournal) {
  bench.fs.addFile(u"C:\\x\\a.txt");
  bench.fs.addFile(u"C:\\x\\c.txt");
  renameAndJournal(numberingJob());
  // Passing true asks the question first; RecordingMessages answers Yes by default.
  const UndoOutcome outcome = bench.undo(true);
  const auto& boxes = bench.world.messages.boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, u"Undo Confirmation");
  EXPECT_EQ(boxes[0].text,
            u"Do you want to UNDO the last rename operation?\n\n"
            u"This gives 2 items in C:\\x their old names back.");
  EXPECT_TRUE(outcome.ran);
  EXPECT_EQ(outcome.restored, 2);
  EXPECT_EQ(outcome.failed, 0);
  EXPECT_EQ(bench.namesIn(u"C:\\x"), (Paths{u"a.txt", u"c.txt"}));
  EXPECT_FALSE(bench.world.journal.exists());
  EXPECT_EQ(bench.world.host.status.at(1), kUndoCompleted);
  EXPECT_EQ(bench.world.list.refreshes, 1);
  // The list is refreshed, not emptied, because settings.options3 is on by default.
  EXPECT_EQ(bench.world.list.clears, 0);           // Options3 keeps the list
  EXPECT_EQ(bench.world.shell.sounds.size(), 2u);  // the run's and the undo's
  // Two pairs stay out of the progress window.
  EXPECT_EQ(bench.world.progress.modalRuns, 0);
}

// The journal holds one run, whichever program made it: the question says
// what this journal would undo, so that an undo in one window never undoes
// another window's rename unawares.
TEST_F(UndoTest, TheQuestionNamesHowManyItemsAndWhere) {
  struct Row {
    const char* name;
    std::vector<std::u16string> lines;
    std::u16string_view summary;
  };
  // The place named is the deepest folder shared by every path. In the subfolder row the three
  // pairs live in s1, s2 and x itself, so the answer is C:\x. In the last row C:\ab and C:\ac
  // share the text C:\a, yet the folder is cut at a separator, giving C:\.
  const Row rows[] = {
      {"one item",
       {u"C:\\other\\b.txt", u"C:\\other\\a.txt"},
       u"This gives 1 item in C:\\other their old names back."},
      {"items of subfolders",
       {u"C:\\x\\s1\\b", u"C:\\x\\s1\\a", u"C:\\x\\s2\\d", u"C:\\x\\s2\\c", u"C:\\x\\S",
        u"C:\\x\\s2"},
       u"This gives 3 items in C:\\x their old names back."},
      {"names sharing a start are no folder",
       {u"C:\\ab\\b", u"C:\\ab\\a", u"C:\\ac\\d", u"C:\\ac\\c"},
       u"This gives 2 items in C:\\ their old names back."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RunBench other;
    ASSERT_TRUE(other.world.journal.rewrite(row.lines));
    other.world.messages = testing::RecordingMessages(false);  // No
    EXPECT_FALSE(other.undo(true).ran);
    ASSERT_EQ(other.world.messages.boxes().size(), 1u);
    EXPECT_EQ(other.world.messages.boxes()[0].text,
              u"Do you want to UNDO the last rename operation?\n\n" + std::u16string(row.summary));
    // Answering No leaves the journal in place.
    EXPECT_TRUE(other.world.journal.exists());
  }
}

TEST_F(UndoTest, NoOrNoJournalDoesNothing) {
  EXPECT_FALSE(bench.undo(true).ran);  // no journal: not even the question
  EXPECT_TRUE(bench.world.messages.boxes().empty());

  RunBench no;
  no.world.messages = testing::RecordingMessages(false);
  no.fs.addFile(u"C:\\x\\a.txt");
  no.run(numberingJob());
  // Kept to prove that a No rewrites nothing: the bytes and the renamed file n1.txt stay the same,
  // and no status is set.
  const std::string journal = no.journalBytes();
  EXPECT_FALSE(no.undo(true).ran);
  EXPECT_EQ(no.journalBytes(), journal);
  EXPECT_EQ(no.namesIn(u"C:\\x"), (Paths{u"n1.txt"}));
  EXPECT_TRUE(no.world.host.status.empty());
}

TEST_F(UndoTest, UndoesTheLastRenameFirst) {
  // A chain: a to b, then c to a.
  bench.fs.addFile(u"C:\\x\\a");
  bench.fs.addFile(u"C:\\x\\c");
  // Pairs in run order: a to b, then c to a. Undoing a to c first frees a for b to a; in forward
  // order, b to a would fail because a is still taken.
  ASSERT_TRUE(bench.world.journal.rewrite({u"C:\\x\\b", u"C:\\x\\a", u"C:\\x\\a", u"C:\\x\\c"}));
  bench.fs.rename(u"C:\\x\\a", u"C:\\x\\b");
  bench.fs.rename(u"C:\\x\\c", u"C:\\x\\a");
  const UndoOutcome outcome = bench.undo();
  EXPECT_EQ(outcome.restored, 2);
  EXPECT_EQ(bench.namesIn(u"C:\\x"), (Paths{u"a", u"c"}));
  EXPECT_FALSE(bench.world.journal.exists());
}

// Folders are renamed innermost first, so the journal lists qa last. The undo takes qa back to pa
// first, after which the recorded paths under pa are valid again for qb and then qc.
TEST_F(UndoTest, RestoresFoldersRenamedAfterTheirContents) {
  // One run: nested folders, the innermost renamed first.
  bench.fs.addFile(u"C:\\x\\pa\\pb\\pc\\f.txt");
  engine::RenameJob folders = replaceJob(u"p", u"q");
  folders.editScope = engine::EditScope::OnlyFolders;
  folders.includeSubfolders = true;
  bench.world.list.checkBoxes = false;
  renameAndJournal(folders);
  ASSERT_EQ(bench.namesIn(u"C:\\x\\qa\\qb"), (Paths{u"qc"}));
  EXPECT_EQ(bench.undo().restored, 3);
  EXPECT_EQ(bench.namesIn(u"C:\\x\\pa\\pb\\pc"), (Paths{u"f.txt"}));
}

// An undo killed half-way: the pairs it restored are recorded, so the next
// undo restores only what is left, counts only that and leaves no pair
// behind. The last record may announce a rename the kill cut off.
TEST_F(UndoTest, AnUndoKilledHalfWayIsFinishedByTheNextOne) {
  // Five pairs give ten journal lines, with the pair for a1 at index 0.
  for (const char16_t* name :
       {u"C:\\x\\a1", u"C:\\x\\a2", u"C:\\x\\a3", u"C:\\x\\a4", u"C:\\x\\a5"})
    bench.fs.addFile(name);
  renameAndJournal(replaceJob(u"a", u"b"));
  const std::vector<std::u16string> lines = *bench.world.journal.readLines();
  ASSERT_EQ(lines.size(), 10u);
  {
    run::UndoJournal killed(bench.fs, bench.world.undosFolder);
    // beginUndo starts the progress file, where recordUndone marks each pair before its rename.
    ASSERT_TRUE(killed.beginUndo());
    for (std::size_t k : {4u, 3u}) {  // the last pairs first, as an undo goes
      ASSERT_TRUE(killed.recordUndone(lines[2 * k], lines[2 * k + 1]));
      ASSERT_EQ(bench.fs.rename(lines[2 * k], lines[2 * k + 1]), platform::RenameStatus::Renamed);
    }
    // Pair 2 is marked as undone, but b3 is never renamed.
    ASSERT_TRUE(killed.recordUndone(lines[4], lines[5]));  // its rename never came
  }                                                        // killed: the journal was never updated
  ASSERT_TRUE(bench.fs.exists(bench.world.journal.progressPath()));

  // Pairs 4 and 3 are known done and skipped; pair 2's rename is retried, since b3 still exists,
  // and together with pairs 1 and 0 this gives 3 restored.
  const UndoOutcome outcome = bench.undo();
  EXPECT_EQ(outcome.restored, 3);
  EXPECT_EQ(outcome.failed, 0);
  EXPECT_EQ(bench.world.host.status.at(1), kUndoCompleted);
  EXPECT_EQ(bench.namesIn(u"C:\\x"), (Paths{u"a1", u"a2", u"a3", u"a4", u"a5"}));
  EXPECT_FALSE(bench.world.journal.exists());
  EXPECT_FALSE(bench.fs.exists(bench.world.journal.progressPath()));
  EXPECT_FALSE(bench.undo().ran);  // nothing left to undo
}

// With one rename refused, only that pair stays in the journal, which is rewritten read-only. The
// status has no space after the comma.
TEST_F(UndoTest, KeepsThePairsThatFailed) {
  bench.fs.addFile(u"C:\\x\\a1.txt");
  bench.fs.addFile(u"C:\\x\\a2.txt");
  bench.fs.addFile(u"C:\\x\\a3.txt");
  renameAndJournal(replaceJob(u"a", u"b"));
  bench.fs.failRename(u"C:\\x\\b2.txt");
  const UndoOutcome outcome = bench.undo();
  EXPECT_EQ(outcome.restored, 2);
  EXPECT_EQ(outcome.failed, 1);
  EXPECT_EQ(bench.namesIn(u"C:\\x"), (Paths{u"a1.txt", u"b2.txt", u"a3.txt"}));
  EXPECT_EQ(bench.journalBytes(), "C:\\x\\b2.txt\r\nC:\\x\\a2.txt\r\n");
  EXPECT_TRUE(bench.fs.isReadOnly(bench.world.journal.journalPath()));
  EXPECT_EQ(bench.world.host.status.at(1), u"2 renamed successfully,1 failed.");
}

// The undo starts with the last pair, b4, which fails, then restores b3. Stop is requested at the
// second pump, after two pairs have been tried; the untried b1 and b2 and the failed b4 remain in
// the journal, and stopRequested is cleared.
TEST_F(UndoTest, ACancelledUndoKeepsWhatItDidNotTry) {
  for (int i = 1; i <= 4; ++i)
    bench.fs.addFile(u"C:\\x\\a" + utf16(std::to_string(i)));
  renameAndJournal(replaceJob(u"a", u"b"));
  bench.fs.failRename(u"C:\\x\\b4");  // the first pair the undo tries
  int pumps = 0;
  bench.world.pump.onPump = [&] {
    if (++pumps == 2) bench.world.state.stopRequested = true;
  };
  const UndoOutcome first = bench.undo();
  EXPECT_TRUE(first.cancelled);
  EXPECT_EQ(first.restored, 1);
  EXPECT_EQ(first.failed, 1);
  EXPECT_FALSE(bench.world.state.stopRequested);
  EXPECT_EQ(bench.namesIn(u"C:\\x"), (Paths{u"b1", u"b2", u"a3", u"b4"}));
  EXPECT_EQ(bench.journalBytes(),
            "C:\\x\\b1\r\nC:\\x\\a1\r\nC:\\x\\b2\r\nC:\\x\\a2\r\n"
            "C:\\x\\b4\r\nC:\\x\\a4\r\n");
  EXPECT_EQ(bench.world.host.status.at(1),
            u"1 renamed successfully,1 failed. The undo was cancelled.");

  bench.world.pump.onPump = nullptr;
  // Without the cancel, b2 and b1 come back and b4 fails again, so it alone is left.
  const UndoOutcome second = bench.undo();
  EXPECT_EQ(second.restored, 2);
  EXPECT_EQ(second.failed, 1);
  EXPECT_EQ(bench.journalBytes(), "C:\\x\\b4\r\nC:\\x\\a4\r\n");
}

TEST_F(UndoTest, LargeJournalsRunInTheProgressWindow) {
  // 30 pairs still run directly and 31 open the progress window, so the line between them lies at
  // 30.
  for (const int pairs : {30, 31}) {
    SCOPED_TRACE(pairs);
    RunBench large;
    Paths lines;
    for (int i = 0; i < pairs; ++i) {
      const std::u16string n = utf16(std::to_string(i));
      large.fs.addFile(u"C:\\x\\b" + n);
      lines.push_back(u"C:\\x\\b" + n);
      lines.push_back(u"C:\\x\\a" + n);
    }
    ASSERT_TRUE(large.world.journal.rewrite(lines));
    const UndoOutcome outcome = large.undo();
    EXPECT_EQ(outcome.restored, pairs);
    const auto& progress = large.world.progress;
    EXPECT_EQ(progress.modalRuns, pairs == 31 ? 1 : 0);
    if (pairs == 31) {
      // The range is two steps per pair, 2 × 31 = 62. The first names shown are those of b30, the
      // last pair, because an undo starts at the end.
      EXPECT_EQ(progress.range, 62);
      EXPECT_EQ(progress.advanced, 62);
      EXPECT_EQ(progress.names.front(), (NamePair{u"b30", u"a30"}));
    }
    EXPECT_FALSE(large.world.state.insideProgress);
  }
}

TEST_F(UndoTest, UpdatesTheListRows) {
  struct Row {
    const char* name;
    std::u16string folderBox;
    Paths before, after;
  };
  // With an empty folder box the rows hold full paths, and where two rows hold the same path only
  // the last of them is renamed. With a folder box the rows hold names within it, whether or not
  // the box ends with a separator; rows outside the journal stay as they are.
  const Row rows[] = {
      {"files mode, the last equal row",
       u"",
       {u"C:\\x\\b1", u"C:\\x\\b2", u"C:\\x\\b1", u"C:\\x\\other"},
       {u"C:\\x\\b1", u"C:\\x\\a2", u"C:\\x\\a1", u"C:\\x\\other"}},
      {"folder mode", u"C:\\x\\", {u"b1", u"b2", u"other"}, {u"a1", u"a2", u"other"}},
      {"folder box without separator", u"C:\\x", {u"b1", u"b2"}, {u"a1", u"a2"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RunBench listed;
    listed.fs.addFile(u"C:\\x\\b1");
    listed.fs.addFile(u"C:\\x\\b2");
    ASSERT_TRUE(
        listed.world.journal.rewrite({u"C:\\x\\b1", u"C:\\x\\a1", u"C:\\x\\b2", u"C:\\x\\a2"}));
    listed.world.list.folderBox = row.folderBox;
    listed.world.list.setRows(row.before);
    listed.undo();
    EXPECT_EQ(listed.world.list.captions(), row.after);
  }
}

// Without options3 the list is cleared, yet it is still refreshed once; without endsound no sound
// plays.
TEST_F(UndoTest, EmptiesTheListWithoutOptions3AndPlaysNoSoundWithoutEndsound) {
  bench.fs.addFile(u"C:\\x\\b");
  ASSERT_TRUE(bench.world.journal.rewrite({u"C:\\x\\b", u"C:\\x\\a"}));
  bench.world.settings.options3 = false;
  bench.world.settings.endsound = false;
  bench.world.list.setRows({u"C:\\x\\b"});
  bench.undo();
  EXPECT_EQ(bench.world.list.clears, 1);
  EXPECT_TRUE(bench.world.shell.sounds.empty());
  EXPECT_EQ(bench.world.list.refreshes, 1);
}

TEST_F(UndoTest, ChangesCaseBackThroughATemporaryName) {
  // The file system now refuses a rename that changes only letter case, yet the undo still gets
  // photo.jpg back.
  bench.fs.refuseCaseOnlyRenames(true);
  bench.fs.addFile(u"C:\\x\\PHOTO.jpg");
  ASSERT_TRUE(bench.world.journal.rewrite({u"C:\\x\\PHOTO.jpg", u"C:\\x\\photo.jpg"}));
  const UndoOutcome outcome = bench.undo();
  EXPECT_EQ(outcome.restored, 1);
  EXPECT_EQ(bench.namesIn(u"C:\\x"), (Paths{u"photo.jpg"}));
}

// Two runs one right after the other (note to doc, then doc to memo): Undo
// undoes the second only, as its question says.
TEST_F(UndoTest, UndoesOnlyTheLastOfTwoRunsInQuickSuccession) {
  bench.fs.addFile(u"C:\\x\\note.txt");
  // The second run's journal replaces the first's, so the undo turns memo back into doc only.
  bench.run(replaceJob(u"note", u"doc"));
  bench.run(replaceJob(u"doc", u"memo"));
  const UndoOutcome outcome = bench.undo();
  EXPECT_EQ(outcome.restored, 1);
  EXPECT_EQ(bench.namesIn(u"C:\\x"), (Paths{u"doc.txt"}));
  EXPECT_FALSE(bench.world.journal.exists());
}

TEST_F(UndoTest, BrokenJournalsAreHandledSafely) {
  struct Row {
    const char* name;
    std::string journal;
    int restored, failed;
    std::string left;  // the journal afterwards
  };
  // On a disk with b and c: a line without a partner is ignored, and so are pairs with an empty
  // path. After a complete undo no journal is left (""). Renaming b back to the taken name c
  // fails, and that pair stays.
  const Row rows[] = {
      {"a last line without partner", "C:\\x\\b\r\nC:\\x\\a\r\nC:\\x\\z\r\n", 1, 0, ""},
      // Pairs with an empty path can never be undone: they are left out, so
      // that they do not stay in the journal for good.
      {"empty lines", "\r\n\r\nC:\\x\\b\r\nC:\\x\\a\r\n", 1, 0, ""},
      {"a pair with one empty path", "C:\\x\\c\r\n\r\nC:\\x\\b\r\nC:\\x\\a\r\n", 1, 0, ""},
      {"an old name that is taken", "C:\\x\\b\r\nC:\\x\\c\r\n", 0, 1, "C:\\x\\b\r\nC:\\x\\c\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RunBench broken;
    broken.fs.addFile(u"C:\\x\\b");
    broken.fs.addFile(u"C:\\x\\c");
    broken.fs.addFileWithContent(broken.world.journal.journalPath(), row.journal);
    const UndoOutcome outcome = broken.undo();
    EXPECT_EQ(outcome.restored, row.restored);
    EXPECT_EQ(outcome.failed, row.failed);
    EXPECT_EQ(broken.journalBytes(), row.left);
  }
}

}  // namespace
}  // namespace tessaline::run
