/*
 * Checks finishName, which turns an edited base name and extension into the final name of an item
 * in a folder. It strips leading spaces and then dots, numbers the name against items that already
 * exist, refuses reserved or over-long names with a message box, and reports a result that equals
 * the old name as unchanged. The fixture holds a memory file system, a recorder of message boxes
 * and a language table for the message texts. Its helper calls finishName with a Windows-style
 * folder by default. Tests that need case sensitivity, byte limits or hidden names build a
 * Posix-style file system of their own.
 */
#include "engine/finish_name.h"

#include <gtest/gtest.h>

#include "platform/memory_file_system.h"
#include "support/recording_messages.h"
#include "support/test_text.h"

namespace tessaline::engine {
namespace {

using testing::repeat;
using testing::utf8;

// Expected text of the reserved-name box, compared verbatim with the recorded box text.
constexpr std::u16string_view kReservedText =
    u"The new filename:: 'con' cannot be used because some names (con, aux, com1, lpt1, prn, nul) "
    u"are reserved by Windows, please use a different name.";
// Ending of the too-long box; the full text is the common prefix, then the quoted name, then this
// tail.
constexpr std::u16string_view kTooLongTail =
    u"' cannot be used because the filename (plus path) is too long (Windows supports up to 255 "
    u"characters), please shorten it.";

class FinishNameTest : public ::testing::Test {
 protected:
  // Path is the item's current full path, which lets finishName recognise the item itself among
  // existing names. Folder is the prefix used to build newPath.
  FinishResult finish(std::u16string_view path, std::u16string_view base, std::u16string_view ext,
                      std::u16string_view folder = u"C:\\x\\") {
    return finishName(fs, messages, language, path, folder, base, ext);
  }

  platform::MemoryFileSystem fs;
  testing::RecordingMessages messages;
  config::LanguageTable language;
};

// Spaces go first and dots second, with no further pass. So ". x" keeps " x", while " .x" gives
// "x". Tabs and trailing characters stay, and a base that ends up empty becomes "(none)".
TEST_F(FinishNameTest, CleansLeadingSpacesThenDots) {
  struct Row {
    std::u16string_view base, want;
  };
  constexpr Row kRows[] = {
      {u"  report", u"report"}, {u"...x", u"x"}, {u"   ", u"(none)"}, {u"...", u"(none)"},
      {u". x", u" x"},          {u" .x", u"x"},  {u"x. ", u"x. "},    {u"\tx", u"\tx"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(utf8(row.base));
    const FinishResult result = finish(u"C:\\x\\a.txt", row.base, u".txt");
    EXPECT_TRUE(result.finished);
    EXPECT_EQ(result.cleanBase, row.want);
    EXPECT_EQ(result.newFileName, std::u16string(row.want) + u".txt");
  }
}

// b.txt and b(1).txt both exist, so the first free name is b(2) and number records 2. The
// comparison ignores case in this style, so B.TXT is numbered the same way.
TEST_F(FinishNameTest, NumbersAgainstExistingItems) {
  fs.addFile(u"C:\\x\\a.txt");
  fs.addFile(u"C:\\x\\b.txt");
  fs.addFile(u"C:\\x\\b(1).txt");
  const FinishResult result = finish(u"C:\\x\\a.txt", u"b", u".txt");
  EXPECT_TRUE(result.finished);
  EXPECT_EQ(result.newFileName, u"b(2).txt");
  EXPECT_EQ(result.newPath, u"C:\\x\\b(2).txt");
  EXPECT_EQ(result.number, 2);

  fs.addFolder(u"C:\\x\\c.txt");  // a folder of that name counts too
  EXPECT_EQ(finish(u"C:\\x\\a.txt", u"c", u".txt").newFileName, u"c(1).txt");
  EXPECT_EQ(finish(u"C:\\x\\a.txt", u"B", u".TXT").newFileName, u"B(2).TXT");
}

// The only item of that name is the one being renamed, so it does not count as taken and number
// stays 0.
TEST_F(FinishNameTest, AChangeOfCaseAloneIsNotNumbered) {
  fs.addFile(u"C:\\x\\Photo.JPG");
  const FinishResult result = finish(u"C:\\x\\Photo.JPG", u"photo", u".jpg");
  EXPECT_TRUE(result.finished);
  EXPECT_EQ(result.newFileName, u"photo.jpg");
  EXPECT_EQ(result.number, 0);
}

// Only the exact lowercase spellings are refused: CON in capitals, con followed by more text, lpt2
// and com10 all pass. Each refusal shows one Information box.
TEST_F(FinishNameTest, RefusesReservedNamesExactly) {
  const FinishResult refused = finish(u"C:\\x\\a.txt", u"con", u"");
  EXPECT_FALSE(refused.finished);
  ASSERT_EQ(messages.boxes().size(), 1u);
  EXPECT_EQ(messages.boxes()[0].caption, u"Information");
  EXPECT_EQ(messages.boxes()[0].text, kReservedText);

  for (std::u16string_view base : {u"CON", u"con.txt", u"lpt2", u"com10"}) {
    SCOPED_TRACE(utf8(base));
    EXPECT_TRUE(finish(u"C:\\x\\a.txt", base, u"").finished);
  }
  EXPECT_FALSE(finish(u"C:\\x\\a.txt", u"nul", u"").finished);
}

// The 255 limit covers the file name alone, not the folder: 251 code units plus ".txt" is 255 and
// passes under a 300-unit folder, while 252 plus ".txt" is 256 and is refused.
TEST_F(FinishNameTest, RefusesNamesLongerThan255CodeUnits) {
  const std::u16string longFolder = u"C:\\" + repeat(u"f", 300) + u"\\";
  EXPECT_TRUE(finish(u"C:\\x\\a.txt", repeat(u"n", 251), u".txt", longFolder).finished);
  EXPECT_TRUE(messages.boxes().empty());

  const std::u16string tooLong = repeat(u"n", 252) + u".txt";
  EXPECT_FALSE(finish(u"C:\\x\\a.txt", repeat(u"n", 252), u".txt").finished);
  ASSERT_EQ(messages.boxes().size(), 1u);
  EXPECT_EQ(messages.boxes()[0].text,
            u"The new filename:: '" + tooLong + std::u16string(kTooLongTail));
}

// é takes two bytes in UTF-8, so 128 of them make 256 bytes and are refused, while 127 make 254
// and pass. The Windows-style call counts 128 code units and passes, so only one box is shown in
// total.
TEST_F(FinishNameTest, OnPosixAlsoRefusesNamesLongerThan255Bytes) {
  platform::MemoryFileSystem posix(platform::PathStyle::Posix);
  const std::u16string wide = repeat(u"\u00e9", 128);  // 128 code units, 256 bytes
  EXPECT_FALSE(finishName(posix, messages, language, u"/x/a", u"/x/", wide, u"").finished);
  EXPECT_TRUE(finishName(posix, messages, language, u"/x/a", u"/x/", wide.substr(1), u"").finished);
  // The same name is fine where names are counted in code units only.
  EXPECT_TRUE(finish(u"C:\\x\\a", wide, u"").finished);
  EXPECT_EQ(messages.boxes().size(), 1u);
}

// When the current Posix name begins with a dot, the new name gets that dot back after cleaning.
// So ".hidN" cleans to "hidN" and becomes ".hidN.txt", and a blank base becomes ".(none).txt". An
// empty base whose extension already starts with the dot gets no extra dot. Numbering compares the
// dotted name, which is why .taken.txt leads to (1). A visible item loses a typed leading dot.
TEST_F(FinishNameTest, AHiddenItemKeepsItsDotOnPosix) {
  platform::MemoryFileSystem posix(platform::PathStyle::Posix);
  posix.addFile(u"/x/.taken.txt");
  struct Row {
    std::u16string_view path, base, ext, want;
  };
  constexpr Row kRows[] = {
      {u"/x/.hid.txt", u".hidN", u".txt", u".hidN.txt"},
      {u"/x/.profile", u"N", u".profile", u".N.profile"},
      {u"/x/.profile", u"", u".PROFILE", u".PROFILE"},  // all extension: its dot stays
      {u"/x/.hid.txt", u"...x", u".txt", u".x.txt"},
      {u"/x/.hid.txt", u"  ", u".txt", u".(none).txt"},
      {u"/x/.hid", u"taken", u".txt", u".taken(1).txt"},  // numbered as the hidden name
      {u"/x/a.txt", u".b", u".txt", u"b.txt"},            // a visible item stays visible
      {u"/x/..double", u"..DOUBLE", u"", u"..DOUBLE"},    // every leading dot stays
      {u"/x/..double", u".b", u"", u"..b"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(utf8(row.path) + " " + utf8(row.base));
    const FinishResult result =
        finishName(posix, messages, language, row.path, u"/x/", row.base, row.ext);
    EXPECT_TRUE(result.finished);
    EXPECT_EQ(result.newFileName, row.want);
  }
  // In Windows style hidden is an attribute: the dot goes as before.
  EXPECT_EQ(finish(u"C:\\x\\.hid.txt", u".hidN", u".txt").newFileName, u"hidN.txt");
}

// The restored dot counts toward the limit: 254 units plus the dot is 255 and passes, while 255
// plus the dot is 256 and is refused.
TEST_F(FinishNameTest, TheLengthLimitCountsTheDotOfAHiddenItem) {
  platform::MemoryFileSystem posix(platform::PathStyle::Posix);
  EXPECT_TRUE(
      finishName(posix, messages, language, u"/x/.a", u"/x/", repeat(u"n", 254), u"").finished);
  EXPECT_FALSE(
      finishName(posix, messages, language, u"/x/.a", u"/x/", repeat(u"n", 255), u"").finished);
  EXPECT_EQ(messages.boxes().size(), 1u);
}

// ".notes" cleans back to "notes.txt", the current name, so the result is unchanged and unfinished
// with number 0 in both numbering modes. The same holds for "con", which gives no box because
// nothing is renamed.
TEST_F(FinishNameTest, ANameThatComesOutAsTheOldOneIsUnchanged) {
  fs.addFile(u"C:\\x\\notes.txt");
  fs.addFile(u"C:\\x\\con");
  for (const Numbering numbering : {Numbering::CheckExisting, Numbering::AssumeFree}) {
    const FinishResult dot = finishName(fs, messages, language, u"C:\\x\\notes.txt", u"C:\\x\\",
                                        u".notes", u".txt", numbering);
    EXPECT_TRUE(dot.unchanged);
    EXPECT_FALSE(dot.finished);
    EXPECT_EQ(dot.number, 0);
    // Not refused either: nothing is renamed.
    EXPECT_TRUE(
        finishName(fs, messages, language, u"C:\\x\\con", u"C:\\x\\", u"con", u"", numbering)
            .unchanged);
  }
  EXPECT_TRUE(messages.boxes().empty());
  EXPECT_FALSE(finish(u"C:\\x\\notes.txt", u"Notes", u".txt").unchanged);  // a change of case
}

// On the case-sensitive Posix system, x.TXT is a different item from X.TXT, so the result is
// numbered x(1). In Windows style, case folding covers é/É too, so the match is the item itself
// and gets no number.
TEST_F(FinishNameTest, AChangeOfCaseOntoAnotherItemIsNumbered) {
  platform::MemoryFileSystem posix(platform::PathStyle::Posix);  // case-sensitive
  posix.addFile(u"/x/X.TXT");
  posix.addFile(u"/x/x.TXT");
  const FinishResult result =
      finishName(posix, messages, language, u"/x/X.TXT", u"/x/", u"x", u".TXT");
  EXPECT_EQ(result.newFileName, u"x(1).TXT");
  // Where the folder folds case the name found is the item itself, whatever
  // letters changed.
  fs.addFile(u"C:\\x\\\u00e9t\u00e9.txt");
  EXPECT_EQ(finish(u"C:\\x\\\u00e9t\u00e9.txt", u"\u00c9T\u00c9", u".txt").newFileName,
            u"\u00c9T\u00c9.txt");
}

}  // namespace
}  // namespace tessaline::engine
