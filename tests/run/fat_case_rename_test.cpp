// Case-only renames on a real case-insensitive file system: a FAT volume
// mounted through FUSE, which gives each spelling of a name its own inode
// number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/posix_file_system.h"
#include "platform/utf.h"
#include "run/preview_run_compare.h"
#include "run/undo.h"
#include "support/fat_volume.h"
#include "support/temp_dir.h"

namespace tessaline::run {
namespace {

using Names = std::vector<std::u16string>;

// Collects the names in the order the file system enumerates them, so the one-name checks below
// also show that no second spelling was left behind.
Names namesIn(const platform::FileSystem& fs, std::u16string_view folder) {
  Names names;
  fs.enumerate(folder, [&names](const platform::DirEntry& entry) {
    names.push_back(entry.name);
    return true;
  });
  return names;
}

TEST(FatCaseRename, ChangesTheCaseOfANameAndBack) {
  testing::TempDir dir;
  std::string whyNot;
  const auto volume = testing::FatVolume::mount(dir.path(), whyNot);
  // Skips instead of failing where no FAT volume can be mounted; whyNot carries the reason into
  // the skip message.
  if (!volume) GTEST_SKIP() << "no FAT volume: " << whyNot;
  dir.makeFolder("data");
  dir.writeFile("fat/Photo.JPG", "picture");
  platform::PosixFileSystem fs;
  testing::RunWorld world(fs, platform::fromUtf8(dir / "data/"));
  const std::u16string folder = platform::fromUtf8(volume->path());

  engine::RenameJob job;
  job.editMode = engine::EditMode::Changnew;
  job.changeKind = engine::ChangeKind::ConvertCase;
  // All lower with no capital first: "Photo.JPG" must become "photo.jpg", extension included, a
  // change of case only.
  job.caseKind = engine::CaseKind::AllLower;
  job.capitalizeFirst = false;
  job.targetFolder = folder;
  testing::expectPreviewMatchesRun(world, job);
  EXPECT_EQ(world.host.renamed,
            (std::vector<testing::NamePair>{{folder + u"Photo.JPG", folder + u"photo.jpg"}}));
  EXPECT_EQ(world.state.failedCount, 0);
  EXPECT_TRUE(world.notice.shown.empty());
  // Exactly one entry: the old spelling is gone, although the volume gives each spelling its own
  // inode.
  EXPECT_EQ(namesIn(fs, folder), (Names{u"photo.jpg"}));
  // Reading the content under the new spelling shows the item was renamed, not replaced.
  EXPECT_EQ(dir.readFile("fat/photo.jpg"), "picture");

  run::RunContext context = world.context();
  const UndoOutcome undone = undoLastRun(context, false);
  EXPECT_EQ(undone.restored, 1);
  // Undo brings the mixed-case spelling back.
  EXPECT_EQ(namesIn(fs, folder), (Names{u"Photo.JPG"}));
}

}  // namespace
}  // namespace tessaline::run
