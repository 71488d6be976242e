#pragma once

#include <string>
#include <string_view>

#include "platform/text_case.h"

// The exact text operations the edits are built from. Positions are 1-based
// and count UTF-16 code units.
namespace tessaline::engine {

// The case helpers live with the platform; the edits use them unqualified.
using platform::asciiLower;
using platform::asciiUpper;
using platform::isAsciiDigit;
using platform::isAsciiLetter;
using platform::isAsciiLower;
using platform::unicodeUpper;

// Replaces occurrences of old, scanning from the left without overlap; the
// inserted text is never searched again. all = false replaces only the first.
// ignoreCase compares after the simple upper-case mapping of every code unit.
std::u16string replaceText(std::u16string_view text, std::u16string_view old,
                           std::u16string_view replacement, bool all, bool ignoreCase);

// 1-based position of the first exact occurrence of piece; 0 when piece is
// empty or absent.
int findText(std::u16string_view text, std::u16string_view piece);

// count code units from position from; from < 1 counts as 1; clipped at the end.
std::u16string subText(std::u16string_view text, long long from, long long count);

// text with piece inserted to begin at pos, pos clipped to 1..length + 1.
std::u16string insertText(std::u16string_view text, std::u16string_view piece, long long pos);

// Removes code units 0 to 32 from both ends, or from the start only.
std::u16string trim(std::u16string_view text);
std::u16string trimLeft(std::u16string_view text);

}  // namespace tessaline::engine
