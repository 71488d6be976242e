#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessaline::engine {

// A part of the new string of a regular-expression replace: typed text (it
// may hold special strings), a reference \0 to \9 to the match or one of its
// groups, or "\\", which stands for one backslash.
struct TemplatePiece {
  enum class Kind { Text, Group, Backslash };
  Kind kind = Kind::Text;
  std::u16string text;  // Text: as typed, or as expanded
  int group = 0;        // Group: 0 is the whole match

  friend bool operator==(const TemplatePiece&, const TemplatePiece&) = default;
};

// The pieces of text, in order. A backslash before anything but a digit or a
// backslash is typed text (the name checks refuse it).
std::vector<TemplatePiece> readTemplate(std::u16string_view text);

// The highest group the pieces refer to; -1 when they refer to none.
int highestGroup(const std::vector<TemplatePiece>& pieces);

}  // namespace tessaline::engine
