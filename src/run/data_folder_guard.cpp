#include "run/data_folder_guard.h"

#include <algorithm>

namespace tessaline::run {
namespace {

// The folders above a canonical path, nearest first ("/a/b" gives "/a", "/").
std::vector<std::u16string> foldersAbove(platform::PathStyle style, std::u16string_view path) {
  std::vector<std::u16string> folders;
  std::size_t end = path.size();
  while (end > 0) {
    const std::size_t split = platform::lastSeparator(style, path.substr(0, end));
    if (split == std::u16string_view::npos) break;
    // The root keeps its separator ("/", "C:\").
    const bool root =
        path.substr(0, split).find(platform::separatorOf(style)) == std::u16string_view::npos;
    folders.emplace_back(path.substr(0, root ? split + 1 : split));
    if (root) break;
    end = split;
  }
  return folders;
}

}  // namespace

DataFolderGuard::DataFolderGuard(const platform::FileSystem& fs, std::u16string_view dataFolder)
    : m_fs(fs), m_text(fs.style()), m_data(m_text.trimmed(dataFolder)) {
  if (m_data.empty()) return;
  const std::optional<std::u16string> canonical = fs.canonicalPath(m_data);
  m_dataId = fs.itemId(canonical.value_or(m_data));
  if (!m_dataId || !canonical) return;
  for (const std::u16string& folder : foldersAbove(fs.style(), *canonical)) {
    if (const std::optional<platform::ItemId> id = fs.itemId(folder)) m_above.push_back(*id);
  }
}

DataFolderGuard::Relation DataFolderGuard::relationByText(std::u16string_view item) const {
  if (m_text.same(item, m_data) || m_text.inside(item, m_data)) return Relation::Inside;
  if (m_text.inside(m_data, item)) return Relation::Holds;
  return Relation::None;
}

// The folder an item path names by its text (a doubled separator, a "." or
// a link on the way) is resolved; the item itself is compared by identity.
DataFolderGuard::Relation DataFolderGuard::relationOf(std::u16string_view path) const {
  if (m_data.empty()) return Relation::None;
  const std::u16string_view item = m_text.trimmed(path);
  const Relation byText = relationByText(item);
  if (byText != Relation::None || !m_dataId) return byText;
  const std::size_t split = platform::lastSeparator(m_fs.style(), item);
  if (split != std::u16string_view::npos && split > 0 && folderInside(item.substr(0, split))) {
    return Relation::Inside;
  }
  Relation relation = Relation::None;
  if (const std::optional<platform::ItemId> id = m_fs.itemId(path)) {
    if (*id == *m_dataId) {
      relation = Relation::Inside;
    } else if (std::find(m_above.begin(), m_above.end(), *id) != m_above.end()) {
      relation = Relation::Holds;
    }
  }
  // An item that is neither the data folder nor in it is not inside it:
  // what lies in that item is asked about by its identity alone.
  if (relation != Relation::Inside) m_inside.emplace(std::u16string(item), false);
  return relation;
}

bool DataFolderGuard::folderInside(std::u16string_view folder) const {
  const auto known = m_inside.find(std::u16string(folder));
  if (known != m_inside.end()) return known->second;
  const bool inside = insideByIdentity(folder);
  m_inside.emplace(std::u16string(folder), inside);
  return inside;
}

// The folder or one above it, as the folder's resolved path names them, is
// the data folder.
bool DataFolderGuard::insideByIdentity(std::u16string_view folder) const {
  const std::optional<std::u16string> canonical = m_fs.canonicalPath(folder);
  if (!canonical) return false;
  if (m_fs.itemId(*canonical) == m_dataId) return true;
  for (const std::u16string& above : foldersAbove(m_fs.style(), *canonical)) {
    if (m_fs.itemId(above) == m_dataId) return true;
  }
  return false;
}

}  // namespace tessaline::run
