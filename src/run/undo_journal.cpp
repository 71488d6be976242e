#include "run/undo_journal.h"

#include <cstring>

#include "config/text_file.h"
#include "platform/utf.h"

namespace tessaline::run {
namespace {

constexpr std::u16string_view kJournalName = u"rollback.rbk";
constexpr std::u16string_view kPendingName = u"rollback.pending";
constexpr std::u16string_view kLockName = u"rollback.lock";
constexpr std::string_view kLineEnd = "\r\n";

bool holdsLineBreak(std::string_view bytes) {
  return std::memchr(bytes.data(), '\r', bytes.size()) != nullptr ||
         std::memchr(bytes.data(), '\n', bytes.size()) != nullptr;
}

// Leaves out the pairs with an empty path, which no undo can rename and which
// would otherwise stay in the journal for good, and a last line without its
// partner.
void keepWholePairs(std::vector<std::u16string>& lines) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    if (lines[i].empty() || lines[i + 1].empty()) continue;
    if (kept != i) {
      lines[kept] = std::move(lines[i]);
      lines[kept + 1] = std::move(lines[i + 1]);
    }
    kept += 2;
  }
  lines.resize(kept);
}

// The lines of a pending file left by a program that ended early, as far as
// they form whole pairs: a line without its line end, and a record without
// its second line, were cut short. Its records are written before their
// renames, so the last one may also announce a rename that never happened:
// its new path is missing and its old path exists. That record is left out.
std::vector<std::u16string> leftPairLines(const platform::FileSystem& fs, std::string_view bytes) {
  std::vector<std::u16string> lines;
  std::size_t begin = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    lines.push_back(platform::fromUtf8(bytes.substr(begin, i - begin)));
    i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
    begin = i;
  }
  if (lines.size() % 2 != 0) lines.pop_back();
  if (!lines.empty() && !fs.exists(lines[lines.size() - 2]) && fs.exists(lines.back())) {
    lines.resize(lines.size() - 2);
  }
  keepWholePairs(lines);
  return lines;
}

}  // namespace

UndoJournal::UndoJournal(platform::FileSystem& fs, std::u16string undosFolder)
    : m_fs(fs), m_undosFolder(std::move(undosFolder)) {}

UndoJournal::~UndoJournal() = default;

std::u16string UndoJournal::journalPath() const {
  return m_undosFolder + std::u16string(kJournalName);
}

std::u16string UndoJournal::pendingPath() const {
  return m_undosFolder + std::u16string(kPendingName);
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

void UndoJournal::endUse() {
  if (m_users > 0) --m_users;
  releaseWhenIdle();
}

bool UndoJournal::ownsFolder() const {
  return !m_lock || m_lock->isLocked();
}

// With no run or undo using the journal and no pair waiting for the journal
// write, another program may have the folder: an empty pending file opened
// for a run that kept no record goes, and so does the lock.
void UndoJournal::releaseWhenIdle() {
  if (m_users > 0 || m_pendingCount > 0) return;
  if (m_pending) {
    m_pending.reset();
    m_canDrop = false;
    m_fs.removeFile(pendingPath());
  }
  if (m_lock) m_lock->unlock();
}

bool UndoJournal::refuse(const std::u16string& path) {
  m_unwritablePath = path;
  return false;
}

bool UndoJournal::readyToRecord() {
  if (!ownsFolder()) return refuse(lockPath());
  return m_pending || openPending() || refuse(pendingPath());
}

// Opens the pending file at the first record. What a program that ended
// early left in it is kept as far as it holds whole pairs, and counts as
// pending, so that it reaches the journal with the new pairs.
bool UndoJournal::openPending() {
  const std::u16string pending = pendingPath();
  const std::optional<std::string> left = m_fs.readFile(pending);
  if (left && !left->empty()) {
    const std::vector<std::u16string> lines = leftPairLines(m_fs, *left);
    if (!m_fs.writeFile(pending, config::encodeTextLines(lines))) return false;
    // After a failed journal write the pairs are this program's own, already
    // counted; a program that ended early left the others.
    m_pendingCount = static_cast<std::int64_t>(lines.size() / 2);
  }
  m_pending = m_fs.openAppend(pending);
  return m_pending != nullptr;
}

bool UndoJournal::recordPending(std::u16string_view newPath, std::u16string_view oldPath) {
  m_canDrop = false;
  m_unwritablePath.clear();
  std::string& record = m_record;  // kept between records: no allocation per rename
  record.clear();
  platform::appendUtf8(record, newPath);
  const std::size_t newPathEnd = record.size();
  record += kLineEnd;
  const std::size_t oldPathStart = record.size();
  platform::appendUtf8(record, oldPath);
  // A line break in a path would split the record into other lines. Only a
  // CR or LF of a path encodes to those bytes, so the encoded paths tell.
  const std::string_view bytes(record);
  if (holdsLineBreak(bytes.substr(0, newPathEnd)) || holdsLineBreak(bytes.substr(oldPathStart))) {
    return false;
  }
  if (!ownsFolder()) return refuse(lockPath());
  if (!m_pending && !openPending()) return refuse(pendingPath());
  record += kLineEnd;
  m_lastRecordStart = m_pending->size();
  if (!m_pending->append(record)) {
    m_pending->truncate(m_lastRecordStart);
    return refuse(pendingPath());
  }
  ++m_pendingCount;
  m_canDrop = true;
  return true;
}

void UndoJournal::dropLastPending() {
  if (!m_pending || !m_canDrop) return;
  m_canDrop = false;
  --m_pendingCount;
  if (m_lastRecordStart == 0) {
    // Nothing else was recorded: no pending file is left behind.
    m_pending.reset();
    m_fs.removeFile(pendingPath());
    return;
  }
  m_pending->truncate(m_lastRecordStart);
}

// The pending file, which holds the pairs in the journal's own format,
// takes the journal's place.
bool UndoJournal::writeJournal() {
  if (m_pendingCount == 0) {
    releaseWhenIdle();
    return true;
  }
  m_pending.reset();
  m_canDrop = false;
  const std::u16string journal = journalPath();
  const bool hadJournal = m_fs.exists(journal);
  if (hadJournal) m_fs.setReadOnly(journal, false);
  if (!m_fs.replaceOwnFile(pendingPath(), journal)) {
    if (hadJournal) m_fs.setReadOnly(journal, true);
    return false;
  }
  m_fs.setReadOnly(journal, true);
  m_pendingCount = 0;
  releaseWhenIdle();
  return true;
}

void UndoJournal::recoverPending() {
  // This program's own records are no leftover.
  if (m_pending || m_pendingCount > 0 || !ownsFolder()) return;
  const std::u16string pending = pendingPath();
  const std::optional<std::string> bytes = m_fs.readFile(pending);
  if (!bytes) return;
  const std::vector<std::u16string> lines = leftPairLines(m_fs, *bytes);
  // Without a pair the journal of the run before stays.
  if (!lines.empty() && !rewrite(lines)) return;  // the pending file waits for the next start
  m_fs.removeFile(pending);
}

std::optional<std::vector<std::u16string>> UndoJournal::readLines() const {
  std::optional<std::vector<std::u16string>> lines = config::readTextLines(m_fs, journalPath());
  if (lines) keepWholePairs(*lines);
  return lines;
}

bool UndoJournal::rewrite(const std::vector<std::u16string>& lines) {
  if (lines.empty()) return remove();
  const std::u16string journal = journalPath();
  if (m_fs.exists(journal)) m_fs.setReadOnly(journal, false);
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
