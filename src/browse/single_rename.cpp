#include "browse/single_rename.h"

#include <chrono>

#include "config/text_ids.h"
#include "engine/name_checks.h"
#include "engine/path_parts.h"
#include "platform/file_system.h"
#include "platform/number_text.h"

namespace tessaline::browse {
namespace {

namespace text = config::text;

constexpr auto kJournalWait = std::chrono::milliseconds(2000);

// Leading blanks and control characters go; the rest is the user's.
std::u16string trimLeading(std::u16string_view text) {
  std::size_t start = 0;
  while (start < text.size() && text[start] <= u' ')
    ++start;
  return std::u16string(text.substr(start));
}

void tell(platform::Messages& messages, const config::LanguageTable& language, int text) {
  messages.information(language.text(text::Information), language.text(text));
}

// Records the rename as the journal's only one; false when it could not be
// recorded (the rename is then not made).
bool renameRecorded(platform::FileSystem& fs, run::UndoJournal& journal,
                    const std::u16string& oldPath, const std::u16string& newPath) {
  const bool owned = journal.beginUse(kJournalWait) == platform::LockStatus::Locked;
  if (!owned || !journal.recordPending(newPath, oldPath)) {
    if (owned) journal.endUse();
    return false;
  }
  const platform::HeldFolderRelease held(fs);
  const bool renamed = fs.rename(oldPath, newPath) == platform::RenameStatus::Renamed;
  if (renamed) {
    journal.writeJournal();
  } else {
    journal.dropLastPending();
  }
  journal.endUse();
  return renamed;
}

}  // namespace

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
  if (!extension.empty() && extension.front() != u'.') extension.insert(0, 1, u'.');
  result.name = trimLeading(request.name);
  if (result.name.empty()) {
    tell(messages, language, text::NewNameEmpty);
    return result;
  }
  const char16_t separator = platform::separatorOf(fs.style());
  std::u16string oldPath, newPath;
  if (!request.folderBoxText.empty()) {
    std::u16string folder = request.folderBoxText;
    if (folder.back() != separator) folder.push_back(separator);
    oldPath = folder + request.rowCaption;
    newPath = folder + result.name + extension;
  } else {
    oldPath = request.rowCaption;
    const engine::PathParts parts = engine::splitPath(fs.style(), oldPath, false);
    // A folder never takes an extension, whatever the hidden box holds.
    newPath = parts.parentFolder + result.name + (fs.fileExists(oldPath) ? extension : u"");
  }
  if (fs.exists(newPath)) {
    tell(messages, language, text::NewNameExists);
    return result;
  }
  if (!engine::checkNameText(messages, language, result.name + extension, false)) return result;
  if (!renameRecorded(fs, journal, oldPath, newPath)) {
    tell(messages, language, text::CannotRename);
    return result;
  }
  result.renamed = true;
  result.newPath = newPath;
  result.newCaption = request.folderBoxText.empty() ? newPath : result.name + extension;
  return result;
}

std::u16string newFolderName(const platform::FileSystem& fs, std::u16string_view folder) {
  std::u16string base(folder);
  const char16_t separator = platform::separatorOf(fs.style());
  if (base.empty() || base.back() != separator) base.push_back(separator);
  std::u16string name = u"New Folder";
  for (int number = 1; fs.exists(base + name); ++number) {
    name = u"New Folder " + platform::decimalText(number);
  }
  return name;
}

}  // namespace tessaline::browse
