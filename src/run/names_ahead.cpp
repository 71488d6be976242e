#include "run/names_ahead.h"

#include <algorithm>

#include "engine/path_parts.h"
#include "run/fetch_ahead.h"

namespace tessaline::run {
namespace {

// Names computed ahead at most; the thread goes on when half are taken.
constexpr std::size_t kAhead = 1024;
// Names the thread computes before it hands them over.
constexpr std::size_t kBlock = 32;
// Names the run takes before it tells the thread that their slots are free.
constexpr std::size_t kRelease = 32;

bool assumesRename(const AheadName& name) {
  return name.result.kind == engine::ItemResult::Kind::NewName && name.finish &&
         name.finish->finished;
}

// A new name the checks must finish: nothing can be assumed of it.
bool unsure(const AheadName& name) {
  return name.result.kind == engine::ItemResult::Kind::NewName && !name.finish;
}

}  // namespace

NamesAhead::NamesAhead(engine::NameEngine& engine, const engine::RenameJob& job,
                       platform::PathStyle style, const Batch& batch, bool concurrent)
    : m_engine(engine),
      m_job(job),
      m_style(style),
      m_batch(batch),
      m_slots(concurrent ? kAhead : 1),
      m_concurrent(concurrent) {
  if (m_concurrent) m_thread = std::thread([this] { work(); });
}

NamesAhead::~NamesAhead() {
  if (!m_concurrent) return;
  {
    std::lock_guard lock(m_mutex);
    m_stop = true;
  }
  m_changed.notify_all();
  m_thread.join();
}

void computeAheadName(engine::NameEngine& engine, const engine::RenameJob& job,
                      platform::PathStyle style, const Batch& batch, std::size_t index,
                      std::u16string& path, AheadName& name) {
  const Batch::Entry& entry = batch.entries[index];
  path.assign(batch.folder).append(entry.name);
  name.result = entry.kind == ItemKind::Unknown
                    ? engine.computeNewName(job, path)
                    : engine.computeNewName(job, path, entry.kind == ItemKind::Folder);
  name.finish.reset();
  if (name.result.kind == engine::ItemResult::Kind::NewName) {
    name.finish = engine::finishAssumingFree(style, path, engine::parentFolderOf(style, path),
                                             name.result.base, name.result.ext);
  }
  engine::SpecialStrings& specials = engine.specials();
  name.counters = specials.runCounters();
  if (assumesRename(name)) specials.advanceCounters(job);
}

void NamesAhead::compute(std::size_t index, AheadName& name) {
  computeAheadName(m_engine, m_job, m_style, m_batch, index, m_path, name);
}

// Computes the names of entries first to end, stopping early after a name
// that awaits the checks. Returns the entry after the last name computed;
// failure receives what a computation threw.
std::size_t NamesAhead::computeBlock(std::size_t first, std::size_t end, bool& held,
                                     std::exception_ptr& failure) {
  std::size_t index = first;
  try {
    while (index < end) {
      AheadName& name = m_slots[index % kAhead];
      compute(index, name);
      ++index;
      held = unsure(name);
      if (held) break;
    }
  } catch (...) {
    failure = std::current_exception();
  }
  return index;
}

void NamesAhead::work() {
  std::unique_lock lock(m_mutex);
  while (!m_stop) {
    if (m_paused || m_held || m_failure || m_next >= m_batch.entries.size() ||
        m_next >= m_released + kAhead) {
      m_threadWaits = true;
      m_changed.wait(lock);
      m_threadWaits = false;
      continue;
    }
    // The slots up to end are free: the run released the entries that had them.
    const std::size_t first = m_next;
    const std::size_t end = std::min({m_batch.entries.size(), m_released + kAhead, first + kBlock});
    const std::uint64_t generation = m_generation;
    m_computing = true;
    lock.unlock();
    bool held = false;
    std::exception_ptr failure;
    const std::size_t computed = computeBlock(first, end, held, failure);
    lock.lock();
    m_computing = false;
    if (generation == m_generation) {  // not restarted meanwhile
      m_next = computed;
      m_held = held;
      if (failure) m_failure = failure;
    }
    if (m_runWaits || m_paused) m_changed.notify_all();
  }
}

// Tells the thread which slots the run is done with, and learns which names
// are computed, waiting for the next one when none is.
void NamesAhead::synchronize() {
  std::unique_lock lock(m_mutex);
  m_released = m_taken;  // the entry taken before is done with
  if (m_threadWaits && m_released + kAhead / 2 >= m_next) m_changed.notify_all();
  if (m_next <= m_taken && !m_failure) {
    m_runWaits = true;
    m_changed.wait(lock, [this] { return m_next > m_taken || m_failure; });
    m_runWaits = false;
  }
  if (m_next <= m_taken) std::rethrow_exception(m_failure);
  m_available = m_next;
}

const AheadName& NamesAhead::take() {
  AheadName* name = &m_slots.front();
  if (m_concurrent) {
    if (m_taken >= m_available || m_taken >= m_released + kRelease) synchronize();
    name = &m_slots[m_taken % kAhead];
    fetchComputed();
  } else {
    compute(m_taken, *name);
  }
  ++m_taken;
  m_takenCounters = name->counters;
  m_takenAssumed = assumesRename(*name);
  m_takenUnsure = unsure(*name);
  return *name;
}

void NamesAhead::settle(bool tookName) {
  if (!m_takenUnsure && tookName == m_takenAssumed) return;
  if (!m_concurrent) {
    restartAfterTaken(tookName);
    return;
  }
  std::unique_lock lock(m_mutex);
  m_paused = true;
  ++m_generation;  // a name being computed now is dropped when it is done
  m_changed.wait(lock, [this] { return !m_computing; });
  restartAfterTaken(tookName);
  m_next = m_taken;
  m_released = m_taken;
  m_available = m_taken;
  m_held = false;
  m_paused = false;
  lock.unlock();
  m_changed.notify_all();
}

// Fetches the names the run takes next: the second thread wrote them, so
// each first read would otherwise wait for the other core's cache.
void NamesAhead::fetchComputed() const {
  if (m_taken + 2 * kFetchAhead < m_available) {
    fetchAhead(&m_slots[(m_taken + 2 * kFetchAhead) % kAhead], sizeof(AheadName));
  }
  if (m_taken + kFetchAhead >= m_available) return;
  const AheadName& later = m_slots[(m_taken + kFetchAhead) % kAhead];
  if (!later.finish) return;
  fetchAhead(later.finish->newPath.data(), later.finish->newPath.size() * sizeof(char16_t));
  fetchAhead(later.finish->newFileName.data());
}

// The counters as the run has them after the entry last taken.
void NamesAhead::restartAfterTaken(bool tookName) {
  engine::SpecialStrings& specials = m_engine.specials();
  specials.restoreRunCounters(m_takenCounters);
  if (tookName) specials.advanceCounters(m_job);
}

}  // namespace tessaline::run
