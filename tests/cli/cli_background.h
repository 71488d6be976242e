#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "cli/cli_runner.h"

namespace tessaline::testing {

// A tessaline-cli running in the background, both output streams read as
// they come, so that a test can act on what it says while it runs.
class BackgroundCli {
 public:
  enum class Output {
    Read,       // kept for finish()
    Discarded,  // to /dev/null, so that a test need not read it while it waits
    Closed,     // to a pipe whose reader is gone
  };

  explicit BackgroundCli(std::vector<std::string> arguments, Output output = Output::Read);
  ~BackgroundCli();
  BackgroundCli(const BackgroundCli&) = delete;
  BackgroundCli& operator=(const BackgroundCli&) = delete;

  // Reads until stderr holds text or the program closed it; true when it holds
  // the text.
  bool waitForErr(const std::string& text);
  void signal(int number) const;
  // Reads the rest and waits for the program to end.
  CliRun finish();

 private:
  bool readSome();

  pid_t m_pid = -1;
  int m_out = -1;
  int m_err = -1;
  CliRun m_run;
};

}  // namespace tessaline::testing
