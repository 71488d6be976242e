#include "command/sample_name.h"

#include <optional>

#include "config/language_table.h"
#include "config/text_ids.h"
#include "platform/name_sort.h"
#include "platform/path_style.h"

namespace tessaline::command {

namespace {

namespace text = config::text;

using engine::EditMode;
using engine::RenameJob;

// The first file and the first folder of one folder, each the first of its
// kind in the order the user sees them: the file system's own where it lists
// in name order (the walk stops once it has what kind needs), by name
// otherwise, as the run takes them.
struct FirstNames {
  std::optional<std::u16string> file;
  std::optional<std::u16string> folder;
};

FirstNames scanFolder(const platform::FileSystem& fs, std::u16string_view folder, EntryKind kind) {
  FirstNames found;
  const bool listedInOrder = platform::listsInNameOrder(fs.style());
  fs.enumerate(
      folder,
      [&found, kind, listedInOrder](const platform::DirEntry& entry) {
        if (entry.name == u"." || entry.name == u"..") return true;
        if (entry.info.folder && kind == EntryKind::FirstFile) return true;
        std::optional<std::u16string>& first = entry.info.folder ? found.folder : found.file;
        if (listedInOrder) {
          if (!first) first = entry.name;
          return !entry.info.folder && kind != EntryKind::FirstFile;
        }
        if (!first || platform::listNameBefore(entry.name, *first)) first = entry.name;
        return true;
      },
      platform::EntryDetail::Kinds);
  return found;
}

void tell(RunContext& context, int text) {
  context.messages.information(context.language.text(text::Information),
                               context.language.text(text));
}

// Scope 1: the first listed (and, with check boxes, checked) row that is a
// file of the target folder; failing that, with subfolders included, the
// first file of the last such row that is a folder.
std::u16string checkedRowSample(const RunContext& context, const RenameJob& job) {
  const run::FileListView& list = context.list;
  const bool checkBoxes = list.hasCheckBoxes();
  std::u16string lastFolder;
  for (int row = 0; row < list.rowCount(); ++row) {
    if (checkBoxes && !list.isChecked(row)) continue;
    std::u16string path = job.targetFolder + list.caption(row);
    if (context.fs.fileExists(path)) return path;
    if (context.fs.folderExists(path)) lastFolder = std::move(path);
  }
  // The last such folder decides, even when it holds no file.
  if (!job.includeSubfolders || lastFolder.empty()) return {};
  return firstEntry(context.fs, lastFolder, EntryKind::FirstFile);
}

SampleChoice oneLayerSample(RunContext& context, const RenameJob& job) {
  std::u16string sample = firstEntry(context.fs, job.targetFolder, EntryKind::FirstFile);
  if (!sample.empty()) return {std::move(sample), false};
  if (job.editMode != EditMode::Savealls) {
    tell(context, text::NoFileOneLayer);
    return {{}, true};
  }
  if (!job.includeSubfolders) return {};
  sample = firstEntry(context.fs, job.targetFolder, EntryKind::FirstFileOfFirstSubfolder);
  if (!sample.empty()) return {std::move(sample), false};
  tell(context, text::NoFileOrSubfolder);
  return {{}, true};
}

}  // namespace

std::u16string firstEntry(const platform::FileSystem& fs, std::u16string_view folder,
                          EntryKind kind) {
  std::u16string base(folder);
  const char16_t separator = platform::separatorOf(fs.style());
  if (base.empty() || base.back() != separator) base.push_back(separator);
  const FirstNames found = scanFolder(fs, base, kind);
  switch (kind) {
    case EntryKind::FirstFile:
      return found.file ? base + *found.file : std::u16string();
    case EntryKind::FirstSubfolder:
      return found.folder ? base + *found.folder : std::u16string();
    case EntryKind::FirstFileOfFirstSubfolder:
      if (found.folder) return firstEntry(fs, base + *found.folder, EntryKind::FirstFile);
      return found.file ? base + *found.file : std::u16string();
  }
  return {};
}

SampleChoice chooseSample(RunContext& context, const RenameJob& job) {
  switch (job.editScope) {
    case engine::EditScope::ThisFolder:
      if (context.fs.folderExists(job.targetFolder)) return {job.targetFolder, false};
      tell(context, text::TargetFolderChanged);
      return {{}, true};
    case engine::EditScope::OnlyFolders: {
      std::u16string sample = firstEntry(context.fs, job.targetFolder, EntryKind::FirstSubfolder);
      if (!sample.empty()) return {std::move(sample), false};
      tell(context, text::NoSubfolder);
      return {{}, true};
    }
    case engine::EditScope::OnlyChecked:
      return {checkedRowSample(context, job), false};
    case engine::EditScope::AllOneLayer:
      break;
  }
  return oneLayerSample(context, job);
}

std::u16string chooseSampleName(RunContext& context, const RenameJob& job) {
  return chooseSample(context, job).name;
}

}  // namespace tessaline::command
