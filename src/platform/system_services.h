#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/desktop_integration.h"
#include "platform/file_system.h"
#include "platform/folder_lock.h"
#include "platform/locale.h"
#include "platform/name_order.h"
#include "platform/process_environment.h"
#include "platform/program_start.h"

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
  // The context-menu entries and the desktop launcher; may be empty.
  std::unique_ptr<DesktopIntegration> desktop;
  // Starts another program in place of this one; may be empty.
  std::unique_ptr<ProgramStarter> starter;
  // The user's collation for natural order; none keeps the list order.
  std::unique_ptr<NameCollator> nameCollator;
};

SystemServices makeSystemServices();

// The program's arguments after its name, as main() received them, decoded
// the way the system writes them.
std::vector<std::u16string> commandLineArguments(int argc, char** argv);

// Makes a write to a pipe whose reader went away (tessaline-cli ... | head -1)
// fail instead of ending the process, on systems that would end it.
void keepRunningOnClosedPipes();

}  // namespace tessaline::platform
