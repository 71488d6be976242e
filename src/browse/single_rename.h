#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/language_table.h"
#include "config/text_ids.h"
#include "platform/file_system.h"
#include "platform/messages.h"
#include "run/undo_journal.h"

// Renaming the one item of the file list that is selected, by a typed name.
namespace tessaline::browse {

// What the rename dialog shows for an item.
struct SingleRenameForm {
  int title = config::text::RenameFile;  // or RenameFolder
  std::u16string name;
  std::u16string extension;  // with its dot; empty for a folder
  bool showExtension = false;
};

SingleRenameForm singleRenameForm(const platform::FileSystem& fs, std::u16string_view path);

struct SingleRenameRequest {
  std::u16string folderBoxText;  // folder mode: the listed folder; empty in files mode
  std::u16string rowCaption;     // a name in folder mode, a full path in files mode
  std::u16string name;           // as typed
  std::u16string extension;      // as typed, with or without its dot
  // The program's data folder, whose items (and the folders above it) are
  // never renamed; empty guards nothing.
  std::u16string dataFolder = {};
};

struct SingleRenameResult {
  bool renamed = false;
  std::u16string name;  // what the name box shows: the typed name without leading blanks
  // What the extension box shows, when it changes.
  std::optional<std::u16string> extension;
  std::u16string newCaption;  // the row's new text
  std::u16string newPath;
};

// Checks the typed name and renames the item, telling the user why not; a
// rename is recorded as the only one of the undo journal.
SingleRenameResult renameSingleItem(platform::FileSystem& fs, platform::Messages& messages,
                                    const config::LanguageTable& language,
                                    run::UndoJournal& journal, const SingleRenameRequest& request);

// "New Folder", or "New Folder 1", "New Folder 2", ... when it is taken.
std::u16string newFolderName(const platform::FileSystem& fs, std::u16string_view folder);

}  // namespace tessaline::browse
