// The regular-expression replace: the engine's rule over PCRE2 (and over a
// fake pattern where PCRE2 cannot be made to misbehave), the refusals a
// command asks for, and the item a pattern gives up on.
#include "engine/regex_replace.h"

#include <gtest/gtest.h>

#include "engine/name_engine.h"
#include "engine/replace_edit.h"
#include "platform/memory_file_system.h"
#include "support/test_text.h"

namespace tessaline::engine {
namespace {

// Returns the text unchanged, so these rows test the regex replace without any special-string
// expansion.
class PlainExpander : public TextExpander {
 public:
  std::u16string expand(std::u16string_view text) override { return std::u16string(text); }
};

// Builds a Replapart job with regex on; all other fields keep their defaults, which means caseless
// matching of every occurrence.
RenameJob regexJob(std::u16string_view pattern, std::u16string_view replacement) {
  RenameJob job;
  job.editMode = EditMode::Replapart;
  job.replaceRegex = true;
  job.replaceOld = pattern;
  job.replaceNew = replacement;
  return job;
}

TEST(RegexReplace, ReplacesMatchesByTheNewString) {
  struct Row {
    const char* name;
    std::u16string_view pattern, replacement, base, want;
    bool caseSensitive = false;
    bool onlyFirst = false;
  };
  const Row rows[] = {
      {"groups swap", u"(\\d+)-(\\d+)", u"\\2-\\1", u"12-345 x", u"345-12 x"},
      {"\\0 is the whole match", u"\\d+", u"[\\0]", u"a1b22", u"a[1]b[22]"},
      {"a group that took no part is empty", u"(a)|b", u"[\\1]", u"ab", u"[a][]"},
      {"\\\\ is one backslash", u"-", u"\\\\", u"a-b", u"a\\b"},
      {"a backslash before a letter stays", u"-", u"\\x", u"a-b", u"a\\xb"},
      {"no match leaves the name", u"z+", u"y", u"abc", u"abc"},
      {"caseless by default", u"img", u"P", u"IMG_img", u"P_P"},
      {"caseless beyond ASCII", u"été", u"x", u"ÉTÉ Été", u"x x"},
      {"case sensitive", u"img", u"P", u"IMG_img", u"IMG_P", true},
      {"only the first match", u"\\d", u"#", u"a1b2", u"a#b2", false, true},
      {"empty matches advance", u"x*", u"-", u"abc", u"-a-b-c-"},
      {"an empty match behind a match", u"x*", u"-", u"axxb", u"-a--b-"},
      {"start of the name", u"^", u"New ", u"abc", u"New abc"},
      {"end of the name", u"$", u" v2", u"abc", u"abc v2"},
      {"first of empty matches only", u"", u"-", u"ab", u"-ab", false, true},
      {"letters of any script", u"\\p{L}+", u"L", u"Été 2024 Ωμέγα", u"L 2024 L"},
      {"word characters beyond ASCII", u"\\w+", u"W", u"naïve café", u"W W"},
      {"a surrogate pair is one character", u".", u"_", u"a😀b", u"___"},
      {"a pair inside a group", u"(😀)(.)", u"\\2\\1", u"😀x", u"x😀"},
      {"symbols beyond the BMP", u"\\p{So}", u"S", u"a😀🎉", u"aSS"},
      {"a lone surrogate matches nothing", u"b", u"x",
       u"a\xD800"
       u"b",
       u"a\xD800"
       u"x"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RenameJob job = regexJob(row.pattern, row.replacement);
    job.replaceCaseSensitive = row.caseSensitive;
    // With only-first set, just the leftmost match is replaced, and for an empty pattern that is
    // the empty match at 0.
    job.replaceOnlyLeftest = row.onlyFirst;
    PlainExpander expander;
    EXPECT_EQ(replaceEdit(job, row.base, expander), std::u16string(row.want));
  }
}

TEST(RegexReplace, RefusesPatternsThatCannotRun) {
  struct Row {
    const char* name;
    std::u16string_view pattern, replacement;
    std::optional<RegexRefusal::Kind> want;
    std::size_t offset = 0;
    int group = 0;
  };
  // Invalid comes with the offset where compiling failed, such as 3 at the end of "(ab", and \C is
  // refused as invalid. NoSuchGroup names the first group number above the pattern's count. Only
  // Invalid carries a message, and a runnable job gives nullopt.
  const Row rows[] = {
      {"unclosed group", u"(ab", u"x", RegexRefusal::Kind::Invalid, 3},
      {"nothing to repeat", u"a**b", u"x", RegexRefusal::Kind::Invalid, 2},
      {"\\C could split a pair", u"a\\C", u"x", RegexRefusal::Kind::Invalid, 3},
      {"group past the last", u"(a)(b)", u"\\7", RegexRefusal::Kind::NoSuchGroup, 0, 7},
      {"a group without groups", u"ab", u"\\1", RegexRefusal::Kind::NoSuchGroup, 0, 1},
      {"every group there", u"(a)(b)", u"\\2\\1\\0", std::nullopt},
      {"the match alone", u"ab", u"\\0\\\\", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<RegexRefusal> refusal =
        regexRefusal(regexJob(row.pattern, row.replacement));
    // ASSERT rather than EXPECT, so that the dereferences below only run once both sides agree
    // that a refusal exists.
    ASSERT_EQ(refusal.has_value(), row.want.has_value());
    if (!refusal) continue;
    EXPECT_EQ(refusal->kind, *row.want);
    EXPECT_EQ(refusal->offset, row.offset);
    EXPECT_EQ(refusal->group, row.group);
    EXPECT_EQ(refusal->message.empty(), refusal->kind == RegexRefusal::Kind::NoSuchGroup);
  }
}

TEST(RegexReplace, ReadsTheNewStringIntoPieces) {
  using Kind = TemplatePiece::Kind;
  // "$$" stays as text because special strings are expanded elsewhere. "\x" and a final lone
  // backslash stay as literal text and merge into one Text piece.
  const std::vector<TemplatePiece> want = {{Kind::Text, u"a$$", 0},
                                           {Kind::Group, {}, 1},
                                           {Kind::Backslash, {}, 0},
                                           {Kind::Group, {}, 0},
                                           {Kind::Text, u"\\x\\", 0}};
  EXPECT_EQ(readTemplate(u"a$$\\1\\\\\\0\\x\\"), want);
  // highestGroup is the largest group number among the pieces, 0 counting for \0, and -1 when
  // there is no Group piece.
  EXPECT_EQ(highestGroup(want), 1);
  EXPECT_EQ(highestGroup(readTemplate(u"plain")), -1);
}

class ComputeRegexTest : public ::testing::Test {
 protected:
  ItemResult compute(const RenameJob& job, std::u16string_view path) {
    return computeNewName(job, path, fs, specials);
  }

  platform::MemoryFileSystem fs;
  platform::FixedLocale locale;
  // No job is stored here; each test passes its own job to compute.
  SpecialStrings specials{fs, locale, 1};
};

// The typed text expands as in a plain replace, once per item whether or
// not the pattern matches; what a group captured is never expanded.
TEST_F(ComputeRegexTest, SpecialStringsExpandOnlyInTheTypedText) {
  // The pattern captures the whole base, so a failing result would show whether $$ and @@ inside
  // the name itself were expanded.
  fs.addFile(u"C:\\x\\a$$b@@.txt");
  fs.addFile(u"C:\\x\\plain.txt");
  RenameJob job = regexJob(u"^(.*)$", u"\\1 $$");
  // With counterStart 7, the $$ in the typed text gives 07.
  job.counterStart = 7;
  specials.resetCounters(job);
  EXPECT_EQ(compute(job, u"C:\\x\\a$$b@@.txt"), ItemResult::newName(u"a$$b@@ 07", u".txt"));
  job.replaceOld = u"zzz";
  EXPECT_EQ(compute(job, u"C:\\x\\plain.txt").kind, ItemResult::Kind::Unchanged);
  // orderUsed is true after these expansions, including the one for the item whose pattern did not
  // match.
  EXPECT_TRUE(specials.orderUsed());
}

// A pattern that backtracks without end reaches the match limit: the item
// is reported, the next one is edited.
TEST_F(ComputeRegexTest, APatternThatBacktracksWithoutEndGivesUp) {
  // Forty a's followed by '!' can never match "^(a|a?)+$", so the backtracking grows until the
  // match limit stops it.
  const std::u16string stuck = u"C:\\x\\" + std::u16string(40, u'a') + u"!.txt";
  fs.addFile(stuck);
  fs.addFile(u"C:\\x\\b.txt");
  const RenameJob job = regexJob(u"^(a|a?)+$", u"x");
  EXPECT_EQ(compute(job, stuck).kind, ItemResult::Kind::GaveUp);
  EXPECT_EQ(compute(regexJob(u"(\\w+)+$", u"x"), stuck).kind, ItemResult::Kind::GaveUp);
  // A short name right after the give-up is still processed normally.
  EXPECT_EQ(compute(job, u"C:\\x\\b.txt").kind, ItemResult::Kind::Unchanged);
}

TEST_F(ComputeRegexTest, WithTheBoxOffThePatternIsPlainText) {
  fs.addFile(u"C:\\x\\a.b (1).txt");
  RenameJob job = regexJob(u".b (1)", u"\\1");
  job.replaceRegex = false;
  // With regex off, ".b (1)" is found as literal text and "\1" is inserted as two characters.
  EXPECT_EQ(compute(job, u"C:\\x\\a.b (1).txt"), ItemResult::newName(u"a\\1", u".txt"));
}

// A port that finds a match, then gives up: the name is not half edited.
class GivingUpPattern : public platform::TextPattern {
 public:
  // Reports a one-unit match at offset 0 on the first search and GaveUp for any search from a
  // later offset.
  int groupCount() const override { return 0; }
  platform::PatternSearch search(std::u16string_view, std::size_t from, bool,
                                 std::vector<platform::PatternSpan>& spans) override {
    if (from > 0) return platform::PatternSearch::GaveUp;
    spans = {{0, 1, true}};
    return platform::PatternSearch::Found;
  }
};

TEST(RegexReplace, AGiveUpAfterAMatchLeavesNoHalfEditedName) {
  GivingUpPattern pattern;
  const std::vector<TemplatePiece> pieces = {{TemplatePiece::Kind::Text, u"X", 0}};
  // The last argument asks for only the first match, so one search is enough and "a" becomes "X".
  EXPECT_EQ(replaceMatches(pattern, u"abc", pieces, false), u"Xbc");
  // Replacing every match needs a second search, which gives up, so the whole result is nullopt
  // rather than "Xbc".
  EXPECT_EQ(replaceMatches(pattern, u"abc", pieces, true), std::nullopt);
}

}  // namespace
}  // namespace tessaline::engine
