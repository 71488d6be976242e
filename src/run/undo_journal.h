#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "platform/folder_lock.h"

namespace tessaline::run {

// The undo journal: DataDir + "Undos/rollback.rbk", two lines per rename
// (the path after it, then the path before it), CR LF after every line,
// UTF-8, read-only once written. It holds the last run only.
//
// A real run records each rename in a pending file beside the journal as the
// rename happens, so a program that is killed, or that ends before the
// journal timer fires, loses none of them: the next run or undo turns the
// pending file into the journal.
//
// Programs that share a data folder take turns with its journal: with a lock
// given, records, recovery and journal writes happen only while this program
// holds it. It is taken by beginUse() (a run or an undo starting) and kept
// while a use lasts or pairs wait for the journal write, however long that
// takes; it is given up as soon as neither is the case.
class UndoJournal {
 public:
  // undosFolder is DataDir + "Undos/" (ending with the separator).
  UndoJournal(platform::FileSystem& fs, std::u16string undosFolder);
  ~UndoJournal();

  std::u16string journalPath() const;  // .../Undos/rollback.rbk
  std::u16string pendingPath() const;  // .../Undos/rollback.pending
  std::u16string lockPath() const;     // .../Undos/rollback.lock
  bool exists() const;

  // The lock of the Undos folder (PosixFolderLock on lockPath(), or a fake).
  // Without one the journal works as if it always held it.
  void useLock(std::unique_ptr<platform::FolderLock> lock);
  // A run or an undo starts: takes the lock, trying for up to wait. Each
  // Locked is matched by one endUse().
  platform::LockStatus beginUse(std::chrono::milliseconds wait);
  void endUse();
  bool ownsFolder() const;

  // Opens the pending file now, so that a run learns before its first rename
  // whether it can record; false (and unwritable()) when it cannot.
  bool readyToRecord();
  // The last record, or the last beginUse() or readyToRecord(), failed for
  // the journal's own sake: its file could not be opened, written or locked
  // (a full disk, a folder without rights), not because of the paths.
  bool unwritable() const { return !m_unwritablePath.empty(); }
  // The file that could not be written.
  const std::u16string& unwritablePath() const { return m_unwritablePath; }

  // Records a rename about to be made; false when it could not be recorded
  // (the rename must then not be made). A path holding CR or LF cannot be
  // recorded; nor can anything while this program does not hold the lock.
  bool recordPending(std::u16string_view newPath, std::u16string_view oldPath);
  // Takes back the last record: the rename it announced failed.
  void dropLastPending();
  // Pairs recorded since the last journal write.
  std::int64_t pendingCount() const { return m_pendingCount; }

  // Makes the pending pairs the journal, replacing the one before, and marks
  // it read-only. Nothing is written when no pair is pending. Then, unless a
  // run or an undo still uses it, the lock is given up. False when the
  // journal could not be written (the pending file and the lock then stay).
  bool writeJournal();

  // A pending file left by a program that ended before writing the journal
  // becomes the journal. A last record whose rename never happened (its new
  // path is missing and its old path exists) is dropped. Only while this
  // program owns the folder: another program's pending file may be in use.
  void recoverPending();

  // The journal's lines; empty when it does not exist or cannot be read.
  // Pairs with an empty path, which no undo can rename, are left out.
  std::optional<std::vector<std::u16string>> readLines() const;
  // Replaces the journal's lines (read-only afterwards); no lines deletes it.
  bool rewrite(const std::vector<std::u16string>& lines);
  bool remove();

 private:
  bool openPending();
  void releaseWhenIdle();
  bool refuse(const std::u16string& path);

  platform::FileSystem& m_fs;
  std::u16string m_undosFolder;
  // Declared before m_pending, so that the pending file is closed before the
  // lock goes.
  std::unique_ptr<platform::FolderLock> m_lock;
  std::unique_ptr<platform::AppendFile> m_pending;
  std::int64_t m_pendingCount = 0;
  std::uint64_t m_lastRecordStart = 0;
  std::string m_record;
  bool m_canDrop = false;           // the last record may still be taken back
  int m_users = 0;                  // runs and undos that hold the lock
  std::u16string m_unwritablePath;  // the file of the last failure of our own
};

}  // namespace tessaline::run
