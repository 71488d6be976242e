#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The texts of the files that put the program into the file managers'
// context menus, and of the desktop launcher. Each entry runs the program's
// hand-over mode ("PROGRAM --hand-over MODE [--uris] -- ITEM..."), which
// writes the hand-over file itself and starts "PROGRAM MODE"; the items
// reach it as separate arguments, so no shell ever has to quote a name.
// Texts and paths are UTF-8 bytes.
namespace tessaline::platform {

// One entry: the mode identifier and the caption in the active language.
struct MenuItem {
  std::string mode;
  std::string caption;
};

// The option that starts the hand-over mode.
inline constexpr std::string_view kHandOverOption = "--hand-over";
// The option that says the items are URIs (several to an argument, one per line).
inline constexpr std::string_view kUrisOption = "--uris";

// True when text can stand in these files: valid UTF-8 without control characters.
bool fitsEntryFiles(std::string_view text);

// ---- quoting
// A desktop entry string value: backslash, line breaks and tabs escaped, a
// leading blank as "\s".
std::string desktopEntryString(std::string_view text);
// One argument of a desktop entry's Exec key, quoted as freedesktop.org's Desktop Entry rules
// says, with "%" doubled (before the string value's own escaping).
std::string desktopExecArgument(std::string_view argument);
// One word for a POSIX shell or GLib's g_shell_parse_argv: single quotes,
// with a quote inside written '\''.
std::string shellWord(std::string_view text);
// Text for XML content: & < > " ' as entities.
std::string xmlText(std::string_view text);

// ---- the files
// Dolphin's service menu: a "Tessaline" submenu of one action per entry;
// files and folders, local ones only ("%F" gives their paths).
std::string dolphinServiceMenu(std::string_view program, const std::vector<MenuItem>& items);

// A Nemo action. Nemo pastes the items into its Exec line as text and splits
// the line again; escaped URIs ("%U", in double quotes) hold no character
// that splitting or GLib's unquoting could change, whatever the name.
std::string nemoAction(std::string_view program, const MenuItem& item);
// The file name of the Nemo action of a mode.
std::string nemoActionFileName(std::string_view mode);
// False when program cannot stand in a Nemo action: Nemo stops filling in
// the items at the first "%" that starts no field of its own.
bool fitsNemoAction(std::string_view program);

// A Nautilus script (its file name is the caption, see scriptFileName). It
// takes the URIs Nautilus sets in NAUTILUS_SCRIPT_SELECTED_URIS, one per line
// and escaped, so a name with a line break or a "%" arrives as it is;
// without that variable, the arguments: names relative to the current folder.
std::string nautilusScript(std::string_view program, const MenuItem& item);
// A caption as a file name: no "/", no leading "." (Nautilus hides those),
// never empty; a name already in taken gets the mode added.
std::string scriptFileName(const MenuItem& item, const std::vector<std::string>& taken);

// The desktop launcher of the program.
std::string desktopLauncher(std::string_view program);

// The icon the entries and the launcher show (the installed program's).
inline constexpr std::string_view kIconName = "tessaline";

}  // namespace tessaline::platform
