#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/name_lookup.h"
#include "platform/file_system.h"

namespace tessaline::run {

// The names of the disk as the real run will find them when an item's turn
// comes, for a preview to number new names against. The run renames item
// after item, so by then every earlier item has left its old name and taken
// its new one; the view lays those planned renames over the disk, which the
// preview itself never changes. Names compare as their folder compares them:
// exactly, or regardless of case where the folder folds case.
//
// Cost: a folder is listed at most once per preview, and only when a name
// found there could be the item itself under another spelling; everything
// else is a lookup of one name.
class PreviewNames : public engine::NameLookup {
 public:
  explicit PreviewNames(const platform::FileSystem& fs);

  platform::PathStyle style() const override { return m_style; }
  bool exists(std::u16string_view path) const override;
  bool isSameItem(std::u16string_view path, std::u16string_view otherPath) const override;

  // The run will have renamed oldPath to newPath (in the same folder) before
  // the next item. Paths inside a renamed folder may be given under either
  // of its names.
  void planRename(std::u16string_view oldPath, std::u16string_view newPath);

 private:
  // The names of one folder that the planned renames changed.
  struct Folder {
    bool foldsCase = false;
    std::unordered_map<std::u16string, bool> names;  // name as compared -> an item has it
  };

  std::u16string onDisk(std::u16string_view path) const;
  std::optional<bool> planned(std::u16string_view diskPath) const;
  std::u16string keyOf(const Folder& folder, std::u16string_view name) const;
  Folder& plannedFolder(std::u16string_view folder, std::u16string_view knownName);
  bool foldsCase(std::u16string_view folder, std::u16string_view knownName) const;
  bool listedExactly(std::u16string_view folder, std::u16string_view name) const;

  const platform::FileSystem& m_fs;
  platform::PathStyle m_style;
  std::unordered_map<std::u16string, Folder> m_folders;  // by folder path on disk
  // The planned renames of folders as (new path, old path), to find a path
  // given under a folder's new name on disk.
  std::vector<std::pair<std::u16string, std::u16string>> m_renames;
  // The exact names of the folders listed so far; empty when unreadable.
  mutable std::unordered_map<std::u16string, std::optional<std::unordered_set<std::u16string>>>
      m_listings;
};

}  // namespace tessaline::run
