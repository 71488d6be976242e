/*
 * Case helpers over UTF-16 units, one unit at a time, so results keep the input's length. The
 * ASCII helpers touch only A–Z and a–z. The others map each unit through unicodeUpper.
 */
#include "platform/text_case.h"

namespace tessaline::platform {

bool isAsciiLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
bool isAsciiLower(char16_t c) {
  return c >= u'a' && c <= u'z';
}
bool isAsciiDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

std::u16string asciiLower(std::u16string_view text) {
  std::u16string result(text);
  for (char16_t& c : result) {
    // The ASCII capitals sit 32 below the small letters: 'G' (71) becomes 'g' (103).
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  }
  return result;
}

std::u16string asciiUpper(std::u16string_view text) {
  std::u16string result(text);
  for (char16_t& c : result) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
  }
  return result;
}

// A key built unit by unit with the same mapping sameIgnoringCase compares through, so names it
// calls equal get equal keys.
std::u16string foldedCase(std::u16string_view name) {
  std::u16string key(name);
  for (char16_t& c : key)
    c = unicodeUpper(c);
  return key;
}

bool sameIgnoringCase(std::u16string_view first, std::u16string_view second) {
  // Since each unit maps to exactly one unit, texts of different lengths can never match.
  if (first.size() != second.size()) return false;
  for (std::size_t i = 0; i < first.size(); ++i) {
    if (first[i] != second[i] && unicodeUpper(first[i]) != unicodeUpper(second[i])) return false;
  }
  return true;
}

// A unit that unicodeUpper changes takes the changed form. Among the units it leaves alone, only
// ASCII capitals are lowered, so other capitals and non-letters stay as they are.
std::u16string caseTurned(std::u16string_view name) {
  std::u16string turned(name);
  for (char16_t& c : turned) {
    const char16_t upper = unicodeUpper(c);
    if (upper != c) {
      c = upper;
    } else if (c >= u'A' && c <= u'Z') {
      c = static_cast<char16_t>(c + 32);
    }
  }
  return turned;
}

}  // namespace tessaline::platform
