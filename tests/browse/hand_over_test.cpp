#include "browse/hand_over.h"

#include <gtest/gtest.h>

#include "browse/clearing_questions.h"
#include "platform/memory_file_system.h"
#include "support/recording_messages.h"

namespace tessaline::browse {
namespace {

using platform::MemoryFileSystem;
using platform::PathStyle;
using Paths = std::vector<std::u16string>;

TEST(HandOver, IsReadOnceInOrder) {
  MemoryFileSystem fs(PathStyle::Posix);
  fs.addFolder(u"/data");
  const Paths paths{u"/p/b.jpg", u"/p/a \u00e9.jpg", u"/p/c"};
  ASSERT_TRUE(writeHandOver(fs, u"/data/", paths));
  EXPECT_EQ(takeHandOver(fs, u"/data/"), paths);
  EXPECT_FALSE(fs.exists(u"/data/fn000.tmp"));
  EXPECT_FALSE(takeHandOver(fs, u"/data/"));
}

TEST(HandOver, ReadsAFileOfAnotherWriterWithItsByteOrderMark) {
  MemoryFileSystem fs(PathStyle::Posix);
  fs.addFolder(u"/data");
  // UTF-16 LE with a mark, LF line ends, a blank last line.
  std::string bytes("\xFF\xFE", 2);
  for (char c : std::string("/x\n\n/y\n"))
    bytes += std::string{c, '\0'};
  fs.addFileWithContent(u"/data/fn000.tmp", bytes);
  EXPECT_EQ(takeHandOver(fs, u"/data/"), (Paths{u"/x", u"/y"}));
}

TEST(HandOver, SavesAFolderAsItsContentsAndAnythingElseAsTheItems) {
  MemoryFileSystem fs(PathStyle::Posix);
  fs.addFolder(u"/p/sub");
  fs.addFile(u"/p/a.txt");
  EXPECT_EQ(sessionSaveMode(fs, {u"/p/sub"}), engine::EditMode::Savealls);
  EXPECT_EQ(sessionSaveMode(fs, {u"/p/a.txt"}), engine::EditMode::Savesomes);
  EXPECT_EQ(sessionSaveMode(fs, {u"/p/sub", u"/p/a.txt"}), engine::EditMode::Savesomes);
}

TEST(ClearingQuestions, AskTwoTextsOnTwoLines) {
  const config::LanguageTable language;
  testing::RecordingMessages messages(false);
  EXPECT_FALSE(askClearing(messages, language, ClearingQuestion::ToFilesMode));
  ASSERT_EQ(messages.boxes().size(), 1u);
  EXPECT_EQ(messages.boxes()[0].kind, testing::RecordingMessages::Kind::OkCancel);
  EXPECT_EQ(messages.boxes()[0].caption, language.text(299));
  EXPECT_EQ(messages.boxes()[0].text, language.text(232) + u"\n" + language.text(233));
}

}  // namespace
}  // namespace tessaline::browse
