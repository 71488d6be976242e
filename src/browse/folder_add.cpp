#include "browse/folder_add.h"

#include <unordered_set>

#include "platform/name_sort.h"

namespace tessaline::browse {

std::vector<std::u16string> folderFilesToAdd(const platform::FileSystem& fs,
                                             std::u16string_view folder,
                                             const listing::FileRows& rows,
                                             platform::NameOrder order) {
  std::vector<platform::DirEntry> entries =
      platform::listFolder(fs, folder, platform::EntryDetail::Kinds)
          .value_or(std::vector<platform::DirEntry>());
  platform::sortByName(fs.style(), entries, order);
  // A row counts when its text is exactly the path, as a second add of the
  // same folder adds nothing.
  std::unordered_set<std::u16string_view> listed;
  for (const listing::FileRow& row : rows.rows())
    listed.insert(row.caption);
  std::vector<std::u16string> paths;
  for (const platform::DirEntry& entry : entries) {
    if (entry.info.folder) continue;
    std::u16string path = std::u16string(folder) + entry.name;
    if (!listed.contains(path)) paths.push_back(std::move(path));
  }
  return paths;
}

}  // namespace tessaline::browse
