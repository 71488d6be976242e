#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process_environment.h"

// The user's folders as the freedesktop.org base directory and user
// directory rules name them. Paths are the system's bytes, without
// a trailing separator.
namespace tessaline::platform {

struct XdgFolders {
  std::string home;
  std::string dataHome;                 // $XDG_DATA_HOME, by default ~/.local/share
  std::string configHome;               // $XDG_CONFIG_HOME, by default ~/.config
  std::vector<std::string> configDirs;  // $XDG_CONFIG_DIRS, by default /etc/xdg
};

// The folders of the environment; empty when $HOME is no absolute path. A
// variable that holds no absolute path is ignored, as the XDG Base Directory rules say.
std::optional<XdgFolders> xdgFolders(const ProcessEnvironment& environment);

// The value of a line of user-dirs.dirs for the key (XDG_DESKTOP_DIR):
// "$HOME/Desktop" or an absolute path, in double quotes with the shell's
// backslash escapes. Empty when the line sets another key or is malformed.
std::optional<std::string> userDirValue(std::string_view line, std::string_view key,
                                        std::string_view home);

// The desktop folder: XDG_DESKTOP_DIR of $XDG_CONFIG_HOME/user-dirs.dirs
// (as xdg-user-dir DESKTOP gives it), otherwise ~/Desktop.
std::string desktopFolderOf(const XdgFolders& folders);

// True when path lies inside folder: below it by name, with no "." or ".."
// step and no doubled separator that could lead elsewhere.
bool isInsideFolder(std::string_view path, std::string_view folder);

}  // namespace tessaline::platform
