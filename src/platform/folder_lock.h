#pragma once

#include <chrono>

namespace tessaline::platform {

enum class LockStatus {
  Locked,  // this object holds the lock
  Busy,    // another holder has it
  Failed,  // it cannot be taken at all (its lock file cannot be made or opened)
};

// An exclusive lock on one folder, shared by every running program that uses
// the folder. It goes with the process that holds it: a program that is
// killed never leaves it held.
class FolderLock {
 public:
  virtual ~FolderLock() = default;
  // Takes the lock, trying for up to wait while another holder has it. Locked
  // at once when this object holds it already.
  virtual LockStatus lock(std::chrono::milliseconds wait) = 0;
  // Gives the lock up; nothing happens when it is not held.
  virtual void unlock() = 0;
  virtual bool isLocked() const = 0;
};

}  // namespace tessaline::platform
