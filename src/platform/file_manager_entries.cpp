/*
 * Builds the text of the context-menu files and of the desktop launcher that the program installs,
 * with the escaping each format needs; these functions return text and touch no file. Captions
 * pass through oneLine so that each stays on one line. Every Exec value comes from
 * handOverCommand: the program, the hand-over option, the mode, the URI option when the items are
 * URIs, then -- and the items placeholder.
 */
#include "platform/file_manager_entries.h"

#include <algorithm>

namespace tessaline::platform {
namespace {

constexpr std::string_view kSubmenu = "Tessaline";
// The slash of a caption in a file name: U+2215 DIVISION SLASH looks the same.
constexpr std::string_view kNameSlash = "\xE2\x88\x95";
constexpr std::size_t kNameBytes = 200;  // well below the 255 bytes of a name

// The length of the UTF-8 sequence that starts at text[i]; 0 when it is not
// a valid one (overlong forms and surrogates included).
std::size_t sequenceLength(std::string_view text, std::size_t i) {
  // Lead bytes 0x80 to 0xC1 are continuation bytes or overlong two-byte leads and give 0, and
  // leads above 0xF4 would go past U+10FFFF; for example, 0xC3 0xA9 has length 2.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  const unsigned char second = byte(i + 1);
  // These second-byte limits reject overlong three- and four-byte forms, UTF-16 surrogates (0xED
  // 0xA0 and up) and code points past U+10FFFF (0xF4 0x90 and up).
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
      (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))
    return 0;
  return length;
}

// Control characters become blanks: a caption is one line of a file.
std::string oneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return line;
}

std::string handOverCommand(std::string_view program, std::string_view mode, bool uris,
                            std::string_view items) {
  std::string command(program);
  command += " " + std::string(kHandOverOption) + " " + std::string(mode);
  if (uris) command += " " + std::string(kUrisOption);
  return command + " -- " + std::string(items);
}

std::string lowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

}  // namespace

bool fitsEntryFiles(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = sequenceLength(text, i);
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (length == 0 || c < 0x20 || c == 0x7F) return false;
    i += length;
  }
  return true;
}

std::string desktopEntryString(std::string_view text) {
  std::string value;
  for (std::size_t i = 0; i < text.size(); ++i) {
    switch (text[i]) {
      case '\\':
        value += "\\\\";
        break;
      case '\n':
        value += "\\n";
        break;
      case '\t':
        value += "\\t";
        break;
      case '\r':
        value += "\\r";
        break;
      case ' ':
        // Only a leading space becomes \s, because the desktop entry format drops whitespace at
        // the start of a value; inner spaces stay as they are.
        value += i == 0 ? "\\s" : " ";
        break;
      default:
        value += text[i];
    }
  }
  return value;
}

std::string desktopExecArgument(std::string_view argument) {
  std::string quoted = "\"";
  for (const char c : argument) {
    // Inside the double quotes these four characters take a backslash, and a percent sign is
    // doubled so that it is not read as a field code. Where the result then goes through
    // desktopEntryString, each backslash is doubled again.
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
    if (c == '%') quoted += '%';
  }
  return quoted + "\"";
}

std::string shellWord(std::string_view text) {
  // Single quotes keep every character literal in the shell; an embedded quote closes the run,
  // adds an escaped quote and reopens the run, so it's becomes 'it'\''s'.
  std::string word = "'";
  for (const char c : text)
    word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

std::string xmlText(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string dolphinServiceMenu(std::string_view program, const std::vector<MenuItem>& items) {
  std::string text =
      "# Tessaline's entries in Dolphin's context menu. Tessaline writes this file and\n"
      "# takes it away again; once you change it, it stays as you leave it.\n"
      "[Desktop Entry]\n"
      "Type=Service\n"
      "Name=Tessaline\n"
      "Icon=" +
      std::string(kIconName) +
      "\n"
      "MimeType=all/all;\n"
      "X-KDE-ServiceTypes=KonqPopupMenu/Plugin\n"
      "X-KDE-Protocols=file\n"
      "X-KDE-Submenu=" +
      std::string(kSubmenu) +
      "\n"
      "Actions=";
  for (const MenuItem& item : items)
    text += item.mode + ";";
  text += "\n";
  const std::string exec = desktopExecArgument(program);
  for (const MenuItem& item : items) {
    text += "\n[Desktop Action " + item.mode + "]\n";
    text += "Name=" + desktopEntryString(oneLine(item.caption)) + "\n";
    text += "Icon=" + std::string(kIconName) + "\n";
    // %F hands over local file paths, so this entry leaves out the URI option.
    text += "Exec=" + desktopEntryString(handOverCommand(exec, item.mode, false, "%F")) + "\n";
  }
  return text;
}

std::string nemoAction(std::string_view program, const MenuItem& item) {
  const std::string name = std::string(kSubmenu) + ": " + oneLine(item.caption);
  // Here the program is shell-quoted rather than Exec-quoted, and the items come as %U URIs, so
  // the URI option is set.
  const std::string exec = handOverCommand(shellWord(program), item.mode, true, "%U");
  return "# Tessaline's entry in Nemo's context menu. Tessaline writes this file and\n"
         "# takes it away again; once you change it, it stays as you leave it.\n"
         "[Nemo Action]\n"
         "Name=" +
         desktopEntryString(name) +
         "\n"
         "Comment=" +
         desktopEntryString(name) +
         "\n"
         "Exec=" +
         desktopEntryString(exec) +
         "\n"
         "Icon-Name=" +
         std::string(kIconName) +
         "\n"
         "Selection=notnone\n"
         "Extensions=any;\n"
         "Quote=double\n";
}

std::string nemoActionFileName(std::string_view mode) {
  return "tessaline-" + lowerAscii(mode) + ".nemo_action";
}

bool fitsNemoAction(std::string_view program) {
  // A percent sign in the program path would reach this entry's Exec line as it is, because the
  // action text never doubles one.
  return program.find('%') == std::string_view::npos;
}

std::string nautilusScript(std::string_view program, const MenuItem& item) {
  const std::string word = shellWord(program);
  // When the file manager's URI list is set and not empty, the script passes it as one quoted
  // argument with the URI option; otherwise it hands over its positional arguments as names.
  return "#!/bin/sh\n"
         "# Tessaline: " +
         oneLine(item.caption) +
         ", in Nautilus' Scripts menu. Tessaline writes\n"
         "# this file and takes it away again; once you change it, it stays as you leave it.\n"
         "# Nautilus gives the chosen items' escaped URIs one per line, which no name can\n"
         "# break; names relative to the current folder are the fallback.\n"
         "if [ -n \"${NAUTILUS_SCRIPT_SELECTED_URIS:-}\" ]; then\n"
         "  exec " +
         handOverCommand(word, item.mode, true, "\"$NAUTILUS_SCRIPT_SELECTED_URIS\"") +
         "\nfi\n"
         "exec " +
         handOverCommand(word, item.mode, false, "\"$@\"") + "\n";
}

std::string scriptFileName(const MenuItem& item, const std::vector<std::string>& taken) {
  std::string name;
  // A slash becomes a look-alike character because a file name cannot hold one. Leading dots and
  // spaces are then stripped, so the file is not hidden and does not start with a blank.
  for (const char c : oneLine(item.caption))
    name += c == '/' ? std::string(kNameSlash) : std::string(1, c);
  name.erase(0, name.find_first_not_of(". "));
  if (name.size() > kNameBytes) {
    std::size_t cut = kNameBytes;
    // The cut steps back over continuation bytes so that it ends on a character boundary. With a
    // three-byte character at bytes 199 to 201, name[200] is a continuation byte, so cut becomes
    // 199 and 199 bytes remain.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
      --cut;
    name.resize(cut);
  }
  // An empty result, such as from a caption made only of dots and spaces, takes the mode; a name
  // that is already in taken gets the mode added in parentheses.
  if (name.empty()) name = item.mode;
  if (std::find(taken.begin(), taken.end(), name) != taken.end()) name += " (" + item.mode + ")";
  return name;
}

std::string desktopLauncher(std::string_view program) {
  return "# The desktop launcher of Tessaline. Tessaline writes this file again when asked\n"
         "# to; once you change it, it stays as you leave it.\n"
         "[Desktop Entry]\n"
         "Type=Application\n"
         "Version=1.0\n"
         "Name=Tessaline\n"
         "Comment=Tessaline shortcut\n"
         "Exec=" +
         desktopEntryString(desktopExecArgument(program)) +
         "\n"
         "Icon=" +
         std::string(kIconName) +
         "\n"
         "Terminal=false\n";
}

}  // namespace tessaline::platform
