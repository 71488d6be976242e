#include <csignal>

#include "platform/icu_name_collator.h"
#include "platform/posix_file_system.h"
#include "platform/posix_folder_lock.h"
#include "platform/posix_locale.h"
#include "platform/posix_process_environment.h"
#include "platform/system_services.h"
#include "platform/utf.h"

namespace tessaline::platform {

SystemServices makeSystemServices() {
  SystemServices services;
  services.fileSystem = std::make_unique<PosixFileSystem>();
  services.locale = std::make_unique<PosixLocale>();
  services.clock = std::make_unique<SystemClock>();
  services.environment = std::make_unique<PosixProcessEnvironment>();
  services.folderLock = [](const std::u16string& lockFile) -> std::unique_ptr<FolderLock> {
    return std::make_unique<PosixFolderLock>(lockFile);
  };
  // The desktop's context menus and launcher are not reached yet.
  services.desktop = std::make_unique<NoDesktopIntegration>();
  services.nameCollator = environmentNameCollator();
  return services;
}

std::vector<std::u16string> commandLineArguments(int argc, char** argv) {
  std::vector<std::u16string> arguments;
  for (int i = 1; i < argc; ++i)
    arguments.push_back(fromUtf8(argv[i]));
  return arguments;
}

void keepRunningOnClosedPipes() {
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace tessaline::platform
