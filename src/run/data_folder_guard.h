#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/file_system.h"
#include "run/path_list.h"

namespace tessaline::run {

// Keeps a run away from the program's own data folder (Settings.ini,
// Newname.txt, Undos/, ...): renaming it, anything in it or a folder above it
// would move the undo journal out from under the run, and the undo would then
// find nothing to do.
//
// The data folder is known by its identity where the file system tells it,
// not only by its spelling: "//", ".", "..", a link to it or a bind mount of
// it name the same folder.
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
  DataFolderGuard(const platform::FileSystem& fs, std::u16string_view dataFolder);

  // How an item path (a folder may end with the separator) stands to the
  // data folder. A path ending with the separator is the folder a link
  // leads to; without it, a link is an item of its own, which may be renamed.
  Relation relationOf(std::u16string_view path) const;

 private:
  Relation relationByText(std::u16string_view item) const;
  bool folderInside(std::u16string_view folder) const;
  bool insideByIdentity(std::u16string_view folder) const;

  const platform::FileSystem& m_fs;
  PathText m_text;
  std::u16string m_data;  // without the trailing separator; empty when unknown
  std::optional<platform::ItemId> m_dataId;
  std::vector<platform::ItemId> m_above;  // the folders above the data folder
  // Whether a folder lies inside the data folder, by the folder's text as
  // given: a walk asks for every folder of a tree, each once.
  mutable std::unordered_map<std::u16string, bool> m_inside;
};

}  // namespace tessaline::run
