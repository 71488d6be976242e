#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/path_style.h"

// The full paths of a list walk (the rows of a files list, or the paths handed
// over for a direct edit), taken in list order as the user gave them: each
// item once, and an item inside a folder renamed earlier in the run found
// under the folder's new path.
namespace tessaline::run {

// Path texts as a file system of the style compares them: exactly in POSIX
// style, without regard to case in Windows style.
class PathText {
 public:
  explicit PathText(platform::PathStyle style);

  char16_t separator() const { return m_separator; }
  // The path without separators at its end (a root keeps its own).
  std::u16string_view trimmed(std::u16string_view path) const;
  // Code unit by code unit; negative when first sorts before second.
  int compare(std::u16string_view first, std::u16string_view second) const;
  bool same(std::u16string_view first, std::u16string_view second) const {
    return first.size() == second.size() && compare(first, second) == 0;
  }
  bool startsWith(std::u16string_view text, std::u16string_view prefix) const;
  // True when path lies inside folder (given without its separator).
  bool inside(std::u16string_view path, std::u16string_view folder) const;

 private:
  bool m_fold;
  char16_t m_separator;
};

// What the run must know of each listed path before it starts. Paths compare
// as PathText does; separators at their end are ignored.
class ListedPaths {
 public:
  ListedPaths(platform::PathStyle style, const std::vector<std::u16string>& paths);

  // An earlier path of the list names the same item.
  bool repeated(std::size_t index) const { return m_flags[index] & kRepeated; }
  // Another path of the list lies inside this one, so where the run renames
  // it, the run must remember the rename.
  bool holdsListedItems(std::size_t index) const { return m_flags[index] & kHolds; }

 private:
  static constexpr unsigned char kRepeated = 1;
  static constexpr unsigned char kHolds = 2;
  std::vector<unsigned char> m_flags;
};

// The folders a list walk renamed (or, in a preview, plans to rename), in the
// order the renames happened.
class RenamedFolders {
 public:
  explicit RenamedFolders(platform::PathStyle style) : m_style(style) {}

  void add(std::u16string_view oldPath, std::u16string_view newPath);
  bool empty() const { return m_renames.empty(); }
  // Moves path to where its item is now: each rename of a folder above it is
  // applied in turn, so a folder renamed inside a renamed folder is followed
  // too.
  void follow(std::u16string& path) const;

 private:
  platform::PathStyle m_style;
  std::vector<std::pair<std::u16string, std::u16string>> m_renames;
};

}  // namespace tessaline::run
