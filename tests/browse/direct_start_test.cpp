/*
 * Tests the start from a file manager's hand-over. It covers mapping a mode argument to an edit
 * mode, reading the file fn000.tmp in the data folder into existing absolute paths, deleting that
 * file, and deciding whether the editor opens, the window shows or the program closes soon. The
 * World fixture holds an in-memory file system, message boxes that are recorded and answered with
 * a set reply, and a language table; prepareDirectStart works on all three.
 */
#include "browse/direct_start.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <random>
#include <set>

#include "platform/memory_file_system.h"
#include "platform/posix_file_system.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"
#include "support/test_text.h"

namespace tessaline::browse {
namespace {

using engine::EditMode;
using engine::EditScope;
using platform::MemoryFileSystem;
using platform::PathStyle;
using Paths = std::vector<std::u16string>;
using testing::RecordingMessages;

TEST(DirectStart, TakesModeIdentifiersAndButtonCaptions) {
  struct Row {
    std::u16string_view argument;
    std::optional<EditMode> want;
  };
  // Both mode identifiers and button captions are accepted, whatever their case ("EXTENSION",
  // "save"). Browsefile, an empty argument, an option, a trailing blank and a caption followed by
  // an extra letter all give none.
  const Row rows[] = {{u"Removpart", EditMode::Removpart},
                      {u"Savesomes", EditMode::Savesomes},
                      {u"Remove", EditMode::Removpart},
                      {u"EXTENSION", EditMode::Changexten},
                      {u"save", EditMode::Savesomes},
                      {u"Browsefile", std::nullopt},
                      {u"", std::nullopt},
                      {u"--help", std::nullopt},
                      {u"removpart ", std::nullopt},
                      {u"Remove\u0130", std::nullopt}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::utf8(row.argument));
    EXPECT_EQ(modeFromArgument(row.argument), row.want);
  }
}

TEST(DirectStart, KeepsOnlyExistingAbsolutePathsOnceEach) {
  MemoryFileSystem fs(PathStyle::Posix);
  fs.addFile(u"/p/a.txt");
  // The file system stores this name with the undecodable byte kept as a lone low surrogate.
  fs.addFile(u"/p/b\xDCFF.txt");  // a name with a byte that is not UTF-8
  fs.addFolder(u"/p/sub");
  // Only three items come out, in the order each was first seen. A relative path, a missing file,
  // a repeat of a.txt, a line with an embedded NUL, a trailing CR and the other lone surrogates
  // are all dropped.
  const Paths lines{u"/p/a.txt",       u"p/a.txt",      u"/p/missing.txt",
                    u"/p/b\xDCFF.txt", u"/p/a.txt",     std::u16string(u"/p/a.txt\0x", 10),
                    u"/p/a.txt\r",     u"/p/\xD800sub", u"/p/\xDC10.txt",
                    u"/p/sub"};
  EXPECT_EQ(handedOverItems(fs, lines), (Paths{u"/p/a.txt", u"/p/b\xDCFF.txt", u"/p/sub"}));
}

struct World {
  MemoryFileSystem fs{PathStyle::Posix};
  // Every message box gets the answer yes until a test replaces the messages.
  RecordingMessages messages{true};
  config::LanguageTable language;

  World() { fs.addFolder(u"/data"); }
  // Writes the hand-over file under the name the start looks for in /data/.
  void handOver(std::string_view bytes) {
    fs.addFileWithContent(u"/data/fn000.tmp", std::string(bytes));
  }
  DirectStart start(EditMode mode) {
    return prepareDirectStart(fs, messages, language, u"/data/", mode);
  }
};

TEST(DirectStart, EditsTheHandedOverFilesAndDeletesTheFile) {
  World world;
  world.fs.addFile(u"/p/a.txt");
  world.fs.addFile(u"/p/b.txt");
  // CR LF, a lone CR, a blank line, a missing path and a byte that is not UTF-8.
  world.handOver("/p/b.txt\r\n\r\n/p/gone\r/p/\xff\r\n/p/a.txt");
  const DirectStart start = world.start(EditMode::Replapart);
  // The file is deleted once it has been read, even when items came out of it.
  EXPECT_FALSE(world.fs.exists(u"/data/fn000.tmp"));
  EXPECT_TRUE(start.directEdit);
  EXPECT_FALSE(start.closeSoon);
  EXPECT_EQ(start.job.editMode, EditMode::Replapart);
  // A list of files leaves the target folder empty; the files go in selectedFiles instead.
  EXPECT_EQ(start.job.targetFolder, u"");
  EXPECT_EQ(start.job.selectedFiles, (Paths{u"/p/b.txt", u"/p/a.txt"}));
  EXPECT_EQ(start.job.sampleName, u"/p/b.txt");
  EXPECT_TRUE(world.messages.boxes().empty());
}

TEST(DirectStart, ClosesWhenNothingUsableWasHandedOver) {
  // Each of these contents yields no usable item: an empty file, blank lines, a relative and a
  // missing path, and bytes that decode to no path. The program closes soon, and the hand-over
  // file is still deleted.
  const std::string_view files[] = {"", "\r\n\r\n", "relative.txt\n/nowhere\n",
                                    std::string_view("\xFF\xFE\x00\xD8", 4)};
  for (std::string_view bytes : files) {
    World world;
    world.handOver(bytes);
    const DirectStart start = world.start(EditMode::Removpart);
    EXPECT_TRUE(start.closeSoon);
    EXPECT_TRUE(start.job.selectedFiles.empty());
    EXPECT_FALSE(world.fs.exists(u"/data/fn000.tmp"));
  }
}

// Something that is not a file under the hand-over file's name (a FIFO
// that no program writes to) is no list of items: the start reads nothing
// from it and ends as with an empty file, instead of waiting for a writer.
TEST(DirectStart, AFifoInPlaceOfTheFileDoesNotHoldUpTheStart) {
  testing::TempDir data;
  const std::string fifo = data / "fn000.tmp";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  platform::PosixFileSystem fs;
  RecordingMessages messages{true};
  config::LanguageTable language;
  const std::u16string dataDir = testing::utf16(data.path());
  // The start runs on its own thread, so a read that blocks on the FIFO shows up as a timeout
  // instead of hanging the test.
  auto started = std::async(std::launch::async, [&] {
    return prepareDirectStart(fs, messages, language, dataDir, EditMode::Removpart);
  });
  if (started.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    // Let the blocked reader go before failing.
    const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) close(writer);
    started.wait();
    FAIL() << "the start waited for a writer of the FIFO";
  }
  const DirectStart start = started.get();
  EXPECT_TRUE(start.closeSoon);
  EXPECT_TRUE(start.job.selectedFiles.empty());
  EXPECT_TRUE(messages.boxes().empty());
}

// With no hand-over file the editor still opens directly, with no files and no target, and the
// program does not close.
TEST(DirectStart, WithoutAFileOpensTheEditorOnNothing) {
  World world;
  const DirectStart start = world.start(EditMode::Removpart);
  EXPECT_FALSE(start.closeSoon);
  EXPECT_TRUE(start.directEdit);
  EXPECT_TRUE(start.job.selectedFiles.empty());
  EXPECT_TRUE(start.job.targetFolder.empty());
}

TEST(DirectStart, EditsOneHandedOverFolderFromItsFirstFile) {
  World world;
  world.fs.addFolder(u"/p/dir/inner");
  world.fs.addFile(u"/p/dir/first.txt");
  // A single folder becomes the target, with a trailing separator added. Its first file, not the
  // inner folder, becomes the sample.
  world.handOver("/p/dir\n");
  const DirectStart start = world.start(EditMode::Removpart);
  EXPECT_EQ(start.job.targetFolder, u"/p/dir/");
  EXPECT_TRUE(start.job.selectedFiles.empty());
  EXPECT_EQ(start.job.sampleName, u"/p/dir/first.txt");
  EXPECT_FALSE(start.closeSoon);
}

TEST(DirectStart, AnEmptyFolderIsRefusedOrEditsItsOwnName) {
  struct Row {
    EditMode mode;
    bool answer;
    RecordingMessages::Kind asked;
    bool closeSoon;
    EditScope editScope;
  };
  // Changexten and Savealls only show information and close, whatever the answer. Replapart asks
  // yes or no: no closes, and yes edits the folder's own name (ThisFolder) instead.
  const Row rows[] = {
      {EditMode::Changexten, true, RecordingMessages::Kind::Information, true,
       EditScope::AllOneLayer},
      {EditMode::Savealls, true, RecordingMessages::Kind::Information, true,
       EditScope::AllOneLayer},
      {EditMode::Replapart, false, RecordingMessages::Kind::YesNo, true, EditScope::AllOneLayer},
      {EditMode::Replapart, true, RecordingMessages::Kind::YesNo, false, EditScope::ThisFolder},
  };
  for (const Row& row : rows) {
    World world;
    // The answer is replaced before the start asks anything.
    world.messages = RecordingMessages(row.answer);
    world.fs.addFolder(u"/p/empty");
    world.handOver("/p/empty/\n");
    const DirectStart start = world.start(row.mode);
    // Exactly one box is shown for an empty folder, in every mode.
    ASSERT_EQ(world.messages.boxes().size(), 1u);
    EXPECT_EQ(world.messages.boxes()[0].kind, row.asked);
    EXPECT_EQ(start.closeSoon, row.closeSoon);
    EXPECT_EQ(start.job.editScope, row.editScope);
    EXPECT_EQ(start.job.targetFolder, u"/p/empty/");
  }
}

// Hand-over files pieced together from paths, line ends, byte-order marks,
// NULs and stray bytes: whatever they hold, only existing items come out.
TEST(DirectStart, ScrambledHandOverFilesNameOnlyExistingItems) {
  // The pieces are joined without separators, so they also form new strings such as
  // "/p/dir/a.txt". The existing set lists every item that may come out, including unnormalised
  // spellings such as "//p//a.txt".
  const std::string_view pieces[] = {"/p/a.txt",  "/p/b\xff",     "/p/dir",
                                     "/p/dir/",   "/p/",          "\r",
                                     "\n",        "\r\n",         std::string_view("\0", 1),
                                     "\xFF\xFE",  "\xEF\xBB\xBF", "\xFE\xFF",
                                     "a.txt",     "\xC3",         "/p/a.txt/..",
                                     "//p//a.txt"};
  const std::set<std::u16string> existing{u"/p/a.txt", u"/p/b\xDCFF",  u"/p/dir",    u"/p/dir/",
                                          u"/p/",      u"/p/a.txt/..", u"//p//a.txt"};
  // A fixed seed makes all 1000 rounds repeatable; each round joins 0 to 11 pieces.
  std::mt19937 random(20261212);
  for (int round = 0; round < 1000; ++round) {
    World world;
    world.fs.addFile(u"/p/a.txt");
    world.fs.addFile(u"/p/b\xDCFF");
    world.fs.addFolder(u"/p/dir");
    world.fs.addFile(u"/p/dir/inner.txt");
    std::string bytes;
    const int count = static_cast<int>(random() % 12);
    for (int i = 0; i < count; ++i)
      bytes += pieces[random() % std::size(pieces)];
    world.handOver(bytes);
    const DirectStart start = world.start(EditMode::Replapart);
    SCOPED_TRACE(::testing::PrintToString(bytes));
    EXPECT_FALSE(world.fs.exists(u"/data/fn000.tmp"));
    // Every selected item must exist and be one of the allowed spellings; a target, when one is
    // set, must be an existing folder.
    for (const std::u16string& item : start.job.selectedFiles) {
      EXPECT_TRUE(world.fs.exists(item));
      EXPECT_TRUE(existing.contains(item)) << testing::utf8(item);
    }
    if (!start.job.targetFolder.empty()) {
      EXPECT_TRUE(world.fs.folderExists(start.job.targetFolder));
    }
  }
}

TEST(DirectStart, SavesomesShowsTheWindowInsteadOfTheEditor) {
  World world;
  world.fs.addFile(u"/p/a.txt");
  world.handOver("/p/a.txt\n");
  const DirectStart start = world.start(EditMode::Savesomes);
  // For Savesomes directEdit is false, so the main window shows the files instead of the editor
  // opening.
  EXPECT_FALSE(start.directEdit);
  EXPECT_EQ(start.job.selectedFiles, Paths{u"/p/a.txt"});
}

}  // namespace
}  // namespace tessaline::browse
