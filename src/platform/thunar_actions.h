#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_manager_entries.h"

// The program's custom actions in Thunar's uca.xml, among the user's own.
// The file is edited as text: the program's <action> blocks are added before
// "</actions>" and taken out again byte for byte, so every other byte of the
// file (the user's actions, comments, layout) stays as it was. Only the
// elements every Thunar knows are written: an older Thunar refuses a whole
// file with one it does not know.
namespace tessaline::platform {

// An <action> block of the program's: its unique id is "tessaline-MODE-"
// followed by the checksum of its fields, which Thunar keeps when it writes
// the file again; an action the user edited in Thunar no longer matches it.
struct OwnThunarAction {
  std::size_t begin = 0;  // from the start of its line
  std::size_t end = 0;    // past its line break
  std::string mode;       // lower case, as in the id
  bool unchanged = false;
};
std::vector<OwnThunarAction> ownThunarActions(std::string_view xml);

// The block of one entry; it starts a line and ends with a line break.
std::string thunarActionBlock(std::string_view program, const MenuItem& item);

struct ThunarEdit {
  std::string xml;
  std::vector<std::string> keptModes;  // the program's actions the user changed
};

// xml with the program's unchanged actions replaced by those of items (a
// mode whose action the user changed keeps it and gets no second one).
// Empty when the file has no "</actions>" to add them before.
std::optional<ThunarEdit> withOwnThunarActions(std::string_view xml, std::string_view program,
                                               const std::vector<MenuItem>& items);

// xml without the program's unchanged actions.
ThunarEdit withoutOwnThunarActions(std::string_view xml);

// The file for a user who has none of their own: the system's, else no actions.
std::string emptyThunarActions();

}  // namespace tessaline::platform
