#include <csignal>

#include "platform/icu_name_collator.h"
#include "platform/posix_file_system.h"
#include "platform/posix_folder_lock.h"
#include "platform/posix_locale.h"
#include "platform/posix_process_environment.h"
#include "platform/system_services.h"
#include "platform/utf.h"
#include "platform/xdg_desktop_integration.h"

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
  // The file managers' context menus and the launcher, for the program
  // running now; its own environment, as a host may put another in place
  // of the one above.
  services.desktop =
      std::make_unique<XdgDesktopIntegration>(std::make_unique<PosixProcessEnvironment>());
  services.starter = std::make_unique<PosixProgramStarter>();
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
