#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tessaline::platform {

// What the running process knows about itself and its user: the program's
// path, the current folder and the environment. Paths are full paths in the
// system's style; empty texts are unknown or unset values.
class ProcessEnvironment {
 public:
  virtual ~ProcessEnvironment() = default;
  // The full path of the running program.
  virtual std::u16string executablePath() const = 0;
  // The current folder, ending with the separator.
  virtual std::u16string currentFolder() const = 0;
  // An environment variable; empty when it is not set.
  virtual std::optional<std::u16string> variable(std::string_view name) const = 0;

  std::u16string home() const { return variable("HOME").value_or(std::u16string()); }
  std::u16string xdgDataHome() const {
    return variable("XDG_DATA_HOME").value_or(std::u16string());
  }
  std::u16string xdgConfigHome() const {
    return variable("XDG_CONFIG_HOME").value_or(std::u16string());
  }
};

// A fixed environment, for tests.
class FixedEnvironment : public ProcessEnvironment {
 public:
  std::u16string executable;
  std::u16string current = u"/";
  std::u16string homeFolder, dataHome, configHome;
  std::u16string configDirs;  // XDG_CONFIG_DIRS

  std::u16string executablePath() const override { return executable; }
  std::u16string currentFolder() const override { return current; }
  std::optional<std::u16string> variable(std::string_view name) const override;
};

}  // namespace tessaline::platform
