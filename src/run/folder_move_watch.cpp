#include "run/folder_move_watch.h"

namespace tessaline::run {
namespace {

// A look at the folder costs a walk of its path; between two looks at most
// this many renames land in a moved folder, and the journal follows them.
constexpr unsigned kRenamesBetweenChecks = 64;

std::u16string_view withoutSeparator(std::u16string_view path, char16_t separator) {
  while (path.size() > 1 && path.back() == separator)
    path.remove_suffix(1);
  return path;
}

// The highest folder that moved: the last components the two paths share are
// the folders inside it, which moved with it.
FolderMoveWatch::Move highestMove(std::u16string_view from, std::u16string_view to,
                                  char16_t separator) {
  for (;;) {
    const std::size_t a = from.rfind(separator);
    const std::size_t b = to.rfind(separator);
    if (a == std::u16string_view::npos || b == std::u16string_view::npos || a == 0 || b == 0 ||
        from.substr(a) != to.substr(b)) {
      break;
    }
    from = from.substr(0, a);
    to = to.substr(0, b);
  }
  return {std::u16string(from), std::u16string(to)};
}

}  // namespace

bool FolderMoveWatch::beforeRename(std::u16string_view folder) {
  if (folder != m_folder) {
    if (!check()) return false;
    m_folder.assign(folder);
    m_hold = m_fs.holdFolder(folder);
    m_sinceCheck = 0;
    return true;
  }
  if (++m_sinceCheck < kRenamesBetweenChecks) return true;
  m_sinceCheck = 0;
  return check();
}

bool FolderMoveWatch::stillInPlace() {
  return check();
}

bool FolderMoveWatch::check() {
  if (!m_hold || !m_hold->movedAway()) return true;
  const char16_t separator = platform::separatorOf(m_fs.style());
  const std::u16string_view from = withoutSeparator(m_hold->path(), separator);
  const std::optional<std::u16string> now = m_hold->currentPath();
  m_move = now ? highestMove(from, withoutSeparator(*now, separator), separator)
               : Move{std::u16string(from), {}};
  m_hold.reset();
  m_folder.clear();
  return false;
}

}  // namespace tessaline::run
