/*
 * Works out the XDG base folders and the user's desktop folder from the environment and
 * user-dirs.dirs, and checks whether a path lies inside a folder. Paths are kept as UTF-8 bytes
 * without trailing slashes. xdgFolders is the entry point, and its result feeds desktopFolderOf.
 * Relative values give way to the defaults, and a home that is not absolute gives no folders at
 * all.
 */
#include "platform/xdg_user_folders.h"

#include "platform/desktop_files.h"
#include "platform/utf.h"

namespace tessaline::platform {
namespace {

// A lone "/" is kept: "/home/u//" becomes "/home/u", while "/" stays "/".
std::string withoutTrailingSeparators(std::string path) {
  while (path.size() > 1 && path.back() == '/')
    path.pop_back();
  return path;
}

// An absolute path from a variable, or the fallback.
std::string baseFolder(const ProcessEnvironment& environment, std::string_view name,
                       std::string fallback) {
  const std::optional<std::u16string> value = environment.variable(name);
  // An unset, empty or relative value falls back, so XDG_DATA_HOME="data" still gives home +
  // "/.local/share".
  if (value && value->starts_with(u'/')) return withoutTrailingSeparators(toUtf8(*value));
  return fallback;
}

// The text between double quotes with the shell's backslash escapes taken away.
std::optional<std::string> unquoted(std::string_view quoted) {
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return std::nullopt;
  quoted = quoted.substr(1, quoted.size() - 2);
  std::string text;
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    // A backslash takes the next character as it is, so "a\"b" gives a"b. A trailing lone
    // backslash is kept, and a bare quote inside makes the value invalid.
    if (quoted[i] == '\\' && i + 1 < quoted.size()) {
      text += quoted[++i];
    } else if (quoted[i] == '"') {
      return std::nullopt;
    } else {
      text += quoted[i];
    }
  }
  return text;
}

}  // namespace

std::optional<XdgFolders> xdgFolders(const ProcessEnvironment& environment) {
  const std::u16string home = environment.home();
  // Without an absolute home nothing can be placed, and callers report the desktop as unsupported.
  if (!home.starts_with(u'/')) return std::nullopt;
  XdgFolders folders;
  folders.home = withoutTrailingSeparators(toUtf8(home));
  folders.dataHome = baseFolder(environment, "XDG_DATA_HOME", folders.home + "/.local/share");
  folders.configHome = baseFolder(environment, "XDG_CONFIG_HOME", folders.home + "/.config");
  const std::string dirs = toUtf8(environment.variable("XDG_CONFIG_DIRS").value_or(u""));
  // Looping while start <= size also reads the piece after a trailing ':'. Empty and relative
  // pieces are dropped, so "/etc/xdg:rel:/opt/x/" gives "/etc/xdg" and "/opt/x".
  for (std::size_t start = 0; start <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::string dir = dirs.substr(start, end - start);
    if (dir.starts_with('/')) folders.configDirs.push_back(withoutTrailingSeparators(dir));
    start = end + 1;
  }
  if (folders.configDirs.empty()) folders.configDirs.push_back("/etc/xdg");
  return folders;
}

std::optional<std::string> userDirValue(std::string_view line, std::string_view key,
                                        std::string_view home) {
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
    line.remove_prefix(1);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
    line.remove_suffix(1);
  // The key must be followed directly by '=', so "XDG_DESKTOP_DIRX=" and "XDG_DESKTOP_DIR =" do
  // not match.
  if (!line.starts_with(key) || line.substr(key.size(), 1) != "=") return std::nullopt;
  const std::optional<std::string> value = unquoted(line.substr(key.size() + 1));
  if (!value) return std::nullopt;
  // $HOME must stand alone or be followed by '/'. With home "/home/u", "$HOME/Desktop" gives
  // "/home/u/Desktop" and "$HOME" gives "/home/u", but "$HOMEX" is rejected.
  if (value->starts_with("$HOME")) {
    const std::string rest = value->substr(5);
    if (!rest.empty() && rest.front() != '/') return std::nullopt;
    return withoutTrailingSeparators(std::string(home) + rest);
  }
  if (!value->starts_with('/')) return std::nullopt;
  return withoutTrailingSeparators(*value);
}

std::string desktopFolderOf(const XdgFolders& folders) {
  std::string desktop = folders.home + "/Desktop";
  const std::optional<std::string> dirs = readDesktopFile(folders.configHome + "/user-dirs.dirs");
  if (!dirs) return desktop;
  // Every line is tried and the last valid XDG_DESKTOP_DIR wins. Without the file or a valid line,
  // the folder stays home + "/Desktop".
  for (std::size_t start = 0; start < dirs->size();) {
    const std::size_t end = std::min(dirs->find('\n', start), dirs->size());
    const std::string_view line = std::string_view(*dirs).substr(start, end - start);
    if (auto value = userDirValue(line, "XDG_DESKTOP_DIR", folders.home)) desktop = *value;
    start = end + 1;
  }
  return desktop;
}

bool isInsideFolder(std::string_view path, std::string_view folder) {
  // path must lie strictly below folder, with at least one character after the separator. folder
  // is expected without a trailing slash, except "/" itself.
  if (folder.empty() || !path.starts_with(folder) || path.size() <= folder.size() + 1) return false;
  if (folder != "/" && path[folder.size()] != '/') return false;
  std::string_view rest = path.substr(folder.size());
  for (std::size_t start = 0; start < rest.size();) {
    const std::size_t end = std::min(rest.find('/', start), rest.size());
    const std::string_view step = rest.substr(start, end - start);
    // The first step is empty because rest starts with the separator. Any later empty step (a
    // double slash), "." or ".." rejects the path, so "/d/x/../y" is not inside "/d".
    if ((step.empty() && start != 0) || step == "." || step == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace tessaline::platform
