// tessaline-cli on real temporary folders: what a script sees.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <thread>

#include "cli/cli_runner.h"
#include "support/temp_dir.h"

namespace tessaline::testing {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh TempDir and passes its data folder with --data-dir, so the undo journal
// the program keeps under Undos stays inside the temporary tree.
class CliTest : public ::testing::Test {
 protected:
  CliTest() { dir.makeFolder("data"); }

  // Arguments of an edit of the folder "work" with the given fields.
  std::vector<std::string> edit(const std::string& mode, std::vector<std::string> fields,
                                std::vector<std::string> extra = {}) {
    // Fields become repeated --set pairs and extra goes last; for example, edit("Replapart",
    // {"ReplaceOld=an"}, {"--preview"}) gives --mode Replapart --folder <dir>/work --data-dir
    // <dir>/data --set ReplaceOld=an --preview.
    std::vector<std::string> arguments = {"--mode",     mode,         "--folder",
                                          dir / "work", "--data-dir", dir / "data"};
    for (const std::string& field : fields) {
      arguments.push_back("--set");
      arguments.push_back(field);
    }
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return arguments;
  }

  // Undo takes only the data folder, because the journal holds the full paths to restore.
  CliRun undo() { return runCli({"--undo", "--data-dir", dir / "data"}); }

  // A set makes comparisons independent of directory order; directory_iterator lists only the
  // entries directly in the folder, not those of subfolders.
  std::set<std::string> names(const std::string& folder = "work") const {
    std::set<std::string> result;
    for (const auto& entry : fs::directory_iterator(dir / folder)) {
      result.insert(entry.path().filename().string());
    }
    return result;
  }

  std::string journal() const { return dir.readFile("data/Undos/rollback.rbk"); }

  TempDir dir;
};

TEST_F(CliTest, PreviewPrintsOldAndNewNamesAndRenamesNothing) {
  dir.writeFile("work/apple.txt");
  dir.writeFile("work/banana.txt");
  const CliRun run = runCli(edit("Replapart", {"ReplaceOld=an", "ReplaceNew=AN"}, {"--preview"}));
  EXPECT_EQ(run.status, 0) << run.err;
  // Only banana.txt contains "an", so apple.txt is missing from the output; a preview prints bare
  // names joined by a tab, while a real run prints full paths, as the next test shows.
  EXPECT_EQ(linesOf(run.out), std::vector<std::string>{"banana.txt\tbANANa.txt"});
  EXPECT_EQ(names(), (std::set<std::string>{"apple.txt", "banana.txt"}));
  EXPECT_FALSE(dir.exists("data/Undos/rollback.rbk"));
}

TEST_F(CliTest, RealRunRenamesJournalsAndUndoes) {
  dir.writeFile("work/a.txt");
  dir.writeFile("work/c.txt");
  dir.writeFile("work/skip.doc");
  // skip.doc lacks the old extension, so it must be neither renamed nor printed.
  const CliRun run = runCli(edit("Changexten", {"OldExtension=txt", "NewExtension=md"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string work = dir / "work/";
  std::vector<std::string> lines = linesOf(run.out);
  // Sorting keeps the comparison independent of the order in which the renames are printed.
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (std::vector<std::string>{work + "a.txt\t" + work + "a.md",
                                             work + "c.txt\t" + work + "c.md"}));
  // The summary is the last line on stderr, which leaves stdout holding only rename pairs.
  EXPECT_EQ(linesOf(run.err).back(), "2 renamed successfully,0 failed.");
  EXPECT_EQ(names(), (std::set<std::string>{"a.md", "c.md", "skip.doc"}));

  // Two lines per rename, new path first, CR LF after each, read-only.
  const std::string text = journal();
  EXPECT_NE(text.find(work + "a.md\r\n" + work + "a.txt\r\n"), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
  struct stat info;
  ASSERT_EQ(stat((dir / "data/Undos/rollback.rbk").c_str(), &info), 0);
  // 0222 covers the write bits of owner, group and others, and all of them must be clear.
  EXPECT_EQ(info.st_mode & 0222, 0u);

  const CliRun undone = undo();
  EXPECT_EQ(undone.status, 0) << undone.err;
  EXPECT_EQ(names(), (std::set<std::string>{"a.txt", "c.txt", "skip.doc"}));
  EXPECT_FALSE(dir.exists("data/Undos/rollback.rbk"));
  EXPECT_NE(undone.err.find("UNDO COMPLETED!"), std::string::npos) << undone.err;
}

// Hidden names are base names whole: an edit that leaves them alone renames
// nothing and reports nothing, in the preview and in the run.
TEST_F(CliTest, HiddenNamesTheEditLeavesAreNeitherRenamedNorReported) {
  // after holds wase.txt, the only rename expected, plus the 25 hidden names, which must all
  // remain as they are.
  std::set<std::string> after = {"wase.txt"};
  for (int n = 1; n <= 25; ++n) {
    dir.writeFile("work/.conf" + std::to_string(n));
    after.insert(".conf" + std::to_string(n));
  }
  dir.writeFile("work/vase.txt");
  const std::vector<std::string> fields = {"ReplaceOld=v", "ReplaceNew=w", "IncludeHidden=1"};
  const CliRun preview = runCli(edit("Replapart", fields, {"--preview"}));
  EXPECT_EQ(preview.status, 0) << preview.err;
  EXPECT_EQ(linesOf(preview.out), std::vector<std::string>{"vase.txt\twase.txt"});
  EXPECT_EQ(preview.err, "");
  const CliRun run = runCli(edit("Replapart", fields));
  EXPECT_EQ(run.status, 0) << run.err;
  // The run counts one rename and no failures, so the hidden files are not counted as failures
  // either.
  EXPECT_EQ(linesOf(run.err), std::vector<std::string>{"1 renamed successfully,0 failed."});
  EXPECT_EQ(names(), after);
}

// LC_ALL of the programs a test starts, for as long as it lives.
class RunLocale {
 public:
  // setenv with overwrite 1 replaces any current value; the earlier value, if there was one, is
  // kept in m_old so the destructor restores it instead of unsetting it.
  explicit RunLocale(const char* locale) {
    if (const char* old = std::getenv("LC_ALL")) m_old = old;
    setenv("LC_ALL", locale, 1);
  }
  // The destructor runs even when the test leaves early, so later tests keep the original LC_ALL.
  ~RunLocale() {
    if (m_old) {
      setenv("LC_ALL", m_old->c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
  }
  RunLocale(const RunLocale&) = delete;
  RunLocale& operator=(const RunLocale&) = delete;

 private:
  std::optional<std::string> m_old;
};

// The program speaks the language of a file in the Languages folder beside
// it, chosen by the Language setting or else by the system's language;
// without a file for the language, the built-in English.
TEST_F(CliTest, SpeaksTheLanguageOfTheFileBesideIt) {
  struct Row {
    const char* name;
    std::vector<std::string> options;
    const char* locale;
    const char* counts;  // the closing status line
  };
  // The first row runs under C.UTF-8 so that only the Language option can select German; the last
  // row uses a locale for which no language file exists, so English is expected.
  const Row rows[] = {
      {"setting",
       {"--option", "Language=Deutsch"},
       "C.UTF-8",
       "1 erfolgreich umbenannt,0 fehlgeschlagen."},
      {"system", {}, "de_DE.UTF-8", "1 erfolgreich umbenannt,0 fehlgeschlagen."},
      {"no file", {}, "fr_FR.UTF-8", "1 renamed successfully,0 failed."},
  };
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    dir.writeFile("work/old.txt");
    const RunLocale locale(row.locale);
    // Each row writes old.txt again while the previous row's file is still present; a distinct
    // target per row (new0.txt, new1.txt, new2.txt) keeps each rename from landing on an existing
    // name.
    const std::string replaceNew = "ReplaceNew=new" + std::to_string(n++);
    const CliRun run = runCli(edit("Replapart", {"ReplaceOld=old", replaceNew}, row.options));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(linesOf(run.err), std::vector<std::string>{row.counts});
  }
}

// A run's lines reach a pipe in blocks: every one, whole and in name order,
// past the block size.
TEST_F(CliTest, EveryRenameIsPrintedOnceInOrder) {
  constexpr int kFiles = 1500;  // about 150 KiB of lines
  std::vector<std::string> expected;
  const std::string work = dir / "work/";
  for (int i = 0; i < kFiles; ++i) {
    // The numbers 10000 to 11499 all have five digits, so text order matches numeric order and
    // expected is already in name order.
    const std::string number = std::to_string(10000 + i);
    dir.writeFile("work/a rather long name for a file, number " + number + ".txt");
    expected.push_back(work + "a rather long name for a file, number " + number + ".txt\t" + work +
                       "a rather long name for a photo, number " + number + ".txt");
  }
  const CliRun run = runCli(edit("Replapart", {"ReplaceOld=file", "ReplaceNew=photo"}));
  ASSERT_EQ(run.status, 0) << run.err;
  // Comparing the whole vector catches lines that are lost, doubled, split or out of order.
  EXPECT_EQ(linesOf(run.out), expected);
}

// --option Naturalsort=1: the numbers follow the names with their digits
// taken by value, in the locale's collation (the C locale's here, the root
// one); without it the list order stays.
TEST_F(CliTest, NaturalsortNumbersInNaturalOrder) {
  // Without Naturalsort, the expected order ignores case (A, b, IMG, Zebra) but compares digits as
  // characters, so IMG_10 precedes IMG_2; with it, 2, 3 and 10 sort by value.
  for (const char* name : {"IMG_10.jpg", "img_3.jpg", "IMG_2.jpg", "Zebra.jpg", "b.jpg", "A.jpg"})
    dir.writeFile(std::string("work/") + name);
  // As the expected names show, $_ in InsertHeadText becomes each file's position in the chosen
  // order, from 1_A.jpg to 6_Zebra.jpg.
  const std::vector<std::string> fields = {"InsertHeadOn=1", "InsertHeadText=$_"};
  const struct {
    std::vector<std::string> extra;
    std::vector<std::string> lines;
  } rows[] = {
      {{"--preview", "--option", "Naturalsort=1"},
       {"A.jpg\t1_A.jpg", "b.jpg\t2_b.jpg", "IMG_2.jpg\t3_IMG_2.jpg", "img_3.jpg\t4_img_3.jpg",
        "IMG_10.jpg\t5_IMG_10.jpg", "Zebra.jpg\t6_Zebra.jpg"}},
      {{"--preview"},
       {"A.jpg\t1_A.jpg", "b.jpg\t2_b.jpg", "IMG_10.jpg\t3_IMG_10.jpg", "IMG_2.jpg\t4_IMG_2.jpg",
        "img_3.jpg\t5_img_3.jpg", "Zebra.jpg\t6_Zebra.jpg"}},
  };
  for (const auto& row : rows) {
    const CliRun run = runCli(edit("Addnewnum", fields, row.extra));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(linesOf(run.out), row.lines);
  }
  // The real run must number the files the same way the natural-sort preview did.
  const CliRun real = runCli(edit("Addnewnum", fields, {"--option", "Naturalsort=1"}));
  ASSERT_EQ(real.status, 0) << real.err;
  EXPECT_EQ(names(), (std::set<std::string>{"1_A.jpg", "2_b.jpg", "3_IMG_2.jpg", "4_img_3.jpg",
                                            "5_IMG_10.jpg", "6_Zebra.jpg"}));
}

TEST_F(CliTest, ExitStatusesTellWhatHappened) {
  struct Row {
    const char* name;
    std::vector<std::string> fields;
    std::vector<std::string> extra;
    int status;
    const char* saying;  // on stderr
  };
  // In these rows, 1 means nothing matched and 2 means something was refused before any rename;
  // every row must leave a.txt as it is.
  const Row rows[] = {
      {"nothing to rename",
       {"ReplaceOld=zzz", "ReplaceNew=y"},
       {},
       1,
       "No filename has been changed"},
      {"refused check", {"ReplaceNew=y"}, {}, 2, "Please input the old part of file name"},
      {"forbidden character", {"ReplaceOld=a", "ReplaceNew=x/y"}, {}, 2, "specific characters"},
      {"unknown field", {"Colour=red"}, {}, 2, "unknown field"},
      {"bad value", {"ReplaceOld=a", "CounterStart=-4"}, {}, 2, "0 to 10000"},
      {"question declined",
       {"ReplaceOld=a", "ReplaceNew=b"},
       {"--option", "Confirm=1"},
       2,
       "It will replace the old strings 'a'"},
      {"bad option", {"ReplaceOld=a", "ReplaceNew=b"}, {"--option", "Confirm=yes"}, 2, "Confirm"},
  };
  dir.writeFile("work/a.txt");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const CliRun run = runCli(edit("Replapart", row.fields, row.extra));
    EXPECT_EQ(run.status, row.status) << run.err;
    EXPECT_NE(run.err.find(row.saying), std::string::npos) << run.err;
    EXPECT_EQ(names(), std::set<std::string>{"a.txt"});
  }
  // With Confirm=1 the program asks first, and --yes lets the edit through, renaming a.txt to
  // b.txt.
  const CliRun confirmed = runCli(
      edit("Replapart", {"ReplaceOld=a", "ReplaceNew=b"}, {"--option", "Confirm=1", "--yes"}));
  EXPECT_EQ(confirmed.status, 0) << confirmed.err;
  EXPECT_EQ(names(), std::set<std::string>{"b.txt"});

  // The three calls cover no folder given, an unknown mode, and --help, which succeeds on its own.
  EXPECT_EQ(runCli({"--mode", "Replapart"}).status, 2);
  EXPECT_EQ(runCli({"--mode", "Nonsense", "--folder", dir / "work"}).status, 2);
  EXPECT_EQ(runCli({"--help"}).status, 0);
}

// --set ReplaceRegex=1 reads ReplaceOld as a regular expression; what cannot
// run is refused before anything is renamed, and a name the pattern gives up
// on is reported while the others are renamed.
TEST_F(CliTest, ReplacesByRegularExpression) {
  dir.writeFile("work/IMG_0001 Paris.jpg");
  dir.writeFile("work/IMG_0002 Köln.jpg");
  dir.writeFile("work/notes.txt");
  // $ anchors before .jpg, so the pattern is matched against the name without its extension. ^img_
  // matches IMG_, \p{L}+ also takes ö, and \2 \1 swaps the groups: IMG_0001 Paris.jpg becomes
  // Paris 0001.jpg, while notes.txt does not match.
  const std::vector<std::string> fields = {"ReplaceRegex=1", "ReplaceOld=^img_(\\d+) (\\p{L}+)$",
                                           "ReplaceNew=\\2 \\1"};
  const CliRun preview = runCli(edit("Replapart", fields, {"--preview"}));
  EXPECT_EQ(preview.status, 0) << preview.err;
  EXPECT_EQ(linesOf(preview.out), (std::vector<std::string>{"IMG_0001 Paris.jpg\tParis 0001.jpg",
                                                            "IMG_0002 Köln.jpg\tKöln 0002.jpg"}));
  ASSERT_EQ(runCli(edit("Replapart", fields)).status, 0);
  EXPECT_EQ(names(), (std::set<std::string>{"Köln 0002.jpg", "Paris 0001.jpg", "notes.txt"}));

  struct Refusal {
    const char* name;
    std::vector<std::string> fields;
    const char* saying;
  };
  // The refusals run on the already renamed folder and must leave it unchanged; a backslash before
  // a non-digit in ReplaceNew is refused as a forbidden character.
  const Refusal refusals[] = {
      {"bad pattern",
       {"ReplaceRegex=1", "ReplaceOld=(ab", "ReplaceNew=x"},
       "The regular expression cannot be used: missing closing parenthesis at offset 3"},
      {"missing group",
       {"ReplaceRegex=1", "ReplaceOld=(a)(b)", "ReplaceNew=\\7"},
       "the regular expression does not have: \\7"},
      {"stray backslash",
       {"ReplaceRegex=1", "ReplaceOld=a", "ReplaceNew=\\x"},
       "specific characters"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    const CliRun run = runCli(edit("Replapart", refusal.fields));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(refusal.saying), std::string::npos) << run.err;
    EXPECT_EQ(names(), (std::set<std::string>{"Köln 0002.jpg", "Paris 0001.jpg", "notes.txt"}));
  }

  // 40 a's followed by ! make ^(a|a?)+$ fail only after a huge number of ways to split the a's
  // have been tried, so the engine gives up; notes.txt matches the other branch and becomes N.txt.
  const std::string stuck = std::string(40, 'a') + "!.txt";
  dir.writeFile("work/" + stuck);
  const CliRun run =
      runCli(edit("Replapart", {"ReplaceRegex=1", "ReplaceOld=^(a|a?)+$|notes", "ReplaceNew=N"}));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("gave up on this name (too much backtracking): '" + dir / "work/" + stuck),
            std::string::npos)
      << run.err;
  // The abandoned name counts as one failure, yet the status is still 0.
  EXPECT_EQ(linesOf(run.err).back(), "1 renamed successfully,1 failed.");
  EXPECT_EQ(names(), (std::set<std::string>{"Köln 0002.jpg", "Paris 0001.jpg", "N.txt", stuck}));
}

TEST_F(CliTest, NamesWithInvalidUtf8SurviveEveryStepByteForByte) {
  // \xE9 and \xFF cannot stand alone in UTF-8, so any round trip through UTF-8 would alter the
  // name; each step below compares raw bytes.
  const std::string odd = "caf\xE9 \xFF.txt";  // Latin-1 bytes, not UTF-8
  dir.writeFile("work/" + odd, "x");
  const CliRun preview =
      runCli(edit("Addnewnum", {"InsertHeadOn=1", "InsertHeadText=new "}, {"--preview"}));
  EXPECT_EQ(preview.out, odd + "\tnew " + odd + "\n");

  ASSERT_EQ(runCli(edit("Addnewnum", {"InsertHeadOn=1", "InsertHeadText=new "})).status, 0);
  EXPECT_EQ(names(), std::set<std::string>{"new " + odd});
  // The journal keeps the raw bytes too, in the same new-then-old layout with CR LF endings.
  EXPECT_EQ(journal(), dir / ("work/new " + odd) + "\r\n" + dir / ("work/" + odd) + "\r\n");

  const CliRun saved = runCli({"--mode", "Savealls", "--folder", dir / "work", "--output",
                               dir / "list", "--data-dir", dir / "data"});
  EXPECT_EQ(saved.status, 0) << saved.err;
  // The test reads list.txt although --output gave list, and each listed name is indented by two
  // spaces between CR LF line ends.
  EXPECT_NE(dir.readFile("list.txt").find("\r\n  new " + odd + "\r\n"), std::string::npos);

  ASSERT_EQ(undo().status, 0);
  EXPECT_EQ(names(), std::set<std::string>{odd});
  // The content check shows that undo renamed the same file back rather than creating a new one.
  EXPECT_EQ(dir.readFile("work/" + odd), "x");
}

TEST_F(CliTest, SavesTheNamesOfChosenFiles) {
  dir.writeFile("work/A/x.txt");
  dir.writeFile("work/B/y.txt");
  const CliRun run =
      runCli({"--mode", "Savesomes", "--files", dir / "work/A/x.txt", dir / "work/B/y.txt",
              "--output", dir / "names.txt", "--data-dir", dir / "data"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = linesOf(dir.readFile("names.txt"));
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], "Selected file names:\r");
  EXPECT_EQ(lines[2], "In folder, <" + dir / "work/A/" + ">\r");
  EXPECT_EQ(lines[3], "  x.txt\r");
  EXPECT_EQ(lines[5], "  y.txt\r");
}

TEST_F(CliTest, UndoAfterAKilledRunRestoresEveryName) {
  // 20000 files give the loop below time to catch the run part way through; if the run ends first,
  // the undo must still restore every name.
  constexpr int kFiles = 20000;
  for (int i = 0; i < kFiles; ++i)
    dir.writeFile("work/f" + std::to_string(i) + ".dat");
  const pid_t pid = startCli(edit("Replapart", {"ReplaceOld=f", "ReplaceNew=renamed_"}));
  // Kill it once it is well under way (or let it end, on a fast machine).
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Polls every millisecond, and each count stops at 501 to keep passes short, until more than 500
  // names are renamed or 30 seconds pass.
  for (;;) {
    int renamed = 0;
    for (const auto& entry : fs::directory_iterator(dir / "work")) {
      renamed += entry.path().filename().string().starts_with("renamed_");
      if (renamed > 500) break;
    }
    if (renamed > 500 || std::chrono::steady_clock::now() > deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // SIGKILL lets the program finish nothing, so the undo must work from the records written so
  // far; waitpid reaps the child first, so the undo never runs alongside it.
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);

  const CliRun undone = undo();
  EXPECT_EQ(undone.status, 0) << undone.err;
  const std::set<std::string> after = names();
  // The count and the per-name check together show that no file was lost or left under its new
  // name.
  EXPECT_EQ(after.size(), static_cast<std::size_t>(kFiles));
  for (int i = 0; i < kFiles; ++i) {
    ASSERT_TRUE(after.count("f" + std::to_string(i) + ".dat")) << i;
  }
}

}  // namespace
}  // namespace tessaline::testing
