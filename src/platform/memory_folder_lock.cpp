/*
 * Simulates a folder lock with one Folder record shared by every rival(): each object takes a
 * fresh nonzero id from lastId, and holder names the id that has the lock, so 0 means free.
 */
#include "platform/memory_folder_lock.h"

namespace tessaline::platform {

MemoryFolderLock::MemoryFolderLock() : MemoryFolderLock(std::make_shared<Folder>()) {}

MemoryFolderLock::MemoryFolderLock(std::shared_ptr<Folder> folder)
    : m_folder(std::move(folder)), m_id(++m_folder->lastId) {}

// A holder that goes away gives the lock up, as a program that ends does.
MemoryFolderLock::~MemoryFolderLock() {
  unlock();
}

std::unique_ptr<MemoryFolderLock> MemoryFolderLock::rival() const {
  return std::unique_ptr<MemoryFolderLock>(new MemoryFolderLock(m_folder));
}

LockStatus MemoryFolderLock::lock(std::chrono::milliseconds) {
  if (m_folder->failing) return LockStatus::Failed;
  if (m_folder->holder == m_id) return LockStatus::Locked;
  if (m_folder->holder != 0) return LockStatus::Busy;
  m_folder->holder = m_id;
  return LockStatus::Locked;
}

void MemoryFolderLock::unlock() {
  // Only the holder releases, so a destructor of a non-holder leaves a rival's lock alone.
  if (m_folder->holder == m_id) m_folder->holder = 0;
}

bool MemoryFolderLock::isLocked() const {
  return m_folder->holder == m_id;
}

}  // namespace tessaline::platform
