// A long-lived program runs many times over one file system. When another
// program moves a folder away between two runs and puts a new one in its
// place, the next run renames in the folder its path names now, never in
// the one that was moved away.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/posix_file_system.h"
#include "platform/utf.h"
#include "run/rename_run.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"

namespace tessaline::run {
namespace {

engine::RenameJob replaceJob(const std::string& folder) {
  engine::RenameJob job;
  job.editMode = engine::EditMode::Replapart;
  job.replaceOld = u"file";
  job.replaceNew = u"item";
  job.targetFolder = platform::fromUtf8(folder + "/");
  return job;
}

TEST(ReplacedFolder, TheNextRunRenamesInTheFolderThePathNamesNow) {
  testing::TempDir dir;
  dir.makeFolder("data");
  platform::PosixFileSystem fs;
  testing::RunWorld world(fs, platform::fromUtf8(dir / "data/"));
  const auto run = [&] {
    RunContext context = world.context();
    startRun(context, replaceJob(dir / "album"));
  };
  dir.writeFile("album/file1.txt", "first");
  dir.writeFile("album/file2.txt", "first");
  run();
  ASSERT_TRUE(dir.exists("album/item1.txt"));

  // Moved away by another program, and a new folder made under the name.
  std::filesystem::rename(dir / "album", dir / "moved");
  dir.writeFile("album/file1.txt", "second");
  dir.writeFile("album/file2.txt", "second");
  run();
  EXPECT_EQ(dir.readFile("album/item1.txt"), "second");
  EXPECT_EQ(dir.readFile("album/item2.txt"), "second");
  EXPECT_FALSE(dir.exists("album/file1.txt"));
  EXPECT_EQ(dir.readFile("moved/item1.txt"), "first");
  EXPECT_EQ(world.host.renamed.size(), 4u);
}

}  // namespace
}  // namespace tessaline::run
