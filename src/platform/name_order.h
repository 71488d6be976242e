#pragma once

#include <cstddef>
#include <string_view>

namespace tessaline::platform {

// The file list's name order: UTF-16 code units compared one by one, with the
// letters a to z taken as A to Z (no other case folding, no locale). A name
// that is a prefix of another comes first. Returns <0, 0 or >0. Inline: a
// sort of many names calls it often.
inline int compareListNames(std::u16string_view a, std::u16string_view b) {
  const auto upper = [](char16_t c) -> unsigned {
    return (c >= u'a' && c <= u'z') ? static_cast<unsigned>(c) - 32u : static_cast<unsigned>(c);
  };
  const std::size_t common = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < common; ++i) {
    if (a[i] == b[i]) continue;
    const unsigned x = upper(a[i]);
    const unsigned y = upper(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// compareListNames(a, b) < 0, for sorting.
inline bool listNameLess(std::u16string_view a, std::u16string_view b) {
  return compareListNames(a, b) < 0;
}

}  // namespace tessaline::platform
