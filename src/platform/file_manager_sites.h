#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_manager_entries.h"
#include "platform/xdg_user_folders.h"

// Where each file manager looks for the user's context-menu entries, and
// putting the program's there or taking them away. Every file is written
// whole (a temporary file renamed into place) and only inside the home
// folder; a file the user changed is left as it is and named in kept.
namespace tessaline::platform {

// What the steps came to.
struct SiteOutcome {
  std::optional<std::string> failed;  // the first file that could not be written or removed
  std::vector<std::string> kept;      // files left as the user made them

  void fail(const std::string& path) {
    if (!failed) failed = path;
  }
};

// Dolphin (KDE): $XDG_DATA_HOME/kio/servicemenus/tessaline.desktop, executable
// as KDE asks of service menus outside the system's folders.
void putDolphinEntries(const XdgFolders& folders, std::string_view program,
                       const std::vector<MenuItem>& items, SiteOutcome& outcome);
void takeDolphinEntries(const XdgFolders& folders, SiteOutcome& outcome);

// Nemo (Cinnamon): $XDG_DATA_HOME/nemo/actions/tessaline-MODE.nemo_action.
void putNemoEntries(const XdgFolders& folders, std::string_view program,
                    const std::vector<MenuItem>& items, SiteOutcome& outcome);
void takeNemoEntries(const XdgFolders& folders, SiteOutcome& outcome);

// Nautilus (GNOME): executable scripts named by their captions in
// $XDG_DATA_HOME/nautilus/scripts/Tessaline/, Nautilus' "Scripts" > "Tessaline".
void putNautilusEntries(const XdgFolders& folders, std::string_view program,
                        const std::vector<MenuItem>& items, SiteOutcome& outcome);
void takeNautilusEntries(const XdgFolders& folders, SiteOutcome& outcome);

// Thunar (Xfce): custom actions in $XDG_CONFIG_HOME/Thunar/uca.xml, beside the
// user's own. A user without a file of their own gets a copy of the system's
// ($XDG_CONFIG_DIRS/Thunar/uca.xml), which would otherwise stop showing; the
// file goes again when taking the actions away leaves it as that copy.
void putThunarEntries(const XdgFolders& folders, std::string_view program,
                      const std::vector<MenuItem>& items, SiteOutcome& outcome);
void takeThunarEntries(const XdgFolders& folders, SiteOutcome& outcome);

// Writes a file of the program's (text is marked as its own here) unless a
// file of the user's is in the way; nothing when it holds that text already.
// True when the file is in place.
bool putOwnFile(const XdgFolders& folders, const std::string& path, std::string_view text,
                unsigned mode, SiteOutcome& outcome);
// Deletes a file of the program's that the user did not change.
void takeOwnFile(const std::string& path, SiteOutcome& outcome);

}  // namespace tessaline::platform
