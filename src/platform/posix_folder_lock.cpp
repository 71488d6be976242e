#include "platform/posix_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

#include "platform/utf.h"

namespace tessaline::platform {
namespace {

constexpr std::chrono::milliseconds kRetryEvery{10};

// The lock file, created when missing. A file that exists but may only be
// read still carries the lock: flock() does not need write access.
int openLockFile(const std::u16string& path) {
  const std::string native = toUtf8(path);
  if (native.empty() || native.find('\0') != std::string::npos) return -1;
  const int fd = open(native.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd >= 0 || errno != EACCES) return fd;
  return open(native.c_str(), O_RDONLY | O_CLOEXEC);
}

}  // namespace

PosixFolderLock::PosixFolderLock(std::u16string lockFile) : m_lockFile(std::move(lockFile)) {}

PosixFolderLock::~PosixFolderLock() {
  unlock();
}

LockStatus PosixFolderLock::lock(std::chrono::milliseconds wait) {
  if (m_fd >= 0) return LockStatus::Locked;
  const int fd = openLockFile(m_lockFile);
  if (fd < 0) return LockStatus::Failed;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
      const LockStatus status = errno == EWOULDBLOCK ? LockStatus::Busy : LockStatus::Failed;
      close(fd);
      return status;
    }
    std::this_thread::sleep_for(kRetryEvery);
  }
  m_fd = fd;
  return LockStatus::Locked;
}

// Closing the file drops the lock; the file itself stays for the next holder.
void PosixFolderLock::unlock() {
  if (m_fd < 0) return;
  close(m_fd);
  m_fd = -1;
}

}  // namespace tessaline::platform
