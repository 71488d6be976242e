#pragma once

#include <string>
#include <string_view>

#include "config/language_table.h"
#include "platform/desktop_integration.h"
#include "platform/file_system.h"
#include "platform/messages.h"

// The Shortcut Cleaner of the quick-access menu: the launchers on the user's
// desktop lose an inner program extension from their file names
// ("Editor.exe.desktop" becomes "Editor.desktop"). The name a launcher shows
// is written inside it (its Name= key) and is left alone.
namespace tessaline::browse {

// The file name a launcher takes: its name without extension, taken without
// extension once more, then its own extension as written ("App.EXE.Desktop"
// becomes "App.Desktop"); a name with one extension only stays as it is.
std::u16string cleanLauncherName(platform::PathStyle style, std::u16string_view name);

// Asks first (Yes/No); then renames each
// file of the desktop folder whose extension, in lower case, is the
// launchers'. A rename that fails (an item of the new name is there) leaves
// the name as it was, untold. Returns the number of launchers renamed.
int cleanDesktopShortcuts(platform::FileSystem& fs, platform::Messages& messages,
                          const config::LanguageTable& language,
                          platform::DesktopIntegration& desktop);

}  // namespace tessaline::browse
