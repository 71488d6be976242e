#include "command/sample_name.h"

#include <optional>

#include "config/language_table.h"
#include "config/text_ids.h"
#include "platform/name_sort.h"
#include "platform/path_style.h"
#include "run/shared_reading.h"

namespace tessaline::command {

namespace {

namespace text = config::text;

using engine::EditMode;
using engine::RenameJob;

// What a search looks for: the first entry in the order the run takes them,
// or any entry, where only whether there is one matters.
enum class Pick { First, Any };

// The first file and the first folder of one folder, each the first of its
// kind in the order the user sees them.
struct FirstNames {
  std::optional<std::u16string> file;
  std::optional<std::u16string> folder;
};

// Takes a folder's entries one by one. In order: they come in the order the
// user sees them (or any will do), so the first found of each kind is the
// one, and the scan stops once it has what kind needs. Otherwise the first
// by name (in order) is kept.
class FirstNamesScan {
 public:
  FirstNamesScan(EntryKind kind, bool inOrder, platform::NameOrder order = {})
      : m_kind(kind), m_inOrder(inOrder), m_order(order) {}

  // False when the scan has what it needs.
  bool take(std::u16string_view name, bool folder) {
    if (name == u"." || name == u"..") return true;
    if (folder && m_kind == EntryKind::FirstFile) return true;
    std::optional<std::u16string>& first = folder ? m_found.folder : m_found.file;
    if (m_inOrder) {
      if (!first) first = name;
      return !folder && m_kind != EntryKind::FirstFile;
    }
    if (!first || platform::nameBefore(m_order, name, *first)) first = name;
    return true;
  }
  const FirstNames& found() const { return m_found; }

 private:
  EntryKind m_kind;
  bool m_inOrder;
  platform::NameOrder m_order;
  FirstNames m_found;
};

// Where a folder is read, and in which order its names are taken.
struct FolderReading {
  const platform::FileSystem& fs;
  run::SharedReading* shared = nullptr;
  platform::NameOrder order = {};
};

// The folder's entries come from the shared reading where there is one (it
// holds them in name order); otherwise the folder is enumerated, in the file
// system's own order, where the first of the kind is looked for by name
// unless any will do. The first file of the first subfolder always needs
// the first subfolder.
FirstNames scanFolder(const FolderReading& reading, std::u16string_view folder, EntryKind kind,
                      Pick pick) {
  const platform::FileSystem& fs = reading.fs;
  if (reading.shared) {
    FirstNamesScan scan(kind, true);
    for (const run::Batch::Entry& entry : reading.shared->entries(fs, folder, reading.order)) {
      if (!scan.take(entry.name, entry.kind == run::ItemKind::Folder)) break;
    }
    return scan.found();
  }
  const bool anyWillDo = pick == Pick::Any && kind != EntryKind::FirstFileOfFirstSubfolder;
  const bool listedInOrder = !reading.order.natural && platform::listsInNameOrder(fs.style());
  FirstNamesScan scan(kind, anyWillDo || listedInOrder, reading.order);
  fs.enumerate(
      folder,
      [&scan](const platform::DirEntry& entry) { return scan.take(entry.name, entry.info.folder); },
      platform::EntryDetail::Kinds);
  return scan.found();
}

// firstEntry, through the shared reading where there is one; a subfolder is
// read on its own.
std::u16string entryIn(const FolderReading& reading, std::u16string_view folder, EntryKind kind,
                       Pick pick) {
  std::u16string base(folder);
  const char16_t separator = platform::separatorOf(reading.fs.style());
  if (base.empty() || base.back() != separator) base.push_back(separator);
  const FirstNames found = scanFolder(reading, base, kind, pick);
  switch (kind) {
    case EntryKind::FirstFile:
      return found.file ? base + *found.file : std::u16string();
    case EntryKind::FirstSubfolder:
      return found.folder ? base + *found.folder : std::u16string();
    case EntryKind::FirstFileOfFirstSubfolder:
      if (found.folder) {
        return entryIn({reading.fs, nullptr, reading.order}, base + *found.folder,
                       EntryKind::FirstFile, pick);
      }
      return found.file ? base + *found.file : std::u16string();
  }
  return {};
}

std::u16string entryOf(RunContext& context, std::u16string_view folder, EntryKind kind, Pick pick) {
  return entryIn({context.fs, context.sharedReading, context.nameOrder()}, folder, kind, pick);
}

void tell(RunContext& context, int text) {
  context.messages.information(context.language.text(text::Information),
                               context.language.text(text));
}

// Scope 1: the first listed (and, with check boxes, checked) row that is a
// file of the target folder; failing that, with subfolders included, the
// first file of the last such row that is a folder.
std::u16string checkedRowSample(const RunContext& context, const RenameJob& job, Pick pick) {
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
  return entryIn({context.fs, nullptr, context.nameOrder()}, lastFolder, EntryKind::FirstFile,
                 pick);
}

SampleChoice oneLayerSample(RunContext& context, const RenameJob& job, Pick pick) {
  std::u16string sample = entryOf(context, job.targetFolder, EntryKind::FirstFile, pick);
  if (!sample.empty()) return {std::move(sample), false};
  if (job.editMode != EditMode::Savealls) {
    tell(context, text::NoFileOneLayer);
    return {{}, true};
  }
  if (!job.includeSubfolders) return {};
  sample = entryOf(context, job.targetFolder, EntryKind::FirstFileOfFirstSubfolder, pick);
  if (!sample.empty()) return {std::move(sample), false};
  tell(context, text::NoFileOrSubfolder);
  return {{}, true};
}

SampleChoice sampleFor(RunContext& context, const RenameJob& job, Pick pick) {
  switch (job.editScope) {
    case engine::EditScope::ThisFolder:
      if (context.fs.folderExists(job.targetFolder)) return {job.targetFolder, false};
      tell(context, text::TargetFolderChanged);
      return {{}, true};
    case engine::EditScope::OnlyFolders: {
      std::u16string sample = entryOf(context, job.targetFolder, EntryKind::FirstSubfolder, pick);
      if (!sample.empty()) return {std::move(sample), false};
      tell(context, text::NoSubfolder);
      return {{}, true};
    }
    case engine::EditScope::OnlyChecked:
      return {checkedRowSample(context, job, pick), false};
    case engine::EditScope::AllOneLayer:
      break;
  }
  return oneLayerSample(context, job, pick);
}

}  // namespace

std::u16string firstEntry(const platform::FileSystem& fs, std::u16string_view folder,
                          EntryKind kind, platform::NameOrder order) {
  return entryIn({fs, nullptr, order}, folder, kind, Pick::First);
}

SampleChoice chooseSample(RunContext& context, const RenameJob& job) {
  return sampleFor(context, job, Pick::First);
}

SampleChoice checkSample(RunContext& context, const RenameJob& job) {
  return sampleFor(context, job, Pick::Any);
}

std::u16string chooseSampleName(RunContext& context, const RenameJob& job) {
  return chooseSample(context, job).name;
}

}  // namespace tessaline::command
