// The processing of one folder's batch: its preview rows, or its renames in
// name order and, where the order cannot change the outcome, in the order
// the folder lists its items.
#include "run/fetch_ahead.h"
#include "run/listed_order.h"
#include "run/names_ahead.h"
#include "run/run_walker.h"

namespace tessaline::run {
namespace {

// A smaller batch is named on the run's own thread: a second one would cost
// more than it saves.
constexpr std::size_t kConcurrentBatch = 64;

// Fetches what telling the entry will read: the batch's names lie where the
// listing put them and the plan's in the listed order, so in the batch's
// order each would be a wait of its own.
void fetchForTelling(const Batch& batch, const ListedOrder& order, std::size_t entry) {
  if (entry + 2 * kFetchAhead < batch.entries.size()) {
    const std::uint32_t later = order.renameOf(entry + 2 * kFetchAhead);
    if (later != ListedOrder::kNone) fetchAhead(&order.renames()[later]);
  }
  if (entry + kFetchAhead >= batch.entries.size()) return;
  fetchAhead(batch.entries[entry + kFetchAhead].name.data());
  const std::uint32_t index = order.renameOf(entry + kFetchAhead);
  if (index != ListedOrder::kNone) fetchAhead(order.newFileName(order.renames()[index]).data());
}

}  // namespace

// A real run computes the names ahead of the renames (on a second thread
// where the file system allows); a preview plans each name against the
// names the earlier rows leave, one by one.
void RunWalker::processBatch(const Batch& batch) {
  startBatch(batch.entries.size());
  if (m_context.state.previewMode) {
    std::u16string path;
    for (const Batch::Entry& entry : batch.entries) {
      m_context.pump.processPendingEvents();
      if (m_context.state.stopRequested) return;
      path.assign(batch.folder).append(entry.name);
      processItem(path, -1, entry.kind);
    }
    return;
  }
  const bool concurrent =
      m_context.fs.readsBesideRename() && batch.entries.size() >= kConcurrentBatch;
  std::optional<ListedPlanner> planner;
  if (plansListedOrder(batch)) planner.emplace(m_context.engine, m_job, m_style, batch, concurrent);
  const std::size_t next = renameInNameOrder(batch, concurrent, planner ? &*planner : nullptr);
  if (next < batch.entries.size()) renameInListedOrder(batch, *planner->order(), next);
}

// Whether the batch's renames may go faster in the order the folder lists
// them. A list of paths, or one whose items the main window lists again,
// keeps its own order.
bool RunWalker::plansListedOrder(const Batch& batch) const {
  return !batch.folder.empty() && !listsItemsAgain() && batch.entries.size() >= 2 &&
         m_context.fs.renamesFasterInListedOrder(batch.folder);
}

// Renames the batch's entries in name order until the run stops or, with a
// planner beside it, until the plan is ready and every item so far fared as
// planned. Returns the first entry not renamed yet when the run is to go on
// in the plan's order, the batch's size otherwise.
std::size_t RunWalker::renameInNameOrder(const Batch& batch, bool concurrent,
                                         const ListedPlanner* planner) {
  const RunState& state = m_context.state;
  const std::int64_t failedBefore = state.failedCount;
  const std::int64_t numberedBefore = m_numbered;
  NamesAhead ahead(m_context.engine, m_job, m_style, batch, concurrent);
  std::u16string path;
  for (std::size_t i = 0; i < batch.entries.size(); ++i) {
    m_context.pump.processPendingEvents();
    if (state.stopRequested) break;
    if (planner && planner->done()) {
      const bool asPlanned = state.failedCount == failedBefore && m_numbered == numberedBefore;
      if (planner->order() && asPlanned) return i;
      planner = nullptr;
    }
    if (i + kFetchAhead < batch.entries.size())
      fetchAhead(batch.entries[i + kFetchAhead].name.data());
    path.assign(batch.folder).append(batch.entries[i].name);
    const AheadName& name = ahead.take();
    ahead.settle(applyName(path, -1, name.result, name.finish ? &*name.finish : nullptr));
  }
  return batch.entries.size();
}

// The renames of the plan whose entries come from first on, in the order the
// folder lists them; the host hears of them in the batch's order when they
// are done, as from a run in that order.
void RunWalker::renameInListedOrder(const Batch& batch, const ListedOrder& order,
                                    std::size_t first) {
  ListedOutcomes outcomes(order.renames().size());
  m_listedOutcomes = &outcomes;
  std::u16string path;
  engine::FinishResult finish;
  finish.finished = true;
  try {
    const std::vector<ListedOrder::Rename>& renames = order.renames();
    for (std::size_t index = 0; index < renames.size(); ++index) {
      const ListedOrder::Rename& rename = renames[index];
      if (rename.entry < first) continue;
      m_context.pump.processPendingEvents();
      if (m_context.state.stopRequested) break;
      path.assign(batch.folder).append(order.oldName(rename));
      finish.newFileName.assign(order.newFileName(rename));
      finish.newPath.assign(batch.folder).append(finish.newFileName);
      outcomes.setCurrent(static_cast<std::uint32_t>(index), order.newFileName(rename));
      applyReal(path, -1, order.base(rename), order.ext(rename), finish);
    }
  } catch (...) {
    m_listedOutcomes = nullptr;
    tellListedOutcomes(batch, order, outcomes);
    throw;
  }
  m_listedOutcomes = nullptr;
  tellListedOutcomes(batch, order, outcomes);
}

void RunWalker::tellListedOutcomes(const Batch& batch, const ListedOrder& order,
                                   const ListedOutcomes& outcomes) {
  std::u16string path;
  std::u16string newPath;
  for (std::size_t entry = 0; entry < batch.entries.size(); ++entry) {
    fetchForTelling(batch, order, entry);
    const std::uint32_t index = order.renameOf(entry);
    if (index == ListedOrder::kNone) continue;
    const ListedOutcomes::Outcome outcome = outcomes.outcome(index);
    if (outcome == ListedOutcomes::Outcome::None) continue;
    const std::u16string_view oldName = batch.entries[entry].name;
    const std::u16string_view newName =
        outcomes.name(index, order.newFileName(order.renames()[index]));
    if (outcome == ListedOutcomes::Outcome::Failed) {
      m_context.notice.notify(oldName, newName);
      continue;
    }
    path.assign(batch.folder).append(oldName);
    newPath.assign(batch.folder).append(newName);
    m_context.host.itemRenamed(path, newPath);
  }
}

}  // namespace tessaline::run
