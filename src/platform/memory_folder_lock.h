#pragma once

#include <memory>

#include "platform/folder_lock.h"

namespace tessaline::platform {

// A FolderLock held in memory, for tests. The objects made by rival() share
// one folder's lock with this one, as programs share a lock file. lock()
// never waits: it reports Busy at once while a rival holds the lock.
class MemoryFolderLock : public FolderLock {
 public:
  MemoryFolderLock();
  ~MemoryFolderLock() override;
  MemoryFolderLock(const MemoryFolderLock&) = delete;
  MemoryFolderLock& operator=(const MemoryFolderLock&) = delete;

  // Another holder of the same lock, as another program would be.
  std::unique_ptr<MemoryFolderLock> rival() const;
  // Fault injection: every lock() of this folder fails from now on.
  void failLocking() { m_folder->failing = true; }

  LockStatus lock(std::chrono::milliseconds wait) override;
  void unlock() override;
  bool isLocked() const override;

 private:
  struct Folder {
    int holder = 0;  // the id of the holding object; 0 for none
    int lastId = 0;
    bool failing = false;
  };
  explicit MemoryFolderLock(std::shared_ptr<Folder> folder);

  std::shared_ptr<Folder> m_folder;
  int m_id;
};

}  // namespace tessaline::platform
