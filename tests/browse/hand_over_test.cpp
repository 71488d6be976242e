/*
 * Tests the hand-over file fn000.tmp in a data folder. writeHandOver puts one path per line, and
 * takeHandOver reads the file once and removes it. handOverToSession writes the items that fit,
 * chooses the mode for what remains, and names the items left out in one box. Also checks
 * sessionSaveMode and the box askClearing shows.
 */
#include "browse/hand_over.h"

#include <gtest/gtest.h>

#include "browse/clearing_questions.h"
#include "platform/memory_file_system.h"
#include "support/recording_messages.h"
#include "support/test_text.h"

namespace tessaline::browse {
namespace {

using engine::EditMode;
using platform::MemoryFileSystem;
using platform::PathStyle;
using Paths = std::vector<std::u16string>;

TEST(HandOver, IsReadOnceInOrder) {
  MemoryFileSystem fs(PathStyle::Posix);
  fs.addFolder(u"/data");
  const Paths paths{u"/p/b.jpg", u"/p/a \u00e9.jpg", u"/p/c"};
  ASSERT_TRUE(writeHandOver(fs, u"/data/", paths));
  // Order and non-ASCII names come back as written. The read removes the file, so a second read
  // gets nullopt.
  EXPECT_EQ(takeHandOver(fs, u"/data/"), paths);
  EXPECT_FALSE(fs.exists(u"/data/fn000.tmp"));
  EXPECT_FALSE(takeHandOver(fs, u"/data/"));
}

TEST(HandOver, ReadsAFileOfAnotherWriterWithItsByteOrderMark) {
  MemoryFileSystem fs(PathStyle::Posix);
  fs.addFolder(u"/data");
  // UTF-16 LE with a mark, LF line ends, a blank last line.
  std::string bytes("\xFF\xFE", 2);
  // After the FF FE mark, each ASCII byte followed by a zero byte makes one UTF-16 LE unit.
  for (char c : std::string("/x\n\n/y\n"))
    bytes += std::string{c, '\0'};
  fs.addFileWithContent(u"/data/fn000.tmp", bytes);
  // The empty line between the paths and the line end at the close give no items.
  EXPECT_EQ(takeHandOver(fs, u"/data/"), (Paths{u"/x", u"/y"}));
}

// One path per line: a path with a line break would come back as other
// paths ("new" and "line.txt"), and the second program would rename "new".
TEST(HandOver, APathWithALineBreakIsNeverWritten) {
  MemoryFileSystem fs(PathStyle::Posix);
  fs.addFolder(u"/data");
  fs.addFile(u"/p/new\nline.txt");
  fs.addFile(u"/p/new");
  // A carriage return is refused like a line feed. The bad path makes the whole write fail, so
  // "/p/a.txt" is not written either.
  for (const std::u16string_view odd : {u"/p/new\nline.txt", u"/p/new\rline.txt"}) {
    EXPECT_FALSE(writeHandOver(fs, u"/data/", {u"/p/a.txt", std::u16string(odd)}));
    EXPECT_FALSE(takeHandOver(fs, u"/data/"));
  }
}

// What the second program is given when some chosen items hold a line
// break: the others, and the user learns which were left out.
TEST(HandOver, ASessionGetsTheItemsThatFitAndTheUserHearsOfTheOthers) {
  struct Row {
    const char* name;
    Paths chosen;
    EditMode mode;
    std::vector<bool> handedOver;
    std::optional<EditMode> started;
    std::vector<std::u16string_view> named;  // in the notice, as shown
  };
  // In "save of the one folder left", only /p/sub is handed over, and the mode is chosen anew from
  // what remains: Savesomes becomes Savealls, as sessionSaveMode gives for a lone folder. When
  // nothing fits, no mode is started.
  const Row rows[] = {
      {"only a line break",
       {u"/p/new\nline.txt"},
       EditMode::Replapart,
       {false},
       std::nullopt,
       {u"/p/new\\nline.txt"}},
      {"beside others",
       {u"/p/a.txt", u"/p/new\nline.txt", u"/p/b\r.txt", u"/p/c.txt"},
       EditMode::Removpart,
       {true, false, false, true},
       EditMode::Removpart,
       {u"/p/new\\nline.txt", u"/p/b\\r.txt"}},
      {"save of the one folder left",
       {u"/p/sub", u"/p/new\nline.txt"},
       EditMode::Savesomes,
       {true, false},
       EditMode::Savealls,
       {u"/p/new\\nline.txt"}},
      {"nothing odd",
       {u"/p/a.txt", u"/p/sub"},
       EditMode::Savesomes,
       {true, true},
       EditMode::Savesomes,
       {}},
  };
  const config::LanguageTable language;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MemoryFileSystem fs(PathStyle::Posix);
    fs.addFolder(u"/data");
    fs.addFolder(u"/p/sub");
    testing::RecordingMessages messages;
    const SessionHandOver handOver =
        handOverToSession(fs, messages, language, u"/data/", row.chosen, row.mode);
    EXPECT_EQ(handOver.handedOver, row.handedOver);
    EXPECT_EQ(handOver.mode, row.started);
    Paths fitting;
    for (std::size_t i = 0; i < row.chosen.size(); ++i) {
      if (row.handedOver[i]) fitting.push_back(row.chosen[i]);
    }
    // A write that did not happen reads as nullopt and compares here as an empty list.
    EXPECT_EQ(takeHandOver(fs, u"/data/").value_or(Paths()), fitting);
    ASSERT_EQ(messages.boxes().size(), row.named.empty() ? 0u : 1u);
    if (row.named.empty()) continue;
    // One line per item.
    const std::u16string lines = messages.boxes()[0].text + u"\n";
    // The added line end lets each named item, the last one too, be found between two line ends.
    // That shows it stands on a line of its own, apart from the heading.
    for (const std::u16string_view named : row.named)
      EXPECT_NE(lines.find(u"\n" + std::u16string(named) + u"\n"), std::u16string::npos)
          << testing::utf8(lines);
  }
}

TEST(HandOver, AFileThatCannotBeWrittenHandsOverNothingAndSaysSo) {
  MemoryFileSystem fs(PathStyle::Posix);
  fs.addFolder(u"/data");
  fs.failWrite(u"/data/fn000.tmp");
  testing::RecordingMessages messages;
  const SessionHandOver handOver = handOverToSession(fs, messages, config::LanguageTable(),
                                                     u"/data/", {u"/p/a.txt"}, EditMode::Changnew);
  EXPECT_EQ(handOver.handedOver, std::vector<bool>{false});
  EXPECT_FALSE(handOver.mode);
  ASSERT_EQ(messages.boxes().size(), 1u);
  // The box names the whole path of the file that could not be written.
  EXPECT_NE(messages.boxes()[0].text.find(u"/data/fn000.tmp"), std::u16string::npos);
}

TEST(HandOver, SavesAFolderAsItsContentsAndAnythingElseAsTheItems) {
  MemoryFileSystem fs(PathStyle::Posix);
  fs.addFolder(u"/p/sub");
  fs.addFile(u"/p/a.txt");
  EXPECT_EQ(sessionSaveMode(fs, {u"/p/sub"}), engine::EditMode::Savealls);
  EXPECT_EQ(sessionSaveMode(fs, {u"/p/a.txt"}), engine::EditMode::Savesomes);
  // A folder beside a file gives Savesomes; the lone folder gives Savealls.
  EXPECT_EQ(sessionSaveMode(fs, {u"/p/sub", u"/p/a.txt"}), engine::EditMode::Savesomes);
}

TEST(ClearingQuestions, AskTwoTextsOnTwoLines) {
  const config::LanguageTable language;
  // RecordingMessages(false) answers no, so askClearing returns false. The expected texts are read
  // from the language table by number.
  testing::RecordingMessages messages(false);
  EXPECT_FALSE(askClearing(messages, language, ClearingQuestion::ToFilesMode));
  ASSERT_EQ(messages.boxes().size(), 1u);
  EXPECT_EQ(messages.boxes()[0].kind, testing::RecordingMessages::Kind::OkCancel);
  EXPECT_EQ(messages.boxes()[0].caption, language.text(299));
  EXPECT_EQ(messages.boxes()[0].text, language.text(232) + u"\n" + language.text(233));
}

}  // namespace
}  // namespace tessaline::browse
