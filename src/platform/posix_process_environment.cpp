/*
 * Asks the system for the program's path, the current folder and environment variables, and
 * decodes each from UTF-8. The first two grow a byte buffer by doubling until the answer fits.
 */
#include "platform/posix_process_environment.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/utf.h"

namespace tessaline::platform {

std::u16string PosixProcessEnvironment::executablePath() const {
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return {};
    // readlink cuts the target to fit without saying so, so only a length shorter than the buffer
    // proves the whole path was read: 4096 bytes back from a 4096-byte buffer means a retry with
    // 8192.
    if (static_cast<std::size_t>(length) < buffer.size())
      return fromUtf8(std::string_view(buffer.data(), static_cast<std::size_t>(length)));
    buffer.resize(buffer.size() * 2);
  }
}

std::u16string PosixProcessEnvironment::currentFolder() const {
  std::vector<char> buffer(4096);
  while (!getcwd(buffer.data(), buffer.size())) {
    // Any failure other than a too-small buffer, such as a removed current folder, answers the
    // root.
    if (errno != ERANGE) return u"/";
    buffer.resize(buffer.size() * 2);
  }
  std::u16string folder = fromUtf8(buffer.data());
  // Adds the separator only when it is missing, so "/" stays "/".
  if (folder.empty() || folder.back() != u'/') folder.push_back(u'/');
  return folder;
}

std::optional<std::u16string> PosixProcessEnvironment::variable(std::string_view name) const {
  const char* value = std::getenv(std::string(name).c_str());
  if (!value) return std::nullopt;
  return fromUtf8(value);
}

}  // namespace tessaline::platform
