// tessaline-cli: renames, previews, saves name lists and undoes from a
// terminal or a script, with the same rules as the windows.
#include <cstdio>

#include "cli/cli_options.h"
#include "cli/cli_session.h"
#include "cli/console_ports.h"
#include "platform/system_services.h"

int main(int argc, char** argv) {
  using namespace tessaline;
  // A reader that goes away (tessaline-cli ... | head -1) must not kill a
  // run part-way: writes to it fail instead, and the run goes on.
  platform::keepRunningOnClosedPipes();
  const cli::ParseResult parsed = cli::parseCommandLine(platform::commandLineArguments(argc, argv));
  if (parsed.error) {
    cli::writeLine(stderr, u"tessaline-cli: " + *parsed.error);
    return cli::kExitRefused;
  }
  if (parsed.options.help) {
    cli::writeLine(stdout, cli::helpText());
    return cli::kExitDone;
  }
  const int status = cli::runSession(parsed.options);
  std::fflush(stdout);
  return status;
}
