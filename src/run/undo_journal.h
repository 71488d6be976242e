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
#include "run/record_file.h"

namespace tessaline::run {

// The undo journal: DataDir + "Undos/rollback.rbk", two lines per rename
// (the path after it, then the path before it), CR LF after every line,
// UTF-8, read-only once written. It holds the last run only.
//
// A real run records each rename in a pending file beside the journal as the
// rename happens, and the pending file becomes the journal when the run
// ends. An undo records each pair it restores in a progress file the same
// way. A program that is killed therefore loses nothing: the next start, run
// or undo turns a pending file left behind into the journal, and takes the
// pairs a killed undo restored out of it.
//
// Programs that share a data folder take turns with its journal: with a lock
// given, records, recovery and journal writes happen only while this program
// holds it. It is taken by beginUse() (a run, an undo or a single rename
// starting) and given up by the matching endUse().
class UndoJournal {
 public:
  // undosFolder is DataDir + "Undos/" (ending with the separator).
  UndoJournal(platform::FileSystem& fs, std::u16string undosFolder);
  ~UndoJournal();

  std::u16string journalPath() const;   // .../Undos/rollback.rbk
  std::u16string pendingPath() const;   // .../Undos/rollback.pending
  std::u16string progressPath() const;  // .../Undos/rollback.undone
  std::u16string lockPath() const;      // .../Undos/rollback.lock
  bool exists() const;

  // The lock of the Undos folder (PosixFolderLock on lockPath(), or a fake).
  // Without one the journal works as if it always held it.
  void useLock(std::unique_ptr<platform::FolderLock> lock);
  // A run or an undo starts: takes the lock, trying for up to wait. Each
  // Locked is matched by one endUse(), which gives the lock up again.
  platform::LockStatus beginUse(std::chrono::milliseconds wait);
  void endUse();
  bool ownsFolder() const;

  // Opens the pending file now, so that a run learns before its first rename
  // whether it can record and its journal can be written; false (and
  // unwritable()) when not.
  bool readyToRecord();
  // The last record, journal write, recovery, beginUse() or readyToRecord()
  // failed for the journal's own sake: its file could not be opened, written
  // or locked (a full disk, a folder without rights, a folder in the
  // journal's place), not because of the paths.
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
  std::int64_t pendingCount() const { return m_pending.count(); }

  // Makes the pending pairs the journal, replacing the one before, and marks
  // it read-only. Nothing is written when no pair is pending. False when the
  // journal could not be written: the pairs then stay in the pending file on
  // disk, which the next recovery tries again.
  bool writeJournal();

  // Recovers what a program that ended early left: its pending file becomes
  // the journal, and the pairs a killed undo restored leave it. Only while
  // this program owns the folder and no run or undo of its own is under way:
  // another program's files may be in use. False (and unwritable()) when a
  // file left behind could not be taken into the journal.
  bool recoverLeftovers();
  // For a program that waits for nothing: recovers the leftovers when the
  // folder is free at this moment and this program is not using it, then
  // lets the folder go again. Cheap when nothing was left behind.
  void recoverWhenFree();

  // An undo restores the journal's pairs: each pair is recorded (the path it
  // has now, then the path it gets back) before its rename, and taken back
  // when the rename fails. false from beginUndo when progress cannot be
  // recorded.
  bool beginUndo();
  bool recordUndone(std::u16string_view renamedPath, std::u16string_view oldPath);
  void dropLastUndone();
  // The undo has ended and the journal holds what it did not restore
  // (journalUpdated), or could not be updated: then the progress stays for
  // the next recovery.
  void endUndo(bool journalUpdated);

  // The folder from (without its separator at the end) was moved to to while
  // a run renamed in it: the pending records of items in it name them at
  // their new place. False when the pending file could not be rewritten.
  bool relocatePending(std::u16string_view from, std::u16string_view to);

  // The journal's lines; empty when it does not exist or cannot be read.
  // Pairs with an empty path, which no undo can rename, are left out.
  std::optional<std::vector<std::u16string>> readLines() const;
  // Replaces the journal's lines (read-only afterwards); no lines deletes it.
  bool rewrite(const std::vector<std::u16string>& lines);
  bool remove();

 private:
  bool refuse(const std::u16string& path);
  bool recoverPending();
  bool recoverUndoProgress();
  bool journalReplaceable() const;

  platform::FileSystem& m_fs;
  std::u16string m_undosFolder;
  // Declared before the record files, so that they are closed before the
  // lock goes.
  std::unique_ptr<platform::FolderLock> m_lock;
  RecordFile m_pending;
  RecordFile m_undone;
  int m_users = 0;                  // runs and undos that hold the lock
  std::u16string m_unwritablePath;  // the file of the last failure of our own
};

}  // namespace tessaline::run
