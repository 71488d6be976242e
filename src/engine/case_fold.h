#pragma once

#include <string>
#include <string_view>

namespace tessaline::engine {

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

}  // namespace tessaline::engine
