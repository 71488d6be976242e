#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace tessaline::run {

// Watches the folder a run renames in. Another program may move it, or a
// folder above it, while the run goes on; renames through the folder the
// file system holds open would then land in the moved folder while the
// journal names the old place. The watch tells the run when that happened,
// and where the folder went.
class FolderMoveWatch {
 public:
  // The folder that moved as it was named, and where it is now: the highest
  // folder of the path that moved, both without the separator at the end.
  // to is empty when the new place cannot be told.
  struct Move {
    std::u16string from;
    std::u16string to;
  };

  explicit FolderMoveWatch(const platform::FileSystem& fs) : m_fs(fs) {}

  // A rename in folder (ending with the separator) is about to be made.
  // False when the folder of the renames so far has moved away: the run must
  // stop. The folder is looked at when the renames go to another folder and
  // every so many renames, not at each.
  bool beforeRename(std::u16string_view folder);
  // The last look, when the renames have ended.
  bool stillInPlace();
  const Move& move() const { return m_move; }

 private:
  bool check();

  const platform::FileSystem& m_fs;
  std::unique_ptr<platform::FolderHold> m_hold;
  std::u16string m_folder;  // where the renames go, as the run names it
  unsigned m_sinceCheck = 0;
  Move m_move;
};

}  // namespace tessaline::run
