#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/language_table.h"
#include "engine/rename_job.h"
#include "platform/file_system.h"
#include "platform/messages.h"
#include "platform/name_order.h"

// The start with a mode on the command line: the items another program
// handed over in "fn000.tmp" become the target of an edit that opens at once.
namespace tessaline::browse {

// The mode a command-line argument names: a mode identifier ("Removpart",
// ...) or, case-blind, the caption of its main window button ("Remove",
// "Replace", "Insert", "Change", "Extension", "Save"). Empty for anything
// else, "Browsefile" included.
std::optional<engine::EditMode> modeFromArgument(std::u16string_view argument);

// The handed-over lines that name an item this program may act on, in their
// order, each once: an absolute path of an existing file or folder, without
// a NUL, a line break or a broken UTF-16 surrogate. Anything else is left
// out, so a damaged file never turns into an item nobody chose.
std::vector<std::u16string> handedOverItems(const platform::FileSystem& fs,
                                            const std::vector<std::u16string>& lines);

struct DirectStart {
  engine::RenameJob job;    // mode and target of the edit
  bool closeSoon = false;   // nothing to do: the program closes itself
  bool directEdit = false;  // the editor opens without the main window
};

// Takes the hand-over file of dataDir (it is deleted) and prepares the
// edit of mode on its items. One handed-over folder is edited as a folder;
// when it is empty the user is told, or asked whether to edit the folder's
// own name. Its sample is its first file in order.
DirectStart prepareDirectStart(platform::FileSystem& fs, platform::Messages& messages,
                               const config::LanguageTable& language, std::u16string_view dataDir,
                               engine::EditMode mode, platform::NameOrder order = {});

}  // namespace tessaline::browse
