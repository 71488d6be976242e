#include "run/undo_journal.h"

#include <unordered_map>

#include "config/text_file.h"

namespace tessaline::run {
namespace {

constexpr std::u16string_view kJournalName = u"rollback.rbk";
constexpr std::u16string_view kPendingName = u"rollback.pending";
constexpr std::u16string_view kProgressName = u"rollback.undone";
constexpr std::u16string_view kLockName = u"rollback.lock";

std::u16string pairKey(const std::u16string& first, const std::u16string& second) {
  return first + u'\n' + second;
}

// Takes the pairs of done out of lines, each as often as done holds it. The
// undo restores the last pairs first, so a pair that stands twice is taken
// from the end.
void removePairs(std::vector<std::u16string>& lines, const std::vector<std::u16string>& done) {
  std::unordered_map<std::u16string, int> left;
  for (std::size_t i = 0; i + 1 < done.size(); i += 2)
    ++left[pairKey(done[i], done[i + 1])];
  std::vector<bool> drop(lines.size() / 2, false);
  for (std::size_t k = lines.size() / 2; k-- > 0;) {
    const auto found = left.find(pairKey(lines[2 * k], lines[2 * k + 1]));
    if (found == left.end() || found->second == 0) continue;
    --found->second;
    drop[k] = true;
  }
  std::vector<std::u16string> kept;
  for (std::size_t k = 0; k < drop.size(); ++k) {
    if (drop[k]) continue;
    kept.push_back(std::move(lines[2 * k]));
    kept.push_back(std::move(lines[2 * k + 1]));
  }
  lines = std::move(kept);
}

// True when path is folder or lies inside it.
bool underFolder(std::u16string_view path, std::u16string_view folder, char16_t separator) {
  return path.starts_with(folder) &&
         (path.size() == folder.size() || path[folder.size()] == separator);
}

}  // namespace

UndoJournal::UndoJournal(platform::FileSystem& fs, std::u16string undosFolder)
    : m_fs(fs),
      m_undosFolder(std::move(undosFolder)),
      m_pending(fs, m_undosFolder + std::u16string(kPendingName)),
      m_undone(fs, m_undosFolder + std::u16string(kProgressName)) {}

UndoJournal::~UndoJournal() = default;

std::u16string UndoJournal::journalPath() const {
  return m_undosFolder + std::u16string(kJournalName);
}

std::u16string UndoJournal::pendingPath() const {
  return m_pending.path();
}

std::u16string UndoJournal::progressPath() const {
  return m_undone.path();
}

std::u16string UndoJournal::lockPath() const {
  return m_undosFolder + std::u16string(kLockName);
}

bool UndoJournal::exists() const {
  return m_fs.fileExists(journalPath());
}

void UndoJournal::useLock(std::unique_ptr<platform::FolderLock> lock) {
  m_lock = std::move(lock);
}

platform::LockStatus UndoJournal::beginUse(std::chrono::milliseconds wait) {
  const platform::LockStatus status = m_lock ? m_lock->lock(wait) : platform::LockStatus::Locked;
  if (status == platform::LockStatus::Locked) {
    ++m_users;
    m_unwritablePath.clear();
  } else if (status == platform::LockStatus::Failed) {
    m_unwritablePath = lockPath();
  }
  return status;
}

// The last use gives the folder up. Pairs a use recorded and did not write
// (it ended early) are written now; an empty pending file goes.
void UndoJournal::endUse() {
  if (m_users > 0) --m_users;
  if (m_users > 0) return;
  if (m_pending.count() > 0) writeJournal();
  m_pending.close(true);
  if (m_undone.isOpen()) m_undone.close(false);
  if (m_lock) m_lock->unlock();
}

bool UndoJournal::ownsFolder() const {
  return !m_lock || m_lock->isLocked();
}

bool UndoJournal::refuse(const std::u16string& path) {
  m_unwritablePath = path;
  return false;
}

// A folder in the journal's place would refuse the journal's write at the
// run's end, when every rename has been made.
bool UndoJournal::journalReplaceable() const {
  return !m_fs.folderExists(journalPath());
}

bool UndoJournal::readyToRecord() {
  if (!ownsFolder()) return refuse(lockPath());
  if (!journalReplaceable()) return refuse(journalPath());
  if (m_pending.isOpen()) return true;
  if (!recoverLeftovers()) return false;
  return m_pending.open({}) || refuse(pendingPath());
}

bool UndoJournal::recordPending(std::u16string_view newPath, std::u16string_view oldPath) {
  m_unwritablePath.clear();
  if (!m_pending.isOpen() && !readyToRecord()) return false;
  if (m_pending.record(newPath, oldPath)) return true;
  return m_pending.failed() ? refuse(pendingPath()) : false;
}

void UndoJournal::dropLastPending() {
  m_pending.dropLast();
}

// The pending file, which holds the pairs in the journal's own format,
// takes the journal's place.
bool UndoJournal::writeJournal() {
  if (m_pending.count() == 0) {
    if (m_pending.isOpen()) m_pending.close(true);
    return true;
  }
  m_pending.close(false);
  const std::u16string journal = journalPath();
  const bool hadJournal = m_fs.fileExists(journal);
  if (hadJournal) m_fs.setReadOnly(journal, false);
  if (!m_fs.replaceOwnFile(pendingPath(), journal)) {
    if (hadJournal) m_fs.setReadOnly(journal, true);
    return refuse(journal);
  }
  m_fs.setReadOnly(journal, true);
  return true;
}

bool UndoJournal::recoverLeftovers() {
  if (!ownsFolder()) return true;
  return recoverUndoProgress() && recoverPending();
}

void UndoJournal::recoverWhenFree() {
  if (m_users > 0) return;
  if (!m_fs.exists(pendingPath()) && !m_fs.exists(progressPath())) return;
  if (beginUse(std::chrono::milliseconds(0)) != platform::LockStatus::Locked) return;
  recoverLeftovers();
  endUse();
}

// A pending file without a pair leaves the journal of the run before.
bool UndoJournal::recoverPending() {
  if (m_pending.isOpen()) return true;  // this program's own records
  const std::u16string pending = pendingPath();
  const std::optional<std::string> bytes = m_fs.readFile(pending);
  if (!bytes) return true;
  const std::vector<std::u16string> lines = leftPairs(m_fs, *bytes, true);
  if (!lines.empty() && !rewrite(lines)) return refuse(journalPath());
  m_fs.removeFile(pending);
  return true;
}

// The journal is rewritten before the progress goes: a program killed in
// between leaves progress whose pairs are gone from the journal already,
// which taking them out again does not change.
bool UndoJournal::recoverUndoProgress() {
  if (m_undone.isOpen()) return true;  // this program's own undo
  const std::u16string progress = progressPath();
  const std::optional<std::string> bytes = m_fs.readFile(progress);
  if (!bytes) return true;
  const std::vector<std::u16string> done = leftPairs(m_fs, *bytes, false);
  std::optional<std::vector<std::u16string>> lines = readLines();
  if (lines && !done.empty()) {
    removePairs(*lines, done);
    if (!rewrite(*lines)) return refuse(journalPath());
  }
  m_fs.removeFile(progress);
  return true;
}

bool UndoJournal::beginUndo() {
  if (!ownsFolder()) return refuse(lockPath());
  if (!recoverUndoProgress()) return false;
  return m_undone.open({}) || refuse(progressPath());
}

bool UndoJournal::recordUndone(std::u16string_view renamedPath, std::u16string_view oldPath) {
  if (m_undone.record(renamedPath, oldPath)) return true;
  return m_undone.failed() ? refuse(progressPath()) : false;
}

void UndoJournal::dropLastUndone() {
  m_undone.dropLast();
}

void UndoJournal::endUndo(bool journalUpdated) {
  m_undone.close(journalUpdated);
}

bool UndoJournal::relocatePending(std::u16string_view from, std::u16string_view to) {
  if (!m_pending.isOpen()) return true;
  m_pending.close(false);
  std::vector<std::u16string> lines =
      config::readTextLines(m_fs, pendingPath()).value_or(std::vector<std::u16string>{});
  const char16_t separator = platform::separatorOf(m_fs.style());
  for (std::u16string& line : lines) {
    if (underFolder(line, from, separator)) line.replace(0, from.size(), to);
  }
  keepWholePairs(lines);
  return m_pending.open(lines) || refuse(pendingPath());
}

std::optional<std::vector<std::u16string>> UndoJournal::readLines() const {
  std::optional<std::vector<std::u16string>> lines = config::readTextLines(m_fs, journalPath());
  if (lines) keepWholePairs(*lines);
  return lines;
}

bool UndoJournal::rewrite(const std::vector<std::u16string>& lines) {
  if (lines.empty()) return remove();
  const std::u16string journal = journalPath();
  if (m_fs.fileExists(journal)) m_fs.setReadOnly(journal, false);
  const bool written = m_fs.writeFile(journal, config::encodeTextLines(lines));
  m_fs.setReadOnly(journal, true);
  return written;
}

bool UndoJournal::remove() {
  const std::u16string journal = journalPath();
  if (!m_fs.exists(journal)) return true;
  m_fs.setReadOnly(journal, false);
  return m_fs.removeFile(journal);
}

}  // namespace tessaline::run
