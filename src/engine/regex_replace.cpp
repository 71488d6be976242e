/*
 * Applies a job's regular-expression replacement to one base name. The compiled pattern and the
 * parsed replacement template are cached per thread and rebuilt only when the job's pattern, case
 * setting or new text changes. Literal template pieces are expanded for each item, then
 * replaceMatches walks the matches and splices the pieces in. A search that reaches its match
 * limit yields no name, and regexRefusal lets a caller reject a bad pattern or group reference
 * before a run.
 */
#include "engine/regex_replace.h"

namespace tessaline::engine {
namespace {

void appendPieces(std::u16string& result, const std::vector<TemplatePiece>& pieces,
                  std::u16string_view base, const std::vector<platform::PatternSpan>& spans) {
  for (const TemplatePiece& piece : pieces) {
    switch (piece.kind) {
      case TemplatePiece::Kind::Text:
        result += piece.text;
        break;
      case TemplatePiece::Kind::Backslash:
        result += u'\\';
        break;
      case TemplatePiece::Kind::Group: {
        const auto group = static_cast<std::size_t>(piece.group);
        if (group >= spans.size() || !spans[group].set) break;  // it took no part
        result += base.substr(spans[group].begin, spans[group].end - spans[group].begin);
        break;
      }
    }
  }
}

// The pattern of the last job this thread asked for, and its new string read
// into pieces. Each thread keeps its own: a compiled pattern holds the memory
// its searches work in.
struct ThreadPattern {
  std::u16string source;
  bool caseless = false;
  bool compiled = false;
  platform::CompiledPattern result;
  std::u16string newText;
  std::vector<TemplatePiece> pieces;
  std::vector<TemplatePiece> expanded;  // the pieces of the item being edited
};

ThreadPattern& threadPattern() {
  thread_local ThreadPattern pattern;
  return pattern;
}

}  // namespace

std::optional<std::u16string> replaceMatches(platform::TextPattern& pattern,
                                             std::u16string_view base,
                                             const std::vector<TemplatePiece>& pieces, bool all) {
  // Reused across calls on this thread; after a found search, spans[0] holds the whole match.
  thread_local std::vector<platform::PatternSpan> spans;
  std::u16string result;
  result.reserve(base.size() + 16);
  std::size_t done = 0;  // base before this is in result
  std::size_t from = 0;
  bool notEmptyAtFrom = false;
  // Using <= allows a search at the very end, where an empty match can still be replaced.
  while (from <= base.size()) {
    const platform::PatternSearch search = pattern.search(base, from, notEmptyAtFrom, spans);
    if (search == platform::PatternSearch::GaveUp) return std::nullopt;
    if (search == platform::PatternSearch::NotFound) break;
    const platform::PatternSpan match = spans[0];
    // PCRE2 never reports such a match; a port that did would get no name.
    if (match.begin < done || match.end < match.begin) return std::nullopt;
    result.append(base.substr(done, match.begin - done));
    appendPieces(result, pieces, base, spans);
    done = match.end;
    // When only the leftmost match is wanted, the loop stops after the first replacement.
    if (!all) break;
    notEmptyAtFrom = match.begin == match.end;
    from = match.end;
  }
  // The text after the last match, or all of base when nothing matched, is copied unchanged.
  result.append(base.substr(done));
  return result;
}

platform::CompiledPattern& jobPattern(const RenameJob& job) {
  ThreadPattern& cached = threadPattern();
  const bool caseless = !job.replaceCaseSensitive;
  // The compiled flag tells a first call apart from a cached empty pattern. The returned reference
  // stays valid until this thread compiles another pattern.
  if (!cached.compiled || cached.source != job.replaceOld || cached.caseless != caseless) {
    cached.result = platform::compileTextPattern(job.replaceOld, caseless);
    cached.source = job.replaceOld;
    cached.caseless = caseless;
    cached.compiled = true;
  }
  return cached.result;
}

std::optional<std::u16string> replaceByPattern(const RenameJob& job, std::u16string_view base,
                                               TextExpander& expander) {
  ThreadPattern& cached = threadPattern();
  if (cached.pieces.empty() || cached.newText != job.replaceNew) {
    cached.pieces = readTemplate(job.replaceNew);
    cached.newText = job.replaceNew;
  }
  // The expanded copy is rebuilt for each item because special strings such as the running number
  // change between items. Group and backslash pieces are copied as they are.
  cached.expanded = cached.pieces;
  for (TemplatePiece& piece : cached.expanded) {
    if (piece.kind == TemplatePiece::Kind::Text) piece.text = expander.expand(piece.text);
  }
  platform::CompiledPattern& compiled = jobPattern(job);
  // An invalid pattern returns no result, the same value that a search which gives up returns.
  if (!compiled.pattern) return std::nullopt;
  return replaceMatches(*compiled.pattern, base, cached.expanded, !job.replaceOnlyLeftest);
}

std::optional<RegexRefusal> regexRefusal(const RenameJob& job) {
  const platform::CompiledPattern& compiled = jobPattern(job);
  if (!compiled.pattern) {
    return RegexRefusal{RegexRefusal::Kind::Invalid, compiled.message, compiled.offset, 0};
  }
  // Example: a template that refers to group 3, against a pattern with 2 groups, is refused as
  // NoSuchGroup carrying 3.
  const int highest = highestGroup(readTemplate(job.replaceNew));
  if (highest > compiled.pattern->groupCount()) {
    return RegexRefusal{RegexRefusal::Kind::NoSuchGroup, {}, 0, highest};
  }
  return std::nullopt;
}

}  // namespace tessaline::engine
