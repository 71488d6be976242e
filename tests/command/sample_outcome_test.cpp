/*
 * Tests sampleOutcome, which turns a RenameJob and its sample into either the refusal text the
 * command would give or the sample's new name. It must do this without any side effect.
 * OutcomeWorld builds a Windows memory file system holding photo.jpg and a.txt under C:\A\, with
 * Confirm on so that any question would be recorded. Each row's setUp changes the job before the
 * call. Afterwards the test checks that no message box, rename, preview row or save question
 * happened and that the job is unchanged.
 */
#include "command/sample_outcome.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/memory_file_system.h"
#include "support/fake_ports.h"
#include "support/test_text.h"

namespace tessaline::command {
namespace {

using engine::EditMode;
using engine::RenameJob;
using Kind = SampleOutcome::Kind;

// A folder edit of C:\A\ with the sample "photo.jpg"; Confirm is on, so any
// question asked would be recorded.
class OutcomeWorld {
 public:
  OutcomeWorld() : world(fs, u"C:\\Data\\") {
    fs.addFile(u"C:\\A\\photo.jpg");
    fs.addFile(u"C:\\A\\a.txt");
    world.settings.confirm = true;
    job.targetFolder = u"C:\\A\\";
    job.sampleName = u"C:\\A\\photo.jpg";
  }

  // Each call computes afresh from the current job and context. The test calls it twice per row,
  // once to compare and once for the failure text.
  SampleOutcome outcome() { return sampleOutcome(context, job); }

  platform::MemoryFileSystem fs{platform::PathStyle::Windows};
  testing::RunWorld world;
  run::RunContext context = world.context();
  RenameJob job;
};

// setUp edits the job in place. A default-built want stands for "no sample line".
struct Row {
  const char* name;
  std::function<void(RenameJob&)> setUp;
  SampleOutcome want;
};

// The sample line says what Rename would say or make, and tells, asks and
// renames nothing while it looks.
TEST(SampleOutcome, IsTheCommandsRefusalOrTheSamplesNewName) {
  // The mouse selection starts at 2 with length 2 in the five-letter "photo", so "ot" becomes XY,
  // giving ph + XY + o = phXYo.jpg. Replacing "ot" with nothing gives pho.jpg without asking.
  // Removing "photo" leaves no base name and is refused. "..png.." loses its dots and becomes png.
  const std::vector<Row> rows = {
      {"replace by mouse, nothing selected",
       [](RenameJob& j) {
         j.editMode = EditMode::Replapart;
         j.replaceKind = engine::ReplaceKind::ReplaceMousePart;
         j.replaceNew = u"XY";
       },
       {Kind::Refused,
        u"You have not selected anything, please mouse-select the part you want to replace."}},
      {"replace by mouse, a part selected",
       [](RenameJob& j) {
         j.editMode = EditMode::Replapart;
         j.replaceKind = engine::ReplaceKind::ReplaceMousePart;
         j.replaceNew = u"XY";
         j.selectionStart = 2;
         j.selectionLength = 2;
         j.sampleLength = 5;
       },
       {Kind::NewName, u"phXYo.jpg"}},
      {"replace by nothing: the question counts as answered OK",
       [](RenameJob& j) {
         j.editMode = EditMode::Replapart;
         j.replaceOld = u"ot";
       },
       {Kind::NewName, u"pho.jpg"}},
      {"a forbidden character, the message on one line",
       [](RenameJob& j) {
         j.editMode = EditMode::Changnew;
         j.newNameText = u"a/b";
       },
       {Kind::Refused,
        u"Windows does not allow to use specific characters in file names, please remove any of "
        u"those: \\ / : * ? \" < > |"}},
      {"cursor checked but not picked",
       [](RenameJob& j) {
         j.editMode = EditMode::Addnewnum;
         j.insertCursorOn = true;
         j.insertCursorText = u"-";
       },
       {Kind::Refused,
        u"You selected CURSOR position, so mouse-point the position (in old "
        u"filename) you want to insert."}},
      {"the whole name removed",
       [](RenameJob& j) {
         j.editMode = EditMode::Removpart;
         j.removeText1 = u"photo";
       },
       {Kind::Refused, u"The new name is empty."}},
      {"an extension typed with dots, cleaned as for the run",
       [](RenameJob& j) {
         j.editMode = EditMode::Changexten;
         j.oldExtension = u"jpg";
         j.newExtension = u"..png..";
       },
       {Kind::NewName, u"photo.png"}},
      {"an edit that leaves the sample alone",
       [](RenameJob& j) {
         j.editMode = EditMode::Replapart;
         j.replaceOld = u"zzz";
         j.replaceNew = u"y";
       },
       {Kind::NewName, u"photo.jpg"}},
      {"the save mode has no sample line",
       [](RenameJob& j) { j.editMode = EditMode::Savealls; },
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OutcomeWorld world;
    row.setUp(world.job);
    // A copy is taken so the last check can prove that looking at the outcome did not change the
    // job.
    const RenameJob before = world.job;
    // The second call only supplies readable text for a failure message.
    EXPECT_EQ(world.outcome(), row.want) << testing::utf8(world.outcome().text);
    EXPECT_TRUE(world.world.messages.boxes().empty());
    EXPECT_EQ(world.fs.renameCalls(), 0);
    EXPECT_TRUE(world.world.preview.itemRows().empty());
    EXPECT_EQ(world.world.saveDialog.asks, 0);
    EXPECT_EQ(world.job, before);
  }
}

// The texts are the active language's.
TEST(SampleOutcome, SpeaksTheActiveLanguage) {
  OutcomeWorld world;
  // Each language entry is given with its text number in brackets. The returned refusal texts come
  // without that prefix.
  world.world.language.assign({u"[151]Nichts markiert.", u"[284]Der Name ist leer."});
  world.job.editMode = EditMode::Replapart;
  world.job.replaceKind = engine::ReplaceKind::ReplaceMousePart;
  EXPECT_EQ(world.outcome(), (SampleOutcome{Kind::Refused, u"Nichts markiert."}));
  world.job.editMode = EditMode::Removpart;
  world.job.removeText1 = u"photo";
  EXPECT_EQ(world.outcome(), (SampleOutcome{Kind::Refused, u"Der Name ist leer."}));
}

}  // namespace
}  // namespace tessaline::command
