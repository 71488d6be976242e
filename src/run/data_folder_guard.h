#pragma once

#include <string>
#include <string_view>

#include "platform/path_style.h"
#include "run/path_list.h"

namespace tessaline::run {

// Keeps a run away from the program's own data folder (Settings.ini,
// Newname.txt, Undos/, ...): renaming it, anything in it or a folder above it
// would move the undo journal out from under the run, and the undo would then
// find nothing to do.
class DataFolderGuard {
 public:
  enum class Relation {
    None,    // the path has nothing to do with the data folder
    Inside,  // the data folder itself or something in it: never entered nor renamed
    Holds,   // a folder above the data folder: entered, but never renamed
  };

  // dataFolder may end with the separator; empty guards nothing. Names
  // compare exactly in POSIX style and without regard to case in Windows
  // style.
  DataFolderGuard(platform::PathStyle style, std::u16string_view dataFolder);

  // How an item path (a folder may end with the separator) stands to the
  // data folder.
  Relation relationOf(std::u16string_view path) const;

 private:
  PathText m_text;
  std::u16string m_data;  // without the trailing separator; empty when unknown
};

}  // namespace tessaline::run
