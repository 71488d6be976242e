#include "run/preview_names.h"

#include "engine/path_parts.h"
#include "platform/text_case.h"

namespace tessaline::run {
namespace {

bool hasCasedLetter(std::u16string_view name) {
  return platform::caseTurned(name) != name;
}

// True when path lies inside the folder at folderPath.
bool inside(platform::PathStyle style, std::u16string_view path, std::u16string_view folderPath) {
  return path.size() > folderPath.size() && path.starts_with(folderPath) &&
         path[folderPath.size()] == platform::separatorOf(style);
}

}  // namespace

PreviewNames::PreviewNames(const platform::FileSystem& fs) : m_fs(fs), m_style(fs.style()) {}

bool PreviewNames::exists(std::u16string_view path) const {
  const std::u16string disk = onDisk(path);
  if (const std::optional<bool> state = planned(disk)) return *state;
  return m_fs.exists(disk);
}

// Another spelling of the item's own name finds the item itself where no
// entry of exactly that spelling is listed: only a case-insensitive folder
// finds it then. A name the planned renames touched is gone, or belongs to
// another item.
bool PreviewNames::isSameItem(std::u16string_view path, std::u16string_view otherPath) const {
  const std::u16string disk = onDisk(path);
  const std::u16string other = onDisk(otherPath);
  if (planned(disk).has_value() || planned(other).has_value()) return false;
  if (disk == other) return m_fs.exists(disk);
  const std::u16string_view folder = engine::parentFolderOf(m_style, other);
  const std::u16string_view otherName = engine::fileNameOf(m_style, other);
  return engine::parentFolderOf(m_style, disk) == folder &&
         platform::sameIgnoringCase(engine::fileNameOf(m_style, disk), otherName) &&
         m_fs.exists(other) && !listedExactly(folder, otherName);
}

void PreviewNames::planRename(std::u16string_view oldPath, std::u16string_view newPath) {
  const std::u16string disk = onDisk(oldPath);
  const std::u16string_view oldName = engine::fileNameOf(m_style, disk);
  Folder& folder = plannedFolder(engine::parentFolderOf(m_style, disk), oldName);
  // Old name first: a change of case alone leaves the name taken where the
  // folder folds case.
  folder.names[keyOf(folder, oldName)] = false;
  folder.names[keyOf(folder, engine::fileNameOf(m_style, newPath))] = true;
  // Only a folder can hold paths that later items give under its new name.
  if (m_fs.folderExists(disk)) m_renames.emplace_back(newPath, oldPath);
}

// The path on disk of an item given by its path after the planned renames:
// each rename of a folder above it is taken back, the latest first.
std::u16string PreviewNames::onDisk(std::u16string_view path) const {
  std::u16string disk(path);
  for (auto rename = m_renames.rbegin(); rename != m_renames.rend(); ++rename) {
    if (inside(m_style, disk, rename->first)) disk.replace(0, rename->first.size(), rename->second);
  }
  return disk;
}

// Whether an item will have the name at diskPath, where a planned rename
// decided it; empty where the disk tells.
std::optional<bool> PreviewNames::planned(std::u16string_view diskPath) const {
  const auto folder = m_folders.find(std::u16string(engine::parentFolderOf(m_style, diskPath)));
  if (folder == m_folders.end()) return std::nullopt;
  const auto name =
      folder->second.names.find(keyOf(folder->second, engine::fileNameOf(m_style, diskPath)));
  if (name == folder->second.names.end()) return std::nullopt;
  return name->second;
}

std::u16string PreviewNames::keyOf(const Folder& folder, std::u16string_view name) const {
  return folder.foldsCase ? platform::foldedCase(name) : std::u16string(name);
}

PreviewNames::Folder& PreviewNames::plannedFolder(std::u16string_view folder,
                                                  std::u16string_view knownName) {
  const auto [found, added] = m_folders.try_emplace(std::u16string(folder));
  if (added) found->second.foldsCase = foldsCase(folder, knownName);
  return found->second;
}

// Asks the folder itself: a name of it spelled with its letters' case turned
// names an item there only where the folder folds case (or where both
// spellings are listed, as separate items). knownName is a name the folder
// holds; when it has no letters, the first name that has some is asked.
bool PreviewNames::foldsCase(std::u16string_view folder, std::u16string_view knownName) const {
  std::u16string probe(knownName);
  if (!hasCasedLetter(probe)) {
    probe.clear();
    m_fs.enumerate(
        folder,
        [&probe](const platform::DirEntry& entry) {
          if (!hasCasedLetter(entry.name)) return true;
          probe = entry.name;
          return false;
        },
        platform::EntryDetail::Kinds);
    // Nothing to ask: the manner of the file system's style.
    if (probe.empty()) return m_style == platform::PathStyle::Windows;
  }
  const std::u16string turned = platform::caseTurned(probe);
  return m_fs.exists(std::u16string(folder) + turned) && !listedExactly(folder, turned);
}

// True when the folder on disk lists an entry of exactly this name. The
// folder is listed once; one that cannot be listed counts as holding it.
bool PreviewNames::listedExactly(std::u16string_view folder, std::u16string_view name) const {
  auto [listing, added] = m_listings.try_emplace(std::u16string(folder));
  if (added) {
    std::unordered_set<std::u16string> names;
    const bool read = m_fs.enumerate(
        folder,
        [&names](const platform::DirEntry& entry) {
          names.insert(entry.name);
          return true;
        },
        platform::EntryDetail::Kinds);
    if (read) listing->second = std::move(names);
  }
  return !listing->second || listing->second->contains(std::u16string(name));
}

}  // namespace tessaline::run
