// Another program moves the folder a run renames in, or a folder above it,
// while the run goes on: the run stops and says so, and its journal names
// every item where it is now, so that Undo brings every name back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/posix_file_system.h"
#include "platform/utf.h"
#include "run/rename_run.h"
#include "run/run_bench.h"
#include "support/temp_dir.h"
#include "support/test_text.h"

namespace tessaline::run {
namespace {

using Paths = std::vector<std::u16string>;

constexpr std::u16string_view kMovedFrom = u"The folder '";
constexpr std::u16string_view kMovedTo =
    u"' was moved by another program while the run renamed in it; it is now '";

bool allUnder(const std::vector<std::u16string>& lines, const std::u16string& folder) {
  for (const std::u16string& line : lines) {
    if (!line.starts_with(folder)) return false;
  }
  return true;
}

// On the real file system the run renames through the folder it holds open,
// so renames go on in the moved folder until the run looks again.
TEST(MovedFolder, TheRunStopsAndItsJournalFollowsTheFolder) {
  constexpr int kFiles = 300;
  constexpr int kMoveAfter = 100;
  testing::TempDir dir;
  for (int i = 0; i < kFiles; ++i)
    dir.writeFile("big/file_" + std::to_string(1000 + i) + ".txt");
  dir.makeFolder("data");
  platform::PosixFileSystem fs;
  testing::RunWorld world(fs, platform::fromUtf8(dir / "data/"));
  world.pump.onPump = [&] {
    if (world.state.renamedCount == kMoveAfter && dir.exists("big")) {
      std::filesystem::rename(dir / "big", dir / "big_moved");
    }
  };
  RunContext context = world.context();
  startRun(context, testing::replaceJob(u"file", u"item", platform::fromUtf8(dir / "big/")));

  const int renamed = world.state.renamedCount;
  EXPECT_GE(renamed, kMoveAfter);
  EXPECT_LT(renamed, kFiles);
  EXPECT_EQ(world.state.lastEnd, RunEnd::Stopped);
  EXPECT_EQ(world.notice.calls, 0);
  EXPECT_EQ(world.messages.texts(),
            (Paths{std::u16string(kMovedFrom) + platform::fromUtf8(dir / "big") +
                   std::u16string(kMovedTo) + platform::fromUtf8(dir / "big_moved") +
                   u"'.\nThe run stops here. What it renamed so far can be undone from where it "
                   u"is now."}));
  const auto journal = world.journal.readLines();
  ASSERT_TRUE(journal);
  EXPECT_EQ(journal->size(), 2u * static_cast<std::size_t>(renamed));
  EXPECT_TRUE(allUnder(*journal, platform::fromUtf8(dir / "big_moved/")));

  world.pump.onPump = nullptr;
  const UndoOutcome undo = undoLastRun(context, false);
  EXPECT_EQ(undo.restored, renamed);
  EXPECT_EQ(undo.failed, 0);
  int restored = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir / "big_moved"))
    restored += entry.path().filename().string().starts_with("file_");
  EXPECT_EQ(restored, kFiles);
}

// A folder above the one the run is in moves: the items of the folders
// renamed before move with it, and the journal follows them too.
TEST(MovedFolder, TheHighestFolderThatMovedIsFollowed) {
  testing::RunBench bench;
  for (const char16_t* path :
       {u"C:\\x\\top\\s1\\file1.txt", u"C:\\x\\top\\s1\\file2.txt", u"C:\\x\\top\\s2\\file1.txt",
        u"C:\\x\\top\\s2\\file2.txt", u"C:\\x\\top\\s2\\file3.txt"})
    bench.fs.addFile(path);
  bench.world.list.checkBoxes = false;
  bench.world.pump.onPump = [&bench] {
    if (bench.world.state.renamedCount == 3 && bench.fs.folderExists(u"C:\\x\\top")) {
      bench.fs.rename(u"C:\\x\\top", u"C:\\x\\top2");
    }
  };
  engine::RenameJob job = testing::replaceJob(u"file", u"item", u"C:\\x\\top\\");
  job.includeSubfolders = true;
  bench.run(job);

  EXPECT_EQ(bench.world.state.renamedCount, 3);
  EXPECT_EQ(bench.world.state.lastEnd, RunEnd::Stopped);
  EXPECT_EQ(bench.world.notice.calls, 0);
  ASSERT_EQ(bench.world.messages.texts().size(), 1u);
  EXPECT_TRUE(bench.world.messages.texts()[0].starts_with(
      std::u16string(kMovedFrom) + u"C:\\x\\top" + std::u16string(kMovedTo) + u"C:\\x\\top2'"));
  EXPECT_EQ(bench.journalBytes(),
            "C:\\x\\top2\\s1\\item1.txt\r\nC:\\x\\top2\\s1\\file1.txt\r\n"
            "C:\\x\\top2\\s1\\item2.txt\r\nC:\\x\\top2\\s1\\file2.txt\r\n"
            "C:\\x\\top2\\s2\\item1.txt\r\nC:\\x\\top2\\s2\\file1.txt\r\n");

  bench.world.pump.onPump = nullptr;
  const UndoOutcome undo = bench.undo();
  EXPECT_EQ(undo.restored, 3);
  EXPECT_EQ(undo.failed, 0);
  EXPECT_EQ(bench.namesIn(u"C:\\x\\top2\\s1"), (Paths{u"file1.txt", u"file2.txt"}));
}

}  // namespace
}  // namespace tessaline::run
