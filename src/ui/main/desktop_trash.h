#pragma once

#include <string>

namespace tessaline::ui {

// Moves the item at path (the file system's own bytes, absolute) to the
// desktop's trash as freedesktop.org's trash layout has it: the user's
// trash ($XDG_DATA_HOME/Trash, made with its parents when missing) for an
// item on that trash's file system, else the file system's own
// ".Trash-UID". A name whose bytes are not UTF-8 is moved as it is;
// QFile::moveToTrash would write it with a replacement character, naming
// another item. False when the item stays.
bool moveToTrashBytes(const std::string& path);

}  // namespace tessaline::ui
