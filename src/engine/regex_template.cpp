/*
 * Splits the new string of a regular-expression replace into typed text, references to the match
 * or a group, and escaped backslashes, and finds the highest group those pieces name, so a caller
 * can check that the pattern has that many groups.
 */
#include "engine/regex_template.h"

#include <algorithm>

namespace tessaline::engine {

std::vector<TemplatePiece> readTemplate(std::u16string_view text) {
  std::vector<TemplatePiece> pieces;
  std::u16string typed;
  const auto add = [&](TemplatePiece piece) {
    if (!typed.empty()) pieces.push_back({TemplatePiece::Kind::Text, std::move(typed), 0});
    typed.clear();
    pieces.push_back(std::move(piece));
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t next = i + 1 < text.size() ? text[i + 1] : u'\0';
    // Only one digit follows the backslash, so "\12" is a reference to group 1 followed by the
    // typed text "2".
    if (text[i] == u'\\' && next >= u'0' && next <= u'9') {
      add({TemplatePiece::Kind::Group, {}, next - u'0'});
      ++i;
    } else if (text[i] == u'\\' && next == u'\\') {
      add({TemplatePiece::Kind::Backslash, {}, 0});
      ++i;
    } else {
      typed.push_back(text[i]);
    }
  }
  if (!typed.empty()) pieces.push_back({TemplatePiece::Kind::Text, std::move(typed), 0});
  return pieces;
}

int highestGroup(const std::vector<TemplatePiece>& pieces) {
  int highest = -1;
  for (const TemplatePiece& piece : pieces) {
    if (piece.kind == TemplatePiece::Kind::Group) highest = std::max(highest, piece.group);
  }
  return highest;
}

}  // namespace tessaline::engine
