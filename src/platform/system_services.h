#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/folder_lock.h"
#include "platform/locale.h"
#include "platform/process_environment.h"

namespace tessaline::platform {

// The services of the system the program runs on. A host asks for them here
// and never names a system's own classes, so another system is one more
// implementation of this function and nothing else changes.
struct SystemServices {
  std::unique_ptr<FileSystem> fileSystem;
  std::unique_ptr<Locale> locale;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<ProcessEnvironment> environment;
  // An exclusive lock shared by every program, on a lock file of that path.
  std::function<std::unique_ptr<FolderLock>(const std::u16string& lockFile)> folderLock;
};

SystemServices makeSystemServices();

}  // namespace tessaline::platform
