#pragma once

#include <cstddef>
#include <string>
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

// The user's collation with digit runs compared by value, as the system
// provides it (ICU). It gives keys rather than comparisons, so that a sort
// of many names collates each name once.
class NameCollator {
 public:
  virtual ~NameCollator() = default;
  // Appends the collation key of name to key. Keys compare byte by byte as
  // unsigned chars, a key that begins another first: "IMG_2" before
  // "IMG_10", "Apfel" before "\u00C4pfel", "A" before "b". Names the
  // collation cannot tell apart may have equal keys. Callable from several
  // threads at once.
  virtual void appendKey(std::u16string_view name, std::string& key) const = 0;
};

// The order a folder's names are taken in: the list order above by
// default, or with the Naturalsort setting on, the collator's (natural
// order). Either way names that compare equal go in code unit order.
struct NameOrder {
  const NameCollator* natural = nullptr;  // natural order when set
};

}  // namespace tessaline::platform
