/*
 * Tests prepareEdit, which turns the main window's state and its listed rows into an action:
 * refuse, clear the list, not start, export now or show the editor. The window state is the mode,
 * the folder box text, files or folder mode, whether a listing is running, and the scope box.
 * Along with the action come the files, the target folder, the scope and the sample name.
 * StartWorld holds an in-memory /t with a folder Sub and three files, the run context's fakes, and
 * the rows; show() adds each row both to the rows and to the fake list that the sample search
 * reads.
 */
#include "browse/edit_start.h"

#include <gtest/gtest.h>

#include "platform/memory_file_system.h"
#include "support/fake_ports.h"

namespace tessaline::browse {
namespace {

using engine::EditScope;

using engine::EditMode;
using platform::MemoryFileSystem;
using platform::PathStyle;
using Paths = std::vector<std::u16string>;

// A row is checked and unselected unless the call says otherwise.
listing::FileRow rowOf(std::u16string caption, bool checked = true, bool selected = false) {
  listing::FileRow row;
  row.caption = std::move(caption);
  row.checked = checked;
  row.selected = selected;
  return row;
}

struct StartWorld {
  StartWorld() : world(fs, u"/data/") {
    fs.addFolder(u"/t/Sub");
    for (const char16_t* name : {u"/t/a.txt", u"/t/b.txt", u"/t/c.txt"})
      fs.addFile(name);
  }
  EditStart start(const EditStartInput& input) { return prepareEdit(context, rows, input); }
  // The list as the window shows it, also to the sample search.
  void show(const listing::FileRow& row) {
    rows.add(row);
    // Only the caption and the checked state reach the fake list, which is all the sample search
    // needs here.
    world.list.rows.push_back({row.caption, row.checked});
  }

  MemoryFileSystem fs{PathStyle::Posix};
  testing::RunWorld world;
  run::RunContext context = world.context();
  listing::FileRows rows;
};

EditStartInput folderInput(EditMode mode = EditMode::Removpart) {
  EditStartInput input;
  input.mode = mode;
  // The blanks around the path are trimmed: the start puts "/t" back in the box and uses "/t/" as
  // its target.
  input.folderBoxText = u"  /t ";
  input.filesMode = false;
  return input;
}

TEST(PrepareEdit, RefusesWithTheReasonAndStartsNothing) {
  struct Row {
    const char* name;
    bool listingBusy;
    bool filesMode;
    std::u16string_view box;
    EditStartAction action;
    std::u16string_view message;  // the text, or the number of a LangText
    int text;
  };
  // Every refusal falls back to Browsefile and shows exactly one message. While listing it is a
  // literal text; otherwise it is language text 27 when nothing is chosen, or 28 for a missing
  // folder, which also clears the list.
  const Row rows[] = {
      {"while listing", true, false, u"/t", EditStartAction::Refused,
       u"Please wait for finish load files.", 0},
      {"nothing chosen", false, true, u"", EditStartAction::Refused, u"", 27},
      {"missing folder", false, false, u"/gone", EditStartAction::ClearList, u"", 28},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    StartWorld world;
    EditStartInput input = folderInput();
    input.listingBusy = row.listingBusy;
    input.filesMode = row.filesMode;
    input.folderBoxText = row.box;
    const EditStart start = world.start(input);
    EXPECT_EQ(start.action, row.action);
    EXPECT_EQ(start.mode, EditMode::Browsefile);
    // A row with text 0 compares its literal message; any other row looks up the language text.
    const std::u16string want =
        row.text ? world.world.language.text(row.text) : std::u16string(row.message);
    EXPECT_EQ(world.world.messages.texts(), Paths{want});
  }
}

// A refusal changes nothing but the message: the folder box keeps its text
// as typed, so the folder stays the target of the next press.
TEST(PrepareEdit, ARefusalLeavesTheFolderBoxAsTyped) {
  struct Row {
    const char* name;
    bool listingBusy;
    bool filesMode;
    std::u16string_view box;
  };
  const Row rows[] = {{"while listing", true, false, u"  /t "},
                      {"nothing chosen", false, true, u"  "}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    StartWorld world;
    EditStartInput input = folderInput();
    input.listingBusy = row.listingBusy;
    input.filesMode = row.filesMode;
    input.folderBoxText = row.box;
    const EditStart start = world.start(input);
    EXPECT_EQ(start.action, EditStartAction::Refused);
    EXPECT_EQ(start.folderBoxText, row.box);
  }
}

TEST(PrepareEdit, FilesModeTakesTheCheckedRowsAndTheSelectedSample) {
  StartWorld world;
  world.show(rowOf(u"/t/a.txt"));
  world.show(rowOf(u"/t/b.txt", true, true));
  // The unchecked x.txt is left out although it is listed; the selected b.txt becomes the sample.
  world.show(rowOf(u"/t/x.txt", false));
  world.show(rowOf(u"/t/c.txt"));
  EditStartInput input;
  input.mode = EditMode::Replapart;
  const EditStart start = world.start(input);
  EXPECT_EQ(start.action, EditStartAction::ShowEditor);
  EXPECT_EQ(start.selectedFiles, (Paths{u"/t/a.txt", u"/t/b.txt", u"/t/c.txt"}));
  EXPECT_EQ(start.sampleName, u"/t/b.txt");
  EXPECT_TRUE(start.targetFolder.empty());
  // The job built from this start is in files mode.
  EXPECT_TRUE(jobFor(start, false).filesMode);
}

TEST(PrepareEdit, FilesModeWithNothingCheckedDoesNotStart) {
  StartWorld world;
  world.show(rowOf(u"/t/a.txt", false, true));
  EditStartInput input;
  input.mode = EditMode::Removpart;
  // With nothing checked the start stays silent and shows no message box.
  EXPECT_EQ(world.start(input).action, EditStartAction::NotStarted);
  EXPECT_TRUE(world.world.messages.boxes().empty());
}

TEST(PrepareEdit, SaveWithAnEmptyFolderBoxExportsTheListedFiles) {
  StartWorld world;
  world.show(rowOf(u"/t/a.txt"));
  EditStartInput input;
  // An empty folder box gives Savesomes, which exports the listed files at once; a folder path
  // gives Savealls.
  input.mode = saveModeFor(u"");
  const EditStart start = world.start(input);
  EXPECT_EQ(start.mode, EditMode::Savesomes);
  EXPECT_EQ(start.action, EditStartAction::ExportNow);
  EXPECT_EQ(saveModeFor(u"/t/"), EditMode::Savealls);
}

TEST(PrepareEdit, FolderModeWithUncheckedRowsEditsOnlyTheCheckedOnes) {
  StartWorld world;
  world.show(rowOf(u"Sub"));
  world.show(rowOf(u"a.txt", false));
  world.show(rowOf(u"b.txt"));
  world.show(rowOf(u"c.txt", false));
  const EditStart start = world.start(folderInput());
  EXPECT_EQ(start.action, EditStartAction::ShowEditor);
  EXPECT_EQ(start.targetFolder, u"/t/");
  EXPECT_EQ(start.folderBoxText, u"/t");
  // Unchecked rows in folder mode switch the scope to OnlyChecked. The sample then skips the
  // folder Sub and the unchecked a.txt, landing on b.txt.
  EXPECT_TRUE(start.scopeSwitched);
  EXPECT_EQ(start.editScope, EditScope::OnlyChecked);
  EXPECT_EQ(start.sampleName, u"/t/b.txt");  // the first checked file
}

TEST(PrepareEdit, FolderModeTakesTheSelectedRowThatFitsTheScope) {
  struct Row {
    const char* name;
    EditScope scope;
    std::u16string_view selected;
    std::u16string_view want;
  };
  // The selected row becomes the sample only when it fits the scope. A selected folder under
  // one-layer scope gives way to the first file, a.txt.
  const Row rows[] = {
      {"a folder for the folders' scope", EditScope::OnlyFolders, u"Sub", u"/t/Sub"},
      {"a file for one layer", EditScope::AllOneLayer, u"c.txt", u"/t/c.txt"},
      {"a folder does not fit one layer", EditScope::AllOneLayer, u"Sub", u"/t/a.txt"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    StartWorld world;
    for (const char16_t* name : {u"Sub", u"a.txt", u"c.txt"})
      world.show(rowOf(name, true, name == row.selected));
    EditStartInput input = folderInput();
    // The scope box item is the EditScope value cast to int.
    input.scopeBoxItem = static_cast<int>(row.scope);
    const EditStart start = world.start(input);
    EXPECT_EQ(start.sampleName, row.want);
    EXPECT_EQ(start.editScope, row.scope);
  }
}

}  // namespace
}  // namespace tessaline::browse
