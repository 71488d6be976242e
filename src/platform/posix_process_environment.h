#pragma once

#include "platform/process_environment.h"

namespace tessaline::platform {

// The environment of a POSIX process: /proc/self/exe, getcwd and getenv.
class PosixProcessEnvironment : public ProcessEnvironment {
 public:
  std::u16string executablePath() const override;
  std::u16string currentFolder() const override;
  std::optional<std::u16string> variable(std::string_view name) const override;
};

}  // namespace tessaline::platform
