/*
 * Checks the replace and insert edits, which turn one base name into a new one under a RenameJob's
 * settings and pass the inserted or replacing text through a text expander. Table tests build a
 * new job for each row through a setup function, run the edit with an expander that returns text
 * unchanged, and compare the result. Separate tests use the counting expander to show how often,
 * and in which order, each text is expanded. Positions from a mouse selection or a cursor are
 * given against a sample name, carried over to names of other lengths, and clipped at both ends.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>

#include "engine/insert_edit.h"
#include "engine/replace_edit.h"

namespace tessaline::engine {
namespace {

// Returns each text with the number of its call appended ("x#1", "y#2"),
// so a result shows how often and in which order texts were expanded.
class NumberingExpander : public TextExpander {
 public:
  std::u16string expand(std::u16string_view text) override {
    ++m_calls;
    return std::u16string(text) + u"#" + std::u16string(1, static_cast<char16_t>(u'0' + m_calls));
  }
  int calls() const { return m_calls; }

 private:
  int m_calls = 0;
};

// Leaves the text unchanged, so table rows check only where the edit places text and what it
// matches.
class PlainExpander : public TextExpander {
 public:
  std::u16string expand(std::u16string_view text) override { return std::u16string(text); }
};

using JobSetup = void (*)(RenameJob&);

// One table case: a trace name, a captureless setup lambda converted to a function pointer, the
// base name and the expected result.
struct Row {
  const char* name;
  JobSetup setup;
  std::u16string_view base;
  std::u16string_view want;
};

// Runs each row against a new default RenameJob and a new expander, so no setting or call count
// carries over from an earlier row.
template <typename Edit>
void expectRows(Edit edit, std::initializer_list<Row> rows) {
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    RenameJob job;
    r.setup(job);
    PlainExpander expander;
    EXPECT_EQ(edit(job, r.base, expander), r.want);
  }
}

// Sets the sample name's length and the selected span, which the mouse-part and from-end edits
// measure against.
void selection(RenameJob& job, int sampleLength, int start, int length) {
  job.sampleLength = sampleLength;
  job.selectionStart = start;
  job.selectionLength = length;
}

// Prepares a mouse-part replace of the selected span with "X", counted from the start of the name
// or, with fromEnd, from its end.
void mousePart(RenameJob& job, bool fromEnd, int sampleLength, int start, int length) {
  job.replaceKind = ReplaceKind::ReplaceMousePart;
  job.replaceFromEnd = fromEnd;
  job.replaceNew = u"X";
  selection(job, sampleLength, start, length);
}

TEST(ReplaceEdit, ReplacesStrings) {
  // In "aaaa" the matches at 0 and 2 each become "a", giving "aa"; the output is not scanned
  // again, or it would shrink further. An empty old text changes nothing, and case-blind matching
  // folds "É" to "é" as well as ASCII letters.
  expectRows(
      replaceEdit,
      {
          {"all, case-blind",
           [](RenameJob& j) { j.replaceOld = u"holiday", j.replaceNew = u"Trip"; },
           u"Holiday 2009 holiday", u"Trip 2009 Trip"},
          {"case-sensitive",
           [](RenameJob& j) {
             // Case-sensitive matching skips "Holiday" and replaces only the lower-case word.
             j.replaceOld = u"holiday", j.replaceNew = u"Trip", j.replaceCaseSensitive = true;
           },
           u"Holiday 2009 holiday", u"Holiday 2009 Trip"},
          {"only the leftmost, case-blind",
           [](RenameJob& j) {
             // Only the first case-blind match is replaced, so "Holiday" changes and the later
             // "holiday" stays.
             j.replaceOld = u"holiday", j.replaceNew = u"Trip", j.replaceOnlyLeftest = true;
           },
           u"Holiday 2009 holiday", u"Trip 2009 holiday"},
          {"no overlap, result not searched again",
           [](RenameJob& j) { j.replaceOld = u"aa", j.replaceNew = u"a"; }, u"aaaa", u"aa"},
          {"empty old text", [](RenameJob& j) { j.replaceNew = u"x"; }, u"abc", u"abc"},
          {"empty new text removes", [](RenameJob& j) { j.replaceOld = u"b"; }, u"abcb", u"ac"},
          {"case-blind beyond ASCII",
           [](RenameJob& j) { j.replaceOld = u"été", j.replaceNew = u"x"; }, u"ÉTÉ Été", u"x x"},
          {"case-sensitive beyond ASCII",
           [](RenameJob& j) {
             // Case-sensitive matching keeps "É" apart from "é", so only the second character
             // changes.
             j.replaceOld = u"é", j.replaceNew = u"e", j.replaceCaseSensitive = true;
           },
           u"Éé", u"Ée"},
      });
}

TEST(ReplaceEdit, ReplacesMousePart) {
  // "head" replaces the span at 2 of length 3, "cde", in "abcdefg"; in "ab" the span starts at the
  // end, so "X" is appended. Counted from the end, the span runs from 5 to 2 characters before the
  // end of the 7-long sample, which in the 10-long name is positions 5 to 8, "fgh". A span lying
  // before a short name clips to its start, and INT_MAX values clip to its end.
  expectRows(
      replaceEdit,
      {
          {"head", [](RenameJob& j) { mousePart(j, false, 7, 2, 3); }, u"abcdefg", u"abXfg"},
          {"head, shorter name", [](RenameJob& j) { mousePart(j, false, 7, 2, 3); }, u"ab", u"abX"},
          {"end", [](RenameJob& j) { mousePart(j, true, 7, 2, 3); }, u"abcdefghij", u"abcdeXij"},
          {"end, span before the name", [](RenameJob& j) { mousePart(j, true, 7, 0, 2); }, u"ab",
           u"Xab"},
          {"huge selection", [](RenameJob& j) { mousePart(j, false, INT_MAX, INT_MAX, INT_MAX); },
           u"ab", u"abX"},
          {"huge selection from end",
           [](RenameJob& j) { mousePart(j, true, INT_MAX, INT_MAX, INT_MAX); }, u"ab", u"abX"},
      });
}

// The replacing text is expanded once per call, before any match is used. Both occurrences get the
// same "$#1", a name without "-" still costs one call, and the mouse part replaces "a", the
// one-character span at 0.
TEST(ReplaceEdit, ExpandsTheNewTextOncePerItem) {
  struct ExpandRow {
    const char* name;
    ReplaceKind kind;
    std::u16string_view base, want;
  };
  const ExpandRow rows[] = {
      {"the same text at every occurrence", ReplaceKind::ReplaceString, u"a-b-", u"a$#1b$#1"},
      {"also when nothing is replaced", ReplaceKind::ReplaceString, u"ab", u"ab"},
      {"mouse part", ReplaceKind::ReplaceMousePart, u"ab", u"$#1b"},
  };
  for (const ExpandRow& r : rows) {
    SCOPED_TRACE(r.name);
    RenameJob job;
    job.replaceKind = r.kind;
    job.replaceOld = u"-";
    job.replaceNew = u"$";
    // Only the mouse-part row uses this selection; the string rows match "-".
    selection(job, 2, 0, 1);
    NumberingExpander expander;
    EXPECT_EQ(replaceEdit(job, r.base, expander), r.want);
    EXPECT_EQ(expander.calls(), 1);
  }
}

TEST(InsertEdit, InsertsAtPositions) {
  // cursorPosition counts from 1, so 3 places the text after two characters, and with no position
  // set it goes to the head. From the end, position 3 in a 6-long sample lies 4 characters before
  // its end, which in "abcdefgh" is after "abcd". With a 9-long sample the point falls before "ab"
  // and clips to the head, while INT_MAX with INT_MIN clips to the end. The cursor insert's place
  // is taken from the unchanged name, with head and end texts added around it, and texts whose
  // boxes are off are ignored.
  expectRows(
      insertEdit,
      {
          {"cursor from head",
           [](RenameJob& j) {
             j.insertCursorOn = true, j.cursorPosition = 3, j.insertCursorText = u"-";
           },
           u"abcdef", u"ab-cdef"},
          {"cursor from end",
           [](RenameJob& j) {
             j.insertCursorOn = j.insertFromEnd = true, j.cursorPosition = 3;
             j.sampleLength = 6, j.insertCursorText = u"-";
           },
           u"abcdefgh", u"abcd-efgh"},
          {"no cursor picked inserts at the head",
           [](RenameJob& j) { j.insertCursorOn = true, j.insertCursorText = u"-"; }, u"ab", u"-ab"},
          {"cursor past the end appends",
           [](RenameJob& j) {
             j.insertCursorOn = true, j.cursorPosition = 9, j.insertCursorText = u"-";
           },
           u"ab", u"ab-"},
          {"cursor from end before the name",
           [](RenameJob& j) {
             j.insertCursorOn = j.insertFromEnd = true, j.cursorPosition = 1;
             j.sampleLength = 9, j.insertCursorText = u"-";
           },
           u"ab", u"-ab"},
          {"huge cursor values",
           [](RenameJob& j) {
             j.insertCursorOn = j.insertFromEnd = true, j.cursorPosition = INT_MAX;
             j.sampleLength = INT_MIN, j.insertCursorText = u"-";
           },
           u"ab", u"ab-"},
          {"cursor, head and end",
           [](RenameJob& j) {
             j.insertCursorOn = j.insertHeadOn = j.insertEndOn = true, j.cursorPosition = 3;
             j.insertCursorText = u"C", j.insertHeadText = u"H", j.insertEndText = u"E";
           },
           u"name", u"HnaCmeE"},
          {"boxes off",
           [](RenameJob& j) {
             j.insertCursorText = u"C", j.insertHeadText = u"H", j.insertEndText = u"E";
           },
           u"name", u"name"},
      });
}

TEST(InsertEdit, InsertsAtStrings) {
  // Before, the default place, puts the text ahead of each "a", and behind puts it after each
  // "an". Between inserts where the first anchor is directly followed by the second. An empty
  // first anchor leaves only the second to match, and with both empty nothing is inserted. Anchors
  // match case-sensitively, so "a" is not found in "BANANA".
  expectRows(insertEdit,
             {
                 {"before",
                  [](RenameJob& j) {
                    j.insertKind = InsertKind::InsertAtString, j.insertAnchor = u"a";
                    j.insertStringText = u"_";
                  },
                  u"banana", u"b_an_an_a"},
                 {"behind",
                  [](RenameJob& j) {
                    j.insertKind = InsertKind::InsertAtString, j.insertPlace = InsertPlace::Behind;
                    j.insertAnchor = u"an", j.insertStringText = u"_";
                  },
                  u"banana", u"ban_an_a"},
                 {"between",
                  [](RenameJob& j) {
                    j.insertKind = InsertKind::InsertAtString, j.insertPlace = InsertPlace::Between;
                    j.insertAnchor = u"a", j.insertAnchor2 = u"n", j.insertStringText = u"_";
                  },
                  u"banana", u"ba_na_na"},
                 {"between, first anchor empty",
                  [](RenameJob& j) {
                    j.insertKind = InsertKind::InsertAtString, j.insertPlace = InsertPlace::Between;
                    j.insertAnchor2 = u"n", j.insertStringText = u"_";
                  },
                  u"banana", u"ba_na_na"},
                 {"between, both empty",
                  [](RenameJob& j) {
                    j.insertKind = InsertKind::InsertAtString, j.insertPlace = InsertPlace::Between;
                    j.insertStringText = u"_";
                  },
                  u"banana", u"banana"},
                 {"empty anchor",
                  [](RenameJob& j) {
                    j.insertKind = InsertKind::InsertAtString, j.insertStringText = u"_";
                  },
                  u"banana", u"banana"},
                 {"exact matching",
                  [](RenameJob& j) {
                    j.insertKind = InsertKind::InsertAtString, j.insertAnchor = u"a";
                    j.insertStringText = u"_";
                  },
                  u"BANANA", u"BANANA"},
             });
}

// The cursor text is expanded first, then the head, then the end, as the numbers in
// "H#2naC#1meE#3" show.
TEST(InsertEdit, ExpandsEachTextOnceAtItsStep) {
  RenameJob job;
  job.insertCursorOn = job.insertHeadOn = job.insertEndOn = true;
  job.cursorPosition = 3;
  job.insertCursorText = u"C";
  job.insertHeadText = u"H";
  job.insertEndText = u"E";
  NumberingExpander expander;
  EXPECT_EQ(insertEdit(job, u"name", expander), u"H#2naC#1meE#3");

  // In string mode the cursor, head and end boxes still set above add nothing. The string text is
  // expanded once per call, so all three inserts share "_#1", and a name without the anchor still
  // spends one call, giving two in all.
  job.insertKind = InsertKind::InsertAtString;
  job.insertAnchor = u"a";
  job.insertStringText = u"_";
  NumberingExpander once;
  EXPECT_EQ(insertEdit(job, u"banana", once), u"b_#1an_#1an_#1a");
  EXPECT_EQ(insertEdit(job, u"xyz", once), u"xyz");
  EXPECT_EQ(once.calls(), 2);
}

}  // namespace
}  // namespace tessaline::engine
