/*
 * Tests how the plain-text list of names is built and saved, either for everything below a folder
 * or for chosen items, on an in-memory file system with fake user-facing parts and a fixed clock.
 * ExportWorld lays out a root holding the target folder A, an output folder and a home folder. It
 * hands collectNameList or saveNameList a RunContext made of the fake ports plus a scripted save
 * dialog. The collect tests check the heading, time stamp, nesting, order, type filters and the
 * appended size and date. The save tests follow the dialog, the replace confirmation, the ".txt"
 * ending, the fallback file, progress and busy reporting, and what follows a write. Two tests run
 * against a real temporary folder, for symbolic links and for the bytes on disk.
 */
#include "export/name_list_export.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <string>
#include <vector>

#include "config/text_file.h"
#include "platform/memory_file_system.h"
#include "platform/posix_file_system.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"
#include "support/test_text.h"

namespace tessaline::exporting {
namespace {

using engine::EditMode;
using engine::SaveContent;
using platform::MemoryFileSystem;
using platform::PathStyle;
using Lines = std::vector<std::u16string>;

constexpr std::u16string_view kStamp = u"[2026-12-11 09:05:03]";  // the fixed clock's now

// A save dialog that gives its names in turn, then cancels.
class ScriptedDialog : public run::SaveDialog {
 public:
  // Each call counts as one ask, including the last one, which cancels by returning an empty name.
  std::u16string askFileName() override {
    ++asks;
    if (names.empty()) return {};
    std::u16string name = names.front();
    names.pop_front();
    return name;
  }
  // Handed out front first; once it is empty, every further ask cancels.
  std::deque<std::u16string> names;
  int asks = 0;
};

// An export of C:\A\ (Windows style) with a home folder for the fallback.
class ExportWorld {
 public:
  // answer goes to the run world and sets the reply to the replace confirmation, as the replace
  // tests show. The target folder keeps its trailing separator, which the heading repeats as
  // given.
  explicit ExportWorld(bool answer = true, PathStyle style = PathStyle::Windows)
      : fs(style), world(fs, root() + u"Data" + separator(), answer) {
    // Out receives the chosen list files, and the home folder receives the numbered fallback when
    // writing there fails.
    fs.addFolder(root() + u"Out");
    fs.addFolder(home());
    world.shell.home = home();
    job.editMode = EditMode::Savealls;
    job.targetFolder = root() + u"A" + separator();
  }

  // These helpers follow the file system's style, so the same rows run with Windows or POSIX
  // paths.
  std::u16string root() const { return fs.style() == PathStyle::Windows ? u"C:\\" : u"/"; }
  std::u16string separator() const { return fs.style() == PathStyle::Windows ? u"\\" : u"/"; }
  std::u16string home() const { return root() + u"Home" + separator(); }
  // A path under the root from a path written with "\".
  std::u16string path(std::u16string_view relative) const {
    std::u16string result = root() + std::u16string(relative);
    for (char16_t& c : result)
      if (c == u'\\') c = separator()[0];
    return result;
  }

  // Rebuilt on each call from the world's fakes and this fixture's dialog. The locale goes in by
  // pointer, so a test can replace world.locale before collecting.
  run::RunContext context() {
    run::RunContext result{world.fs,       world.messages,    world.shell,    world.clock,
                           world.language, world.settings,    world.newNames, world.engine,
                           world.journal,  world.state,       world.preview,  world.progress,
                           world.notice,   world.list,        world.pump,     world.host,
                           dialog,         world.endSoundPath};
    result.locale = &world.locale;
    return result;
  }
  Lines collect() {
    run::RunContext ctx = context();
    return collectNameList(ctx, job);
  }
  // The lines after the heading and the time stamp.
  Lines entries() {
    // Expects at least the heading and the stamp; a listing without entries gives an empty result.
    Lines lines = collect();
    EXPECT_GE(lines.size(), 2u);
    return Lines(lines.begin() + 2, lines.end());
  }
  std::u16string save() {
    run::RunContext ctx = context();
    return saveNameList(ctx, job);
  }
  Lines fileLines(std::u16string_view file) const {
    // A file that cannot be read becomes one "<unreadable>" line, so the comparison fails with a
    // visible value.
    return config::readTextLines(fs, file).value_or(Lines{u"<unreadable>"});
  }

  MemoryFileSystem fs;
  testing::RunWorld world;
  ScriptedDialog dialog;
  engine::RenameJob job;
};

TEST(CollectNameList, ListsEachContentOfTheFolder) {
  struct Row {
    SaveContent content;
    PathStyle style;
    std::u16string_view heading;
    Lines entries;
  };
  // Each content kind has its own heading naming the target folder. Entries are indented two
  // spaces per level, and folders are set in angle brackets. Only the whole-tree kind descends
  // into B; one layer lists B without its files, and the subfolder kind drops files.
  const Row rows[] = {
      {SaveContent::AllFilesInSubfolders,
       PathStyle::Windows,
       u"File names (ALL layers) in folder, C:\\A\\",
       {u"  <B>", u"    b1.txt", u"  a.txt"}},
      {SaveContent::FoldersAndFiles,
       PathStyle::Windows,
       u"File names (ONE layer) in folder, C:\\A\\",
       {u"  <B>", u"  a.txt"}},
      {SaveContent::OnlySubfolders,
       PathStyle::Windows,
       u"All subfolder names in folder, C:\\A\\",
       {u"  <B>"}},
      {SaveContent::AllFilesInSubfolders,
       PathStyle::Posix,
       u"File names (ALL layers) in folder, /A/",
       {u"  <B>", u"    b1.txt", u"  a.txt"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::utf8(row.heading));
    ExportWorld world(true, row.style);
    world.fs.addFile(world.path(u"A\\B\\b1.txt"));
    world.fs.addFile(world.path(u"A\\a.txt"));
    world.job.saveContent = row.content;
    Lines want{std::u16string(row.heading), std::u16string(kStamp)};
    want.insert(want.end(), row.entries.begin(), row.entries.end());
    EXPECT_EQ(world.collect(), want);
  }
}

// A POSIX file system lists in an order of its own; the list follows the
// names, as the file list's Name column sorts them.
TEST(CollectNameList, ListsInNameOrderWhereTheFileSystemHasItsOwn) {
  // Within each level folders come first, and they compare without regard to case, alpha before
  // Zeta. Among files, B.txt comes ahead of b.txt and _x.txt after both, whatever order the files
  // were added in.
  ExportWorld world(true, PathStyle::Posix);
  for (const char16_t* path : {u"A\\b.txt", u"A\\Zeta\\z2.txt", u"A\\_x.txt", u"A\\Zeta\\Z1.txt",
                               u"A\\alpha\\q.txt", u"A\\B.txt"})
    world.fs.addFile(world.path(path));
  world.job.saveContent = SaveContent::AllFilesInSubfolders;
  EXPECT_EQ(world.entries(), (Lines{u"  <alpha>", u"    q.txt", u"  <Zeta>", u"    Z1.txt",
                                    u"    z2.txt", u"  B.txt", u"  b.txt", u"  _x.txt"}));
}

TEST(CollectNameList, NestsSubfoldersBeforeTheFolderFiles) {
  // A hidden file is still listed and the empty folder D gets its line. Each folder's subfolders
  // and their contents come before its own files, and the subfolder kind keeps the nesting.
  ExportWorld world;
  world.fs.addFile(u"C:\\A\\z.txt");
  world.fs.addFile(u"C:\\A\\B\\C\\c.txt");
  world.fs.addFile(u"C:\\A\\B\\b.txt");
  world.fs.addFolder(u"C:\\A\\D");
  world.fs.setHidden(u"C:\\A\\B\\b.txt", true);
  world.job.saveContent = SaveContent::AllFilesInSubfolders;
  EXPECT_EQ(world.entries(),
            (Lines{u"  <B>", u"    <C>", u"      c.txt", u"    b.txt", u"  <D>", u"  z.txt"}));
  world.job.saveContent = SaveContent::OnlySubfolders;
  EXPECT_EQ(world.entries(), (Lines{u"  <B>", u"    <C>", u"  <D>"}));
}

TEST(CollectNameList, AppendsSizeAndDate) {
  struct Row {
    bool size, date;
    char16_t decimal;
    std::u16string_view want;
  };
  // 1536 bytes shows as 1.5KB with the locale's decimal mark. The date runs year, month and day
  // together, then gives the hour without a leading zero and the minutes, dropping the seconds.
  // The folder B gets neither.
  const Row rows[] = {
      {true, true, u'.', u"  a.txt  1.5KB  20100307 9:05"},
      {true, false, u',', u"  a.txt  1,5KB"},
      {false, true, u'.', u"  a.txt  20100307 9:05"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::utf8(row.want));
    ExportWorld world;
    world.world.locale = platform::FixedLocale(row.decimal);
    world.fs.addFile(u"C:\\A\\a.txt", 1536, {2010, 3, 7, 9, 5, 3});
    world.fs.addFolder(u"C:\\A\\B");
    world.job.saveAddSize = row.size;
    world.job.saveAddDate = row.date;
    EXPECT_EQ(world.entries(), (Lines{u"  <B>", std::u16string(row.want)}));
  }
}

TEST(CollectNameList, ListsWebpageFoldersOnlyWhenAskedInAWholeTree) {
  struct Row {
    const char* name;
    SaveContent content;
    bool webpages;
    Lines want;
  };
  // page_files and x.FILES are left out with their contents unless they are asked for, and then
  // they are listed in name order alongside B. Listings of one layer or of folder names leave them
  // out even when asked.
  const Row rows[] = {
      {"left out", SaveContent::AllFilesInSubfolders, false, {u"  <B>", u"  a.txt"}},
      {"asked for",
       SaveContent::AllFilesInSubfolders,
       true,
       {u"  <page_files>", u"    p.htm", u"  <B>", u"  <x.FILES>", u"    q.htm", u"  a.txt"}},
      {"one layer never lists them", SaveContent::FoldersAndFiles, true, {u"  <B>", u"  a.txt"}},
      {"subfolder names never list them", SaveContent::OnlySubfolders, true, {u"  <B>"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ExportWorld world;
    world.fs.addFile(u"C:\\A\\page_files\\p.htm");
    world.fs.addFolder(u"C:\\A\\B");
    world.fs.addFile(u"C:\\A\\x.FILES\\q.htm");
    world.fs.addFile(u"C:\\A\\a.txt");
    world.job.saveContent = row.content;
    world.job.saveWebpageFolders = row.webpages;
    EXPECT_EQ(world.entries(), row.want);
  }
}

TEST(CollectNameList, FiltersFilesByWholeExtensions) {
  struct Row {
    const char* name;
    void (*setUp)(engine::RenameJob&);
    Lines want;
  };
  // The built-in choices match whole extensions in any case: x.JPG is a picture, x.peg is not, and
  // noext has no type. The folder Sub.jpg is listed in every row because the filter applies to
  // files. Among other types, "abc" matches both x.abc and y.ABC, ".ABC" matches only y.ABC, "ABC"
  // matches neither, and ".pegs" does not match x.peg.
  const Row rows[] = {
      {"all types",
       [](engine::RenameJob& j) { j.saveAllTypes = true; },
       {u"  <Sub.jpg>", u"  x.JPG", u"  x.peg", u"  x.abc", u"  y.ABC", u"  noext", u"  x.mp3"}},
      {"pictures",
       [](engine::RenameJob& j) { j.saveTypePicture = true; },
       {u"  <Sub.jpg>", u"  x.JPG"}},
      {"music and pictures",
       [](engine::RenameJob& j) { j.saveTypePicture = j.saveTypeMusic = true; },
       {u"  <Sub.jpg>", u"  x.JPG", u"  x.mp3"}},
      {"other, lowered extension",
       [](engine::RenameJob& j) {
         j.saveTypeOtherOn = true;
         j.saveTypeOther = u"abc";
       },
       {u"  <Sub.jpg>", u"  x.abc", u"  y.ABC"}},
      {"other with dots, in their case",
       [](engine::RenameJob& j) {
         j.saveTypeOtherOn = true;
         j.saveTypeOther = u".ABC,.pegs";
       },
       {u"  <Sub.jpg>", u"  y.ABC"}},
      {"other given as upper case only",
       [](engine::RenameJob& j) {
         j.saveTypeOtherOn = true;
         j.saveTypeOther = u"ABC";
       },
       {u"  <Sub.jpg>"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ExportWorld world;
    for (std::u16string_view name : {u"x.JPG", u"x.peg", u"x.abc", u"y.ABC", u"noext", u"x.mp3"})
      world.fs.addFile(u"C:\\A\\" + std::u16string(name));
    world.fs.addFolder(u"C:\\A\\Sub.jpg");
    // Cleared so that only the row's own type choices apply.
    world.job.saveAllTypes = false;
    row.setUp(world.job);
    EXPECT_EQ(world.entries(), row.want);
  }
}

// On POSIX a hidden name's leading dot begins no extension: ".txt" is no
// document.
TEST(CollectNameList, FindsNoTypeInTheLeadingDotOfAHiddenName) {
  ExportWorld world(true, PathStyle::Posix);
  for (std::u16string_view name : {u".txt", u".b.txt", u"a.txt"})
    world.fs.addFile(u"/A/" + std::u16string(name));
  world.job.saveAllTypes = false;
  world.job.saveTypeDocument = true;
  // .b.txt still has the extension txt after its second dot, and a.txt is a document.
  EXPECT_EQ(world.entries(), (Lines{u"  .b.txt", u"  a.txt"}));
}

TEST(CollectNameList, GroupsChosenItemsByFolder) {
  ExportWorld world;
  world.fs.addFile(u"C:\\A\\x.txt");
  world.fs.addFolder(u"C:\\A\\Sub");
  world.job.editMode = EditMode::Savesomes;
  world.job.targetFolder.clear();
  world.job.saveAddSize = true;  // not for chosen items
  world.job.selectedFiles = {u"C:\\A\\x.txt", u"C:\\B\\y.txt", u"C:\\A\\z.txt", u"C:\\A\\Sub"};
  EXPECT_EQ(world.collect(), (Lines{std::u16string(kStamp), u"Selected file names:",
                                    u"In folder, <C:\\A\\>", u"  x.txt", u"In folder, <C:\\B\\>",
                                    u"  y.txt", u"In folder, <C:\\A\\>", u"  z.txt", u"  <Sub>"}));
}

TEST(CollectNameList, UnreadableFolderGivesNoLines) {
  ExportWorld world;
  world.fs.addFile(u"C:\\A\\B\\b1.txt");
  world.fs.addFile(u"C:\\A\\a.txt");
  // A subfolder that cannot be enumerated keeps its own line but lists nothing under it.
  world.fs.failEnumerate(u"C:\\A\\B");
  world.job.saveContent = SaveContent::AllFilesInSubfolders;
  EXPECT_EQ(world.entries(), (Lines{u"  <B>", u"  a.txt"}));

  // When the target folder itself cannot be read, no entries remain after the heading and the
  // stamp.
  world.fs.failEnumerate(u"C:\\A");
  EXPECT_EQ(world.entries(), Lines{});
}

// The whole-tree listing runs in the progress window's searching form, the
// bar going round as a busy indicator.
TEST(SaveNameList, ListsTheWholeTreeInTheSearchingForm) {
  ExportWorld world;
  world.dialog.names = {u"C:\\Out\\list"};
  // Each of the 350 files is stepped once in each of two passes, so 700 steps on a bar whose range
  // is 600 wrap round to 100. The file holds the heading, the stamp and the 350 names.
  for (int i = 0; i < 350; ++i)
    world.fs.addFile(u"C:\\A\\f" + testing::utf16(std::to_string(i)) + u".txt");
  world.job.saveContent = SaveContent::AllFilesInSubfolders;
  bool busyInside = false;
  // Records whether the progress window was open when the listing let events through.
  world.world.pump.onPump = [&] { busyInside = world.world.progress.inside; };
  EXPECT_EQ(world.save(), u"C:\\Out\\list.txt");
  const testing::FakeProgress& progress = world.world.progress;
  EXPECT_EQ(progress.modalRuns, 1);
  EXPECT_TRUE(busyInside);
  // The searching form is switched on once and back off once.
  EXPECT_EQ(progress.searchingChanges, 2);
  EXPECT_FALSE(progress.searching);
  EXPECT_EQ(progress.range, 600);
  EXPECT_EQ(progress.position, 700 % 600);  // one step per entry in each pass
  EXPECT_EQ(world.fileLines(u"C:\\Out\\list.txt").size(), 352u);

  // A one-layer list opens no progress window; the host is set busy and back instead.
  ExportWorld oneLayer;
  oneLayer.dialog.names = {u"C:\\Out\\list"};
  oneLayer.save();
  EXPECT_EQ(oneLayer.world.progress.modalRuns, 0);
  EXPECT_EQ(oneLayer.world.host.busyChanges, 2);
  EXPECT_FALSE(oneLayer.world.host.busy);
}

TEST(SaveNameList, CancelledListingSavesTheLinesSoFar) {
  ExportWorld world;
  world.dialog.names = {u"C:\\Out\\list.txt"};
  world.fs.addFile(u"C:\\A\\B\\b1.txt");
  world.fs.addFile(u"C:\\A\\B\\b2.txt");
  world.fs.addFile(u"C:\\A\\a.txt");
  world.job.saveContent = SaveContent::AllFilesInSubfolders;
  // Cancel is pressed while the folder B is listed.
  world.world.pump.onPump = [&] {
    // The stop is raised from the fifth event pump call.
    if (world.world.pump.calls == 5) world.world.state.stopRequested = true;
  };
  EXPECT_EQ(world.save(), u"C:\\Out\\list.txt");
  // The lines gathered before the stop are still written, and the run then clears the stop flag
  // and is marked finished.
  EXPECT_EQ(world.fileLines(u"C:\\Out\\list.txt"),
            (Lines{u"File names (ALL layers) in folder, C:\\A\\", std::u16string(kStamp), u"  <B>",
                   u"    b1.txt"}));
  EXPECT_FALSE(world.world.state.stopRequested);
  EXPECT_TRUE(world.world.state.runFinished);
}

TEST(SaveNameList, AddsTxtUnlessTheNameHasIt) {
  struct Row {
    std::u16string_view chosen, written;
  };
  // ".txt" is added unless the name already ends in it, in any case. ".doc" is kept and extended,
  // and the dot in the folder name v1.2 does not count.
  const Row rows[] = {
      {u"C:\\Out\\list", u"C:\\Out\\list.txt"},
      {u"C:\\Out\\list.doc", u"C:\\Out\\list.doc.txt"},
      {u"C:\\Out\\list.TXT", u"C:\\Out\\list.TXT"},
      {u"C:\\Out\\v1.2\\list", u"C:\\Out\\v1.2\\list.txt"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::utf8(row.chosen));
    ExportWorld world;
    world.fs.addFolder(u"C:\\Out\\v1.2");
    world.fs.addFile(u"C:\\A\\a.txt");
    world.dialog.names = {std::u16string(row.chosen)};
    EXPECT_EQ(world.save(), row.written);
    // Every line, the last one too, ends in CR LF.
    EXPECT_EQ(world.fs.readFile(row.written),
              "File names (ONE layer) in folder, C:\\A\\\r\n[2026-12-11 09:05:03]\r\n  a.txt\r\n");
    // After a good save the file is opened, no message box shows, the run is marked finished, and
    // the editor closes once without ending the program.
    EXPECT_EQ(world.world.shell.opened, Lines{std::u16string(row.written)});
    EXPECT_TRUE(world.world.messages.boxes().empty());
    EXPECT_TRUE(world.world.state.runFinished);
    EXPECT_EQ(world.world.host.editorCloses, 1);
    EXPECT_EQ(world.world.host.programCloses, 0);
  }
}

TEST(SaveNameList, AsksBeforeReplacingAndAsksAgainOnCancel) {
  // An existing "list.txt" brings up the confirmation once. A yes writes over it after one ask. A
  // no asks for a name again and writes "other.txt", leaving "old" in place.
  for (const bool replace : {true, false}) {
    SCOPED_TRACE(replace ? "replace" : "choose again");
    ExportWorld world(replace);
    world.fs.addFileWithContent(u"C:\\Out\\list.txt", "old");
    world.dialog.names = {u"C:\\Out\\list", u"C:\\Out\\other"};
    const std::u16string written = world.save();
    ASSERT_EQ(world.world.messages.boxes().size(), 1u);
    EXPECT_EQ(world.world.messages.boxes()[0].caption, u"Confirmation");
    EXPECT_EQ(world.world.messages.boxes()[0].text, u"The file already exists, replace it?");
    EXPECT_EQ(world.dialog.asks, replace ? 1 : 2);
    EXPECT_EQ(written, replace ? u"C:\\Out\\list.txt" : u"C:\\Out\\other.txt");
    EXPECT_EQ(world.fs.readFile(u"C:\\Out\\list.txt") == "old", !replace);
  }
}

TEST(SaveNameList, CancelledDialogChangesNothing) {
  ExportWorld world(false);
  world.fs.addFile(u"C:\\Out\\list");
  world.dialog.names = {u"C:\\Out\\list"};  // taken; Cancel; then the dialog is cancelled
  // A stop flag raised before the save stays set when the dialog ends in cancel.
  world.world.state.stopRequested = true;
  // An empty result means nothing was written or opened, and the editor stays open.
  EXPECT_EQ(world.save(), u"");
  EXPECT_EQ(world.dialog.asks, 2);
  EXPECT_FALSE(world.fs.exists(u"C:\\Out\\list.txt"));
  EXPECT_TRUE(world.world.shell.opened.empty());
  EXPECT_EQ(world.world.host.editorCloses, 0);
  EXPECT_FALSE(world.world.state.runFinished);
  EXPECT_TRUE(world.world.state.stopRequested);
}

TEST(SaveNameList, FallsBackToANumberedFileInTheHomeFolder) {
  // When the chosen file cannot be written, the list goes to "filenames" in the home folder with
  // the first free number in brackets: (1) is taken here, so (2) is used. The user gets the path
  // in an Information box, and the file is opened. When the plain name is free, it is used without
  // a number.
  ExportWorld world;
  world.fs.addFile(u"C:\\Home\\filenames.txt");
  world.fs.addFile(u"C:\\Home\\filenames(1).txt");
  world.fs.failWrite(u"C:\\Out\\list.txt");
  world.dialog.names = {u"C:\\Out\\list"};
  const std::u16string fallback = u"C:\\Home\\filenames(2).txt";
  EXPECT_EQ(world.save(), fallback);
  // A has no files, so the fallback holds only the heading and the stamp.
  EXPECT_EQ(world.fileLines(fallback).size(), 2u);
  EXPECT_EQ(world.world.messages.texts(), Lines{u"Filename/s saved to:" + fallback});
  EXPECT_EQ(world.world.messages.boxes()[0].caption, u"Information");
  EXPECT_EQ(world.world.shell.opened, Lines{fallback});

  ExportWorld first;
  first.fs.failWrite(u"C:\\Out\\list.txt");
  first.dialog.names = {u"C:\\Out\\list"};
  EXPECT_EQ(first.save(), u"C:\\Home\\filenames.txt");
}

// When not even the fallback can be written, the user hears so and the
// editor stays open.
TEST(SaveNameList, ReportsAListThatCouldNotBeWritten) {
  ExportWorld world;
  world.fs.failWrite(u"C:\\Out\\list.txt");
  world.fs.failWrite(u"C:\\Home\\filenames.txt");
  world.dialog.names = {u"C:\\Out\\list"};
  EXPECT_EQ(world.save(), u"");
  // The message names the chosen path, not the fallback.
  EXPECT_EQ(world.world.messages.texts(),
            Lines{u"Filename/s could not be saved to:C:\\Out\\list.txt"});
  EXPECT_TRUE(world.world.shell.opened.empty());
  EXPECT_EQ(world.world.host.editorCloses, 0);
  EXPECT_FALSE(world.world.state.runFinished);
}

TEST(SaveNameList, EndsAsTheSettingsSay) {
  // options2 keeps the written file from being opened, while the editor still closes.
  ExportWorld keepClosed;
  keepClosed.world.settings.options2 = true;
  keepClosed.dialog.names = {u"C:\\Out\\list"};
  EXPECT_EQ(keepClosed.save(), u"C:\\Out\\list.txt");
  EXPECT_TRUE(keepClosed.world.shell.opened.empty());
  EXPECT_EQ(keepClosed.world.host.editorCloses, 1);

  ExportWorld exit;
  // options1 ends the program instead of closing the editor, and the run is not marked finished.
  exit.world.settings.options1 = true;
  exit.dialog.names = {u"C:\\Out\\list"};
  EXPECT_EQ(exit.save(), u"C:\\Out\\list.txt");
  EXPECT_EQ(exit.world.host.programCloses, 1);
  EXPECT_EQ(exit.world.host.editorCloses, 0);
  EXPECT_FALSE(exit.world.state.runFinished);
}

TEST(CollectNameList, ListsALinkToAFolderWithoutEnteringIt) {
  testing::TempDir dir;
  dir.writeFile("A/sub/x.txt");
  // The link up points back at A, above it. It is listed as a folder but not entered, so the tree
  // is walked once.
  ASSERT_EQ(::symlink("..", (dir / "A/sub/up").c_str()), 0);  // leads back up the tree
  platform::PosixFileSystem fs;
  testing::RunWorld world(fs, testing::utf16(dir.path()));
  run::RunContext context = world.context();
  engine::RenameJob job;
  job.editMode = EditMode::Savealls;
  job.saveContent = SaveContent::AllFilesInSubfolders;
  job.targetFolder = testing::utf16(dir / "A/");
  const Lines lines = collectNameList(context, job);
  // The link is listed among the folders, ahead of x.txt.
  EXPECT_EQ(Lines(lines.begin() + 2, lines.end()), (Lines{u"  <sub>", u"    <up>", u"    x.txt"}));
}

TEST(SaveNameList, WritesUtf8WithCrLfOnDisk) {
  testing::TempDir dir;
  // A file name with non-ASCII letters, given as UTF-8 bytes.
  dir.writeFile("A/\xC3\xA9t\xC3\xA9.txt");
  dir.makeFolder("Home");
  platform::PosixFileSystem fs;
  testing::RunWorld world(fs, testing::utf16(dir.path()));
  ScriptedDialog dialog;
  dialog.names = {testing::utf16(dir / "list")};
  run::RunContext context{world.fs,       world.messages,    world.shell,    world.clock,
                          world.language, world.settings,    world.newNames, world.engine,
                          world.journal,  world.state,       world.preview,  world.progress,
                          world.notice,   world.list,        world.pump,     world.host,
                          dialog,         world.endSoundPath};
  engine::RenameJob job;
  job.editMode = EditMode::Savealls;
  job.targetFolder = testing::utf16(dir / "A/");
  EXPECT_EQ(saveNameList(context, job), testing::utf16(dir / "list.txt"));
  // The list is written as UTF-8 with CR LF line ends, and the heading gives the real folder path.
  EXPECT_EQ(dir.readFile("list.txt"),
            "File names (ONE layer) in folder, " + dir.path() +
                "A/\r\n[2026-12-11 09:05:03]\r\n  \xC3\xA9t\xC3\xA9.txt\r\n");
}

}  // namespace
}  // namespace tessaline::exporting
