/*
 * Holds the list's rows in one vector and edits it in place. Index arguments are checked only in
 * removeAt, and removals keep the remaining rows in their order.
 */
#include "listing/file_rows.h"

#include <algorithm>

namespace tessaline::listing {

void FileRows::append(std::vector<FileRow>&& rows) {
  // Into an empty list the batch vector is taken over whole, so its rows are not moved one by one.
  if (m_rows.empty()) {
    m_rows = std::move(rows);
    return;
  }
  m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()),
                std::make_move_iterator(rows.end()));
}

void FileRows::setCaption(int index, std::u16string caption) {
  m_rows[static_cast<std::size_t>(index)].caption = std::move(caption);
}

void FileRows::setChecked(int index, bool checked) {
  m_rows[static_cast<std::size_t>(index)].checked = checked;
}

void FileRows::setSelected(int index, bool selected) {
  m_rows[static_cast<std::size_t>(index)].selected = selected;
}

int FileRows::checkedCount() const {
  return static_cast<int>(
      std::count_if(m_rows.begin(), m_rows.end(), [](const FileRow& row) { return row.checked; }));
}

int FileRows::selectedCount() const {
  return static_cast<int>(
      std::count_if(m_rows.begin(), m_rows.end(), [](const FileRow& row) { return row.selected; }));
}

int FileRows::find(std::u16string_view caption) const {
  for (std::size_t i = 0; i < m_rows.size(); ++i) {
    if (m_rows[i].caption == caption) return static_cast<int>(i);
  }
  return -1;
}

int FileRows::removeSelected() {
  return removeUnless([](const FileRow& row) { return !row.selected; });
}

int FileRows::removeAt(const std::vector<int>& indices) {
  // Marking the rows before removing them makes repeated indices count once; with 5 rows, the
  // indices {3, 1, 3, 9} remove rows 1 and 3 and return 2.
  std::vector<bool> gone(m_rows.size(), false);
  for (int index : indices) {
    if (index >= 0 && index < count()) gone[static_cast<std::size_t>(index)] = true;
  }
  std::size_t kept = 0;
  // The kept rows move down over the gaps in a single pass, and the resize then cuts off the tail.
  for (std::size_t i = 0; i < m_rows.size(); ++i) {
    if (gone[i]) continue;
    if (kept != i) m_rows[kept] = std::move(m_rows[i]);
    ++kept;
  }
  const int removed = count() - static_cast<int>(kept);
  m_rows.resize(kept);
  return removed;
}

void FileRows::reorder(const std::vector<int>& order) {
  std::vector<FileRow> sorted;
  sorted.reserve(m_rows.size());
  // Each new position takes the row at its old index from; order must name every old index exactly
  // once, as the header requires.
  for (int from : order)
    sorted.push_back(std::move(m_rows[static_cast<std::size_t>(from)]));
  m_rows = std::move(sorted);
}

}  // namespace tessaline::listing
