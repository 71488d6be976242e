// The run's batch takes the reading of its target folder that the sample
// choice shared, and reads any other folder itself.
#include "run/shared_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/run_bench.h"

namespace tessaline::run {
namespace {

using testing::numberingJob;
using testing::RunBench;
using Paths = std::vector<std::u16string>;

// /x/ holds, in this order of creation: b.txt, .h.txt (hidden), Sub/ (with
// s.txt), a.txt. The in-memory POSIX file system lists in creation order.
void addItems(platform::MemoryFileSystem& fs) {
  for (const char16_t* path : {u"/x/b.txt", u"/x/.h.txt", u"/x/Sub/s.txt", u"/x/a.txt"})
    fs.addFile(path);
  fs.setHidden(u"/x/.h.txt", true);
}

TEST(SharedReading, TheRunTakesItInsteadOfReadingTheFolderAgain) {
  struct Row {
    const char* name;
    engine::EditScope scope;
    bool subfolders, hidden;
    Paths renamed;
    int reads;  // enumerations after the reading
  };
  const Row rows[] = {
      {"files", engine::EditScope::AllOneLayer, false, false, {u"/x/a.txt", u"/x/b.txt"}, 0},
      {"hidden files too",
       engine::EditScope::AllOneLayer,
       false,
       true,
       {u"/x/.h.txt", u"/x/a.txt", u"/x/b.txt"},
       0},
      {"subfolders read on their own",
       engine::EditScope::AllOneLayer,
       true,
       false,
       {u"/x/Sub/s.txt", u"/x/a.txt", u"/x/b.txt"},
       1},
      {"folders", engine::EditScope::OnlyFolders, false, false, {u"/x/Sub"}, 0},
  };
  for (const Row& row : rows) {
    for (const bool shared : {false, true}) {
      SCOPED_TRACE(std::string(row.name) + (shared ? ", shared" : ""));
      RunBench bench(platform::PathStyle::Posix);
      addItems(bench.fs);
      bench.world.list.checkBoxes = false;
      engine::RenameJob job = numberingJob(u"/x/");
      job.editScope = row.scope;
      job.includeSubfolders = row.subfolders;
      job.includeHidden = row.hidden;
      SharedReading reading;
      reading.entries(bench.fs, u"/x/");
      const int readBefore = bench.fs.enumerateCalls();
      RunContext context = bench.world.context();
      if (shared) context.sharedReading = &reading;
      startRun(context, job);
      EXPECT_EQ(bench.renamedFrom(), row.renamed);
      EXPECT_EQ(bench.fs.enumerateCalls() - readBefore, row.reads + (shared ? 0 : 1));
      EXPECT_EQ(reading.take(u"/x/").has_value(), !shared);  // taken by the run
    }
  }
}

// The entries are those of the reading: an item added after it is not part
// of the run that takes it over.
TEST(SharedReading, HoldsTheEntriesAsTheyWereRead) {
  RunBench bench(platform::PathStyle::Posix);
  addItems(bench.fs);
  SharedReading reading;
  reading.entries(bench.fs, u"/x/");
  bench.fs.addFile(u"/x/c.txt");
  RunContext context = bench.world.context();
  context.sharedReading = &reading;
  startRun(context, numberingJob(u"/x/"));
  EXPECT_EQ(bench.renamedFrom(), (Paths{u"/x/a.txt", u"/x/b.txt"}));
}

// A reading of another folder stays for its own run; a folder that could not
// be read gives no items either way.
TEST(SharedReading, IsTakenOnlyForItsOwnFolder) {
  RunBench bench(platform::PathStyle::Posix);
  addItems(bench.fs);
  bench.fs.addFile(u"/y/c.txt");
  SharedReading reading;
  reading.entries(bench.fs, u"/y/");
  RunContext context = bench.world.context();
  context.sharedReading = &reading;
  startRun(context, numberingJob(u"/x/"));
  EXPECT_EQ(bench.renamedFrom(), (Paths{u"/x/a.txt", u"/x/b.txt"}));
  EXPECT_TRUE(reading.take(u"/y/"));

  reading.entries(bench.fs, u"/gone/");
  const std::optional<SharedReading::Taken> gone = reading.take(u"/gone/");
  ASSERT_TRUE(gone);
  EXPECT_FALSE(gone->readable);
  reading.entries(bench.fs, u"/gone/");
  bench.world.host.renamed.clear();
  startRun(context, numberingJob(u"/gone/"));
  EXPECT_TRUE(bench.renamedFrom().empty());
}

}  // namespace
}  // namespace tessaline::run
