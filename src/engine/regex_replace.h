#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/regex_template.h"
#include "engine/rename_job.h"
#include "engine/text_expander.h"
#include "platform/text_pattern.h"

namespace tessaline::engine {

// base with the matches of pattern replaced by pieces (their text pieces
// already expanded), each reference by what its group captured there; all =
// false replaces only the first match. Scanning goes on behind each match;
// an empty match is replaced and the next one may not be empty at the same
// place, so every match moves on. nullopt when the pattern gave up.
std::optional<std::u16string> replaceMatches(platform::TextPattern& pattern,
                                             std::u16string_view base,
                                             const std::vector<TemplatePiece>& pieces, bool all);

// The edit of a regular-expression replace: the typed parts of the job's new
// string are expanded for every item, as in a plain replace; the text a
// group captured is never expanded, so a name holding "$$" keeps it. nullopt
// when the pattern gave up on base or does not compile.
std::optional<std::u16string> replaceByPattern(const RenameJob& job, std::u16string_view base,
                                               TextExpander& expander);

// The job's regular expression compiled for this thread, compiled again only
// when the pattern or its case setting changed.
platform::CompiledPattern& jobPattern(const RenameJob& job);

// Why a job's regular-expression replace cannot run.
struct RegexRefusal {
  enum class Kind { Invalid, NoSuchGroup };
  Kind kind = Kind::Invalid;
  std::u16string message;  // Invalid: the compiler's message
  std::size_t offset = 0;  // Invalid: where in the pattern it noticed
  int group = 0;           // NoSuchGroup: the highest group the new string names
};

// nullopt when the job's pattern compiles and has every group its new string
// refers to.
std::optional<RegexRefusal> regexRefusal(const RenameJob& job);

}  // namespace tessaline::engine
