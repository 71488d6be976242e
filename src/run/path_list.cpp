/*
 * Compares and relates path texts as a file system of the given style would, then flags listed
 * paths and follows renamed folders. PathText compares code unit by code unit, folding each unit
 * to upper case in Windows style only. ListedPaths sorts the trimmed paths with that comparison so
 * that equal paths and a folder's contents sit together, and flags both cases. RenamedFolders
 * keeps renames in the order they were added, and follow() replays them in that order on a path's
 * prefix.
 */
#include "run/path_list.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "engine/text_rules.h"

namespace tessaline::run {

using platform::PathStyle;

PathText::PathText(PathStyle style)
    : m_fold(style == PathStyle::Windows), m_separator(platform::separatorOf(style)) {}

std::u16string_view PathText::trimmed(std::u16string_view path) const {
  // The size check keeps a lone root: "/" stays "/", while "a//" becomes "a".
  while (path.size() > 1 && path.back() == m_separator)
    path.remove_suffix(1);
  return path;
}

int PathText::compare(std::u16string_view first, std::u16string_view second) const {
  const std::size_t common = std::min(first.size(), second.size());
  for (std::size_t i = 0; i < common; ++i) {
    const char16_t a = m_fold ? engine::unicodeUpper(first[i]) : first[i];
    const char16_t b = m_fold ? engine::unicodeUpper(second[i]) : second[i];
    if (a != b) return a < b ? -1 : 1;
  }
  if (first.size() == second.size()) return 0;
  // A shorter text that equals the other's start sorts first, so "ab" comes before "abc".
  return first.size() < second.size() ? -1 : 1;
}

bool PathText::startsWith(std::u16string_view text, std::u16string_view prefix) const {
  return text.size() >= prefix.size() && compare(text.substr(0, prefix.size()), prefix) == 0;
}

bool PathText::inside(std::u16string_view path, std::u16string_view folder) const {
  // A root such as "/" keeps its separator.
  const bool rooted = !folder.empty() && folder.back() == m_separator;
  const std::size_t prefix = rooted ? folder.size() : folder.size() + 1;
  // The size test comes first, so path[folder.size()] lies within path. For folder "/a", "/a/b" is
  // inside, "/ab" fails the separator test, and "/a" is too short.
  return path.size() > prefix && (rooted || path[folder.size()] == m_separator) &&
         startsWith(path, folder);
}

// Sorting the paths puts repeated ones next to each other, and everything
// inside a folder right behind the folder's path and its separator.
ListedPaths::ListedPaths(PathStyle style, const std::vector<std::u16string>& paths)
    : m_flags(paths.size(), 0) {
  // With fewer than two paths, every flag stays zero.
  if (paths.size() < 2) return;
  const PathText text(style);
  std::vector<std::u16string_view> keys;
  keys.reserve(paths.size());
  for (const std::u16string& path : paths)
    keys.push_back(text.trimmed(path));
  std::vector<std::uint32_t> order(paths.size());
  std::iota(order.begin(), order.end(), 0u);
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    const int byText = text.compare(keys[a], keys[b]);
    // Ties go by index, so the first listed of equal paths sorts first and only the later ones are
    // marked repeated.
    return byText != 0 ? byText < 0 : a < b;
  });
  for (std::size_t k = 1; k < order.size(); ++k) {
    if (text.compare(keys[order[k - 1]], keys[order[k]]) == 0) m_flags[order[k]] |= kRepeated;
  }
  std::u16string probe;
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (keys[order[k]].empty()) continue;
    probe.assign(keys[order[k]]);
    if (probe.back() != text.separator()) probe.push_back(text.separator());
    // In the sorted order, any key starting with probe comes after k. For "/a" and "/a/b", probe
    // is "/a/" and the first key not below it is "/a/b".
    const auto next =
        std::lower_bound(order.begin() + static_cast<std::ptrdiff_t>(k) + 1, order.end(), probe,
                         [&](std::uint32_t at, const std::u16string& wanted) {
                           return text.compare(keys[at], wanted) < 0;
                         });
    if (next != order.end() && text.startsWith(keys[*next], probe) &&
        keys[*next].size() > probe.size()) {
      m_flags[order[k]] |= kHolds;
    }
  }
}

void RenamedFolders::add(std::u16string_view oldPath, std::u16string_view newPath) {
  const PathText text(m_style);
  m_renames.emplace_back(text.trimmed(oldPath), text.trimmed(newPath));
}

void RenamedFolders::follow(std::u16string& path) const {
  const PathText text(m_style);
  for (const auto& [from, to] : m_renames) {
    // Renames apply in the order they were added, so a folder renamed inside an already renamed
    // folder matches once the outer new path is in place.
    if (text.inside(path, from)) path.replace(0, from.size(), to);
  }
}

}  // namespace tessaline::run
