#include "run/names_ahead.h"

#include "engine/path_parts.h"

namespace tessaline::run {
namespace {

// Names computed ahead at most; the thread goes on when half are taken.
constexpr std::size_t kAhead = 256;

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

// Computes the name of entry index into name and advances the counters as its
// rename would.
void NamesAhead::compute(std::size_t index, AheadName& name) {
  const Batch::Entry& entry = m_batch.entries[index];
  m_path.assign(m_batch.folder).append(entry.name);
  name.result = entry.kind == ItemKind::Unknown
                    ? m_engine.computeNewName(m_job, m_path)
                    : m_engine.computeNewName(m_job, m_path, entry.kind == ItemKind::Folder);
  name.finish.reset();
  if (name.result.kind == engine::ItemResult::Kind::NewName) {
    name.finish =
        engine::finishAssumingFree(m_style, m_path, engine::parentFolderOf(m_style, m_path),
                                   name.result.base, name.result.ext);
  }
  engine::SpecialStrings& specials = m_engine.specials();
  name.counters = specials.runCounters();
  if (assumesRename(name)) specials.advanceCounters(m_job);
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
    // The slot is free: the run released the entry that had it.
    const std::size_t index = m_next;
    const std::uint64_t generation = m_generation;
    AheadName& name = m_slots[index % kAhead];
    m_computing = true;
    lock.unlock();
    std::exception_ptr failure;
    try {
      compute(index, name);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    m_computing = false;
    if (failure) {
      m_failure = failure;
    } else if (generation == m_generation) {  // not restarted meanwhile
      m_held = unsure(name);
      ++m_next;
    }
    if (m_runWaits || m_paused) m_changed.notify_all();
  }
}

const AheadName& NamesAhead::take() {
  AheadName* name = &m_slots.front();
  if (m_concurrent) {
    std::unique_lock lock(m_mutex);
    m_released = m_taken;  // the entry taken before is done with
    if (m_threadWaits && m_released + kAhead / 2 >= m_next) m_changed.notify_all();
    m_runWaits = true;
    m_changed.wait(lock, [this] { return m_next > m_taken || m_failure; });
    m_runWaits = false;
    if (m_next <= m_taken) std::rethrow_exception(m_failure);
    name = &m_slots[m_taken % kAhead];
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
  m_held = false;
  m_paused = false;
  lock.unlock();
  m_changed.notify_all();
}

// The counters as the run has them after the entry last taken.
void NamesAhead::restartAfterTaken(bool tookName) {
  engine::SpecialStrings& specials = m_engine.specials();
  specials.restoreRunCounters(m_takenCounters);
  if (tookName) specials.advanceCounters(m_job);
}

}  // namespace tessaline::run
