// The language files shipped with the program (resources/languages): each
// one is found by its header and gives every text of the built-in English
// table, in a form the program's messages can be joined from.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "config/language_files.h"
#include "config/language_table.h"
#include "config/text_file.h"
#include "config/text_ids.h"
#include "platform/posix_file_system.h"
#include "support/test_text.h"

namespace tessaline::config {
namespace {

using Lines = std::vector<std::u16string>;

// The languages folder of the source tree, ending with "/" (set by CMake).
const std::u16string kLanguagesDir = testing::utf16(TESSALINE_LANGUAGES_DIR);

struct Row {
  int number;
  std::u16string text;  // as stored, blanks included
  std::size_t line;     // index of its line in the file
};

bool isDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// The rows "[nnn]text" of a file's lines, in file order.
std::vector<Row> rowsOf(const Lines& lines) {
  std::vector<Row> rows;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::u16string& line = lines[i];
    if (line.size() < 5 || line[0] != u'[' || line[4] != u']' ||
        !std::all_of(line.begin() + 1, line.begin() + 4, isDigit))
      continue;
    const int number = (line[1] - u'0') * 100 + (line[2] - u'0') * 10 + (line[3] - u'0');
    rows.push_back({number, line.substr(5), i});
  }
  return rows;
}

std::optional<std::u16string> textOf(const std::vector<Row>& rows, int number) {
  for (const Row& row : rows) {
    if (row.number == number) return row.text;
  }
  return std::nullopt;
}

std::u16string trimmed(std::u16string_view text) {
  while (!text.empty() && text.front() == u' ')
    text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ')
    text.remove_suffix(1);
  return std::u16string(text);
}

// What a translation must keep of its English text, in order of appearance:
// the special string symbols a user types ("a$$$c", "@@", "##", "%%",
// "%6%", "{a}") and written-out line breaks ("\n").
Lines symbolsOf(std::u16string_view text) {
  Lines symbols;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    std::size_t end = i + 1;
    if (c == u'$' || c == u'@' || c == u'#') {
      while (end < text.size() && text[end] == c)
        ++end;
    } else if (c == u'%') {
      while (end < text.size() && isDigit(text[end]))
        ++end;
      if (end == text.size() || text[end] != u'%') continue;
      ++end;
    } else if (c == u'{' && i + 2 < text.size() && text[i + 2] == u'}') {
      end = i + 3;
    } else if (c == u'\\' && i + 1 < text.size() && text[i + 1] == u'n') {
      end = i + 2;
    } else {
      continue;
    }
    symbols.emplace_back(text.substr(i, end - i));
    i = end - 1;
  }
  return symbols;
}

bool isAsciiLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The parts of a text between single quotes ("click 'Folder' button"); the
// apostrophe inside a word ("file's") opens none.
Lines quotedParts(std::u16string_view text) {
  Lines parts;
  std::size_t from = 0;
  while (true) {
    const std::size_t open = text.find(u'\'', from);
    if (open == std::u16string_view::npos) break;
    if (open > 0 && isAsciiLetter(text[open - 1])) {
      from = open + 1;
      continue;
    }
    const std::size_t close = text.find(u'\'', open + 1);
    if (close == std::u16string_view::npos) break;
    parts.emplace_back(text.substr(open + 1, close - open - 1));
    from = close + 1;
  }
  return parts;
}

// A caption as a message names it: without its closing colon.
std::u16string captionOf(std::u16string_view text) {
  std::u16string caption = trimmed(text);
  if (!caption.empty() && caption.back() == u':')
    caption = trimmed(caption.substr(0, caption.size() - 1));
  return caption;
}

// Texts that may end differently from their English text, and why.
constexpr int kFreeEnding[] = {
    text::NewFileName,       // the message adds ": '" after it
    text::TargetFolderLead,  // a label of its own, beside the target
    text::TargetFiles,
};

// The punctuation mark a translation must end with as its English text
// does, since the code joins on to it; none for other texts.
std::optional<char16_t> joiningEnd(int number, std::u16string_view original) {
  if (std::find(std::begin(kFreeEnding), std::end(kFreeEnding), number) != std::end(kFreeEnding))
    return std::nullopt;
  if (original.empty() ||
      std::u16string_view(u",.:?!").find(original.back()) == std::u16string_view::npos)
    return std::nullopt;
  return original.back();
}

// The numbers of the captions an English text names in quotes.
std::vector<int> namedCaptions(const std::vector<Row>& english, std::u16string_view original) {
  std::vector<int> numbers;
  for (const std::u16string& quoted : quotedParts(original)) {
    for (const Row& row : english) {
      if (captionOf(row.text) == quoted) numbers.push_back(row.number);
    }
  }
  return numbers;
}

struct ShippedFile {
  std::u16string path;
  Lines lines;
  std::string bytes;
};

std::vector<ShippedFile> shippedFiles() {
  platform::PosixFileSystem fs;
  std::vector<ShippedFile> files;
  for (const platform::DirEntry& entry :
       platform::listFolder(fs, kLanguagesDir).value_or(std::vector<platform::DirEntry>{})) {
    if (entry.info.folder) continue;
    ShippedFile file{kLanguagesDir + entry.name, {}, {}};
    file.bytes = fs.readFile(file.path).value_or(std::string());
    file.lines = splitLines(decodeText(file.bytes));
    files.push_back(std::move(file));
  }
  return files;
}

TEST(ShippedLanguages, TheGermanFileIsFoundByNameAndBySystemLanguage) {
  const platform::PosixFileSystem fs;
  for (const std::u16string_view id : {u"", u"1031"}) {
    SCOPED_TRACE(testing::utf8(id));
    LanguageTable table;
    EXPECT_TRUE(findLanguageFile(fs, kLanguagesDir, id.empty() ? u"Deutsch" : u"", id, table));
    EXPECT_EQ(table.text(text::Undo), u"Rückgängig");
  }
  const Lines names = languageList(fs, kLanguagesDir);
  EXPECT_NE(std::find(names.begin(), names.end(), u"Deutsch"), names.end());
}

// A UTF-8 file with its mark, so that it reads the same whatever the
// system's character set; every row where the lookup finds it (line n + 4
// or later, in ascending order) and one of the English table's numbers.
TEST(ShippedLanguages, EveryRowStandsWhereTheLookupFindsIt) {
  const std::vector<Row> english = rowsOf(builtinEnglishLines());
  const std::vector<ShippedFile> files = shippedFiles();
  ASSERT_FALSE(files.empty());
  for (const ShippedFile& file : files) {
    SCOPED_TRACE(testing::utf8(file.path));
    EXPECT_TRUE(file.bytes.starts_with("\xEF\xBB\xBF"));
    int last = -1;
    for (const Row& row : rowsOf(file.lines)) {
      SCOPED_TRACE(row.number);
      EXPECT_GE(row.line, static_cast<std::size_t>(row.number) + 4);
      EXPECT_GT(row.number, last);
      EXPECT_TRUE(textOf(english, row.number));
      last = row.number;
    }
  }
}

// Every English text has its translation, and the lookup gives it.
TEST(ShippedLanguages, TranslateEveryText) {
  const std::vector<Row> english = rowsOf(builtinEnglishLines());
  for (const ShippedFile& file : shippedFiles()) {
    SCOPED_TRACE(testing::utf8(file.path));
    const std::vector<Row> rows = rowsOf(file.lines);
    const LanguageTable table(file.lines);
    for (const Row& row : english) {
      SCOPED_TRACE(row.number);
      const std::u16string text = trimmed(textOf(rows, row.number).value_or(u""));
      EXPECT_FALSE(text.empty());
      EXPECT_EQ(table.text(row.number), text);
    }
  }
}

// A translation keeps the special string symbols and line breaks of its
// English text, the punctuation the code joins on to ("3 renamed
// successfully,0 failed."), and names a button or box the way its own
// caption reads.
TEST(ShippedLanguages, KeepWhatTheCodeAndTheUserRelyOn) {
  const std::vector<Row> english = rowsOf(builtinEnglishLines());
  for (const ShippedFile& file : shippedFiles()) {
    SCOPED_TRACE(testing::utf8(file.path));
    const std::vector<Row> rows = rowsOf(file.lines);
    for (const Row& row : english) {
      SCOPED_TRACE(row.number);
      const std::u16string translated = trimmed(textOf(rows, row.number).value_or(u""));
      const std::u16string original = trimmed(row.text);
      if (translated.empty()) continue;  // told by TranslateEveryText
      EXPECT_EQ(symbolsOf(translated), symbolsOf(original));
      if (const std::optional<char16_t> end = joiningEnd(row.number, original)) {
        EXPECT_EQ(translated.back(), *end);
      }
      for (const int named : namedCaptions(english, original)) {
        const std::u16string caption = captionOf(textOf(rows, named).value_or(u""));
        EXPECT_NE(translated.find(u"'" + caption + u"'"), std::u16string::npos)
            << "names " << named << " '" << testing::utf8(caption) << "'";
      }
    }
  }
}

}  // namespace
}  // namespace tessaline::config
