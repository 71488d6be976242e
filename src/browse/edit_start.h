#pragma once

#include <string>
#include <vector>

#include "engine/rename_job.h"
#include "listing/file_rows.h"
#include "run/run_context.h"

namespace tessaline::browse {

// What a mode button finds in the main window.
struct EditStartInput {
  engine::EditMode mode = engine::EditMode::Browsefile;
  std::u16string folderBoxText;  // as typed; trimmed here
  bool filesMode = true;
  bool listingBusy = false;
  bool checkBoxes = true;
  int scopeBoxItem = 0;  // the editor's scope box (the EditScope)
  bool includeSubfolders = false;
};

enum class EditStartAction {
  Refused,     // a message said why; nothing starts
  ClearList,   // the folder does not exist: a message said so; the list is emptied
  NotStarted,  // files mode with check boxes and nothing checked
  ExportNow,   // "Savesomes": the chosen files' names are saved without the editor
  ShowEditor,
};

// The target of the edit: the fields of the RenameJob that the mode button
// fills before the editor opens.
struct EditStart {
  EditStartAction action = EditStartAction::Refused;
  engine::EditMode mode = engine::EditMode::Browsefile;
  std::u16string folderBoxText;  // what the folder box shows: trimmed; as typed after a refusal
  std::u16string targetFolder;   // folder mode, ending with the separator
  std::vector<std::u16string> selectedFiles;
  std::u16string sampleName;
  engine::EditScope editScope = engine::EditScope::AllOneLayer;
  bool scopeSwitched = false;  // the scope box now shows "Only Checked files names"
};

// The mode buttons' Save: names of the listed folder when the folder box
// has text, else of the chosen files.
engine::EditMode saveModeFor(std::u16string_view folderBoxText);

// Prepares an edit from the list's rows (their checked and selected states
// as the list shows them). Tells the user through context.messages why an
// edit does not start; context.list must show the same rows (the sample of
// "Only Checked files names" is looked for there).
EditStart prepareEdit(run::RunContext& context, const listing::FileRows& rows,
                      const EditStartInput& input);

// The job the editor opens with.
engine::RenameJob jobFor(const EditStart& start, bool includeSubfolders);

}  // namespace tessaline::browse
