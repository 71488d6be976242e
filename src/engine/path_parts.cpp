/*
 * Splits item paths into parent folder, file name, base name and extension, as views or as copies,
 * using the path style's separator. A file's extension starts at the dot that extensionStart
 * picks. A folder's name, with its trailing separator dropped, is all base name and has no
 * extension.
 */
#include "engine/path_parts.h"

#include "engine/text_rules.h"

namespace tessaline::engine {

std::u16string_view fileNameOf(platform::PathStyle style, std::u16string_view path) {
  const std::size_t separator = platform::lastSeparator(style, path);
  // With no separator the whole path is the file name: "/a/b.txt" gives "b.txt", and "b.txt" gives
  // itself.
  return separator == std::u16string_view::npos ? path : path.substr(separator + 1);
}

std::u16string_view parentFolderOf(platform::PathStyle style, std::u16string_view path) {
  const std::size_t separator = platform::lastSeparator(style, path);
  // A path with no separator has an empty parent.
  return separator == std::u16string_view::npos ? std::u16string_view{}
                                                : path.substr(0, separator + 1);
}

std::size_t extensionStart(platform::PathStyle style, std::u16string_view fileName) {
  const std::size_t dot = fileName.rfind(u'.');
  // Example in POSIX style: "..x" has its last dot at 1 and its first non-dot at 2, so it has no
  // extension. "..." has no non-dot at all, so it has none either.
  if (dot == std::u16string_view::npos || style != platform::PathStyle::Posix) return dot;
  // Every dot is a leading one: they all hide the name, none begins an extension.
  return fileName.find_first_not_of(u'.') > dot ? std::u16string_view::npos : dot;
}

std::u16string_view extensionOf(platform::PathStyle style, std::u16string_view fileName) {
  const std::size_t dot = extensionStart(style, fileName);
  return dot == std::u16string_view::npos ? std::u16string_view{} : fileName.substr(dot);
}

PathView splitPathView(platform::PathStyle style, std::u16string_view path, bool isFolder) {
  PathView parts;
  parts.isFolder = isFolder;
  parts.parentFolder = parentFolderOf(style, path);
  parts.fileName = fileNameOf(style, path);
  if (isFolder) {
    std::u16string_view whole = path;
    // Only one trailing separator is dropped: "/a/pics/" gives the base "pics", while fileName,
    // taken from the unstripped path, is empty.
    if (!whole.empty() && whole.back() == platform::separatorOf(style)) whole.remove_suffix(1);
    parts.baseName = fileNameOf(style, whole);
    return parts;
  }
  const std::size_t dot = extensionStart(style, parts.fileName);
  // With no dot, substr(0, npos) makes the whole file name the base.
  parts.baseName = parts.fileName.substr(0, dot);
  if (dot != std::u16string_view::npos) parts.extension = parts.fileName.substr(dot);
  return parts;
}

PathParts splitPath(platform::PathStyle style, std::u16string_view path, bool isFolder) {
  const PathView view = splitPathView(style, path, isFolder);
  return {std::u16string(view.parentFolder), std::u16string(view.baseName),
          std::u16string(view.extension), std::u16string(view.fileName), view.isFolder};
}

PathParts splitPath(const platform::FileSystem& fs, std::u16string_view path) {
  const bool isFolder = !path.empty() && fs.folderExists(path);
  return splitPath(fs.style(), path, isFolder);
}

bool isWebpageFolder(std::u16string_view name) {
  const auto endsWith = [name](std::u16string_view tail) {
    // Only the name's tail is lowered, and it is compared with lowercase texts.
    return name.size() >= tail.size() && asciiLower(name.substr(name.size() - tail.size())) == tail;
  };
  return endsWith(u".files") || endsWith(u"_files");
}

}  // namespace tessaline::engine
