/*
 * Tests whole rename runs on a RunBench, whose memory disk counts its rename and listing calls and
 * can be told to fail a rename, a listing or a write, and whose pump hook fires during a run so a
 * test can change the disk or ask for a stop partway. Each run is checked by the names left on
 * disk, the run state's counters, the notices and message boxes, and the journal bytes. The
 * journal holds CRLF-ended lines in pairs, the new path and then the old one, in rename order.
 * Some tests preview a job first and then check that the real run makes exactly the names the
 * preview showed.
 */
#include "run/rename_run.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "run/preview_run_compare.h"
#include "run/run_bench.h"
#include "run/scenario_disk.h"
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

// The box text a run shows when it renamed nothing; tests compare the whole text.
constexpr std::u16string_view kNothingChanged =
    u"No filename has been changed. Please check input text and make sure that the targeted "
    u"files can be renamed.";

// ---------------------------------------------------------------------------
// Real runs

TEST(RenameRun, CollidingNewNamesAreNumberedInOrder) {
  // Trace: a1, a2 and a3 all ask for x.txt. a1 gets it, x(1).txt is taken, so a2 gets x(2) and a3
  // x(3), and x(1).txt itself, listed last, is numbered x(4).
  RunBench bench;
  bench.fs.addFile(u"C:\\x\\a1.txt");
  bench.fs.addFile(u"C:\\x\\a2.txt");
  bench.fs.addFile(u"C:\\x\\a3.txt");
  bench.fs.addFile(u"C:\\x\\x(1).txt");
  engine::RenameJob job = numberingJob();
  job.newNameText = u"x";
  bench.run(job);
  EXPECT_EQ(bench.renamedTo(),
            (Paths{u"C:\\x\\x.txt", u"C:\\x\\x(2).txt", u"C:\\x\\x(3).txt", u"C:\\x\\x(4).txt"}));
  EXPECT_EQ(bench.journalBytes(),
            "C:\\x\\x.txt\r\nC:\\x\\a1.txt\r\nC:\\x\\x(2).txt\r\nC:\\x\\a2.txt\r\n"
            "C:\\x\\x(3).txt\r\nC:\\x\\a3.txt\r\nC:\\x\\x(4).txt\r\nC:\\x\\x(1).txt\r\n");
  // Each of the four items counts once, both in the run's count and in its running total.
  EXPECT_EQ(bench.world.state.renamedCount, 4);
  EXPECT_EQ(bench.world.state.renamedFilesTotal, 4);
  EXPECT_EQ(bench.world.state.failedCount, 0);
  EXPECT_TRUE(bench.world.notice.shown.empty());
}

TEST(RenameRun, UsesTheProgressWindowForLargeRuns) {
  // listedFiles and selectedFiles are the sizes the run sees; subfolders turns on
  // includeSubfolders; progress is whether the progress window is expected.
  struct Row {
    const char* name;
    int listedFiles;
    std::size_t selectedFiles;
    bool subfolders;
    bool progress;
  };
  const Row rows[] = {
      {"3 files", 3, 0, false, false},
      {"6 listed files", 6, 0, false, true},
      {"6 selected files", 0, 6, false, true},
      {"subfolders", 0, 0, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RunBench bench;
    for (int i = 1; i <= 6; ++i)
      bench.fs.addFile(u"C:\\x\\f" + utf16(std::to_string(i)) + u".txt");
    bench.world.list.listedFiles = row.listedFiles;
    engine::RenameJob job = numberingJob();
    // Only how many selected files there are matters for this row; the run still renames the six
    // folder files, as renamedCount shows.
    job.selectedFiles.assign(row.selectedFiles, u"C:\\x\\unused");
    job.includeSubfolders = row.subfolders;
    bench.run(job);
    const auto& progress = bench.world.progress;
    // With the window, the run is shown modally once and the editor is hidden once, and every
    // item's old and new name passes through the window.
    EXPECT_EQ(progress.modalRuns, row.progress ? 1 : 0);
    EXPECT_EQ(bench.world.host.editorHides, row.progress ? 1 : 0);
    EXPECT_EQ(progress.names.size(), row.progress ? 6u : 0u);
    if (row.progress) {
      EXPECT_EQ(progress.names.front(), (NamePair{u"f1.txt", u"n1.txt"}));
      EXPECT_EQ(progress.range, 6);  // the folder's batch
    }
    // The flag is cleared again once the run ends, whether or not the window was used.
    EXPECT_FALSE(bench.world.state.insideProgress);
    EXPECT_EQ(bench.world.state.renamedCount, 6);
  }
}

// A folder of many entries lets the window's events through while it is
// read, before its batch is counted: a Cancel pressed then stops the run
// before its first rename.
TEST(RenameRun, ACancelWhileABigFolderIsReadRenamesNothing) {
  RunBench bench;
  for (int i = 0; i < 3000; ++i)
    bench.fs.addFile(u"C:\\x\\f" + utf16(std::to_string(i)) + u".txt");
  bench.world.list.listedFiles = 3000;
  int pumpsWhileReading = 0;
  // Every pump before the batch range is set to 3000 counts as one while the folder is read, and
  // asks for a stop.
  bench.world.pump.onPump = [&] {
    if (bench.world.progress.range == 3000) return;  // the batch is read
    ++pumpsWhileReading;
    bench.world.state.stopRequested = true;
  };
  bench.run(numberingJob());
  // At least one stop came while reading, so the run ended before its first rename.
  EXPECT_GE(pumpsWhileReading, 1);
  EXPECT_EQ(bench.world.state.renamedCount, 0);
  EXPECT_TRUE(bench.world.host.renamed.empty());
}

// options1 closes the whole program instead of only the editor, and runFinished is set only when
// the program stays open. endsound plays the end sound from the data folder.
TEST(RenameRun, FinishesByTheSettings) {
  struct Row {
    const char* name;
    bool options1, endsound;
  };
  const Row rows[] = {
      {"editor closes", false, true}, {"exit at once", true, true}, {"quiet", false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RunBench bench;
    bench.fs.addFile(u"C:\\x\\a.txt");
    bench.world.settings.options1 = row.options1;
    bench.world.settings.endsound = row.endsound;
    bench.run(numberingJob());
    const auto& host = bench.world.host;
    EXPECT_EQ(host.programCloses, row.options1 ? 1 : 0);
    EXPECT_EQ(host.editorCloses, row.options1 ? 0 : 1);
    EXPECT_EQ(bench.world.state.runFinished, !row.options1);
    EXPECT_TRUE(bench.world.journal.exists());
    EXPECT_EQ(bench.world.state.lastEnd, run::RunEnd::Completed);
    EXPECT_EQ(bench.world.shell.sounds, row.endsound ? Paths{u"C:\\data\\end.wav"} : Paths{});
    EXPECT_TRUE(bench.world.messages.boxes().empty());
  }
}

TEST(RenameRun, ARunThatRenamedNothingKeepsTheEditorAndTheJournal) {
  struct Row {
    const char* name;
    bool failRenames;
  };
  // The first run renames a.txt to z.txt and writes a journal. The second run either matches
  // nothing, or tries to number both files and has both renames fail.
  for (const Row row : {Row{"nothing to change", false}, Row{"every rename fails", true}}) {
    SCOPED_TRACE(row.name);
    RunBench bench;
    bench.fs.addFile(u"C:\\x\\a.txt");
    bench.fs.addFile(u"C:\\x\\b.txt");
    bench.run(replaceJob(u"a", u"z"));
    const std::string journal = bench.journalBytes();
    ASSERT_FALSE(journal.empty());
    const auto& host = bench.world.host;
    if (row.failRenames) {
      // These are the names the files carry after the first run.
      bench.fs.failRename(u"C:\\x\\z.txt");
      bench.fs.failRename(u"C:\\x\\b.txt");
    }
    bench.run(row.failRenames ? numberingJob() : replaceJob(u"q", u"z"));
    // In both cases the editor comes back, one Information box says nothing changed, no sound
    // plays, the first journal is kept, and no pending file is left.
    EXPECT_EQ(bench.world.notice.shown.size(), row.failRenames ? 2u : 0u);
    EXPECT_EQ(host.editorShows, 1);
    ASSERT_EQ(bench.world.messages.boxes().size(), 1u);
    EXPECT_EQ(bench.world.messages.boxes()[0].caption, u"Information");
    EXPECT_EQ(bench.world.messages.boxes()[0].text, kNothingChanged);
    EXPECT_EQ(bench.world.shell.sounds.size(), 1u);  // the first run's only
    EXPECT_EQ(bench.journalBytes(), journal);
    EXPECT_FALSE(bench.fs.exists(bench.world.journal.pendingPath()));
  }
}

// The run takes a name as free until the rename finds it taken; a name that
// would be refused unnumbered is still numbered first, as a check would.
TEST(RenameRun, AReservedNameIsRefusedUnlessItsNumberedFormIsUsed) {
  for (const bool taken : {false, true}) {
    SCOPED_TRACE(taken);
    RunBench bench(platform::PathStyle::Posix);
    bench.fs.addFile(u"/x/a");
    // When con is already taken, numbering gives con(1), which is accepted. When it is free, the
    // bare name con is refused: the run counts a failure and explains it in a box instead of a
    // notice.
    if (taken) bench.fs.addFile(u"/x/con");
    engine::RenameJob job = numberingJob(u"/x/");
    job.newNameText = u"con";
    bench.run(job);
    if (taken) {
      EXPECT_EQ(bench.renamedTo(), (Paths{u"/x/con(1)"}));
      EXPECT_TRUE(bench.world.messages.boxes().empty());
    } else {
      EXPECT_TRUE(bench.renamedTo().empty());
      EXPECT_EQ(bench.world.state.failedCount, 1);
      EXPECT_TRUE(bench.world.notice.shown.empty());  // the message said why
      ASSERT_EQ(bench.world.messages.boxes().size(), 2u);
      EXPECT_TRUE(bench.world.messages.boxes()[0].text.starts_with(u"The new filename:: 'con' "));
    }
  }
}

TEST(RenameRun, AFailedRenameIsReportedAndTheRunGoesOn) {
  // Trace: a becomes n1, b fails as n2, and c gets n2 because the counter moves on only after a
  // rename that worked.
  RunBench bench;
  bench.fs.addFile(u"C:\\x\\a.txt");
  bench.fs.addFile(u"C:\\x\\b.txt");
  bench.fs.addFile(u"C:\\x\\c.txt");
  bench.fs.failRename(u"C:\\x\\b.txt");
  bench.run(numberingJob());
  EXPECT_EQ(bench.world.notice.shown, (std::vector<NamePair>{{u"b.txt", u"n2.txt"}}));
  EXPECT_EQ(bench.world.state.failedCount, 1);
  EXPECT_EQ(bench.world.state.renamedCount, 2);
  // The counters move on with renamed items only; the failure left no record.
  EXPECT_EQ(bench.namesIn(u"C:\\x"), (Paths{u"n1.txt", u"b.txt", u"n2.txt"}));
  EXPECT_EQ(bench.journalBytes(),
            "C:\\x\\n1.txt\r\nC:\\x\\a.txt\r\nC:\\x\\n2.txt\r\nC:\\x\\c.txt\r\n");
}

TEST(RenameRun, ASilencedNoticeStillCountsEveryFailure) {
  RunBench bench;
  for (const char16_t* name : {u"C:\\x\\a.txt", u"C:\\x\\b.txt", u"C:\\x\\c.txt"}) {
    bench.fs.addFile(name);
    bench.fs.failRename(name);
  }
  // After the first notice the user silences the rest; the notice is still called for each
  // failure, and each one is counted.
  bench.world.notice.silenceAfterFirst = true;
  bench.run(numberingJob());
  EXPECT_EQ(bench.world.notice.shown.size(), 1u);
  EXPECT_EQ(bench.world.notice.calls, 3);
  EXPECT_EQ(bench.world.state.failedCount, 3);
}

TEST(RenameRun, AnItemThatVanishedBeforeItsTurnFails) {
  RunBench bench;
  bench.fs.addFile(u"C:\\x\\a.txt");
  bench.fs.addFile(u"C:\\x\\b.txt");
  bench.fs.addFile(u"C:\\x\\c.txt");
  // The first pump removes b.txt before its turn; its rename then fails with a notice, and c still
  // takes n2.
  bench.world.pump.onPump = [&bench] {
    if (bench.world.pump.calls == 1) bench.fs.removeFile(u"C:\\x\\b.txt");
  };
  bench.run(numberingJob());
  EXPECT_EQ(bench.world.notice.shown, (std::vector<NamePair>{{u"b.txt", u"n2.txt"}}));
  EXPECT_EQ(bench.namesIn(u"C:\\x"), (Paths{u"n1.txt", u"n2.txt"}));
}

TEST(RenameRun, AFolderThatCannotBeReadGivesNoItems) {
  RunBench bench;
  bench.fs.addFile(u"C:\\x\\Bad\\b.txt");
  bench.fs.addFile(u"C:\\x\\Good\\g.txt");
  bench.fs.addFile(u"C:\\x\\a.txt");
  // A folder whose listing fails gives no items and no failure; the other folder and the root are
  // still renamed.
  bench.fs.failEnumerate(u"C:\\x\\Bad\\");
  engine::RenameJob job = numberingJob();
  job.includeSubfolders = true;
  bench.run(job);
  EXPECT_EQ(bench.renamedFrom(), (Paths{u"C:\\x\\Good\\g.txt", u"C:\\x\\a.txt"}));
  EXPECT_EQ(bench.world.state.failedCount, 0);
}

TEST(RenameRun, ANameTakenBeforeTheRenameIsNumbered) {
  RunBench bench;
  bench.fs.addFile(u"C:\\x\\a.txt");
  bench.fs.addFile(u"C:\\x\\b.txt");
  // Taken while the run goes on, after any check a preview could make.
  bench.world.pump.onPump = [&bench] {
    if (bench.world.pump.calls == 1) bench.fs.addFile(u"C:\\x\\n1.txt");
  };
  bench.run(numberingJob());
  // a's rename to n1.txt finds the name taken, so a tries again with n1(1): two calls for a and
  // one for b.
  EXPECT_EQ(bench.renamedTo(), (Paths{u"C:\\x\\n1(1).txt", u"C:\\x\\n2.txt"}));
  EXPECT_EQ(bench.fs.renameCalls(), 3);  // a free name costs one rename
  EXPECT_EQ(bench.journalBytes(),
            "C:\\x\\n1(1).txt\r\nC:\\x\\a.txt\r\nC:\\x\\n2.txt\r\nC:\\x\\b.txt\r\n");
  EXPECT_EQ(bench.world.state.failedCount, 0);
}

TEST(RenameRun, RecordsEachRenameBeforeTheNext) {
  RunBench bench;
  bench.fs.addFile(u"C:\\x\\a.txt");
  bench.fs.addFile(u"C:\\x\\b.txt");
  std::vector<std::string> seen;
  // The pending file is read at each pump. It is empty before the first rename and holds the first
  // pair before the second, so each rename is written down before the next one starts.
  bench.world.pump.onPump = [&] { seen.push_back(bench.pendingBytes()); };
  bench.run(numberingJob());
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[0], "");
  EXPECT_EQ(seen[1], "C:\\x\\n1.txt\r\nC:\\x\\a.txt\r\n");
}

TEST(RenameRun, RenamesNothingWhenThePendingFileCannotBeWritten) {
  RunBench bench;
  bench.fs.addFile(u"C:\\x\\a.txt");
  bench.fs.addFile(u"C:\\x\\b.txt");
  // With the pending file unwritable the run renames nothing: there is no notice and no failure,
  // only the message below.
  bench.fs.failWrite(bench.world.journal.pendingPath());
  bench.run(numberingJob());
  EXPECT_EQ(bench.fs.renameCalls(), 0);
  EXPECT_EQ(bench.namesIn(u"C:\\x"), (Paths{u"a.txt", u"b.txt"}));
  // The journal is to blame, not the files: one message that says so.
  EXPECT_TRUE(bench.world.notice.shown.empty());
  EXPECT_EQ(bench.world.state.failedCount, 0);
  EXPECT_EQ(bench.world.messages.texts(),
            (Paths{u"The undo journal cannot be written (C:\\data\\Undos\\rollback.pending), so "
                   u"nothing is renamed."}));
}

TEST(RenameRun, RefusesPathsTheJournalCannotHold) {
  struct Row {
    const char* name;
    std::u16string file, old, replacement;
    NamePair notice;
  };
  // An LF in the old name or a CR in the new one cannot be held by the journal: nothing is
  // renamed, the notice names the pair, and the run ends with the nothing-changed box.
  const Row rows[] = {
      {"old name with LF", u"/x/a\nb.txt", u"a", u"z", {u"a\nb.txt", u"z\nb.txt"}},
      {"new name with CR", u"/x/ab.txt", u"a", u"\r", {u"ab.txt", u"\rb.txt"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RunBench bench(platform::PathStyle::Posix);
    bench.fs.addFile(row.file);
    bench.run(replaceJob(row.old, row.replacement, u"/x/"));
    EXPECT_EQ(bench.world.notice.shown, (std::vector<NamePair>{row.notice}));
    EXPECT_EQ(bench.world.state.failedCount, 1);
    EXPECT_EQ(bench.fs.renameCalls(), 0);
    EXPECT_TRUE(bench.fs.exists(row.file));
    EXPECT_EQ(bench.journalBytes(), "");
    EXPECT_EQ(bench.world.messages.texts(), (Paths{std::u16string(kNothingChanged)}));
  }
}

TEST(RenameRun, ChangesCaseThroughATemporaryNameWhereTheSystemRefuses) {
  struct Row {
    const char* name;
    bool refuse;
    int renameCalls;
  };
  for (const Row row : {Row{"refusing", true, 3}, Row{"accepting", false, 1}}) {
    SCOPED_TRACE(row.name);
    RunBench bench;
    // Where the system refuses case-only renames, photo.jpg goes through a temporary name: three
    // rename calls against one. .tessaline-0.tmp already exists, so another temporary name must be
    // used, and the existing file survives.
    bench.fs.refuseCaseOnlyRenames(row.refuse);
    bench.fs.addFile(u"C:\\x\\photo.jpg");
    bench.fs.addFile(u"C:\\x\\.tessaline-0.tmp");  // takes the first temporary name
    bench.fs.setHidden(u"C:\\x\\.tessaline-0.tmp", true);
    engine::RenameJob job = numberingJob();
    job.changeKind = engine::ChangeKind::ConvertCase;
    job.caseKind = engine::CaseKind::AllUpper;
    job.caseWithExtension = false;
    bench.run(job);
    EXPECT_EQ(bench.namesIn(u"C:\\x"), (Paths{u"PHOTO.jpg", u".tessaline-0.tmp"}));
    EXPECT_EQ(bench.fs.renameCalls(), row.renameCalls);
    // The journal records only photo.jpg to PHOTO.jpg, never the temporary name.
    EXPECT_EQ(bench.journalBytes(), "C:\\x\\PHOTO.jpg\r\nC:\\x\\photo.jpg\r\n");
    EXPECT_TRUE(bench.world.notice.shown.empty());
  }
}

// Only the item itself is no reason to number a change of case; another
// item of that spelling (in a case-sensitive folder) is.
TEST(RenameRun, AnotherItemOfTheNameOnlyDifferingInCaseNumbersIt) {
  RunBench bench(platform::PathStyle::Posix);
  bench.fs.addFile(u"/x/photo.jpg");
  bench.fs.addFile(u"/x/PHOTO.jpg");
  engine::RenameJob job = numberingJob(u"/x/");
  job.changeKind = engine::ChangeKind::ConvertCase;
  job.caseKind = engine::CaseKind::AllUpper;
  job.caseWithExtension = false;
  bench.run(job);
  EXPECT_TRUE(bench.world.notice.shown.empty());
  // PHOTO.jpg is already upper and stays; only photo.jpg is numbered.
  EXPECT_EQ(bench.namesIn(u"/x"), (Paths{u"PHOTO(1).jpg", u"PHOTO.jpg"}));
}

// On POSIX a leading dot hides a name and begins no extension: the edits
// treat ".bashrc" as a base name, a rename keeps its leading dots, and a name
// the edit leaves alone is neither renamed nor reported. The preview shows
// the same.
TEST(RenameRun, HiddenNamesHaveNoExtensionInTheirLeadingDots) {
  engine::RenameJob toMd;
  toMd.editMode = engine::EditMode::Changexten;
  toMd.newExtension = u".md";
  engine::RenameJob allToMd = toMd;
  allToMd.allOldExtensions = true;
  engine::RenameJob txtToMd = toMd;
  txtToMd.oldExtension = u".txt";
  engine::RenameJob hiddenToMd = toMd;
  hiddenToMd.oldExtension = u".hidden";
  engine::RenameJob upper = numberingJob();
  upper.changeKind = engine::ChangeKind::ConvertCase;
  upper.caseKind = engine::CaseKind::AllUpper;
  // Twenty-five hidden .confN names with no v, plus vase.txt: the replace changes only vase.txt,
  // to wase.txt.
  Paths confs;
  for (int n = 1; n <= 25; ++n)
    confs.push_back(u".conf" + utf16(std::to_string(n)));
  Paths confsAfter = confs;
  confs.push_back(u"vase.txt");
  confsAfter.push_back(u"wase.txt");
  struct Row {
    const char* name;
    Paths files;
    engine::RenameJob job;
    Paths namesAfter;  // in the order the files were made
  };
  // .hidden has no extension, so all extensions to .md appends one, while .hidden as the old
  // extension matches nothing. A hidden .txt is not a .txt file, so only a.txt changes, and
  // ..double keeps both dots.
  const Row rows[] = {
      {"all extensions to .md", {u".hidden"}, allToMd, {u".hidden.md"}},
      {"the hidden name as the old extension", {u".hidden"}, hiddenToMd, {u".hidden"}},
      {"a hidden .txt", {u".md", u".txt", u"a.txt"}, txtToMd, {u".md", u".txt", u"a.md"}},
      {"replace over hidden names", confs, replaceJob(u"v", u"w"), confsAfter},
      {"upper case after two dots", {u"..double"}, upper, {u"..DOUBLE"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RunBench bench(platform::PathStyle::Posix);
    for (const std::u16string& name : row.files)
      bench.fs.addFile(u"/x/" + name);
    engine::RenameJob job = row.job;
    job.targetFolder = u"/x/";
    job.includeHidden = true;
    // The preview's new names are collected first; the real run must then make exactly these
    // names.
    bench.preview(job);
    EXPECT_EQ(bench.world.state.failedCount, 0);
    EXPECT_TRUE(bench.world.messages.texts().empty());
    Paths shown;
    for (const NamePair& itemRow : bench.world.preview.itemRows())
      shown.push_back(itemRow.second);
    bench.run(job);
    EXPECT_EQ(bench.namesIn(u"/x"), row.namesAfter);
    EXPECT_EQ(bench.world.state.failedCount, 0);
    EXPECT_TRUE(bench.world.notice.shown.empty());
    // Rows that rename nothing may show only the nothing-changed box.
    for (const std::u16string& text : bench.world.messages.texts())
      EXPECT_EQ(text, kNothingChanged);
    Paths made;
    for (const std::u16string& path : bench.renamedTo())
      made.push_back(path.substr(std::u16string_view(u"/x/").size()));
    EXPECT_EQ(made, shown);
  }
}

// Three names that differ only in case all want "Case.txt" when the whole
// name is converted; the numbers for the taken name go before the
// extension, in the preview as on disk.
TEST(RenameRun, ANumberGoesBeforeTheExtensionOfAWholeNameConverted) {
  testing::TempDir dir;
  testing::TempDir data;
  testing::RealDisk realDisk(dir.path(), data.path());
  // The same scenario runs on a case-sensitive memory disk and on the real temporary disk.
  testing::MemoryDisk memoryDisk(platform::PathStyle::Posix, true);
  for (testing::ScenarioDisk* disk : {static_cast<testing::ScenarioDisk*>(&memoryDisk),
                                      static_cast<testing::ScenarioDisk*>(&realDisk)}) {
    const std::u16string folder = disk->newScenario();
    for (const char16_t* name : {u"Case.txt", u"CASE.txt", u"case.txt"})
      disk->add(name);
    // Lower case with the first letter raised, the extension included.
    engine::RenameJob job = numberingJob(folder);
    job.changeKind = engine::ChangeKind::ConvertCase;
    testing::RunWorld& world = disk->world();
    const testing::RunRecord preview = testing::previewRecord(world, job);
    const testing::RunRecord made = testing::realRecord(world, job);
    // The preview's rows, failures, messages and failure count must equal the real run's.
    EXPECT_EQ(made, preview);
    std::set<std::u16string> names;
    world.fs.enumerate(folder, [&names](const platform::DirEntry& entry) {
      names.insert(entry.name);
      return true;
    });
    // The first item takes Case.txt; the other two find it taken and are numbered before .txt.
    EXPECT_EQ(names, (std::set<std::u16string>{u"Case.txt", u"Case(1).txt", u"Case(2).txt"}));
  }
}

// A run of the job a preview showed starts its random texts where the
// preview started them, so it makes the names shown.
TEST(RenameRun, ARunAfterAPreviewMakesTheRandomTextsShown) {
  RunBench bench(platform::PathStyle::Posix);
  for (const char16_t* path : {u"/x/a.txt", u"/x/b.txt", u"/x/c.txt"})
    bench.fs.addFile(path);
  engine::RenameJob job = numberingJob(u"/x/");
  // Whatever r%3% makes for each item, the run must make the same names the preview showed, in the
  // same order.
  job.newNameText = u"r%3%";
  bench.preview(job);
  Paths shown;
  for (const NamePair& row : bench.world.preview.itemRows())
    shown.push_back(u"/x/" + row.second);
  ASSERT_EQ(shown.size(), 3u);
  bench.run(job);
  EXPECT_EQ(bench.renamedTo(), shown);
}

// ---------------------------------------------------------------------------
// The journal of a run

// Each run's journal is written as the run ends: a run right after it
// replaces it, so Undo undoes the last run only.
TEST(RenameRunJournal, EachRunWritesItsJournalAsItEnds) {
  RunBench bench;
  bench.fs.addFile(u"C:\\x\\note.txt");
  bench.run(replaceJob(u"note", u"doc"));
  // The journal is made read-only once written, and the pending file is removed.
  EXPECT_EQ(bench.journalBytes(), "C:\\x\\doc.txt\r\nC:\\x\\note.txt\r\n");
  EXPECT_TRUE(bench.fs.isReadOnly(bench.world.journal.journalPath()));
  EXPECT_FALSE(bench.fs.exists(bench.world.journal.pendingPath()));

  // A second run replaces the journal with its own pair, so only the last run can be undone.
  bench.run(replaceJob(u"doc", u"memo"));
  EXPECT_EQ(bench.journalBytes(), "C:\\x\\memo.txt\r\nC:\\x\\doc.txt\r\n");

  bench.run(replaceJob(u"q", u"z"));  // renames nothing: the journal stays
  EXPECT_EQ(bench.journalBytes(), "C:\\x\\memo.txt\r\nC:\\x\\doc.txt\r\n");
}

// ---------------------------------------------------------------------------
// The new name list

TEST(RenameRunNewNames, AddsTheTextsOfTheShowingPanel) {
  // entries lists the new-name list, newest first, after a single update with this job.
  struct Row {
    const char* name;
    engine::RenameJob job;
    Paths entries;  // newest first
  };
  engine::RenameJob insert;
  insert.editMode = engine::EditMode::Addnewnum;
  insert.insertHeadOn = true;
  insert.insertHeadText = u"head";
  insert.insertEndOn = false;
  insert.insertEndText = u"end";
  insert.insertCursorOn = true;
  insert.insertCursorText = u"cursor";
  insert.insertStringText = u"string";
  insert.replaceNew = u"replace";
  engine::RenameJob atString = insert;
  atString.insertKind = engine::InsertKind::InsertAtString;
  engine::RenameJob replace = insert;
  replace.editMode = engine::EditMode::Replapart;
  engine::RenameJob emptyNew = replace;
  emptyNew.replaceNew.clear();
  engine::RenameJob change = insert;
  change.editMode = engine::EditMode::Changnew;
  change.newNameText = u"name";
  // With insert at position, head is added before cursor, so cursor comes first; the end insert is
  // off and adds nothing. An empty replacement text adds no entry.
  const Row rows[] = {
      {"insert at position", insert, {u"cursor", u"head"}},
      {"insert at a string", atString, {u"string"}},
      {"replace", replace, {u"replace"}},
      {"empty text", emptyNew, {}},
      {"change", change, {u"name"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RunBench bench;
    // 20 is passed as the size limit for the list.
    updateNewNamesAfterRun(bench.world.newNames, row.job, 20);
    EXPECT_EQ(bench.world.newNames.entries(), row.entries);
  }
}

TEST(RenameRunNewNames, ARealRunAddsAPreviewDoesNot) {
  RunBench bench;
  bench.fs.addFile(u"C:\\x\\a.txt");
  // A preview leaves the new-name list alone; only the real run adds the replacement text.
  bench.preview(replaceJob(u"a", u"b"));
  EXPECT_TRUE(bench.world.newNames.entries().empty());
  bench.run(replaceJob(u"a", u"b"));
  EXPECT_EQ(bench.world.newNames.entries(), (Paths{u"b"}));
}

}  // namespace
}  // namespace tessaline::run
