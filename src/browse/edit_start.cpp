/*
 * Decides what pressing a mode button does with what the main window shows, and fills the parts of
 * the rename job it can. prepareEdit refuses while a listing runs or when nothing is chosen. It
 * then hands files mode to prepareFiles and folder mode to prepareFolder, each returning an
 * EditStart whose action tells the caller what comes next. jobFor turns that EditStart into the
 * editor's job.
 */
#include "browse/edit_start.h"

#include "command/sample_name.h"
#include "config/text_ids.h"
#include "engine/text_rules.h"

namespace tessaline::browse {
namespace {

namespace text = config::text;

using engine::EditMode;

constexpr std::u16string_view kWaitForListing = u"Please wait for finish load files.";

// A refusal changes nothing but the message: the folder box keeps the text
// it had, so that the folder stays the target of the next press.
EditStart refuse(run::RunContext& context, std::u16string_view text,
                 std::u16string_view folderBoxText,
                 EditStartAction action = EditStartAction::Refused) {
  context.messages.information(context.language.text(text::Information), text);
  EditStart start;
  start.action = action;
  start.folderBoxText = folderBoxText;
  return start;
}

EditStart prepareFiles(const listing::FileRows& rows, const EditStartInput& input,
                       EditStart start) {
  const listing::FileRow* sample = nullptr;
  for (const listing::FileRow& row : rows.rows()) {
    // With check boxes only checked rows count; without them every row is chosen.
    if (input.checkBoxes && !row.checked) continue;
    start.selectedFiles.push_back(row.caption);
    // The sample is the first row that is both checked and selected; failing that, it is the first
    // chosen file.
    if (input.checkBoxes && row.selected && !sample) sample = &row;
  }
  if (start.selectedFiles.empty()) {
    start.action = EditStartAction::NotStarted;
    start.mode = EditMode::Browsefile;
    return start;
  }
  start.sampleName = sample ? sample->caption : start.selectedFiles.front();
  start.action =
      start.mode == EditMode::Savesomes ? EditStartAction::ExportNow : EditStartAction::ShowEditor;
  return start;
}

// The scopes that rename folders rather than files.
bool wantsFolders(engine::EditScope scope) {
  return scope == engine::EditScope::OnlyFolders || scope == engine::EditScope::ThisFolder;
}

// The first selected row when it is checked, as a sample that fits the scope.
std::u16string selectedSample(const run::RunContext& context, const listing::FileRows& rows,
                              const EditStart& start) {
  for (const listing::FileRow& row : rows.rows()) {
    if (!row.selected) continue;
    // Only the first selected row is looked at: if it is unchecked there is no sample, and no
    // later row is tried.
    if (!row.checked) return {};
    std::u16string path = start.targetFolder + row.caption;
    const bool fits =
        wantsFolders(start.editScope) ? context.fs.folderExists(path) : context.fs.fileExists(path);
    // A row whose item is the wrong kind for the scope, such as a file under Only Folders, gives
    // no sample.
    return fits ? path : std::u16string();
  }
  return {};
}

EditStart prepareFolder(run::RunContext& context, const listing::FileRows& rows,
                        const EditStartInput& input, EditStart start) {
  if (!context.fs.folderExists(start.folderBoxText)) {
    return refuse(context, context.language.text(text::FolderMissing), start.folderBoxText,
                  EditStartAction::ClearList);
  }
  start.targetFolder = start.folderBoxText;
  const char16_t separator = platform::separatorOf(context.fs.style());
  if (start.targetFolder.back() != separator) start.targetFolder.push_back(separator);
  // When some rows are unchecked under All in one layer, for example 3 of 5 checked, the scope
  // narrows to the checked ones, and scopeSwitched tells the window to show that.
  if (start.editScope == engine::EditScope::AllOneLayer && input.checkBoxes &&
      rows.checkedCount() < rows.count()) {
    start.editScope = engine::EditScope::OnlyChecked;
    start.scopeSwitched = true;
  }
  if (input.checkBoxes) start.sampleName = selectedSample(context, rows, start);
  if (start.sampleName.empty()) {
    // With no fitting selected row, the sample is chosen from the job itself, which is why the
    // scope is settled first.
    start.sampleName = command::chooseSampleName(context, jobFor(start, input.includeSubfolders));
  }
  start.action = EditStartAction::ShowEditor;
  return start;
}

}  // namespace

EditMode saveModeFor(std::u16string_view folderBoxText) {
  return folderBoxText.empty() ? EditMode::Savesomes : EditMode::Savealls;
}

EditStart prepareEdit(run::RunContext& context, const listing::FileRows& rows,
                      const EditStartInput& input) {
  if (input.listingBusy) return refuse(context, kWaitForListing, input.folderBoxText);
  EditStart start;
  start.mode = input.mode;
  start.folderBoxText = engine::trim(input.folderBoxText);
  start.editScope = engine::editScopeOfItem(input.scopeBoxItem);
  // A folder box that is empty or only whitespace, or files mode, together with no rows leaves
  // nothing to edit.
  if ((start.folderBoxText.empty() || input.filesMode) && rows.empty()) {
    return refuse(context, context.language.text(text::NothingChosen), input.folderBoxText);
  }
  if (input.filesMode) return prepareFiles(rows, input, std::move(start));
  return prepareFolder(context, rows, input, std::move(start));
}

engine::RenameJob jobFor(const EditStart& start, bool includeSubfolders) {
  engine::RenameJob job;
  job.editMode = start.mode;
  job.targetFolder = start.targetFolder;
  // An empty target folder is what marks a job as files mode.
  job.filesMode = start.targetFolder.empty();
  job.selectedFiles = start.selectedFiles;
  job.sampleName = start.sampleName;
  job.editScope = start.editScope;
  job.includeSubfolders = includeSubfolders;
  return job;
}

}  // namespace tessaline::browse
