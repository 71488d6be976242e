#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tessaline::platform {

// Where the match or one of its groups stands in the subject, in UTF-16 code
// units; a group that took no part in the match is not set.
struct PatternSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool set = false;
};

enum class PatternSearch {
  Found,     // the spans hold the match (index 0) and its groups
  NotFound,  // no match starts at or after the start
  GaveUp,    // the search reached its match limit (or another limit) first
};

// A compiled regular expression over UTF-16 text. An object serves one thread
// at a time: it keeps the memory its searches work in.
class TextPattern {
 public:
  virtual ~TextPattern() = default;

  // The number of capturing groups.
  virtual int groupCount() const = 0;

  // The first match in subject that starts at from or later; with
  // notEmptyAtFrom an empty match at from does not count. On Found, spans
  // holds groupCount() + 1 entries.
  virtual PatternSearch search(std::u16string_view subject, std::size_t from, bool notEmptyAtFrom,
                               std::vector<PatternSpan>& spans) = 0;
};

// A pattern, or why it does not compile: the compiler's message and the
// offset in code units where it noticed the fault.
struct CompiledPattern {
  std::unique_ptr<TextPattern> pattern;
  std::u16string message;
  std::size_t offset = 0;
};

// Compiles pattern with Unicode character properties (\p{L}, \w beyond
// ASCII), caseless with Unicode case folding when asked. Searches stop at a
// match limit, so a pattern that backtracks without end gives up.
CompiledPattern compileTextPattern(std::u16string_view pattern, bool caseless);

}  // namespace tessaline::platform
