/*
 * Checks the built-in English table and the lookups of LanguageTable::text. The first two tests
 * read builtinEnglishLines directly. They expect a five-line header, then "[nnn]" rows in strictly
 * rising order, one blank line before each of six group starts, and trailing blanks kept as
 * stored. The other tests expect text(n) to give a row's trimmed text, the English row when the
 * given lines lack that row or leave it empty, and "L{missing text n}" when neither has it. The
 * last two tests pin where the scan for row n starts, which decides whether a row placed early in
 * a file is seen.
 */
#include "config/language_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "support/test_text.h"

namespace tessaline::config {
namespace {

using testing::utf8;

// A row has '[' at index 0 and ']' at index 4, so exactly three characters of number; the size
// check runs first so that index 4 is in range.
bool isRow(const std::u16string& line) {
  return line.size() >= 5 && line[0] == u'[' && line[4] == u']';
}

// Reads the three characters inside the brackets, so "[049] ..." gives 49; text without leading
// digits makes std::stoi throw, which fails the test.
int rowNumber(const std::u16string& line) {
  return std::stoi(utf8(line.substr(1, 3)));
}

TEST(BuiltinEnglish, HasHeaderThenUniqueAscendingRowsWithBlankLinesBeforeSixGroups) {
  const std::vector<std::u16string>& lines = builtinEnglishLines();
  ASSERT_GE(lines.size(), 5u);
  const std::vector<std::u16string> header(lines.begin(), lines.begin() + 5);
  EXPECT_EQ(header, (std::vector<std::u16string>{u";NOTE", u"Language=English",
                                                 u"Translation=Orlen", u"Version=7.0", u""}));

  // Each of these rows, and no other line, must have a blank line directly above it.
  const std::set<int> groupStarts = {34, 186, 202, 225, 256, 380};
  std::set<int> blankBefore;
  int rows = 0;
  int ownRows = 0;  // the program's own texts, numbered after the first table
  int previous = -1;
  for (std::size_t i = 5; i < lines.size(); ++i) {
    SCOPED_TRACE(utf8(lines[i]));
    if (lines[i].empty()) {
      // A blank line must be followed by a row, so a blank at the very end or two blanks together
      // fail here.
      ASSERT_LT(i + 1, lines.size());
      ASSERT_TRUE(isRow(lines[i + 1]));
      blankBefore.insert(rowNumber(lines[i + 1]));
      continue;
    }
    ASSERT_TRUE(isRow(lines[i]));
    const int number = rowNumber(lines[i]);
    // Strictly greater, so a repeated number fails; previous starts at -1 so that row 0 passes.
    EXPECT_GT(number, previous);
    previous = number;
    // The 390 rows numbered 0 to 413 leave gaps, as that range holds 414 numbers; row 8 is one of
    // them and is looked up as missing below.
    ++(number > 413 ? ownRows : rows);
  }
  // 390 rows, then those added above them from 414 on.
  EXPECT_EQ(rows, 390);
  EXPECT_EQ(ownRows, 8);
  EXPECT_EQ(previous, 421);
  EXPECT_EQ(blankBefore, groupStarts);
  // 5 header lines, 398 rows and 6 blanks make 409, so no line of any other kind can be present.
  EXPECT_EQ(lines.size(), 5u + 390u + 8u + groupStarts.size());
}

TEST(BuiltinEnglish, KeepsBlanksOfTheStoredTexts) {
  const std::vector<std::u16string>& lines = builtinEnglishLines();
  // Lines are compared whole, so the trailing blanks must be present in the table; text() trims
  // them, as row 49 shows in the next test.
  const auto has = [&lines](std::u16string_view line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(has(u"[049] Subfolders names and filenames "));
  EXPECT_TRUE(has(u"[112]Insert to position      "));
  EXPECT_TRUE(has(u"[122]Position  --------  Specify the string "));
}

TEST(LangText, BuiltinTable) {
  struct Row {
    int n;
    std::u16string_view want;
  };
  // A missing row gives its number padded with zeros to three characters, the sign counted: 8
  // gives "008" and -1 gives "0-1", while -100 and 1000 already fill three characters and stay as
  // they are.
  constexpr Row kRows[] = {
      {0, u"Remove"},
      {5, u"Save"},
      {49, u"Subfolders names and filenames"},
      {37, u"Target folder,"},
      {295, u"Information"},
      {299, u"Confirmation"},
      {413, u"Select file to save filenames"},
      {420, u"Sort numbers by value"},
      {8, u"L{missing text 008}"},  // a gap in the numbering
      {414, u"Regular expression"},
      {422, u"L{missing text 422}"},
      {999, u"L{missing text 999}"},
      {1000, u"L{missing text 1000}"},
      {-1, u"L{missing text 0-1}"},
      {-100, u"L{missing text -100}"},
      {INT_MAX, u"L{missing text 2147483647}"},
      {INT_MIN, u"L{missing text -2147483648}"},
  };
  const LanguageTable table;
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.n);
    EXPECT_EQ(table.text(r.n), r.want);
  }
}

// A language file: four header lines, then the given lines from index 4 on.
std::vector<std::u16string> languageFile(std::vector<std::u16string> body) {
  std::vector<std::u16string> lines = {u";Test", u"Language=Test", u"Translation=T",
                                       u"Version=7.0"};
  lines.insert(lines.end(), body.begin(), body.end());
  return lines;
}

TEST(LangText, ReadsRowsOfTheFileAndFallsBackToEnglish) {
  struct Row {
    const char* name;
    std::vector<std::u16string> body;
    int n;
    std::u16string_view want;
  };
  const Row kRows[] = {
      {"row of the file", {u"[000]Entfernen"}, 0, u"Entfernen"},
      {"blanks and control characters trimmed", {u"[000] \tEntfernen \x01\r"}, 0, u"Entfernen"},
      {"inner blanks kept", {u"[000]A  b"}, 0, u"A  b"},
      {"brackets not examined", {u"x000yEntfernen"}, 0, u"Entfernen"},
      {"empty text: English", {u"[000]   "}, 0, u"Remove"},
      {"key only: English", {u"[000"}, 0, u"Remove"},
      {"first row decides even when empty", {u"[000]", u"[000]Zweite"}, 0, u"Remove"},
      {"no such row: English", {u"[001]Ersetzen"}, 0, u"Remove"},
      {"a four-digit row never matches", {u"[1000]Tausend"}, 1000, u"L{missing text 1000}"},
      {"missing in both", {u"[001]Ersetzen"}, 999, u"L{missing text 999}"},
      {"negative number: scan from the first line", {u"[-10]Minus"}, -10, u"Minus"},
      {"short lines", {u"", u"[", u"[00", u"[0"}, 0, u"Remove"},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    // Each row builds a fresh table from the four header lines plus its own body, so no row sees
    // another row's lines.
    EXPECT_EQ(LanguageTable(languageFile(r.body)).text(r.n), r.want);
  }
}

TEST(LangText, EmptyTableGivesEnglish) {
  EXPECT_EQ(LanguageTable(std::vector<std::u16string>{}).text(5), u"Save");
  EXPECT_EQ(LanguageTable(std::vector<std::u16string>{}).text(-5), u"L{missing text 0-5}");
}

// Rows 100 to 299 at lines 4 to 203: a file that leaves out rows 0 to 99.
// The scan for row n starts at line n + 4 while n is below the line count
// minus 5 (199), so rows 100 to 198 stand too early and come from English;
// from 199 on the scan starts at the first line and finds them.
TEST(LangText, RowStandingBeforeLineNPlus4IsNotFound) {
  std::vector<std::u16string> body;
  for (int n = 100; n <= 299; ++n)
    body.push_back(u"[" + testing::utf16(std::to_string(n)) + u"]File " +
                   testing::utf16(std::to_string(n)));
  const LanguageTable table(languageFile(body));
  // Four header lines plus 200 rows make 204, which sets the bound at 204 minus 5, that is 199.
  ASSERT_EQ(table.lines().size(), 204u);
  struct Row {
    int n;
    std::u16string_view want;
  };
  constexpr Row kRows[] = {
      {150, u"It will replace the part at the position (from Start) of"},
      {198, u"[each file's folder name, by   %%  ]"},  // scan starts at 202
      {199, u"File 199"},
      {250, u"File 250"},
      {299, u"File 299"},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.n);
    EXPECT_EQ(table.text(r.n), r.want);
  }
}

TEST(LangText, RowExactlyAtLineNPlus4IsFound) {
  // Ten filler lines so that n = 3 is below the line count minus 5.
  std::vector<std::u16string> lines(10, u";");
  lines[7] = u"[003]Genau";  // line 3 + 4
  EXPECT_EQ(LanguageTable(lines).text(3), u"Genau");
  lines[7] = u";";
  lines[6] = u"[003]Zu frueh";  // line 3 + 3
  EXPECT_EQ(LanguageTable(lines).text(3), u"Change");
}

}  // namespace
}  // namespace tessaline::config
