/*
 * Renames one selected list item from the dialog's typed name and extension, and records the
 * rename in the undo journal. singleRenameForm fills the dialog from the item on disk.
 * renameSingleItem normalizes the typed text and builds the old and new paths. It refuses an empty
 * name, a taken name, an invalid name or the data folder, telling the user each time. Only then
 * does it rename under the journal's lock. newFolderName picks a free default name.
 */
#include "browse/single_rename.h"

#include <chrono>

#include "config/text_ids.h"
#include "engine/name_checks.h"
#include "engine/path_parts.h"
#include "platform/file_system.h"
#include "platform/number_text.h"
#include "run/data_folder_guard.h"

namespace tessaline::browse {
namespace {

namespace text = config::text;

// The program's own texts; the language tables have none for these cases.
constexpr std::u16string_view kFolderBusy =
    u"Another run or undo with the same data folder is under way. Rename the item when it has "
    u"ended.";
constexpr std::u16string_view kOwnFile =
    u"This item belongs to the program's data folder (its settings and undo journal); it is not "
    u"renamed.";

// Busy means another user holds the data folder, and it is reported separately from a plain
// failure.
enum class Recorded { Renamed, Busy, Failed };

// Leading blanks and control characters go; the rest is the user's.
std::u16string trimLeading(std::u16string_view text) {
  std::size_t start = 0;
  // Every code unit up to and including the space counts as blank here, tabs and line breaks
  // included; trailing blanks are kept.
  while (start < text.size() && text[start] <= u' ')
    ++start;
  return std::u16string(text.substr(start));
}

void tell(platform::Messages& messages, const config::LanguageTable& language, int text) {
  messages.information(language.text(text::Information), language.text(text));
}

// Records the rename as the journal's only one. The data folder is taken
// only when it is free: a window never waits for another program's run on
// its event thread.
Recorded renameRecorded(platform::FileSystem& fs, run::UndoJournal& journal,
                        const std::u16string& oldPath, const std::u16string& newPath) {
  // A zero wait makes beginUse return at once, and any status other than Locked or Busy is treated
  // as a failure.
  const platform::LockStatus status = journal.beginUse(std::chrono::milliseconds(0));
  if (status == platform::LockStatus::Busy) return Recorded::Busy;
  if (status != platform::LockStatus::Locked) return Recorded::Failed;
  // The entry is recorded before the rename and dropped again if the rename fails, so the journal
  // is written only for a rename that happened.
  if (!journal.recordPending(newPath, oldPath)) {
    journal.endUse();
    return Recorded::Failed;
  }
  const platform::HeldFolderRelease held(fs);
  const bool renamed = fs.rename(oldPath, newPath) == platform::RenameStatus::Renamed;
  if (renamed) {
    journal.writeJournal();
  } else {
    journal.dropLastPending();
  }
  journal.endUse();
  return renamed ? Recorded::Renamed : Recorded::Failed;
}

// After a failed rename the boxes show the item's old name again: a file's
// base name and extension; a folder's whole name, as a folder never takes
// the (hidden) extension box.
void showOldName(const platform::FileSystem& fs, const std::u16string& oldPath,
                 SingleRenameResult& result) {
  if (fs.folderExists(oldPath)) {
    result.name = std::u16string(engine::fileNameOf(fs.style(), oldPath));
    result.extension = std::u16string();
    return;
  }
  const engine::PathParts parts = engine::splitPath(fs.style(), oldPath, false);
  result.name = parts.baseName;
  result.extension = parts.extension;
}

}  // namespace

// A file gets its base name and extension, with the extension box shown. Anything else shows its
// whole last path part as the name, and the folder title appears only when a folder exists there.
SingleRenameForm singleRenameForm(const platform::FileSystem& fs, std::u16string_view path) {
  SingleRenameForm form;
  if (fs.fileExists(path)) {
    const engine::PathParts parts = engine::splitPath(fs.style(), path, false);
    form.name = parts.baseName;
    form.extension = parts.extension;
    form.showExtension = true;
    return form;
  }
  if (fs.folderExists(path)) form.title = text::RenameFolder;
  form.name = std::u16string(engine::fileNameOf(fs.style(), path));
  return form;
}

SingleRenameResult renameSingleItem(platform::FileSystem& fs, platform::Messages& messages,
                                    const config::LanguageTable& language,
                                    run::UndoJournal& journal, const SingleRenameRequest& request) {
  SingleRenameResult result;
  std::u16string extension = request.extension;
  // A typed "txt" becomes ".txt", and an empty extension stays empty.
  if (!extension.empty() && extension.front() != u'.') extension.insert(0, 1, u'.');
  // The trimmed name goes into the result on every path, so the name box shows it even after a
  // refusal.
  result.name = trimLeading(request.name);
  if (result.name.empty()) {
    tell(messages, language, text::NewNameEmpty);
    return result;
  }
  const char16_t separator = platform::separatorOf(fs.style());
  std::u16string oldPath, newPath;
  if (!request.folderBoxText.empty()) {
    std::u16string folder = request.folderBoxText;
    // The separator is added only when the box text lacks one, so "/a" and "/a/" give the same
    // paths.
    if (folder.back() != separator) folder.push_back(separator);
    oldPath = folder + request.rowCaption;
    newPath = folder + result.name + extension;
  } else {
    oldPath = request.rowCaption;
    const engine::PathParts parts = engine::splitPath(fs.style(), oldPath, false);
    // A folder never takes an extension, whatever the hidden box holds.
    newPath = parts.parentFolder + result.name + (fs.fileExists(oldPath) ? extension : u"");
  }
  // A taken name is refused before the name check, and the extension box keeps its text because
  // result.extension is left unset.
  if (fs.exists(newPath)) {
    tell(messages, language, text::NewNameExists);
    return result;
  }
  if (!engine::checkNameText(messages, language, result.name + extension, false)) return result;
  if (run::DataFolderGuard(fs, request.dataFolder).relationOf(oldPath) !=
      run::DataFolderGuard::Relation::None) {
    messages.information(language.text(text::Information), std::u16string(kOwnFile));
    return result;
  }
  switch (renameRecorded(fs, journal, oldPath, newPath)) {
    case Recorded::Renamed:
      break;
    case Recorded::Busy:
      messages.information(language.text(text::Information), std::u16string(kFolderBusy));
      return result;
    case Recorded::Failed:
      tell(messages, language, text::CannotRename);
      showOldName(fs, oldPath, result);
      return result;
  }
  result.renamed = true;
  result.newPath = newPath;
  // Rows in folder mode show only the new name, while rows in files mode show the whole new path.
  result.newCaption = request.folderBoxText.empty() ? newPath : result.name + extension;
  return result;
}

std::u16string newFolderName(const platform::FileSystem& fs, std::u16string_view folder) {
  std::u16string base(folder);
  const char16_t separator = platform::separatorOf(fs.style());
  if (base.empty() || base.back() != separator) base.push_back(separator);
  std::u16string name = u"New Folder";
  // Numbering starts at 1 and stops at the first name no item takes: if "New Folder" and "New
  // Folder 1" exist, "New Folder 2" is returned.
  for (int number = 1; fs.exists(base + name); ++number) {
    name = u"New Folder " + platform::decimalText(number);
  }
  return name;
}

}  // namespace tessaline::browse
