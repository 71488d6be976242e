/*
 * Reads, writes and removes the program's desktop files with POSIX calls. Each written text gets a
 * checksum mark line appended, so that ownFileState can tell an unchanged file of the program's
 * from anything else. A write goes to a hidden temporary file in the target's folder, is synced,
 * and is then renamed over the target in one step.
 */
#include "platform/desktop_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace tessaline::platform {
namespace {

constexpr std::string_view kMarkLead = "# tessaline-checksum: ";

// write may take fewer bytes than asked, so the loop resends the rest; EINTR is retried, and an
// error or a zero-byte write gives false.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A new temporary file beside path; hidden, so that no file manager reads it
// as one of its entries meanwhile.
int openTemp(const std::string& path, std::string& temp) {
  static std::atomic<unsigned> counter{0};
  const std::string folder = path.substr(0, path.rfind('/') + 1);
  // O_EXCL makes open fail on a name that is taken; only EEXIST moves on to the next counter
  // value, any other error returns -1 at once, and after 100 taken names it gives up.
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = folder + ".tessaline-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
           ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

std::uint64_t textChecksum(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

std::string checksumText(std::uint64_t checksum) {
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(checksum));
  return digits;
}

std::string withOwnMark(std::string_view text) {
  std::string marked(text);
  // The line break is added before hashing, so the checksum covers exactly the bytes that
  // hasOwnMark finds before the mark line.
  if (!marked.empty() && marked.back() != '\n') marked += '\n';
  return marked + std::string(kMarkLead) + checksumText(textChecksum(marked)) + "\n";
}

bool hasOwnMark(std::string_view bytes) {
  if (!bytes.ends_with('\n')) return false;
  // Searching from the byte before the final break finds where the last line starts; with no
  // earlier break the whole text is that line, and the checksum is of zero bytes.
  const std::size_t start = bytes.rfind('\n', bytes.size() - 2);
  const std::size_t lineStart = start == std::string_view::npos ? 0 : start + 1;
  const std::string_view line = bytes.substr(lineStart, bytes.size() - 1 - lineStart);
  if (!line.starts_with(kMarkLead)) return false;
  return line.substr(kMarkLead.size()) == checksumText(textChecksum(bytes.substr(0, lineStart)));
}

OwnFile ownFileState(const std::string& path) {
  struct stat info;
  // lstat does not follow links, so a symbolic link counts as Foreign; any failure other than a
  // missing name is Foreign too.
  if (::lstat(path.c_str(), &info) != 0)
    return errno == ENOENT ? OwnFile::Absent : OwnFile::Foreign;
  if (!S_ISREG(info.st_mode)) return OwnFile::Foreign;
  const std::optional<std::string> bytes = readDesktopFile(path);
  return bytes && hasOwnMark(*bytes) ? OwnFile::Unchanged : OwnFile::Foreign;
}

std::optional<std::string> readDesktopFile(const std::string& path) {
  // O_NONBLOCK keeps open from waiting on a FIFO at the path; fstat then turns away anything but a
  // regular file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info;
  std::optional<std::string> content;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    content.emplace();
    char buffer[16384];
    for (;;) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) content.reset();
      if (got <= 0) break;
      content->append(buffer, static_cast<std::size_t>(got));
    }
  }
  ::close(fd);
  return content;
}

bool writeDesktopFile(const std::string& path, std::string_view bytes, unsigned mode) {
  std::string temp;
  const int fd = openTemp(path, temp);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes) && ::fchmod(fd, static_cast<mode_t>(mode)) == 0 && ::fsync(fd) == 0;
  // close runs even after a failed step, and its result counts, because a delayed write error can
  // show up there.
  ok = ::close(fd) == 0 && ok;
  // The one replacing rename here: the caller has made sure that the file
  // of that name is the program's own, unchanged, or that there is none.
  ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

bool removeDesktopFile(const std::string& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT;
  if (S_ISDIR(info.st_mode)) return false;
  return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool makeFolderChain(const std::string& folder) {
  // Each prefix that ends before a slash is made in turn, then the whole path, so "/a/b" tries
  // "/a" and then "/a/b". EEXIST is ignored, so the final stat checks that a folder is really
  // there.
  for (std::size_t i = 1; i <= folder.size(); ++i) {
    if (i < folder.size() && folder[i] != '/') continue;
    const std::string above = folder.substr(0, i);
    if (::mkdir(above.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  struct stat info;
  return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void removeEmptyFolder(const std::string& folder) {
  ::rmdir(folder.c_str());
}

}  // namespace tessaline::platform
