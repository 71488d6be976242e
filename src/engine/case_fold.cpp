/*
 * Maps and compares UTF-16 names one code unit at a time through unicodeUpper, so surrogate pairs
 * are never mapped as a whole and the length never changes.
 */
#include "engine/case_fold.h"

#include "engine/text_rules.h"

namespace tessaline::engine {

std::u16string foldedCase(std::u16string_view name) {
  std::u16string key(name);
  for (char16_t& c : key)
    c = unicodeUpper(c);
  return key;
}

bool sameIgnoringCase(std::u16string_view first, std::u16string_view second) {
  if (first.size() != second.size()) return false;
  for (std::size_t i = 0; i < first.size(); ++i) {
    // Equal units skip the mapping call.
    if (first[i] != second[i] && unicodeUpper(first[i]) != unicodeUpper(second[i])) return false;
  }
  return true;
}

std::u16string caseTurned(std::u16string_view name) {
  std::u16string turned(name);
  for (char16_t& c : turned) {
    const char16_t upper = unicodeUpper(c);
    if (upper != c) {
      c = upper;
    } else if (c >= u'A' && c <= u'Z') {
      // An ASCII capital maps to itself under unicodeUpper, so it is lowered here by adding 32:
      // 'A' (65) becomes 'a' (97).
      c = static_cast<char16_t>(c + 32);
    }
  }
  return turned;
}

}  // namespace tessaline::engine
