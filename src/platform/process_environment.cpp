/*
 * Answers the few variables a test can set from the fixed fields.
 */
#include "platform/process_environment.h"

namespace tessaline::platform {

std::optional<std::u16string> FixedEnvironment::variable(std::string_view name) const {
  const std::u16string* value = nullptr;
  if (name == "HOME") value = &homeFolder;
  if (name == "XDG_DATA_HOME") value = &dataHome;
  if (name == "XDG_CONFIG_HOME") value = &configHome;
  if (name == "XDG_CONFIG_DIRS") value = &configDirs;
  // Unknown names and empty fields both read as unset, so a test cannot give a variable empty
  // text.
  if (!value || value->empty()) return std::nullopt;
  return *value;
}

}  // namespace tessaline::platform
