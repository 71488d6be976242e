#include "ui/main/desktop_trash.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string_view>

namespace tessaline::ui {
namespace {

// A name in files/ leaves room for ".trashinfo" after it in info/, within
// the 255 bytes a name can have.
constexpr std::size_t kNameMax = 255;
constexpr std::string_view kInfoSuffix = ".trashinfo";
constexpr std::size_t kTrashNameMax = kNameMax - kInfoSuffix.size();
constexpr std::size_t kExtensionMax = 32;

struct TrashPlace {
  std::string folder;  // holds files/ and info/
  std::string prefix;  // cut from the item's path in the Path key ("" for the user's trash)
};

std::optional<dev_t> deviceOf(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return std::nullopt;
  return info.st_dev;
}

bool makeFolder(const std::string& path) {
  return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

bool makeTrashFolders(const std::string& folder) {
  return makeFolder(folder) && makeFolder(folder + "/files") && makeFolder(folder + "/info");
}

std::string parentOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

// $XDG_DATA_HOME, or ~/.local/share; empty without a home.
std::string userDataHome() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') return data;
  const char* home = std::getenv("HOME");
  return home && home[0] == '/' ? std::string(home) + "/.local/share" : std::string();
}

// The top folder of the file system that holds path.
std::string mountTop(const std::string& path, dev_t device) {
  std::string top = parentOf(path);
  while (top != "/") {
    const std::string up = parentOf(top);
    if (deviceOf(up) != device) break;
    top = up;
  }
  return top;
}

// The device of path, or of the nearest folder above it that exists: the
// device a folder made there would be on.
std::optional<dev_t> deviceOfNearest(std::string path) {
  while (true) {
    if (const std::optional<dev_t> device = deviceOf(path)) return device;
    if (path == "/" || path.empty()) return std::nullopt;
    path = parentOf(path);
  }
}

// Makes a folder and the folders above it that are missing.
bool makeFolderWithParents(const std::string& path) {
  if (path == "/" || deviceOf(path)) return true;
  return makeFolderWithParents(parentOf(path)) && makeFolder(path);
}

std::optional<TrashPlace> trashFor(const std::string& path) {
  const std::optional<dev_t> device = deviceOf(path);
  if (!device) return std::nullopt;
  // The home trash takes the items of its own file system, made with the
  // folders above it where they are missing (a new account has no
  // ~/.local/share yet); a file system's own trash is for other devices.
  const std::string dataHome = userDataHome();
  const TrashPlace home{dataHome + "/Trash", ""};
  if (!dataHome.empty() && deviceOfNearest(home.folder) == device) {
    if (makeFolderWithParents(home.folder) && makeTrashFolders(home.folder)) return home;
    return std::nullopt;
  }
  const std::string top = mountTop(path, *device);
  TrashPlace own{(top == "/" ? "" : top) + "/.Trash-" + std::to_string(getuid()),
                 top == "/" ? "" : top + "/"};
  if (makeTrashFolders(own.folder)) return own;
  return std::nullopt;
}

std::string percentEncoded(const std::string& bytes) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                       (byte >= '0' && byte <= '9') ||
                       std::string_view("/-._~").find(c) != std::string_view::npos;
    if (plain) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
  return out;
}

std::string infoText(const std::string& keyPath) {
  char date[32] = {};
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
  return "[Trash Info]\nPath=" + percentEncoded(keyPath) + "\nDeletionDate=" + date + "\n";
}

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

// Moves without replacing; false with errno EEXIST when the target exists.
bool moveNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL) return false;
  // The file system refuses the flag; the name was reserved by its info file.
  if (deviceOf(to)) {
    errno = EEXIST;
    return false;
  }
  return rename(from.c_str(), to.c_str()) == 0;
}

// The part of a name kept when it is cut: from its last dot, unless the dot
// starts the name or the part is too long to be an extension.
std::string_view extensionOf(std::string_view name) {
  const std::size_t dot = name.find_last_of('.');
  if (dot == 0 || dot == std::string_view::npos || name.size() - dot > kExtensionMax) return {};
  return name.substr(dot);
}

bool isContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Where a name can be cut at or before at without splitting a UTF-8
// character; bytes that are not UTF-8 are cut at at.
std::size_t characterStart(std::string_view name, std::size_t at) {
  std::size_t start = at;
  while (start > 0 && at - start < 3 && isContinuationByte(name[start]))
    --start;
  return isContinuationByte(name[start]) ? at : start;
}

// The item's name in the trash at the n-th try: its own name, with ".n"
// after it from the second try on. A name too long for its info file keeps
// its start and its extension, with the number between them; the info file
// holds the whole original path.
std::string trashName(const std::string& base, int n) {
  const std::string number = n == 0 ? std::string() : "." + std::to_string(n);
  if (base.size() + number.size() <= kTrashNameMax) return base + number;
  const std::string_view extension = extensionOf(base);
  const std::size_t cut = characterStart(base, kTrashNameMax - number.size() - extension.size());
  return base.substr(0, cut) + number + std::string(extension);
}

}  // namespace

bool moveToTrashBytes(const std::string& path) {
  if (path.empty() || path.front() != '/') return false;
  std::string item = path;
  while (item.size() > 1 && item.back() == '/')
    item.pop_back();
  const std::optional<TrashPlace> trash = trashFor(item);
  if (!trash) return false;
  const std::string base = item.substr(item.find_last_of('/') + 1);
  const std::string keyPath = trash->prefix.empty() ? item : item.substr(trash->prefix.size());
  for (int n = 0; n < 1000; ++n) {
    const std::string name = trashName(base, n);
    const std::string info = trash->folder + "/info/" + name + std::string(kInfoSuffix);
    const int fd = open(info.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    const bool written = writeAll(fd, infoText(keyPath));
    close(fd);
    if (written && moveNoReplace(item, trash->folder + "/files/" + name)) return true;
    const int error = errno;
    unlink(info.c_str());
    if (!written || error != EEXIST) return false;
  }
  return false;
}

}  // namespace tessaline::ui
