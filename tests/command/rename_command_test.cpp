#include "command/rename_command.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/memory_file_system.h"
#include "support/fake_ports.h"
#include "support/test_text.h"

namespace tessaline::command {
using namespace run;
namespace {

using engine::EditMode;
using engine::RenameJob;
using Action = CommandOutcome::Action;
using Kind = testing::RecordingMessages::Kind;
using testing::utf8;

// The notice expected whenever a new name, new part or extension contains a character that Windows
// file names may not hold.
constexpr std::u16string_view kForbidden =
    u"Windows does not allow to use specific characters in file names, please remove any of "
    u"those: \\ / : * ? \" < > |";
// The scope tail for a one-layer folder edit over all files outside a preview. Most confirmation
// texts end with it.
constexpr std::u16string_view kOneLayer =
    u"and changes will affect: All files names(one layer), continue?";

// A folder edit of C:\A\ ("a.txt", "photo.jpg", the folder "Sub") whose
// questions get one fixed answer.
class CommandWorld {
 public:
  // The fixed answer goes to every question the run asks. With the default true, each question is
  // accepted.
  explicit CommandWorld(bool answer = true) : world(fs, u"C:\\Data\\", answer) {
    fs.addFile(u"C:\\A\\a.txt");
    fs.addFile(u"C:\\A\\photo.jpg");
    fs.addFolder(u"C:\\A\\Sub");
    // The context is copied from the world before this line, so its locale pointer is set here to
    // the world's own locale.
    context.locale = &world.locale;
    // Confirm starts on, so a real run asks its question unless a test turns this off.
    world.settings.confirm = true;
    job.targetFolder = u"C:\\A\\";
    // Mouse selections and cursor positions below are measured against this sample's stem "photo":
    // p0 h1 o2 t3 o4.
    job.sampleName = u"C:\\A\\photo.jpg";
  }

  // The command may rewrite the job; the extension tests read the cleaned boxes back from it.
  CommandOutcome run() { return renameCommand(context, job); }
  const std::vector<testing::RecordingMessages::Box>& boxes() const {
    return world.messages.boxes();
  }

  // fs is declared before world so that it already exists when world receives a reference to it,
  // and context is declared after world because it is built from it.
  platform::MemoryFileSystem fs{platform::PathStyle::Windows};
  testing::RunWorld world;
  RunContext context = world.context();
  RenameJob job;
};

// setUp edits a default job into the case being checked. want is the full question text expected
// in the single box.
struct SummaryRow {
  const char* name;
  std::function<void(RenameJob&)> setUp;
  std::u16string want;
};

// Each edit's question, quoted whole; the user cancels, so nothing runs.
TEST(RenameCommand, ConfirmationSummariesReadAsBuilt) {
  // Every row uses a world that answers Cancel. The run must stop after showing exactly one
  // OK/Cancel box and must not rename anything.
  const std::u16string scope(kOneLayer);
  const std::vector<SummaryRow> rows = {
      {"remove strings, first and third box",
       [](RenameJob& j) {
         j.editMode = EditMode::Removpart;
         j.removeText1 = u"a";
         j.removeText3 = u"c";
       },
       u"It will remove the strings of 'a' and 'c'(case insensitive), " + scope},
      {"remove a string, case sensitive",
       [](RenameJob& j) {
         j.editMode = EditMode::Removpart;
         j.removeText2 = u"x";
         j.removeCaseSensitive = true;
       },
       u"It will remove the strings of 'x'(case sensitive), " + scope},
      {"remove the mouse part from end",
       [](RenameJob& j) {
         // The quoted part is read from the head of "photo" even when removing from the end: start
         // 1, length 2 gives 'ho'.
         j.editMode = EditMode::Removpart;
         j.removeKind = engine::RemoveKind::RemovePart;
         j.removeFromEnd = true;
         j.selectionStart = 1;
         j.selectionLength = 2;
       },
       u"It will remove the part at the position(From End) - 'ho' " + scope},
      {"remove between two strings",
       [](RenameJob& j) {
         j.editMode = EditMode::Removpart;
         j.removeKind = engine::RemoveKind::RemovePart;
         j.removePartKind = engine::RemovePartKind::BetweenStrings;
         j.betweenLeft = u"[";
         j.betweenRight = u"]";
       },
       u"It will remove the strings of between '[' and ']' " + scope},
      {"remove all numbers",
       [](RenameJob& j) {
         j.editMode = EditMode::Removpart;
         j.removeKind = engine::RemoveKind::RemovePart;
         j.removePartKind = engine::RemovePartKind::AllNumbers;
       },
       u"Remove all numbers, " + scope},
      {"clean symbols names no scope",
       [](RenameJob& j) {
         // Cleaning symbols asks without the scope tail and ends with its own ", continue?".
         j.editMode = EditMode::Removpart;
         j.removeKind = engine::RemoveKind::CleanSymbols;
       },
       u"It will clean symbols, continue?"},
      {"keep the mouse part",
       [](RenameJob& j) {
         // The selection start defaults to 0, so a length of 2 quotes 'ph'.
         j.editMode = EditMode::Removpart;
         j.removeKind = engine::RemoveKind::KeepPart;
         j.selectionLength = 2;
       },
       u"It will KEEP the part at the position(From Head) - 'ph' " + scope},
      {"keep two strings",
       [](RenameJob& j) {
         j.editMode = EditMode::Removpart;
         j.removeKind = engine::RemoveKind::KeepPart;
         j.keepPartKind = engine::KeepPartKind::KeepStrings;
         j.keepText1 = u"x";
         j.keepText2 = u"y";
       },
       u"It will KEEP the string of 'x' and 'y' " + scope},
      {"keep the second string only",
       [](RenameJob& j) {
         j.editMode = EditMode::Removpart;
         j.removeKind = engine::RemoveKind::KeepPart;
         j.keepPartKind = engine::KeepPartKind::KeepStrings;
         j.keepText2 = u"y";
       },
       u"It will KEEP the string of 'y' " + scope},
      {"replace a string",
       [](RenameJob& j) {
         j.editMode = EditMode::Replapart;
         j.replaceOld = u"IMG";
         j.replaceNew = u"Pic";
       },
       u"It will replace the old strings 'IMG'(case insensitive) by new string 'Pic' " + scope},
      {"replace the mouse part from end",
       [](RenameJob& j) {
         j.editMode = EditMode::Replapart;
         j.replaceKind = engine::ReplaceKind::ReplaceMousePart;
         j.replaceFromEnd = true;
         // Start 3 leaves only 't' and 'o' in "photo", so the nine characters asked for quote just
         // 'to'.
         j.selectionStart = 3;
         j.selectionLength = 9;  // clipped at the end of 'photo'
         j.replaceNew = u"X";
       },
       u"It will replace the part at the position (from End) of 'to' " + scope},
      {"replace the mouse part of another old name in the sample box",
       [](RenameJob& j) {
         j.editMode = EditMode::Replapart;
         j.replaceKind = engine::ReplaceKind::ReplaceMousePart;
         // The sample box text replaces the sample file's stem, and its dot counts as a character:
         // start 7, length 5 in "report.final" gives 'final'.
         j.sampleText = u"report.final";
         j.selectionStart = 7;
         j.selectionLength = 5;
         j.replaceNew = u"X";
       },
       u"It will replace the part at the position (from Start) of 'final' " + scope},
      {"insert at head, end and behind the cursor",
       [](RenameJob& j) {
         j.editMode = EditMode::Addnewnum;
         // A cursor position p sits after the first p-1 characters of the sample, so 3 falls after
         // 'ph'. Each enabled insert adds one line ending in ",\n" or "\n".
         j.insertHeadOn = j.insertEndOn = j.insertCursorOn = true;
         j.insertHeadText = u"H";
         j.insertEndText = u"E";
         j.insertCursorText = u"C";
         j.cursorPosition = 3;
       },
       u"It will insert 'H' to the HEAD of all filenames,\n 'E' to the END of all filenames,\n "
       u"'C' to the position BEHIND the part of 'ph'\n" +
           scope},
      {"cursor before the sample's first character",
       [](RenameJob& j) {
         j.editMode = EditMode::Addnewnum;
         j.insertCursorOn = true;
         j.insertCursorText = u"C";
         // Position 1 is before the first character, so the cursor insert is reported as a HEAD
         // insert.
         j.cursorPosition = 1;
       },
       u"It will insert 'C' to the HEAD of all filenames,\n" + scope},
      {"cursor behind the sample, from end",
       [](RenameJob& j) {
         j.editMode = EditMode::Addnewnum;
         j.insertCursorOn = j.insertFromEnd = true;
         j.insertCursorText = u"C";
         // Position 6 is just past the fifth and last character of "photo". Even with
         // insertFromEnd set, this reads as END.
         j.cursorPosition = 6;
       },
       u"It will insert 'C' to the END of all filenames,\n" + scope},
      {"cursor inside the sample, from end",
       [](RenameJob& j) {
         j.editMode = EditMode::Addnewnum;
         j.insertCursorOn = j.insertFromEnd = true;
         j.insertCursorText = u"C";
         // From the end, the same position 3 names the text after the cursor, 'oto', instead of
         // the text before it.
         j.cursorPosition = 3;
       },
       u"It will insert 'C' to the position BEFORE the part of 'oto'\n" + scope},
      {"cursor inside another old name in the sample box",
       [](RenameJob& j) {
         j.editMode = EditMode::Addnewnum;
         j.insertCursorOn = true;
         j.insertCursorText = u"C";
         j.sampleText = u"report";
         // Measured in the sample box text: position 4 in "report" follows 'rep'.
         j.cursorPosition = 4;
       },
       u"It will insert 'C' to the position BEHIND the part of 'rep'\n" + scope},
      {"insert at a string",
       [](RenameJob& j) {
         j.editMode = EditMode::Addnewnum;
         j.insertKind = engine::InsertKind::InsertAtString;
         j.insertAnchor = u"ab";
         j.insertPlace = engine::InsertPlace::Behind;
         j.insertStringText = u"x";
       },
       u"It will insert 'x' to the position \nBEHIND existing string of 'ab',\n" + scope},
      {"convert case",
       [](RenameJob& j) {
         j.editMode = EditMode::Changnew;
         j.changeKind = engine::ChangeKind::ConvertCase;
         j.caseKind = engine::CaseKind::EveryWord;
       },
       u"It will convert full name to Capitalize every word, " + scope},
      {"change the extension",
       [](RenameJob& j) {
         j.editMode = EditMode::Changexten;
         j.oldExtension = u"jpg";
         j.newExtension = u"png";
       },
       u"This will change filenames extention, from 'jpg' to 'png',\n" + scope},
      {"change every extension",
       [](RenameJob& j) {
         j.editMode = EditMode::Changexten;
         j.allOldExtensions = true;
         j.newExtension = u"png";
       },
       u"It will change ALL extention part to 'png',\n" + scope},
      {"convert the extension case",
       [](RenameJob& j) {
         j.editMode = EditMode::Changexten;
         j.extensionKind = engine::ExtensionKind::ConvertExtensionCase;
         j.extensionUpper = true;
       },
       u"This will convert filenames extention case to 'UPPERCASE',\n" + scope},
      {"file list, new name",
       [](RenameJob& j) {
         j.editMode = EditMode::Changnew;
         // With no target folder the edit works on a file list. The scope text shrinks to
         // "continue?", which follows the name after a space.
         j.targetFolder.clear();
         j.sampleName = u"C:\\A\\a.txt";
         j.newNameText = u"x";
       },
       u"It will change filenames to 'x' continue?"},
  };
  for (const SummaryRow& row : rows) {
    SCOPED_TRACE(row.name);
    CommandWorld world(false);
    row.setUp(world.job);
    EXPECT_EQ(world.run().action, Action::Stopped);
    ASSERT_EQ(world.boxes().size(), 1u);
    EXPECT_EQ(world.boxes()[0].kind, Kind::OkCancel);
    EXPECT_EQ(world.boxes()[0].caption, u"Confirmation");
    EXPECT_EQ(world.boxes()[0].text, row.want);
    EXPECT_EQ(world.fs.renameCalls(), 0);
  }
}

// A question appears only on a real run with Confirm on. A preview fills the preview list with two
// rows, one per file, and renames nothing. Otherwise both files become x with their own
// extensions.
TEST(RenameCommand, AsksOnlyBeforeARealRunWithConfirmOn) {
  struct Row {
    const char* name;
    bool confirm;
    bool preview;
    bool answer;
    bool asked;
    Action action;
  };
  const Row rows[] = {
      {"confirmed", true, false, true, true, Action::Ran},
      {"cancelled", true, false, false, true, Action::Stopped},
      {"preview never asks", true, true, false, false, Action::Ran},
      {"confirm off", false, false, false, false, Action::Ran},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CommandWorld world(row.answer);
    world.world.settings.confirm = row.confirm;
    world.world.state.previewMode = row.preview;
    world.job.editMode = EditMode::Changnew;
    world.job.newNameText = u"x";
    const CommandOutcome outcome = world.run();
    EXPECT_EQ(outcome.action, row.action);
    // Neither cancelling nor running here moves the focus to any box.
    EXPECT_EQ(outcome.focus, FocusTarget::None);
    EXPECT_EQ(world.boxes().size(), row.asked ? 1u : 0u);
    // Files change only when the command ran outside a preview.
    const bool renamed = row.action == Action::Ran && !row.preview;
    EXPECT_EQ(world.fs.fileExists(u"C:\\A\\x.txt"), renamed);
    EXPECT_EQ(world.fs.fileExists(u"C:\\A\\x.jpg"), renamed);
    EXPECT_EQ(world.world.preview.itemRows().size(), row.preview ? 2u : 0u);
  }
}

// The scope text joins the scope caption, the subfolder caption in parentheses, and "continue?" or
// "continue Preview?".
TEST(ScopeText, NamesTheScopeBoxAndSubfolderCaptions) {
  CommandWorld world;
  EXPECT_EQ(scopeText(world.context, world.job), kOneLayer);

  world.job.editScope = engine::EditScope::OnlyFolders;
  world.job.includeSubfolders = true;
  world.world.state.previewMode = true;
  EXPECT_EQ(scopeText(world.context, world.job),
            u"and changes will affect: Only folders names(Include Subfolders), continue Preview?");

  // The captions are the active language's.
  world.world.language.assign({u"[386]Include subfolder", u"[070]Folders only"});
  EXPECT_EQ(scopeText(world.context, world.job),
            u"and changes will affect: Folders only(Include subfolder), continue Preview?");

  // With no target folder, no subfolders and no preview, only "continue?" remains.
  world.job.targetFolder.clear();
  world.job.includeSubfolders = false;
  world.world.state.previewMode = false;
  EXPECT_EQ(scopeText(world.context, world.job), u"continue?");
}

// notices lists the texts of all the boxes shown, in order. focus is the box the outcome asks to
// have focused.
struct RefusalRow {
  const char* name;
  std::function<void(RenameJob&)> setUp;
  std::vector<std::u16string> notices;
  FocusTarget focus;
};

// A refused input: its notices, its box, no question and no run, whatever
// Confirm says.
TEST(RenameCommand, RefusesIncompleteInputWithNoticeAndFocus) {
  const std::u16string forbidden(kForbidden);
  const std::vector<RefusalRow> rows = {
      {"no string to remove",
       [](RenameJob& j) { j.editMode = EditMode::Removpart; },
       {u"Please select or input string to be removed."},
       FocusTarget::RemoveText1},
      {"no part selected to remove",
       [](RenameJob& j) {
         j.editMode = EditMode::Removpart;
         j.removeKind = engine::RemoveKind::RemovePart;
       },
       {u"You have not selected anything, please mouse-select the part you want to remove."},
       FocusTarget::None},
      {"between without left",
       [](RenameJob& j) {
         j.editMode = EditMode::Removpart;
         j.removeKind = engine::RemoveKind::RemovePart;
         j.removePartKind = engine::RemovePartKind::BetweenStrings;
         j.betweenRight = u"]";
       },
       {u"Please select or input strings to define limitation."},
       FocusTarget::BetweenLeft},
      {"between without right",
       [](RenameJob& j) {
         j.editMode = EditMode::Removpart;
         j.removeKind = engine::RemoveKind::RemovePart;
         j.removePartKind = engine::RemovePartKind::BetweenStrings;
         j.betweenLeft = u"[";
       },
       {u"Please select or input strings to define limitation."},
       FocusTarget::BetweenRight},
      {"erase box empty",
       [](RenameJob& j) {
         j.editMode = EditMode::Removpart;
         j.removeKind = engine::RemoveKind::CleanSymbols;
         j.cleanEraseOn = true;
       },
       {u"Please select or input special symbols to be removed"},
       FocusTarget::CleanEraseText},
      {"keep-others box empty",
       [](RenameJob& j) {
         j.editMode = EditMode::Removpart;
         j.removeKind = engine::RemoveKind::CleanSymbols;
         j.cleanKeepOthersOn = true;
       },
       {u"Please select or input special symbols not to be removed"},
       FocusTarget::CleanKeepOthers},
      {"no part selected to keep",
       [](RenameJob& j) {
         j.editMode = EditMode::Removpart;
         j.removeKind = engine::RemoveKind::KeepPart;
       },
       {u"You have not selected anything, please mouse-select the part you want to keep."},
       FocusTarget::None},
      {"no string to keep",
       [](RenameJob& j) {
         j.editMode = EditMode::Removpart;
         j.removeKind = engine::RemoveKind::KeepPart;
         j.keepPartKind = engine::KeepPartKind::KeepStrings;
       },
       {u"Please select or input strings to define limitation."},
       FocusTarget::KeepText1},
      {"no old string",
       [](RenameJob& j) { j.editMode = EditMode::Replapart; },
       {u"Please input the old part of file name"},
       FocusTarget::ReplaceOld},
      {"forbidden new string",
       [](RenameJob& j) {
         j.editMode = EditMode::Replapart;
         j.replaceOld = u"a";
         j.replaceNew = u"a/b";
       },
       {forbidden},
       FocusTarget::None},
      {"no part selected to replace",
       [](RenameJob& j) {
         j.editMode = EditMode::Replapart;
         j.replaceKind = engine::ReplaceKind::ReplaceMousePart;
       },
       {u"You have not selected anything, please mouse-select the part you want to replace."},
       FocusTarget::None},
      {"forbidden new text for the mouse part",
       [](RenameJob& j) {
         j.editMode = EditMode::Replapart;
         j.replaceKind = engine::ReplaceKind::ReplaceMousePart;
         j.selectionLength = 1;
         j.replaceNew = u"..\\x";
       },
       {forbidden},
       FocusTarget::None},
      {"cursor position not picked",
       [](RenameJob& j) {
         j.editMode = EditMode::Addnewnum;
         j.insertCursorOn = true;
         j.insertCursorText = u"C";
       },
       {u"You selected CURSOR position, so mouse-point the position (in old filename) you want "
        u"to insert."},
       FocusTarget::None},
      {"no insert position",
       [](RenameJob& j) { j.editMode = EditMode::Addnewnum; },
       {u"You have not selected insert position, please select one or more checkboxs."},
       FocusTarget::None},
      {"head and end empty",
       [](RenameJob& j) {
         // Both empty boxes get a notice, in HEAD then END order. The focus goes to the END box,
         // the last one reported.
         j.editMode = EditMode::Addnewnum;
         j.insertHeadOn = j.insertEndOn = true;
       },
       {u"Please type text in HEAD box to insert string.",
        u"Please type text in END box to insert string."},
       FocusTarget::InsertEndText},
      {"cursor empty",
       [](RenameJob& j) {
         j.editMode = EditMode::Addnewnum;
         j.insertHeadOn = j.insertCursorOn = true;
         j.insertHeadText = u"H";
         // A cursor position is picked, so the position check passes and the empty CURSOR text is
         // what gets refused.
         j.cursorPosition = 2;
       },
       {u"Please type text in CURSOR box to insert string."},
       FocusTarget::InsertCursorText},
      {"forbidden end text",
       [](RenameJob& j) {
         j.editMode = EditMode::Addnewnum;
         j.insertEndOn = true;
         j.insertEndText = u"a:b";
       },
       {forbidden},
       FocusTarget::None},
      {"no existing string",
       [](RenameJob& j) {
         j.editMode = EditMode::Addnewnum;
         j.insertKind = engine::InsertKind::InsertAtString;
         j.insertStringText = u"x";
       },
       {u"Please specify the existing string"},
       FocusTarget::InsertAnchor},
      {"no second string",
       [](RenameJob& j) {
         j.editMode = EditMode::Addnewnum;
         j.insertKind = engine::InsertKind::InsertAtString;
         j.insertPlace = engine::InsertPlace::Between;
         j.insertAnchor = u"a";
         j.insertStringText = u"x";
       },
       {u"Please specify the second string"},
       FocusTarget::InsertAnchor2},
      {"no string to insert",
       [](RenameJob& j) {
         j.editMode = EditMode::Addnewnum;
         j.insertKind = engine::InsertKind::InsertAtString;
         j.insertAnchor = u"a";
       },
       {u"Please specify the string which you want to insert"},
       FocusTarget::InsertStringText},
      {"malformed random string",
       [](RenameJob& j) {
         j.editMode = EditMode::Addnewnum;
         j.insertKind = engine::InsertKind::InsertAtString;
         j.insertAnchor = u"a";
         // Between the percent signs the text must be an integer count of random digits. The
         // notice repeats the text that failed, here x.
         j.insertStringText = u"%x%";
       },
       {u"The random string digits(x) is not an integer."},
       FocusTarget::None},
      {"no new name",
       [](RenameJob& j) { j.editMode = EditMode::Changnew; },
       {u"Please input new name"},
       FocusTarget::NewNameText},
      {"forbidden new name",
       [](RenameJob& j) {
         j.editMode = EditMode::Changnew;
         j.newNameText = u"a*";
       },
       {forbidden},
       FocusTarget::None},
      {"extension of folder names",
       [](RenameJob& j) {
         // Extension edits are refused for folder-only scope and for the edited folder's own name,
         // whatever the extension kind.
         j.editMode = EditMode::Changexten;
         j.editScope = engine::EditScope::OnlyFolders;
         j.newExtension = u"png";
       },
       {u"folder or subfolder name have no extension."},
       FocusTarget::None},
      {"extension of this folder's name",
       [](RenameJob& j) {
         j.editMode = EditMode::Changexten;
         j.editScope = engine::EditScope::ThisFolder;
         j.extensionKind = engine::ExtensionKind::ConvertExtensionCase;
       },
       {u"folder or subfolder name have no extension."},
       FocusTarget::None},
      {"forbidden extension",
       [](RenameJob& j) {
         j.editMode = EditMode::Changexten;
         j.newExtension = u"p?g";
       },
       {forbidden},
       FocusTarget::None},
      {"save special types without a type",
       [](RenameJob& j) {
         j.editMode = EditMode::Savealls;
         j.saveAllTypes = false;
       },
       {u"You selected to save special types filename, please select at least one box of file "
        u"types."},
       FocusTarget::None},
      {"save other types without a list",
       [](RenameJob& j) {
         j.editMode = EditMode::Savealls;
         j.saveAllTypes = false;
         j.saveTypeOtherOn = true;
         // Text of blanks only counts as no list, because the common start trims this box first.
         j.saveTypeOther = u"  ";
       },
       {u"You selected to save other types filename, please define file types in edit box."},
       FocusTarget::SaveTypeOther},
      {"folder edit without a sample",
       [](RenameJob& j) {
         j.editMode = EditMode::Changnew;
         j.newNameText = u"x";
         // Sub holds no files, so a one-layer folder edit has no sample and stops.
         j.targetFolder = u"C:\\A\\Sub\\";
       },
       {u"There is no file (one layer) now!"},
       FocusTarget::None},
  };
  // Each refusal is tried with Confirm on and off. Every box shown must be an Information box, the
  // run must stop, and the save dialog is never opened.
  for (const RefusalRow& row : rows) {
    for (const bool confirm : {true, false}) {
      SCOPED_TRACE(std::string(row.name) + (confirm ? ", confirm on" : ", confirm off"));
      CommandWorld world;
      world.world.settings.confirm = confirm;
      row.setUp(world.job);
      const CommandOutcome outcome = world.run();
      EXPECT_EQ(outcome.action, Action::Stopped);
      EXPECT_EQ(outcome.focus, row.focus);
      EXPECT_EQ(world.world.messages.texts(), row.notices);
      for (const auto& box : world.boxes()) {
        EXPECT_EQ(box.kind, Kind::Information);
        EXPECT_EQ(box.caption, u"Information");
      }
      EXPECT_EQ(world.world.saveDialog.asks, 0);
    }
  }
}

// question is the exact text of the first box. focus is where a Cancel sends the user.
struct AlwaysAskRow {
  const char* name;
  std::function<void(RenameJob&)> setUp;
  std::u16string question;
  FocusTarget focus;
};

// Emptying a name part is asked about even in a preview or with Confirm
// off; OK runs without a second question, Cancel stops in the box.
TEST(RenameCommand, AlwaysAsksBeforeRemovingAPart) {
  const std::vector<AlwaysAskRow> rows = {
      {"replace string by nothing",
       [](RenameJob& j) {
         j.editMode = EditMode::Replapart;
         j.replaceOld = u"IMG";
       },
       u"The 'New part' box is empty, this will REMOVE the old part 'IMG'(case insensitive), " +
           std::u16string(kOneLayer),
       FocusTarget::ReplaceNew},
      {"replace string by nothing, case sensitive",
       [](RenameJob& j) {
         j.editMode = EditMode::Replapart;
         j.replaceOld = u"IMG";
         // In this case-sensitive form, and for the mouse part below, the question ends with
         // "continue?" and has no scope tail.
         j.replaceCaseSensitive = true;
       },
       u"The 'New part' box is empty, this will REMOVE the old part 'IMG'(Case sensitive), "
       u"continue?",
       FocusTarget::ReplaceNew},
      {"replace the mouse part by nothing",
       [](RenameJob& j) {
         j.editMode = EditMode::Replapart;
         j.replaceKind = engine::ReplaceKind::ReplaceMousePart;
         j.selectionStart = 2;
         j.selectionLength = 3;
       },
       u"The 'New part' box is empty, this will REMOVE the old part 'oto', continue?",
       FocusTarget::ReplaceNew},
      {"no new extension",
       [](RenameJob& j) {
         j.editMode = EditMode::Changexten;
         // A box of dots only is cleaned to empty, so the run treats it as removing the extension.
         j.newExtension = u"...";
       },
       u"The 'New extention' box is empty, this will REMOVE extention from original filenames,\n" +
           std::u16string(kOneLayer),
       FocusTarget::NewExtension},
  };
  // Each row is tried under Confirm off and on, answered OK and Cancel. OK runs with no focus;
  // Cancel stops and points at the empty box.
  for (const AlwaysAskRow& row : rows) {
    for (const bool confirm : {false, true}) {
      for (const bool answer : {true, false}) {
        SCOPED_TRACE(std::string(row.name) + (confirm ? ", confirm on" : "") +
                     (answer ? ", OK" : ", Cancel"));
        CommandWorld world(answer);
        world.world.settings.confirm = confirm;
        row.setUp(world.job);
        const CommandOutcome outcome = world.run();
        // The one question comes first; a run may tell its result after it.
        ASSERT_FALSE(world.boxes().empty());
        EXPECT_EQ(world.boxes()[0].kind, Kind::OkCancel);
        EXPECT_EQ(world.boxes()[0].text, row.question);
        for (std::size_t i = 1; i < world.boxes().size(); ++i)
          EXPECT_EQ(world.boxes()[i].kind, Kind::Information);
        EXPECT_EQ(outcome.action, answer ? Action::Ran : Action::Stopped);
        EXPECT_EQ(outcome.focus, answer ? FocusTarget::None : row.focus);
      }
    }
  }
}

// A preview still asks the removal question, and the scope tail switches to its Preview wording.
TEST(RenameCommand, AlwaysAsksInAPreviewToo) {
  CommandWorld world(false);
  world.world.state.previewMode = true;
  world.job.editMode = EditMode::Replapart;
  world.job.replaceOld = u"IMG";
  EXPECT_EQ(world.run().action, Action::Stopped);
  ASSERT_EQ(world.boxes().size(), 1u);
  EXPECT_TRUE(world.boxes()[0].text.ends_with(u"continue Preview?"));
}

// The typed extension is cleaned in the box; the run gets the dots.
TEST(RenameCommand, NormalisesTheExtensionBoxes) {
  struct Row {
    std::u16string_view typed;
    std::u16string_view shownWhenAsked;  // the box while the question shows
    std::u16string_view runWith;
    bool asksRemoval;
  };
  // Examples of the cleaning: "..jpg.." shows 'jpg' and runs with '.jpg'. "tar.gz." loses only its
  // trailing dot. ".png" keeps its single dot in the box. Text that is empty or only dots ends up
  // empty and triggers the removal question.
  const Row rows[] = {
      {u"..jpg..", u"jpg", u".jpg", false},
      {u"....jpg", u"jpg", u".jpg", false},
      {u".png", u".png", u".png", false},
      {u"tar.gz.", u"tar.gz", u".tar.gz", false},
      {u"...", u"", u"", true},
      {u"..", u"", u"", true},
      {u".", u"", u"", true},
      {u"", u"", u"", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(utf8(row.typed));
    // The default world answers OK, so every row runs, including those that first ask about
    // removal.
    CommandWorld world;
    world.job.editMode = EditMode::Changexten;
    world.job.oldExtension = u"txt";
    world.job.newExtension = row.typed;
    EXPECT_EQ(world.run().action, Action::Ran);
    EXPECT_EQ(world.job.newExtension, row.runWith);
    // The old extension also gains its dot before the run.
    EXPECT_EQ(world.job.oldExtension, u".txt");
    // a.txt takes the cleaned extension: "C:\A\a.jpg", or "C:\A\a" when the new extension is
    // empty.
    EXPECT_TRUE(world.fs.fileExists(u"C:\\A\\a" + std::u16string(row.runWith)));
    ASSERT_FALSE(world.boxes().empty());
    EXPECT_EQ(world.boxes()[0].text.starts_with(u"The 'New extention' box is empty"),
              row.asksRemoval);
    if (!row.asksRemoval) {
      EXPECT_NE(world.boxes()[0].text.find(u"to '" + std::u16string(row.shownWhenAsked) + u"'"),
                std::u16string::npos);
    }
  }
}

// Cancelling leaves the boxes cleaned but without the leading dots, which are added only for a
// run. Focus goes to the new extension box.
TEST(RenameCommand, CancelledExtensionChangeKeepsTheBoxesWithoutDots) {
  CommandWorld world(false);
  world.job.editMode = EditMode::Changexten;
  world.job.oldExtension = u"txt";
  world.job.newExtension = u"..jpg..";
  const CommandOutcome outcome = world.run();
  EXPECT_EQ(outcome.action, Action::Stopped);
  EXPECT_EQ(outcome.focus, FocusTarget::NewExtension);
  EXPECT_EQ(world.job.newExtension, u"jpg");
  EXPECT_EQ(world.job.oldExtension, u"txt");
}

// The shared boxes are cleaned and the counters reset before the mode's own check refuses the job.
// A type list of blanks turns the type filter off and empties the list.
TEST(RenameCommand, CommonStartNormalisesSharedBoxesAndCounts) {
  CommandWorld world;
  world.world.state.renamedCount = 4;
  world.world.state.failedCount = 2;
  world.job.editMode = EditMode::Changnew;  // refused: no new name
  world.job.typeFilterOn = true;
  world.job.typeFilterList = u" \t ";
  world.job.saveTypeOther = u"  abc ";
  EXPECT_EQ(world.run().action, Action::Stopped);
  EXPECT_FALSE(world.job.typeFilterOn);
  EXPECT_EQ(world.job.typeFilterList, u"");
  EXPECT_EQ(world.job.saveTypeOther, u"abc");
  EXPECT_EQ(world.world.state.renamedCount, 0);
  EXPECT_EQ(world.world.state.failedCount, 0);

  // A list that is not blank is only trimmed, and the filter stays on.
  CommandWorld kept;
  kept.world.settings.confirm = false;
  kept.job.editMode = EditMode::Changnew;
  kept.job.newNameText = u"x";
  kept.job.typeFilterOn = true;
  kept.job.typeFilterList = u" jpg,png ";
  kept.run();
  EXPECT_TRUE(kept.job.typeFilterOn);
  EXPECT_EQ(kept.job.typeFilterList, u"jpg,png");
}

// Browsing mode is not an edit, so it stops with no box at all.
TEST(RenameCommand, BrowsingModeDoesNothing) {
  CommandWorld world;
  world.job.editMode = EditMode::Browsefile;
  EXPECT_EQ(world.run().action, Action::Stopped);
  EXPECT_TRUE(world.boxes().empty());
}

// Saving asks no question even with Confirm on, leaves preview mode, and adds ".txt" to a chosen
// name that has none.
TEST(RenameCommand, SaveWritesTheListWithoutQuestions) {
  CommandWorld world;
  world.world.state.previewMode = true;
  world.world.saveDialog.fileName = u"C:\\Data\\list";
  world.job.editMode = EditMode::Savealls;
  const CommandOutcome outcome = world.run();
  EXPECT_EQ(outcome.action, Action::Saved);
  EXPECT_FALSE(world.world.state.previewMode);
  EXPECT_TRUE(world.boxes().empty());
  EXPECT_TRUE(world.fs.fileExists(u"C:\\Data\\list.txt"));

  CommandWorld cancelled;
  // The dialog is asked once, and an empty answer stops the save.
  cancelled.job.editMode = EditMode::Savealls;  // the dialog answers nothing
  EXPECT_EQ(cancelled.run().action, Action::Stopped);
  EXPECT_EQ(cancelled.world.saveDialog.asks, 1);
}

// A folder that holds only subfolders has no sample file, yet its names can
// be saved.
TEST(RenameCommand, SavesAFolderWithoutFiles) {
  CommandWorld world;
  world.world.saveDialog.fileName = u"C:\\Data\\list.txt";
  world.job.editMode = EditMode::Savealls;
  world.job.saveContent = engine::SaveContent::OnlySubfolders;
  world.job.targetFolder = u"C:\\A\\";
  // With both files removed only Sub remains, and saving subfolder names still goes ahead without
  // any box.
  world.fs.removeFile(u"C:\\A\\a.txt");
  world.fs.removeFile(u"C:\\A\\photo.jpg");
  EXPECT_EQ(world.run().action, Action::Saved);
  EXPECT_TRUE(world.boxes().empty());

  // With "Include subfolder" the sample search says why it found nothing.
  CommandWorld empty;
  empty.job.editMode = EditMode::Savealls;
  empty.job.includeSubfolders = true;
  // Sub is empty, so with subfolders included the refusal uses the notice about files and
  // subfolders instead of the one-layer wording.
  empty.job.targetFolder = u"C:\\A\\Sub\\";
  EXPECT_EQ(empty.run().action, Action::Stopped);
  EXPECT_EQ(empty.world.messages.texts(),
            std::vector<std::u16string>{u"There is no file and subfolder now!"});
  EXPECT_EQ(empty.world.saveDialog.asks, 0);
}

}  // namespace
}  // namespace tessaline::command
