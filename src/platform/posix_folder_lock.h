#pragma once

#include <string>

#include "platform/folder_lock.h"

namespace tessaline::platform {

// A FolderLock through flock() on a lock file in the folder. The lock belongs
// to the open file, so two objects in one process exclude each other as two
// programs do, and the system drops it when the process ends.
class PosixFolderLock : public FolderLock {
 public:
  // lockFile: the full path of the lock file, created when missing.
  explicit PosixFolderLock(std::u16string lockFile);
  ~PosixFolderLock() override;
  PosixFolderLock(const PosixFolderLock&) = delete;
  PosixFolderLock& operator=(const PosixFolderLock&) = delete;

  LockStatus lock(std::chrono::milliseconds wait) override;
  void unlock() override;
  bool isLocked() const override { return m_fd >= 0; }

 private:
  std::u16string m_lockFile;
  int m_fd = -1;  // open only while the lock is held
};

}  // namespace tessaline::platform
