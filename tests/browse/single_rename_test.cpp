/*
 * Tests renaming one item from the browse window. singleRenameForm fills the name and extension
 * boxes. renameSingleItem checks the typed name, renames, writes the rename to the undo journal,
 * and says why when it refuses. newFolderName picks a free folder name. RenameWorld holds a memory
 * file system with a photo, a taken name and a folder, plus a RunWorld whose data folder is
 * /data/.
 */
#include "browse/single_rename.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>

#include "platform/memory_file_system.h"
#include "platform/memory_folder_lock.h"
#include "run/run_bench.h"
#include "support/fake_ports.h"
#include "support/test_text.h"

namespace tessaline::browse {
namespace {

using platform::MemoryFileSystem;
using platform::PathStyle;

struct RenameWorld {
  RenameWorld() : world(fs, u"/data/") {
    fs.addFile(u"/p/photo.jpeg");
    fs.addFile(u"/p/taken.jpg");
    fs.addFolder(u"/p/Album");
  }
  // Passes the world's messages, language table and journal, so each test can inspect the boxes
  // and the journal after the call.
  SingleRenameResult rename(SingleRenameRequest request) {
    return renameSingleItem(fs, world.messages, world.language, world.journal, request);
  }
  // Looks up a message by its number, to compare with the boxes shown.
  std::u16string message(int text) const { return world.language.text(text); }

  MemoryFileSystem fs{PathStyle::Posix};
  testing::RunWorld world;
};

TEST(SingleRenameForm, ShowsAFileWithItsExtensionAndAFolderWithout) {
  RenameWorld w;
  const SingleRenameForm file = singleRenameForm(w.fs, u"/p/photo.jpeg");
  EXPECT_EQ(file.title, 306);
  EXPECT_EQ(file.name, u"photo");
  EXPECT_EQ(file.extension, u".jpeg");
  EXPECT_TRUE(file.showExtension);
  const SingleRenameForm folder = singleRenameForm(w.fs, u"/p/Album");
  EXPECT_EQ(folder.title, 307);
  EXPECT_EQ(folder.name, u"Album");
  EXPECT_FALSE(folder.showExtension);
  // A path that does not exist gets the file title.
  EXPECT_EQ(singleRenameForm(w.fs, u"/p/gone.txt").title, 306);
}

TEST(RenameSingleItem, RenamesAndRecordsTheRenameForUndo) {
  struct Row {
    const char* name;
    SingleRenameRequest request;
    std::u16string_view newPath;
    std::u16string_view caption;
  };
  // Each request holds the list's folder, the row's caption, the typed name and the typed
  // extension. Leading blanks of the name are trimmed and the extension's dot is optional. A
  // folder without its trailing slash still joins, and an empty folder means the caption is a
  // whole path.
  const Row rows[] = {
      {"folder mode, extension without its dot",
       {u"/p", u"photo.jpeg", u"  Beach", u"jpg"},
       u"/p/Beach.jpg",
       u"Beach.jpg"},
      {"folder mode, extension with its dot",
       {u"/p/", u"photo.jpeg", u"Beach", u".jpg"},
       u"/p/Beach.jpg",
       u"Beach.jpg"},
      {"files mode shows the whole path",
       {u"", u"/p/photo.jpeg", u"Beach", u".jpeg"},
       u"/p/Beach.jpeg",
       u"/p/Beach.jpeg"},
      {"a folder never takes the hidden extension",
       {u"", u"/p/Album", u"Trip", u".jpeg"},
       u"/p/Trip",
       u"/p/Trip"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RenameWorld w;
    const SingleRenameResult result = w.rename(row.request);
    ASSERT_TRUE(result.renamed);
    EXPECT_EQ(result.newPath, row.newPath);
    EXPECT_EQ(result.newCaption, row.caption);
    EXPECT_TRUE(w.fs.exists(row.newPath));
    const auto journal = w.fs.readFile(w.world.journal.journalPath());
    ASSERT_TRUE(journal);
    // The journal is UTF-8 with CRLF line ends: the new path, then the old one. In folder mode the
    // old path is the caption joined to /p/.
    EXPECT_EQ(*journal, testing::utf8(row.newPath) + "\r\n" +
                            testing::utf8(row.request.rowCaption.front() == u'/'
                                              ? row.request.rowCaption
                                              : u"/p/" + row.request.rowCaption) +
                            "\r\n");
    EXPECT_TRUE(w.world.messages.boxes().empty());
  }
}

TEST(RenameSingleItem, RefusesAndTellsWhy) {
  struct Row {
    const char* name;
    SingleRenameRequest request;
    int text;
  };
  // "taken" with "jpg" hits /p/taken.jpg, and "gone.jpeg" is not in the folder. Each refusal shows
  // one box with its own text and writes no journal.
  const Row rows[] = {
      {"only blanks", {u"/p/", u"photo.jpeg", u"   ", u".jpeg"}, 284},
      {"taken", {u"/p/", u"photo.jpeg", u"taken", u"jpg"}, 285},
      {"gone", {u"/p/", u"gone.jpeg", u"new", u".jpeg"}, 286},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RenameWorld w;
    const SingleRenameResult result = w.rename(row.request);
    EXPECT_FALSE(result.renamed);
    EXPECT_EQ(w.world.messages.texts(), std::vector<std::u16string>{w.message(row.text)});
    EXPECT_FALSE(w.world.journal.exists());
    EXPECT_TRUE(w.fs.exists(u"/p/photo.jpeg"));
  }
}

// A rename that fails gives the boxes the row's old name again: a file's
// base name and extension, a folder's whole name (a folder never takes the
// extension box). The other refusals leave the typed extension alone.
TEST(RenameSingleItem, AFailedRenameShowsTheOldNameAgain) {
  struct Row {
    const char* name;
    SingleRenameRequest request;
    std::u16string_view nameBox;
    std::optional<std::u16string_view> extensionBox;  // empty: left as typed
  };
  // "old.tar.gz" splits at its last dot into "old.tar" and ".gz". In "a name taken" the name box
  // gets the trimmed typed name and the extension is left unset.
  const Row rows[] = {
      {"a file that fails", {u"/p/", u"photo.jpeg", u"Beach", u"png"}, u"photo", u".jpeg"},
      {"files mode", {u"", u"/p/photo.jpeg", u"Beach", u"png"}, u"photo", u".jpeg"},
      {"a folder that fails", {u"/p/", u"Album", u"Trip", u""}, u"Album", u""},
      {"gone meanwhile", {u"/p/", u"old.tar.gz", u"new", u".gz"}, u"old.tar", u".gz"},
      {"a name taken", {u"/p/", u"photo.jpeg", u" taken", u"jpg"}, u"taken", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RenameWorld w;
    // Makes renames of these two items fail. The other rows name an item that is gone or a name
    // that is taken.
    w.fs.failRename(u"/p/photo.jpeg");
    w.fs.failRename(u"/p/Album");
    const SingleRenameResult result = w.rename(row.request);
    EXPECT_FALSE(result.renamed);
    EXPECT_EQ(result.name, row.nameBox);
    EXPECT_EQ(result.extension, row.extensionBox);
  }
}

// A run writes its journal as it ends: a rename with F2 right after it
// leaves a journal of that one rename, which Undo gives back alone.
TEST(RenameSingleItem, RightAfterARunTheJournalHoldsTheOneRename) {
  testing::RunBench bench(PathStyle::Posix);
  bench.fs.addFile(u"/x/a.txt");
  bench.fs.addFile(u"/x/b.txt");
  bench.run(testing::numberingJob(u"/x/"));
  ASSERT_EQ(bench.namesIn(u"/x"), (std::vector<std::u16string>{u"n1.txt", u"n2.txt"}));
  const SingleRenameResult result =
      renameSingleItem(bench.fs, bench.world.messages, bench.world.language, bench.world.journal,
                       {u"/x/", u"n2.txt", u"last", u".txt"});
  ASSERT_TRUE(result.renamed);
  // Only the single rename is in the journal and nothing is pending, so Undo restores just n2.txt.
  EXPECT_EQ(bench.journalBytes(), "/x/last.txt\r\n/x/n2.txt\r\n");
  EXPECT_EQ(bench.pendingBytes(), "");
  EXPECT_EQ(bench.undo().restored, 1);
  EXPECT_EQ(bench.namesIn(u"/x"), (std::vector<std::u16string>{u"n1.txt", u"n2.txt"}));
}

// While another program renames or undoes with the same data folder, the
// window does not wait for it: it says so at once and renames nothing.
TEST(RenameSingleItem, SaysAtOnceWhenAnotherRunHoldsTheDataFolder) {
  RenameWorld w;
  // The lock and its rival stand for two programs sharing one data folder: the journal gets one,
  // and the test holds the other.
  auto lock = std::make_unique<platform::MemoryFolderLock>();
  const std::unique_ptr<platform::MemoryFolderLock> other = lock->rival();
  w.world.journal.useLock(std::move(lock));
  // With a zero timeout the rival takes the lock only if it is free at that moment.
  ASSERT_EQ(other->lock(std::chrono::milliseconds(0)), platform::LockStatus::Locked);
  const SingleRenameResult result = w.rename({u"/p/", u"photo.jpeg", u"Beach", u".jpeg"});
  EXPECT_FALSE(result.renamed);
  ASSERT_EQ(w.world.messages.texts().size(), 1u);
  EXPECT_TRUE(w.world.messages.texts()[0].starts_with(u"Another run or undo with the same data "))
      << testing::utf8(w.world.messages.texts()[0]);
  EXPECT_TRUE(w.fs.exists(u"/p/photo.jpeg"));

  other->unlock();
  EXPECT_TRUE(w.rename({u"/p/", u"photo.jpeg", u"Beach", u".jpeg"}).renamed);
  // The successful rename gave the lock back, so the rival can take it again at once.
  EXPECT_EQ(other->lock(std::chrono::milliseconds(0)), platform::LockStatus::Locked);
}

// The program's own files are never renamed, however the list names them.
TEST(RenameSingleItem, LeavesTheDataFolderAlone) {
  RenameWorld w;
  w.fs.addFile(u"/data/Settings.ini");
  // The fifth field is the data folder. Three requests are all refused: an item in that folder,
  // the folder itself named from its parent, and an item named by a whole path inside it.
  for (const SingleRenameRequest& request :
       {SingleRenameRequest{u"/data/", u"Settings.ini", u"Other", u".ini", u"/data/"},
        SingleRenameRequest{u"/", u"data", u"mine", u"", u"/data/"},
        SingleRenameRequest{u"", u"/data/Undos", u"U", u"", u"/data/"}}) {
    SCOPED_TRACE(testing::utf8(request.rowCaption));
    EXPECT_FALSE(w.rename(request).renamed);
  }
  EXPECT_TRUE(w.fs.exists(u"/data/Settings.ini"));
  EXPECT_TRUE(w.fs.folderExists(u"/data/Undos"));
  EXPECT_FALSE(w.world.journal.exists());
}

TEST(NewFolderName, NumbersTheNameWhileItIsTaken) {
  MemoryFileSystem fs(PathStyle::Posix);
  fs.addFolder(u"/p");
  // The folder may be given without its trailing slash. Numbers start at 1 and go up while the
  // name is taken.
  EXPECT_EQ(newFolderName(fs, u"/p"), u"New Folder");
  fs.addFolder(u"/p/New Folder");
  EXPECT_EQ(newFolderName(fs, u"/p/"), u"New Folder 1");
  fs.addFolder(u"/p/New Folder 1");
  EXPECT_EQ(newFolderName(fs, u"/p/"), u"New Folder 2");
}

}  // namespace
}  // namespace tessaline::browse
