#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/local_time.h"

// The rows of the main window's file list, held by the core so that every
// host (a Qt model, the command line, the tests) shows the same data and the
// rename run works on it without asking a widget.
namespace tessaline::listing {

// One row of the list. The date and size texts are made from the facts when
// a row is shown (see row_texts.h), so a listing of many entries formats only
// what is drawn.
struct FileRow {
  std::u16string caption;  // a name (folder listing) or a full path (files list)
  std::u16string type;     // the Type column
  std::uint64_t size = 0;
  std::optional<platform::LocalTime> lastWrite;  // empty: no date shown
  bool folder = false;
  bool hasSize = true;  // false: the Size column is empty (folders of a listing)
  bool checked = true;
  bool selected = false;
};

// The list's columns.
enum class Column { Name = 0, Date = 1, Size = 2, Type = 3 };

class FileRows {
 public:
  int count() const { return static_cast<int>(m_rows.size()); }
  bool empty() const { return m_rows.empty(); }
  const FileRow& row(int index) const { return m_rows[static_cast<std::size_t>(index)]; }
  const std::vector<FileRow>& rows() const { return m_rows; }

  void add(FileRow row) { m_rows.push_back(std::move(row)); }
  void append(std::vector<FileRow>&& rows);
  void clear() { m_rows.clear(); }
  void setCaption(int index, std::u16string caption);
  void setChecked(int index, bool checked);
  void setSelected(int index, bool selected);

  int checkedCount() const;
  int selectedCount() const;
  // The index of the first row whose caption is exactly caption, or -1.
  int find(std::u16string_view caption) const;

  // Removes the selected rows; returns how many.
  int removeSelected();
  // Removes the rows at these indices (in any order; repeated or out of
  // range ones are passed over); returns how many.
  int removeAt(const std::vector<int>& indices);
  // Keeps the rows for which keep(row) is true.
  template <typename Keep>
  int removeUnless(Keep keep) {
    const auto before = m_rows.size();
    std::erase_if(m_rows, [&keep](const FileRow& row) { return !keep(row); });
    return static_cast<int>(before - m_rows.size());
  }

  // Reorders the rows (a permutation of 0..count-1: the old index of each
  // new position).
  void reorder(const std::vector<int>& order);

 private:
  std::vector<FileRow> m_rows;
};

}  // namespace tessaline::listing
