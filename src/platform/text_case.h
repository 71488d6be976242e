#pragma once

#include <string>
#include <string_view>

// Letter case without a locale: ASCII rules, the Unicode simple upper-case
// mapping, and comparing names as a case-insensitive folder does.
namespace tessaline::platform {

// Only the 26 ASCII letters change case.
std::u16string asciiLower(std::u16string_view text);
std::u16string asciiUpper(std::u16string_view text);
bool isAsciiLetter(char16_t c);
bool isAsciiLower(char16_t c);
bool isAsciiDigit(char16_t c);

// The Unicode simple upper-case mapping of one code unit (surrogates and
// code units without a one-unit mapping map to themselves).
char16_t unicodeUpper(char16_t c);

// name as a case-insensitive folder compares it: every code unit by its
// Unicode simple upper-case mapping.
std::u16string foldedCase(std::u16string_view name);

// True when both names are equal but for case, as a case-insensitive folder
// compares them.
bool sameIgnoringCase(std::u16string_view first, std::u16string_view second);

// name with the case of each cased letter turned (upper to lower for ASCII
// letters, lower to upper for every letter that has an upper case); equal
// to name when it holds no such letter.
std::u16string caseTurned(std::u16string_view name);

}  // namespace tessaline::platform
