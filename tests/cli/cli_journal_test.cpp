// tessaline-cli and its undo journal when things go wrong around it: another
// program with the same data folder, a full disk, a reader that goes away,
// a journal that cannot be written, Ctrl+C.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "cli/cli_background.h"
#include "cli/cli_runner.h"
#include "platform/posix_folder_lock.h"
#include "platform/utf.h"
#include "support/temp_dir.h"

namespace tessaline::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kWaiting = "Waiting for another run with the same data folder";
constexpr const char* kCannotWrite = "The undo journal cannot be written (";

std::string lastLine(const std::string& text) {
  const std::vector<std::string> lines = linesOf(text);
  return lines.empty() ? std::string() : lines.back();
}

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

class CliJournalTest : public ::testing::Test {
 protected:
  // Arguments of a run that renames "f..." to "g..." in folder, with the
  // data folder data.
  std::vector<std::string> rename(const std::string& folder, const std::string& data = "data") {
    return {"--mode",       "Replapart", "--folder",     dir / folder, "--set",
            "ReplaceOld=f", "--set",     "ReplaceNew=g", "--data-dir", dir / data};
  }

  void makeFiles(const std::string& folder, int count) const {
    for (int i = 0; i < count; ++i)
      dir.writeFile(folder + "/f" + std::to_string(i) + ".dat");
  }

  // How many names in folder begin with prefix, counting up to most.
  int countNames(const std::string& folder, const std::string& prefix,
                 int most = std::numeric_limits<int>::max()) const {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(dir / folder)) {
      count += entry.path().filename().string().starts_with(prefix);
      if (count >= most) break;
    }
    return count;
  }

  // Waits (30 s at most) until count names in folder begin with prefix.
  void waitForNames(const std::string& folder, const std::string& prefix, int count) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (countNames(folder, prefix, count) < count &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // The journal's lines, without their CR LF.
  std::vector<std::string> journalLines(const std::string& data = "data") const {
    std::vector<std::string> lines = linesOf(dir.readFile(data + "/Undos/rollback.rbk"));
    for (std::string& line : lines) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
    }
    return lines;
  }

  TempDir dir;
};

// Two programs started together on two folders with one data folder: the
// second waits for the first, and the journal holds the later run whole.
TEST_F(CliJournalTest, TwoRunsWithOneDataFolderTakeTurns) {
  constexpr int kFiles = 2000;
  makeFiles("one", kFiles);
  makeFiles("two", kFiles);
  CliRun one;
  std::thread other([&] { one = runCli(rename("one")); });
  CliRun two = runCli(rename("two"));
  other.join();

  const std::string done = std::to_string(kFiles) + " renamed successfully,0 failed.";
  for (const CliRun* run : {&one, &two}) {
    EXPECT_EQ(run->status, 0) << run->err;
    EXPECT_EQ(lastLine(run->err), done) << run->err;
  }
  EXPECT_EQ(countNames("one", "g"), kFiles);
  EXPECT_EQ(countNames("two", "g"), kFiles);
  EXPECT_FALSE(dir.exists("data/Undos/rollback.pending"));

  const std::vector<std::string> lines = journalLines();
  ASSERT_EQ(lines.size(), 2u * kFiles);
  const std::string later = lines[0].starts_with(dir / "one/") ? "one" : "two";
  // The run that waited for the other is the later one.
  if (one.err.find(kWaiting) != std::string::npos) {
    EXPECT_EQ(later, "one");
  }
  if (two.err.find(kWaiting) != std::string::npos) {
    EXPECT_EQ(later, "two");
  }
  std::set<std::string> oldNames;
  for (std::size_t k = 0; k < lines.size(); k += 2) {
    const std::string old = lines[k + 1];
    ASSERT_TRUE(old.starts_with(dir / later + "/f")) << old;
    EXPECT_EQ(lines[k], dir / later + "/g" + old.substr((dir / later).size() + 2));
    oldNames.insert(old);
  }
  EXPECT_EQ(oldNames.size(), static_cast<std::size_t>(kFiles));
}

// While another program holds the data folder a run says that it waits; it
// goes on when the folder is free, and Ctrl+C ends the wait renaming nothing.
TEST_F(CliJournalTest, ARunWaitsForTheDataFolderUntilItIsFreeOrCtrlC) {
  struct Row {
    const char* name;
    bool interrupt;
    int status;
    const char* lastLine;
  };
  const Row rows[] = {
      {"freed", false, 0, "3 renamed successfully,0 failed."},
      {"Ctrl+C", true, 1, "0 renamed successfully,0 failed. The run was cancelled."},
  };
  dir.makeFolder("data/Undos");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    makeFiles(row.name, 3);
    platform::PosixFolderLock other(platform::fromUtf8(dir / "data/Undos/rollback.lock"));
    ASSERT_EQ(other.lock(std::chrono::milliseconds(0)), platform::LockStatus::Locked);
    BackgroundCli cli(rename(row.name));
    ASSERT_TRUE(cli.waitForErr(kWaiting));
    EXPECT_EQ(countNames(row.name, "g"), 0);
    if (row.interrupt) {
      cli.signal(SIGINT);
    } else {
      other.unlock();
    }
    const CliRun run = cli.finish();
    EXPECT_EQ(run.status, row.status) << run.err;
    EXPECT_EQ(occurrences(run.err, kWaiting), 1u) << run.err;
    EXPECT_EQ(lastLine(run.err), row.lastLine) << run.err;
    EXPECT_EQ(countNames(row.name, "g"), row.interrupt ? 0 : 3);
  }
}

// Ctrl+C in the middle of a run: the status line says so, and the journal
// holds every rename made.
TEST_F(CliJournalTest, CtrlCDuringARunSaysItWasCancelled) {
  constexpr int kFiles = 10000;
  makeFiles("work", kFiles);
  BackgroundCli cli(rename("work"), BackgroundCli::Output::Discarded);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (countNames("work", "g", 500) < 500 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  cli.signal(SIGINT);
  const CliRun run = cli.finish();
  const int renamed = countNames("work", "g");
  if (renamed == kFiles) GTEST_SKIP() << "the run ended before Ctrl+C reached it";
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(lastLine(run.err),
            std::to_string(renamed) + " renamed successfully,0 failed. The run was cancelled.");
  EXPECT_EQ(journalLines().size(), 2u * static_cast<std::size_t>(renamed));
}

// A reader of stdout that goes away (tessaline-cli ... | head -1) neither
// kills the run nor keeps its status line from stderr.
TEST_F(CliJournalTest, AReaderThatGoesAwayDoesNotStopTheRun) {
  constexpr int kFiles = 2000;
  makeFiles("work", kFiles);
  BackgroundCli cli(rename("work"), BackgroundCli::Output::Closed);
  const CliRun run = cli.finish();
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(lastLine(run.err), std::to_string(kFiles) + " renamed successfully,0 failed.");
  EXPECT_EQ(countNames("work", "g"), kFiles);
  EXPECT_EQ(journalLines().size(), 2u * kFiles);
}

// An "Undos" that is a file: nothing can be journaled, so nothing is renamed,
// and the user reads why, once, with the path.
TEST_F(CliJournalTest, AJournalThatCannotBeWrittenIsToldOnceWithItsPath) {
  makeFiles("work", 5);
  dir.writeFile("data/Undos", "not a folder");
  const CliRun run = runCli(rename("work"));
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(occurrences(run.err, kCannotWrite + dir / "data/Undos/"), 1u) << run.err;
  EXPECT_EQ(run.err.find("Rename failed"), std::string::npos) << run.err;
  EXPECT_EQ(countNames("work", "g"), 0);
}

// kill -9 in the middle of a run: the renames it made can be undone, since
// every one was recorded as it happened.
TEST_F(CliJournalTest, AKilledRunCanBeUndone) {
  constexpr int kFiles = 10000;
  makeFiles("work", kFiles);
  {
    BackgroundCli run(rename("work"), BackgroundCli::Output::Discarded);
    waitForNames("work", "g", 500);
    run.signal(SIGKILL);
    run.finish();
  }
  const int renamed = countNames("work", "g");
  if (renamed == kFiles) GTEST_SKIP() << "the run ended before the kill reached it";
  EXPECT_FALSE(dir.exists("data/Undos/rollback.rbk"));  // the run never ended
  const CliRun undone = runCli({"--undo", "--data-dir", dir / "data"});
  EXPECT_EQ(undone.status, 0) << undone.err;
  EXPECT_EQ(lastLine(undone.err), "UNDO COMPLETED! Previous filenames have been restored.");
  EXPECT_EQ(countNames("work", "f"), kFiles);
  EXPECT_FALSE(dir.exists("data/Undos/rollback.pending"));
}

// kill -9 in the middle of an undo: the next undo restores what is left,
// counts only that, and leaves no journal behind.
TEST_F(CliJournalTest, AKilledUndoIsFinishedByTheNextOne) {
  constexpr int kFiles = 10000;
  makeFiles("work", kFiles);
  ASSERT_EQ(runCli(rename("work")).status, 0);
  {
    BackgroundCli undo({"--undo", "--data-dir", dir / "data"}, BackgroundCli::Output::Discarded);
    waitForNames("work", "f", 1000);
    undo.signal(SIGKILL);
    undo.finish();
  }
  const int left = countNames("work", "g");
  if (left == 0) GTEST_SKIP() << "the undo ended before the kill reached it";
  const CliRun undone = runCli({"--undo", "--data-dir", dir / "data"});
  EXPECT_EQ(undone.status, 0) << undone.err;
  EXPECT_EQ(lastLine(undone.err), "UNDO COMPLETED! Previous filenames have been restored.");
  EXPECT_EQ(countNames("work", "f"), kFiles);
  for (const char* file : {"rollback.rbk", "rollback.pending", "rollback.undone"})
    EXPECT_FALSE(dir.exists(std::string("data/Undos/") + file)) << file;
  EXPECT_EQ(runCli({"--undo", "--data-dir", dir / "data"}).status, 1);  // nothing left
}

// A folder in the journal's place: the run renames nothing and says why,
// naming the journal; the folder keeps its rights, and the data folder is
// free again at once.
TEST_F(CliJournalTest, AFolderInTheJournalsPlaceStopsTheRunBeforeItStarts) {
  makeFiles("work", 7);
  dir.makeFolder("data/Undos/rollback.rbk");
  struct stat before;
  ASSERT_EQ(stat((dir / "data/Undos/rollback.rbk").c_str(), &before), 0);
  const CliRun run = runCli(rename("work"));
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(occurrences(run.err, kCannotWrite + dir / "data/Undos/rollback.rbk), so nothing is "
                                                      "renamed."),
            1u)
      << run.err;
  EXPECT_EQ(countNames("work", "g"), 0);
  struct stat after;
  ASSERT_EQ(stat((dir / "data/Undos/rollback.rbk").c_str(), &after), 0);
  EXPECT_EQ(after.st_mode, before.st_mode);
  platform::PosixFolderLock lock(platform::fromUtf8(dir / "data/Undos/rollback.lock"));
  EXPECT_EQ(lock.lock(std::chrono::milliseconds(0)), platform::LockStatus::Locked);
}

// The data folder reached through a link is still the program's own: a run
// over the link with its subfolders renames nothing of it.
TEST_F(CliJournalTest, TheDataFolderThroughALinkIsLeftAlone) {
  dir.writeFile("data/Settings.ini");
  dir.writeFile("data/Undos/rollback.lock");
  dir.writeFile("data/f_own.txt");
  ASSERT_EQ(symlink((dir / "data").c_str(), (dir / "link").c_str()), 0);
  std::vector<std::string> arguments = rename("link");
  arguments.insert(arguments.end(), {"--set", "IncludeSubfolders=1"});
  const CliRun run = runCli(arguments);
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_TRUE(dir.exists("data/f_own.txt"));
  EXPECT_TRUE(dir.exists("data/Undos/rollback.lock"));
}

TEST_F(CliJournalTest, UndoWithoutAJournalSaysThereIsNothingToUndo) {
  const CliRun run = runCli({"--undo", "--data-dir", dir / "data"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "There is nothing to undo: " + dir / "data/Undos/rollback.rbk" + " does not exist.\n");
}

// A small tmpfs, mounted for one test and unmounted (lazily) after it.
class TmpfsMount {
 public:
  TmpfsMount(const std::string& path, const char* options) : m_path(path) {
    m_mounted = mount("tmpfs", path.c_str(), "tmpfs", 0, options) == 0;
    m_error = errno;
  }
  ~TmpfsMount() {
    if (m_mounted) umount2(m_path.c_str(), MNT_DETACH);
  }
  bool mounted() const { return m_mounted; }
  const char* error() const { return std::strerror(m_error); }

 private:
  std::string m_path;
  bool m_mounted = false;
  int m_error = 0;
};

std::uint64_t freeBytes(const std::string& path) {
  struct statvfs info;
  if (statvfs(path.c_str(), &info) != 0) return 0;
  return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

// The data folder on a nearly full disk: the journal cannot grow past a few
// dozen records. The run stops before the rename it cannot record, says why
// (naming the journal, not the file it was about to rename), ends with a
// status that is no success, and every rename made can be undone.
TEST_F(CliJournalTest, AFullDiskStopsTheRunBeforeTheRenameItCannotRecord) {
  constexpr int kFiles = 200;
  dir.makeFolder("small");
  const TmpfsMount small(dir / "small", "size=64k");
  if (!small.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here: " << small.error();
  for (int i = 0; i < kFiles; ++i)
    dir.writeFile("work/f_with_a_name_of_some_length_" + std::to_string(i) + ".txt");
  dir.makeFolder("small/Undos");
  const std::uint64_t room = freeBytes(dir / "small");
  ASSERT_GT(room, 12288u);
  dir.writeFile("small/filler", std::string(room - 12288, 'x'));

  const CliRun run = runCli(rename("work", "small"));
  EXPECT_EQ(run.status, 1) << run.err;  // neither killed by SIGBUS nor a success
  const int renamed = countNames("work", "g");
  EXPECT_GT(renamed, 0);
  EXPECT_LT(renamed, kFiles);
  EXPECT_EQ(static_cast<int>(linesOf(run.out).size()), renamed);
  EXPECT_EQ(occurrences(run.err, kCannotWrite + dir / "small/Undos/rollback.pending)"), 1u)
      << run.err;
  EXPECT_EQ(run.err.find("Rename failed"), std::string::npos) << run.err;
  EXPECT_EQ(lastLine(run.err),
            std::to_string(renamed) + " renamed successfully,1 failed. The run was stopped.");
  EXPECT_FALSE(dir.exists("small/Undos/rollback.pending"));
  EXPECT_EQ(journalLines("small").size(), 2u * static_cast<std::size_t>(renamed));

  const CliRun undone = runCli({"--undo", "--data-dir", dir / "small"});
  EXPECT_EQ(undone.status, 0) << undone.err;
  EXPECT_EQ(countNames("work", "f"), kFiles);
}

}  // namespace
}  // namespace tessaline::testing
