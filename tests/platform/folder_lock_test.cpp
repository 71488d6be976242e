/*
 * Tests the folder lock contract on PosixFolderLock, backed by a lock file, and on
 * MemoryFolderLock, its in-memory fake. lock takes a wait time and returns Locked, Busy or Failed.
 * A holder that locks again stays Locked, and the lock is freed by unlock, by the holder's
 * destruction or by the death of the process that holds it.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>

#include "platform/memory_folder_lock.h"
#include "platform/posix_folder_lock.h"
#include "support/temp_dir.h"
#include "support/test_text.h"

namespace tessaline::platform {
namespace {

using std::chrono::milliseconds;

// Two holders of one lock, as two programs would be: the real lock file and
// the fake behave alike.
void checkTwoHolders(FolderLock& first, FolderLock& second) {
  EXPECT_EQ(first.lock(milliseconds(0)), LockStatus::Locked);
  EXPECT_EQ(first.lock(milliseconds(0)), LockStatus::Locked);  // held already
  EXPECT_EQ(second.lock(milliseconds(0)), LockStatus::Busy);
  // A 30 ms wait changes nothing while first keeps the lock.
  EXPECT_EQ(second.lock(milliseconds(30)), LockStatus::Busy);
  EXPECT_TRUE(first.isLocked());
  EXPECT_FALSE(second.isLocked());
  first.unlock();
  EXPECT_FALSE(first.isLocked());
  EXPECT_EQ(second.lock(milliseconds(0)), LockStatus::Locked);
  // Once second holds the lock, first is refused in turn.
  EXPECT_EQ(first.lock(milliseconds(0)), LockStatus::Busy);
  second.unlock();
}

TEST(FolderLock, TwoHoldersExcludeEachOther) {
  {
    SCOPED_TRACE("flock");
    const testing::TempDir dir;
    const std::u16string file = testing::utf16(dir / "rollback.lock");
    PosixFolderLock first(file), second(file);
    checkTwoHolders(first, second);
  }
  {
    SCOPED_TRACE("memory");
    MemoryFolderLock first;
    // rival gives a second fake holder that competes for the same lock as first.
    const std::unique_ptr<MemoryFolderLock> second = first.rival();
    checkTwoHolders(first, *second);
  }
}

TEST(FolderLock, AHolderThatGoesAwayFreesTheLock) {
  const testing::TempDir dir;
  const std::u16string file = testing::utf16(dir / "rollback.lock");
  PosixFolderLock waiting(file);
  {
    PosixFolderLock holder(file);
    ASSERT_EQ(holder.lock(milliseconds(0)), LockStatus::Locked);
    EXPECT_EQ(waiting.lock(milliseconds(0)), LockStatus::Busy);
  }
  EXPECT_EQ(waiting.lock(milliseconds(0)), LockStatus::Locked);
  waiting.unlock();

  // A program killed while it holds the lock leaves it free.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    PosixFolderLock killed(file);
    // The child reports whether it got the lock over the pipe, so the parent checks Busy only once
    // the child really holds it.
    const char held = killed.lock(milliseconds(0)) == LockStatus::Locked ? 'y' : 'n';
    if (write(ready[1], &held, 1) != 1) _exit(1);
    // The child waits here holding the lock until SIGKILL ends it without any cleanup.
    pause();
    _exit(0);
  }
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, 'y');
  EXPECT_EQ(waiting.lock(milliseconds(0)), LockStatus::Busy);
  kill(child, SIGKILL);
  // Waiting for the child ensures it is gone, so the next lock attempt sees the freed lock.
  waitpid(child, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  EXPECT_EQ(waiting.lock(milliseconds(0)), LockStatus::Locked);
}

TEST(FolderLock, ALockFileThatCannotBeMadeFails) {
  const testing::TempDir dir;
  dir.writeFile("Undos", "a file, not a folder");
  // "Undos" is a regular file, so no lock file can be created below it.
  PosixFolderLock lock(testing::utf16(dir / "Undos/rollback.lock"));
  EXPECT_EQ(lock.lock(milliseconds(0)), LockStatus::Failed);
  EXPECT_FALSE(lock.isLocked());
  // An empty path also gives Failed.
  PosixFolderLock unnamed(u"");
  EXPECT_EQ(unnamed.lock(milliseconds(0)), LockStatus::Failed);

  MemoryFolderLock fake;
  fake.failLocking();
  EXPECT_EQ(fake.lock(milliseconds(0)), LockStatus::Failed);
}

}  // namespace
}  // namespace tessaline::platform
