#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "listing/file_rows.h"
#include "listing/folder_listing.h"
#include "listing/row_sort.h"
#include "platform/file_system.h"
#include "run/run_ports.h"

namespace tessaline::listing {

// How the list lists a folder: which entries it shows, what its rows carry,
// and the sort order it keeps.
struct ListRules {
  ListFilters filters;
  std::u16string folderType;  // the Type column of a folder's row
  ListDetail detail = ListDetail::Full;
  SortOrder order;
  char16_t decimalSeparator = u'.';
  platform::NameOrder nameOrder;  // natural order where it has a collator
};

// The file list as a run, an undo and a sample choice see it, over a row
// store that the host keeps (and shows, where it has a window). In folder
// mode the rows are the folder's entries as the list shows them: filtered,
// folders first, each part by name, then in the list's sort order; in files
// mode they are the given paths, in order. Every row starts checked.
class RowsListView : public run::FileListView {
 public:
  RowsListView(const platform::FileSystem& fs, FileRows& rows, ListRules rules, bool checkBoxes);

  // Folder mode: lists folder (ending with the separator) into the rows.
  ListingResult showFolder(std::u16string folder);
  // Files mode: the paths become the rows.
  void showFiles(const std::vector<std::u16string>& paths);

  const FileRows& rows() const { return m_rows; }
  bool filesMode() const { return m_folder.empty(); }

  int rowCount() const override { return m_rows.count(); }
  std::u16string caption(int row) const override { return m_rows.row(row).caption; }
  bool isChecked(int row) const override { return m_rows.row(row).checked; }
  bool hasCheckBoxes() const override { return m_checkBoxes; }
  void setCaption(int row, std::u16string_view caption) override;
  // Adds a checked row for an item that exists; a path that names nothing
  // adds no row.
  void addListItem(std::u16string_view path) override;
  int listedFileCount() const override { return m_listedFiles; }
  void clear() override;
  std::u16string folderBoxText() const override { return m_folder; }
  // Folder mode: lists the folder again. Files mode: drops the rows whose
  // file is gone.
  void refresh() override;

 private:
  const platform::FileSystem& m_fs;
  FileRows& m_rows;
  ListRules m_rules;
  bool m_checkBoxes;
  std::u16string m_folder;  // the listed folder; empty in files mode
  int m_listedFiles = 0;    // files of the last folder listing
};

}  // namespace tessaline::listing
