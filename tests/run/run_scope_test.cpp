// One run at a time: a run, preview or undo asked for while another pumps
// events is refused, and the run's flags are put back however it ends.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "run/rename_run.h"
#include "run/run_bench.h"
#include "run/undo.h"

namespace tessaline::run {
namespace {

using testing::numberingJob;
using testing::RunBench;
using Paths = std::vector<std::u16string>;

void addThreeFiles(RunBench& bench) {
  for (const char16_t* name : {u"C:\\x\\a.txt", u"C:\\x\\b.txt", u"C:\\x\\c.txt"})
    bench.fs.addFile(name);
}

TEST(RunScope, AnotherRunOrUndoAskedForDuringARunIsRefused) {
  RunBench bench;
  addThreeFiles(bench);
  const engine::RenameJob job = numberingJob();
  int nestedCalls = 0;
  bench.world.pump.onPump = [&] {
    if (nestedCalls++ > 0) return;
    // A second click on Rename, Preview and Undo while the first run walks.
    bench.run(job);
    bench.preview(job);
    const UndoOutcome undo = bench.undo(false);
    EXPECT_FALSE(undo.ran);
    EXPECT_FALSE(bench.world.state.previewMode) << "the refused preview must not switch the run";
  };
  bench.run(job);
  bench.world.pump.onPump = nullptr;
  EXPECT_EQ(bench.renamedTo(), (Paths{u"C:\\x\\n1.txt", u"C:\\x\\n2.txt", u"C:\\x\\n3.txt"}));
  EXPECT_TRUE(bench.world.preview.itemRows().empty());
  EXPECT_FALSE(bench.world.state.busy);

  // Once it has ended, the next one starts.
  EXPECT_TRUE(bench.undo(false).ran);
  EXPECT_EQ(bench.namesIn(u"C:\\x\\"), (Paths{u"a.txt", u"b.txt", u"c.txt"}));
}

TEST(RunScope, AFailureInsideARunLeavesNoFlagSet) {
  RunBench bench;
  addThreeFiles(bench);
  bench.world.pump.onPump = [] { throw std::runtime_error("window gone"); };
  bench.world.state.previewMode = true;
  EXPECT_THROW(bench.run(numberingJob()), std::runtime_error);
  const RunState& state = bench.world.state;
  EXPECT_FALSE(state.busy);
  EXPECT_FALSE(state.previewMode);
  EXPECT_FALSE(state.insideProgress);

  bench.world.pump.onPump = nullptr;
  bench.run(numberingJob());
  EXPECT_EQ(bench.renamedTo().size(), 3u);
}

}  // namespace
}  // namespace tessaline::run
