#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tessaline::platform {

// Starts another program in place of the running one.
class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Runs program with the arguments (after its name) instead of this
  // process; returns only when it could not be started.
  virtual void replaceProcess(const std::u16string& program,
                              const std::vector<std::u16string>& arguments) = 0;
};

// The POSIX way: execv.
class PosixProgramStarter : public ProgramStarter {
 public:
  void replaceProcess(const std::u16string& program,
                      const std::vector<std::u16string>& arguments) override;
};

// Runs a program found on PATH with the arguments (argv[0] its name) and
// waits for it; its standard output when it ended with status 0, empty when
// it is not there or failed. Its standard error is discarded.
std::optional<std::string> runProgram(const std::vector<std::string>& argv);

}  // namespace tessaline::platform
