/*
 * Tests IniFile: parsing from UTF-8, UTF-16 or marked bytes, case-insensitive lookup by section
 * and key, editing with set and remove, and toBytes, which rewrites only the lines an edit
 * touches. flatten shows the parsed structure, and roundTrip pushes one value through set, toBytes
 * and parse. Further cases check that encodeIniValue and decodeIniValue quote and escape only
 * values that would not read back plainly. The last cases check that parseIniInteger reads decimal
 * integers strictly.
 */
#include "config/ini_file.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/test_text.h"

namespace tessaline::config {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

// The keys and values of a document as "Section/key=value" texts, in order.
std::vector<std::u16string> flatten(const IniFile& ini) {
  std::vector<std::u16string> items;
  for (const IniFile::Section& section : ini.sections()) {
    // A section appears under one heading, with its name as first spelled, even when the file
    // reopens it later.
    items.push_back(u"[" + section.name + u"]");
    for (const IniFile::Entry& entry : section.entries)
      items.push_back(entry.key + u"=" + entry.value);
  }
  return items;
}

TEST(IniFile, ReadsSectionsAndSkipsWhatItCannotUse) {
  // Each line shows a case the parser must cope with: keys before any section and lines without a
  // key are dropped, blanks around names and values are trimmed, a repeated key keeps its first
  // value, and a heading with no closing bracket still counts.
  const std::string bytes =
      "orphan=before any section\r\n"
      "; a comment\r\n"
      "  [ Option ]  \r\n"
      "Prenum = 50 \r\n"
      "no equals sign here\r\n"
      "=no key\r\n"
      "prenum=60\r\n"  // the first of a key given twice counts
      "Path=a=b\r\n"
      "\r\n"
      "[Form\r\n"  // no closing bracket: still a section
      "Left=1\r\n"
      "[OPTION]\r\n"  // continues the first "Option"
      "Icon=Blue\r\n"
      "\x01\xFF garbage \x80\r\n";
  const IniFile ini = IniFile::parse(bytes);
  // Icon lands under Option because [OPTION] reopens it, and Form comes after it because sections
  // keep the order in which they first appeared.
  const std::vector<std::u16string> want = {u"[Option]",  u"Prenum=50", u"Path=a=b",
                                            u"Icon=Blue", u"[Form]",    u"Left=1"};
  EXPECT_EQ(flatten(ini), want);
  // Lookups ignore case in both the section and the key.
  EXPECT_EQ(ini.get(u"oPtIoN", u"PRENUM"), u"50");
  EXPECT_EQ(ini.get(u"Option", u"Missing"), std::nullopt);
  EXPECT_EQ(ini.get(u"Nowhere", u"Prenum"), std::nullopt);
}

TEST(IniFile, ReadsTheEncodingsOfTextFiles) {
  // A UTF-16 LE text with its byte-order mark, a UTF-8 text with a mark, and a text with CR-only
  // line ends must each yield their value.
  const std::string utf16 = "\xFF\xFE[\0A\0]\0\r\0\n\0k\0=\0\xE9\0"s;
  EXPECT_EQ(IniFile::parse(utf16).get(u"A", u"k"), u"\u00E9");
  EXPECT_EQ(IniFile::parse("\xEF\xBB\xBF[A]\nk=\xC3\xA9").get(u"A", u"k"), u"\u00E9");
  EXPECT_EQ(IniFile::parse("[A]\rk=v\r").get(u"A", u"k"), u"v");
}

TEST(IniFile, SetChangesInPlaceAndAddsAtTheEnd) {
  IniFile ini = IniFile::parse("[Option]\r\nA=1\r\nB=2\r\n[Form]\r\nC=3\r\n");
  // set changes an existing key in its own line, adds a new key after the section's last key line,
  // and puts a new section at the end.
  EXPECT_TRUE(ini.set(u"option", u"a", u"9"));
  EXPECT_TRUE(ini.set(u"Option", u"D", u"4"));
  EXPECT_TRUE(ini.set(u"New", u"E", u"5"));
  EXPECT_TRUE(ini.remove(u"FORM", u"c"));
  // A second remove finds nothing and returns false.
  EXPECT_FALSE(ini.remove(u"Form", u"C"));
  // Removing Form's only key keeps its heading, and a blank line is written before the added
  // section.
  EXPECT_EQ(ini.toBytes(), "[Option]\r\nA=9\r\nB=2\r\nD=4\r\n[Form]\r\n\r\n[New]\r\nE=5\r\n");
}

// A Settings.ini edited by hand: a byte-order mark, LF line ends, comments,
// blank lines, a key before the first section, lines without "=", a key given
// twice and bytes that are no UTF-8 ("\xE7", "\xFF\xFE").
constexpr std::string_view kHandEdited =
    "\xEF\xBB\xBF; Tessaline settings, edited by hand\n"
    "orphan=before any section\n"
    "\n"
    "[Option]\n"
    "; keep the preview short\n"
    "Prenum = 50 \n"
    "no equals sign here \xFF\xFE\n"
    "Language=Fran\xE7"
    "ais\n"
    "prenum=60\n"
    "\n"
    "; the window\n"
    "[Form]\n"
    "Left=10\n";

TEST(IniFile, AWriteKeepsEveryOtherLineByteForByte) {
  // The file after one change: kHandEdited with `before` replaced by `after`.
  struct Row {
    const char* name;
    std::u16string_view section, key;
    std::optional<std::u16string_view> value;  // empty: the key is removed
    std::string_view before, after;
  };
  // Each row edits one key in kHandEdited and names the only stretch of bytes that may change.
  // Removing Prenum takes both its lines, in either case, but keeps the lines between them.
  const Row kRows[] = {
      {"a key changes in its line, spacing before the value kept", u"option", u"PRENUM", u"300",
       "Prenum = 50 \n", "Prenum = 300\n"},
      {"the same value leaves the file as it is", u"Option", u"Prenum", u"50", "", ""},
      {"a line holding odd bytes is rewritten", u"Option", u"Language", u"Deutsch",
       "Language=Fran\xE7"
       "ais\n",
       "Language=Deutsch\n"},
      {"a new key follows the section's last key line", u"Option", u"Confirm", u"1", "prenum=60\n",
       "prenum=60\nConfirm=1\n"},
      {"a new key in the last section", u"Form", u"Top", u"5", "Left=10\n", "Left=10\nTop=5\n"},
      {"a new section at the end", u"New", u"K", u" v", "Left=10\n",
       "Left=10\n\n[New]\nK=\" v\"\n"},
      {"removing a key takes its lines only", u"Option", u"Prenum", std::nullopt,
       "Prenum = 50 \nno equals sign here \xFF\xFE\nLanguage=Fran\xE7"
       "ais\nprenum=60\n",
       "no equals sign here \xFF\xFE\nLanguage=Fran\xE7"
       "ais\n"},
      {"removing a missing key changes nothing", u"Form", u"Top", std::nullopt, "", ""},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    IniFile ini = IniFile::parse(kHandEdited);
    if (r.value) {
      EXPECT_TRUE(ini.set(r.section, r.key, *r.value));
    } else {
      // remove reports true only when the key was present, which the rows mark with a non-empty
      // before.
      EXPECT_EQ(ini.remove(r.section, r.key), !r.before.empty());
    }
    std::string want(kHandEdited);
    // An empty before is found at position 0 and replaced by nothing, so want stays the original
    // text.
    want.replace(want.find(r.before), r.before.size(), r.after);
    EXPECT_EQ(ini.toBytes(), want);
    // Reading the written bytes back must give the new value, or nullopt after a removal.
    EXPECT_EQ(IniFile::parse(ini.toBytes()).get(r.section, r.key), r.value);
  }
}

TEST(IniFile, AWriteKeepsTheFilesEncodingAndLineEnds) {
  struct Row {
    const char* name;
    std::string input;
    std::u16string_view section, key, value;
    std::string want;
  };
  // New lines copy the line end already in use, a file with no line end gets CR LF, and a last
  // line lacking its end gets one before anything is appended. A key goes after the last block of
  // a section that appears twice.
  const Row kRows[] = {
      {"CR LF, a key changed", "[A]\r\nk=1\r\n\r\n", u"A", u"k", u"2", "[A]\r\nk=2\r\n\r\n"},
      {"CR only, a key added", "[A]\rk=1\r; end\r", u"A", u"j", u"2", "[A]\rk=1\rj=2\r; end\r"},
      {"no line end at the end", "[A]\nk=1", u"A", u"j", u"2", "[A]\nk=1\nj=2\n"},
      {"no line end at all: CR LF", "[A]", u"A", u"j", u"2", "[A]\r\nj=2\r\n"},
      {"an empty file", "", u"A", u"j", u"2", "[A]\r\nj=2\r\n"},
      {"a blank last line: no second blank", "[A]\n\n", u"B", u"j", u"2", "[A]\n\n[B]\nj=2\n"},
      {"a duplicated section grows at its last block", "[A]\nk=1\n[B]\n[a]\nm=2\n; c\n", u"A", u"j",
       u"3", "[A]\nk=1\n[B]\n[a]\nm=2\nj=3\n; c\n"},
      {"a CR line end before an empty LF line becomes CR LF", "[A]\rk=1\n\n", u"A", u"j", u"2",
       "[A]\rk=1\nj=2\r\n\n"},
      {"the first of a key given twice changes", "[A]\nk=1\nK=2\n", u"A", u"k", u"3",
       "[A]\nk=3\nK=2\n"},
      {"UTF-16 LE", "\xFF\xFE[\0A\0]\0\n\0"s, u"A", u"k", u"\u00E9",
       "\xFF\xFE[\0A\0]\0\n\0k\0=\0\xE9\0\n\0"s},
      {"UTF-16 BE", "\xFE\xFF\0[\0A\0]\0\r\0\n\0k\0=\0x"s, u"A", u"k", u"y",
       "\xFE\xFF\0[\0A\0]\0\r\0\n\0k\0=\0y"s},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    IniFile ini = IniFile::parse(r.input);
    EXPECT_TRUE(ini.set(r.section, r.key, r.value));
    EXPECT_EQ(ini.toBytes(), r.want);
    EXPECT_EQ(IniFile::parse(ini.toBytes()).get(r.section, r.key), r.value);
  }
}

TEST(IniFile, RemovingAKeyRemovesEveryLineOfIt) {
  // A later line of a key given twice would otherwise come to count.
  IniFile ini = IniFile::parse("[F]\nFolder5=a\nx\n[G]\n[f]\nfolder5=b\nFolder6=c\n");
  EXPECT_TRUE(ini.remove(u"F", u"Folder5"));
  EXPECT_FALSE(ini.has(u"F", u"Folder5"));
  EXPECT_FALSE(ini.remove(u"F", u"Folder5"));
  EXPECT_EQ(ini.toBytes(), "[F]\nx\n[G]\n[f]\nFolder6=c\n");

  // The CR before the removed line must not join the LF after it.
  IniFile joined = IniFile::parse("[A]\rk=1\n\nm=2\n");
  EXPECT_TRUE(joined.remove(u"A", u"k"));
  EXPECT_EQ(joined.toBytes(), "[A]\r\n\nm=2\n");
}

TEST(IniFile, RefusesNamesItCouldNotReadBack) {
  IniFile ini;
  // A key is refused when it is empty, holds = or a line break, starts with [ or ;, has leading or
  // trailing blanks, or contains a lone surrogate.
  for (const std::u16string_view key :
       {u""sv, u"a=b"sv, u"[a"sv, u";a"sv, u" a"sv, u"a\t"sv, u"a\nb"sv, u"a\xD800"sv}) {
    SCOPED_TRACE(testing::utf8(key));
    EXPECT_FALSE(ini.set(u"S", key, u"v"));
  }
  EXPECT_FALSE(ini.set(u"a]b", u"k", u"v"));
  EXPECT_FALSE(ini.set(u"a\r", u"k", u"v"));
  // A refused set adds no section either.
  EXPECT_TRUE(ini.sections().empty());
  EXPECT_TRUE(ini.set(u"", u"k", u"v"));  // "[]" reads back as the empty name
  EXPECT_EQ(IniFile::parse(ini.toBytes()).get(u"", u"k"), u"v");
}

// A value set, written and read again.
std::optional<std::u16string> roundTrip(std::u16string_view value) {
  IniFile ini;
  // EXPECT_TRUE here makes a refused value fail the calling test.
  EXPECT_TRUE(ini.set(u"Form", u"Folder0", value));
  return IniFile::parse(ini.toBytes()).get(u"Form", u"Folder0");
}

TEST(IniFile, KeepsEveryValueAndWritesOrdinaryOnesAsTheyAre) {
  struct Row {
    std::u16string_view value;
    std::string_view written;  // the line in the file
  };
  const Row kRows[] = {
      {u"", "Folder0="},
      {u"C:\\Photos\\2009\\", "Folder0=C:\\Photos\\2009\\"},
      {u"/home/ann/a=b [c] ;d \"e\"", "Folder0=/home/ann/a=b [c] ;d \"e\""},
      {u"/x/\u00E9\U0001F600", "Folder0=/x/\xC3\xA9\xF0\x9F\x98\x80"},
      {u" lead", "Folder0=\" lead\""},
      {u"trail\t", "Folder0=\"trail\\t\""},
      {u"\"quoted\"", "Folder0=\"\\\"quoted\\\"\""},
      {u"a\r\nb\\", "Folder0=\"a\\r\\nb\\\\\""},
      {u"\x01\x7F", "Folder0=\"\\u0001\\u007F\""},
      // Escaped bytes that would join into "é" as raw bytes, and a lone
      // surrogate that UTF-8 cannot carry.
      {u"/\xDCC3\xDCA9/\xD800", "Folder0=\"/\\uDCC3\\uDCA9/\\uD800\""},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.written);
    IniFile ini;
    ini.set(u"Form", u"Folder0", r.value);
    // A new file holds the heading and exactly one value line, each ending in CR LF.
    EXPECT_EQ(ini.toBytes(), "[Form]\r\n" + std::string(r.written) + "\r\n");
    EXPECT_EQ(roundTrip(r.value), r.value);
  }
}

TEST(IniFile, KeepsRandomTexts) {
  // Code units that matter to the encoding, mixed at random.
  constexpr char16_t kUnits[] = {u'a',   u' ',   u'\t',  u'\r',  u'\n',  u'"',   u'\\',
                                 u'=',   u'[',   u']',   u';',   u'u',   0x00,   0x1F,
                                 0x7F,   0xE9,   0xFEFF, 0xD83D, 0xDE00, 0xDC80, 0xDCC3,
                                 0xDCA9, 0xDCFF, 0xD800, 0xFFFF};
  // A fixed seed keeps every run on the same 5000 texts of 0 to 12 units each.
  std::mt19937 random(20240601);
  std::uniform_int_distribution<std::size_t> length(0, 12);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kUnits) - 1);
  for (int i = 0; i < 5000; ++i) {
    std::u16string value;
    for (std::size_t n = length(random); n > 0; --n)
      value += kUnits[pick(random)];
    // ASSERT stops at the first text that fails and prints it.
    ASSERT_EQ(roundTrip(value), value) << ::testing::PrintToString(value);
  }
}

TEST(IniFile, TakesBadlyQuotedValuesAsTheyStand) {
  struct Row {
    std::u16string_view text, want;
  };
  // Blanks around the text are dropped, and quotes are removed only from a well-formed quoted
  // value; a bad or cut-short escape, an unescaped inner quote or a missing closing quote leaves
  // the text unchanged.
  constexpr Row kRows[] = {
      {u"  \"Deutsch\"  ", u"Deutsch"},
      {u"\"unclosed", u"\"unclosed"},
      {u"\"C:\\temp\\\"", u"\"C:\\temp\\\""},  // "\t" and a closing quote escaped
      {u"\"a\\qb\"", u"\"a\\qb\""},            // unknown escape
      {u"\"a\"b\"", u"\"a\"b\""},              // quote inside
      {u"\"\\u12\"", u"\"\\u12\""},            // cut short
      {u"\"\\u12G4\"", u"\"\\u12G4\""},
      {u"\"", u"\""},
      {u"\"\"", u""},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(testing::utf8(r.text));
    EXPECT_EQ(decodeIniValue(r.text), r.want);
    // Encoding the expected value and decoding it again must restore it, even where the value
    // itself looks quoted.
    EXPECT_EQ(decodeIniValue(encodeIniValue(r.want)), r.want);
  }
}

TEST(ParseIniInteger, TakesWholeDecimalNumbersThatFit) {
  struct Row {
    std::u16string_view text;
    std::optional<std::int64_t> want;
  };
  // Surrounding blanks, a sign and leading zeros are allowed, and the full int64 range fits. One
  // past either end fails, as do hex, fractions, inner spaces and non-ASCII digits.
  const Row kRows[] = {
      {u"0", 0},
      {u" -5\t", -5},
      {u"+7", 7},
      {u"007", 7},
      {u"9223372036854775807", INT64_MAX},
      {u"-9223372036854775808", INT64_MIN},
      {u"9223372036854775808", std::nullopt},
      {u"-9223372036854775809", std::nullopt},
      {u"99999999999999999999999", std::nullopt},
      {u"", std::nullopt},
      {u"-", std::nullopt},
      {u"1a", std::nullopt},
      {u"1 2", std::nullopt},
      {u"0x10", std::nullopt},
      {u"1.5", std::nullopt},
      {u"\uFF11", std::nullopt},  // a full-width digit
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(testing::utf8(r.text));
    EXPECT_EQ(parseIniInteger(r.text), r.want);
  }
}

}  // namespace
}  // namespace tessaline::config
