/*
 * Helpers over FileSystem: a folder's entries as a vector, path joining, and the POSIX length
 * limit.
 */
#include "platform/file_system.h"

#include <climits>

#include "platform/utf.h"

namespace tessaline::platform {

std::optional<std::vector<DirEntry>> listFolder(const FileSystem& fs, std::u16string_view folder,
                                                EntryDetail detail) {
  std::vector<DirEntry> entries;
  const bool ok = fs.enumerate(
      folder,
      [&entries](const DirEntry& entry) {
        entries.push_back(entry);
        return true;
      },
      detail);
  // An unreadable folder gives nullopt, which tells it apart from an empty one.
  if (!ok) return std::nullopt;
  return entries;
}

std::u16string joinPath(PathStyle style, std::u16string_view folder, std::u16string_view name) {
  std::u16string path(folder);
  const char16_t separator = separatorOf(style);
  // "/a" with "b" and "/a/" with "b" both give "/a/b"; an empty folder gives "b".
  if (!path.empty() && path.back() != separator) path.push_back(separator);
  path += name;
  return path;
}

bool exceedsPathLimit(PathStyle style, std::u16string_view path) {
  if (style != PathStyle::Posix) return false;
  // The +1 counts the closing NUL, and length is in UTF-8 bytes: with PATH_MAX at 4096, 4095 bytes
  // fit.
  return utf8Length(path) + 1 > static_cast<std::size_t>(PATH_MAX);
}

}  // namespace tessaline::platform
