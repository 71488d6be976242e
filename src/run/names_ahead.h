#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/finish_name.h"
#include "engine/item_result.h"
#include "engine/name_engine.h"
#include "engine/rename_job.h"
#include "run/run_walker.h"

namespace tessaline::run {

// One entry's new name, computed before its turn.
struct AheadName {
  engine::ItemResult result;
  // The finished name when it needed no check; nullopt when the run must
  // finish it with the checks (they may tell the user), or for no new name.
  std::optional<engine::FinishResult> finish;
  // The special strings' counters after the computation, before the advance
  // that a rename brings.
  engine::SpecialStrings::RunCounters counters{};
};

// Computes the name of the batch's entry index into name, path serving to
// hold its full path, and advances the counters as its rename would.
void computeAheadName(engine::NameEngine& engine, const engine::RenameJob& job,
                      platform::PathStyle style, const Batch& batch, std::size_t index,
                      std::u16string& path, AheadName& name);

// The new names of a folder batch, computed in the batch's order ahead of
// the renames: on a second thread where the file system answers reads beside
// a rename, otherwise one at a time as they are taken.
//
// The counters of the special strings advance with every rename, so a name is
// computed assuming that every earlier new name is taken. When an item does
// not take its name after all (its rename failed, or a check refused it), or
// when its name needed the checks before the assumption could be made, the
// counters go back to what the run would have had and the names after it are
// computed again. The run so gets exactly the names it would have computed one
// by one.
class NamesAhead {
 public:
  NamesAhead(engine::NameEngine& engine, const engine::RenameJob& job, platform::PathStyle style,
             const Batch& batch, bool concurrent);
  ~NamesAhead();
  NamesAhead(const NamesAhead&) = delete;
  NamesAhead& operator=(const NamesAhead&) = delete;

  // The name of the next entry of the batch; valid until the next take.
  const AheadName& take();
  // Whether the entry last taken took its new name.
  void settle(bool tookName);

 private:
  void compute(std::size_t index, AheadName& name);
  void work();
  std::size_t computeBlock(std::size_t first, std::size_t end, bool& held,
                           std::exception_ptr& failure);
  void synchronize();
  void fetchComputed() const;
  void restartAfterTaken(bool tookName);

  engine::NameEngine& m_engine;
  const engine::RenameJob& m_job;
  platform::PathStyle m_style;
  const Batch& m_batch;
  std::u16string m_path;  // the path being computed

  // The entries from m_taken on; the second thread writes the names and
  // frees what they held, the run only reads them, so no memory crosses
  // between the threads.
  std::vector<AheadName> m_slots;
  std::size_t m_taken = 0;      // the entry the run takes next
  std::size_t m_available = 0;  // the entries before this one are computed
  engine::SpecialStrings::RunCounters m_takenCounters{};
  bool m_takenAssumed = false;
  bool m_takenUnsure = false;

  // Shared with the second thread, under m_mutex. The threads meet there
  // once per block of names, not once per name: a lock taken per name is
  // often found held, and each such meeting puts a thread to sleep.
  bool m_concurrent;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::size_t m_next = 0;  // the entries before this one are computed
  // The slots of entries before this one are free. Only the run writes it,
  // so the run reads it without the lock.
  std::size_t m_released = 0;
  bool m_held = false;    // the last name computed awaits the checks
  bool m_paused = false;  // the run is putting the counters back
  bool m_computing = false;
  bool m_threadWaits = false;
  bool m_runWaits = false;
  bool m_stop = false;
  std::uint64_t m_generation = 0;  // counts the restarts
  std::exception_ptr m_failure;
  std::thread m_thread;
};

}  // namespace tessaline::run
