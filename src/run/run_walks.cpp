// The walks of a rename run: which items take part, in which order.
#include <algorithm>

#include "config/language_table.h"
#include "engine/path_parts.h"
#include "engine/text_rules.h"
#include "platform/name_sort.h"
#include "platform/number_text.h"
#include "run/run_walker.h"
#include "run/shared_reading.h"

namespace tessaline::run {
namespace {

// While a folder is read, the window's events are let through this often
// (the pump itself lets them through at most every few milliseconds).
constexpr std::size_t kEntriesBetweenEvents = 512;

// Folders too deep to be read that one message names; the rest are counted.
constexpr std::size_t kUnreadableNamed = 5;
// A longer path is shown with its middle left out, keeping its end.
constexpr std::size_t kShownPathHead = 60;
constexpr std::size_t kShownPathTail = 300;

using Relation = DataFolderGuard::Relation;

std::u16string withSeparator(std::u16string_view folder, char16_t separator) {
  std::u16string result(folder);
  if (result.empty() || result.back() != separator) result.push_back(separator);
  return result;
}

std::u16string shownPath(std::u16string_view path) {
  if (path.size() <= kShownPathHead + kShownPathTail) return std::u16string(path);
  return std::u16string(path.substr(0, kShownPathHead)) + u"..." +
         std::u16string(path.substr(path.size() - kShownPathTail));
}

// Takes the entries for which leaveOut holds out of the batch, keeping the
// order of the rest; their names go to the batch's other names.
template <typename Predicate>
void setAsideEntries(Batch& batch, Predicate leaveOut) {
  std::vector<Batch::Entry>& entries = batch.entries;
  std::size_t kept = 0;
  for (Batch::Entry& entry : entries) {
    if (leaveOut(entry)) {
      batch.otherNames.emplace_back(entry.name);
    } else {
      if (&entries[kept] != &entry) entries[kept] = std::move(entry);
      ++kept;
    }
  }
  entries.resize(kept);
}

}  // namespace

RunWalker::RunWalker(RunContext& context, const engine::RenameJob& job)
    : m_context(context),
      m_job(job),
      m_style(context.fs.style()),
      m_typeList(u"," + engine::asciiLower(job.typeFilterList) + u","),
      m_dataGuard(context.fs, context.dataFolder),
      m_renamedFolders(m_style) {}

void RunWalker::walk() {
  if (m_context.state.directEdit) {
    folderWalk(m_job.targetFolder);
  } else {
    listWalk();
  }
  // A move after the last look still leaves the journal naming old places.
  if (!m_context.state.previewMode && !m_stoppedByError && !m_folderWatch.stillInPlace()) {
    stopForMovedFolder();
  }
  tellUnreadableFolders();
}

// ---------------------------------------------------------------------------
// Folders the system cannot read: their path is longer than it takes. Their
// items are neither renamed nor looked at, so each counts as a failure, and
// the user is told which they are.

void RunWalker::folderUnreadable(std::u16string_view folder) {
  ++m_context.state.failedCount;
  std::u16string_view path = folder;
  if (path.size() > 1 && path.back() == platform::separatorOf(m_style)) path.remove_suffix(1);
  m_unreadable.emplace_back(path);
}

void RunWalker::tellUnreadableFolders() {
  if (m_unreadable.empty()) return;
  std::u16string text =
      u"These folders could not be read: their paths are longer than the system allows.";
  for (std::size_t i = 0; i < m_unreadable.size() && i < kUnreadableNamed; ++i)
    text += u"\n" + shownPath(m_unreadable[i]);
  if (m_unreadable.size() > kUnreadableNamed) {
    text +=
        u"\n... and " +
        platform::decimalText(static_cast<std::int64_t>(m_unreadable.size() - kUnreadableNamed)) +
        u" more";
  }
  m_context.messages.information(m_context.language.text(config::text::Information), text);
  m_unreadable.clear();
}

// ---------------------------------------------------------------------------
// Filters

bool RunWalker::typeFilterApplies() const {
  return m_job.typeFilterOn && m_job.editMode != engine::EditMode::Changexten;
}

// Whole entries of the comma list only; a file without an extension passes
// when the list holds an empty entry.
bool RunWalker::typeListed(std::u16string_view fileName) const {
  std::u16string_view ext = engine::extensionOf(m_style, fileName);
  if (!ext.empty()) ext.remove_prefix(1);
  return m_typeList.find(u"," + engine::asciiLower(ext) + u",") != std::u16string::npos;
}

// The filter of the list walk. info receives the item's entry when the
// filter had to look at it.
bool RunWalker::includeItem(std::u16string_view path,
                            std::optional<platform::EntryInfo>& info) const {
  if (!m_job.includeHidden && !m_job.includeSystem && !m_job.typeFilterOn) return true;
  info = m_context.fs.stat(path);
  if (!info) return true;  // gone: the rename reports it
  if (!info->folder && typeFilterApplies() && !typeListed(engine::fileNameOf(m_style, path))) {
    return false;
  }
  return !(info->hidden && !m_job.includeHidden) && !(info->system && !m_job.includeSystem);
}

// ---------------------------------------------------------------------------
// The list walk: the rows of the main window's list

void RunWalker::stepRow() {
  if (m_context.state.insideProgress) m_context.progress.advance(1);
  m_context.pump.processPendingEvents();
}

void RunWalker::listWalk() {
  const bool checkedScope = m_job.editScope == engine::EditScope::OnlyChecked ||
                            m_job.editScope == engine::EditScope::OnlyFolders;
  if (m_job.targetFolder.empty()) {
    listWalkPaths();
  } else if (checkedScope && m_context.list.hasCheckBoxes()) {
    listWalkChecked();
  } else {
    folderWalk(m_job.targetFolder);
  }
}

// Files mode: every row is a full path. The checked rows are taken in list
// order, each item once.
void RunWalker::listWalkPaths() {
  FileListView& list = m_context.list;
  const int rows = list.rowCount();
  std::vector<int> taken;
  std::vector<std::u16string> paths;
  for (int row = 0; row < rows; ++row) {
    if (list.hasCheckBoxes() && !list.isChecked(row)) continue;
    taken.push_back(row);
    paths.push_back(list.caption(row));
  }
  const ListedPaths listed(m_style, paths);
  std::size_t next = 0;
  for (int row = 0; row < rows && !m_context.state.stopRequested; ++row) {
    stepRow();
    if (next == taken.size() || taken[next] != row) continue;
    const std::size_t index = next++;
    std::u16string& path = paths[index];
    if (listed.repeated(index) || !followListedPath(path)) continue;
    std::optional<platform::EntryInfo> info;
    if (!includeItem(path, info)) continue;
    if (m_context.state.stopRequested) break;
    const ItemKind kind =
        !info ? ItemKind::Unknown : (info->folder ? ItemKind::Folder : ItemKind::File);
    processListedItem(path, row, kind, listed.holdsListedItems(index));
  }
}

// Folder mode, only checked files or only checked folders. A checked folder's
// contents are walked (with IncludeSubfolders) before the folder itself.
void RunWalker::listWalkChecked() {
  FileListView& list = m_context.list;
  const bool wantFolders = m_job.editScope == engine::EditScope::OnlyFolders;
  const int rows = list.rowCount();
  for (int row = 0; row < rows && !m_context.state.stopRequested; ++row) {
    stepRow();
    if (!list.isChecked(row)) continue;
    const std::u16string path = m_job.targetFolder + list.caption(row);
    const Relation relation = m_dataGuard.relationOf(path);
    if (relation == Relation::Inside) continue;
    std::optional<platform::EntryInfo> info;
    if (!includeItem(path, info)) continue;
    const bool isFolder = info ? info->folder : m_context.fs.folderExists(path);
    if (isFolder && m_job.includeSubfolders) folderWalk(path);
    if (isFolder != wantFolders || relation == Relation::Holds) continue;
    if (m_context.state.stopRequested) break;
    processItem(path, row, isFolder ? ItemKind::Folder : ItemKind::File);
  }
}

// ---------------------------------------------------------------------------
// Lists of full paths (files mode, DirectEdit with handed-over paths)

// Moves path to where its item is after the renames of this run so far.
// False when the run must leave the item alone: it is the program's own.
bool RunWalker::followListedPath(std::u16string& path) const {
  if (!m_renamedFolders.empty()) m_renamedFolders.follow(path);
  return m_dataGuard.relationOf(path) == Relation::None;
}

void RunWalker::processListedItem(std::u16string_view path, int row, ItemKind kind,
                                  bool holdsListedItems) {
  m_notesRenames = holdsListedItems;
  processItem(path, row, kind);
  m_notesRenames = false;
}

void RunWalker::noteRename(std::u16string_view oldPath, std::u16string_view newPath) {
  if (m_notesRenames) m_renamedFolders.add(oldPath, newPath);
}

// DirectEdit with a list of paths: the list is the one batch.
void RunWalker::walkSelectedFiles() {
  const std::vector<std::u16string>& paths = m_job.selectedFiles;
  const ListedPaths listed(m_style, paths);
  startBatch(paths.size());
  std::u16string path;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    m_context.pump.processPendingEvents();
    if (m_context.state.stopRequested) return;
    if (listed.repeated(i)) continue;
    path = paths[i];
    if (!followListedPath(path)) {
      if (listsItemsAgain()) m_context.list.addListItem(path);
      continue;
    }
    processListedItem(path, -1, ItemKind::Unknown, listed.holdsListedItems(i));
  }
}

// ---------------------------------------------------------------------------
// The folder walk

void RunWalker::folderWalk(std::u16string_view folder) {
  if (m_job.targetFolder.empty()) return walkSelectedFiles();
  if (m_job.editScope == engine::EditScope::ThisFolder) return walkTargetFolderItself();
  Batch batch;
  batch.folder = withSeparator(folder, platform::separatorOf(m_style));
  const Relation here = m_dataGuard.relationOf(batch.folder);
  if (here == Relation::Inside) return;  // the program's own files
  if (platform::exceedsPathLimit(m_style, batch.folder)) return folderUnreadable(batch.folder);
  if (!readBatch(batch, here == Relation::Holds)) return;  // unreadable: no items
  // Each subfolder's walk, with its own batch, runs before this folder's
  // items are renamed, so no path waiting here goes stale. A link to a
  // folder is not followed: it could lead back up the tree for ever.
  if (m_job.includeSubfolders) {
    for (std::size_t i = 0; i < batch.entries.size() && !m_context.state.stopRequested; ++i) {
      if (batch.entries[i].kind == ItemKind::Folder && !batch.entries[i].link) {
        folderWalk(std::u16string(batch.folder).append(batch.entries[i].name));
      }
    }
  }
  if (m_job.editScope != engine::EditScope::OnlyFolders) {
    setAsideEntries(batch, [](const Batch::Entry& e) { return e.kind == ItemKind::Folder; });
  } else if (here == Relation::Holds) {
    // The folder on the way to the data folder was walked; it keeps its name.
    setAsideEntries(batch, [&](const Batch::Entry& e) {
      return m_dataGuard.relationOf(std::u16string(batch.folder).append(e.name)) != Relation::None;
    });
  }
  processBatch(batch);
}

// EditScope 3: the target folder's own name, unless the folder is, or holds,
// the program's data folder.
void RunWalker::walkTargetFolderItself() {
  std::u16string_view self = m_job.targetFolder;
  while (self.size() > 1 && self.back() == platform::separatorOf(m_style))
    self.remove_suffix(1);
  Batch batch;
  if (m_dataGuard.relationOf(self) == Relation::None) {
    batch.entries.push_back({std::pmr::u16string(self, batch.names.get()), ItemKind::Folder});
  }
  processBatch(batch);
}

// Whether an entry of the folder takes part in the walk: as the hidden and
// system boxes, the scope and the type filter allow. Folders take part where
// the walk enters or renames them, except those of a saved web page, which
// are neither. In a folder that holds the data folder, the data folder is
// left out.
bool RunWalker::takesEntry(const Batch& batch, std::u16string_view name, bool folder, bool hidden,
                           bool system, bool holdsDataFolder) const {
  if ((hidden && !m_job.includeHidden) || (system && !m_job.includeSystem)) return false;
  if (holdsDataFolder) {
    std::u16string path = batch.folder;
    path += name;
    if (m_dataGuard.relationOf(path) == Relation::Inside) return false;
  }
  const bool wantFiles = m_job.editScope != engine::EditScope::OnlyFolders;
  if (folder) return (m_job.includeSubfolders || !wantFiles) && !engine::isWebpageFolder(name);
  return wantFiles && (!typeFilterApplies() || typeListed(name));
}

// The entries of the folder that take part, in the order the user sees them:
// those of the reading the sample choice shared, where it holds this folder;
// otherwise the folder is read here. False when it could not be read.
bool RunWalker::readBatch(Batch& batch, bool holdsDataFolder) const {
  std::optional<SharedReading::Taken> shared;
  if (m_context.sharedReading) shared = m_context.sharedReading->take(batch.folder);
  if (!shared) {
    if (!collectBatch(batch, holdsDataFolder)) return false;
    sortBatch(batch);
    return true;
  }
  if (!shared->readable) return false;
  // The shared entries are sorted already; leaving some out keeps the order.
  batch.entries = std::move(shared->entries);
  batch.names = std::move(shared->names);
  setAsideEntries(batch, [&](const Batch::Entry& entry) {
    return !takesEntry(batch, entry.name, entry.kind == ItemKind::Folder, entry.hidden,
                       entry.system, holdsDataFolder);
  });
  return true;
}

// Enumerates the folder once, keeping the entries that take part. A window
// keeps answering while a folder of many entries is read.
bool RunWalker::collectBatch(Batch& batch, bool holdsDataFolder) const {
  const RunState& state = m_context.state;
  std::uint32_t read = 0;
  return m_context.fs.enumerate(
      batch.folder,
      [&](const platform::DirEntry& entry) {
        if (++read % kEntriesBetweenEvents == 0) m_context.pump.processPendingEvents();
        if (state.stopRequested) return false;
        const platform::EntryInfo& info = entry.info;
        if (takesEntry(batch, entry.name, info.folder, info.hidden, info.system, holdsDataFolder)) {
          batch.entries.push_back({std::pmr::u16string(entry.name, batch.names.get()),
                                   info.folder ? ItemKind::Folder : ItemKind::File,
                                   info.folder && info.symlink, false, false, read});
        } else {
          batch.otherNames.push_back(entry.name);
        }
        return true;
      },
      platform::EntryDetail::Kinds);
}

// The entries in the order the user sees them: where the file system lists
// them in an order of its own, or in natural order, sorted as the file list
// sorts its Name column, so numbers and letters follow the names.
void RunWalker::sortBatch(Batch& batch) const {
  platform::sortByName(
      m_style, batch.entries,
      [](const Batch::Entry& entry) -> std::u16string_view { return entry.name; },
      m_context.nameOrder());
}

// The counters start again in every batch.
void RunWalker::startBatch(std::size_t items) {
  m_context.engine.specials().resetCounters(m_job);
  if (m_context.state.insideProgress) {
    m_context.progress.setPosition(0);
    m_context.progress.setRange(static_cast<int>(items));
  }
}

}  // namespace tessaline::run
