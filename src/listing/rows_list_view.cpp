/*
 * Serves the run's file-list interface over a row store the host owns, in two modes told apart by
 * whether a folder is held. Folder mode fills the rows through listFolderInto and then sorts them;
 * files mode turns given paths into rows. listedFileCount reports the files of the last folder
 * listing, and clear and showFiles reset it to zero.
 */
#include "listing/rows_list_view.h"

#include <utility>

namespace tessaline::listing {

RowsListView::RowsListView(const platform::FileSystem& fs, FileRows& rows, ListRules rules,
                           bool checkBoxes)
    : m_fs(fs), m_rows(rows), m_rules(std::move(rules)), m_checkBoxes(checkBoxes) {}

// A listing leaves its rows in name order; a sort by another column, or a
// descending one, is made again at once.
ListingResult RowsListView::showFolder(std::u16string folder) {
  m_folder = std::move(folder);
  const ListingResult result =
      listFolderInto(m_rows, m_fs, m_folder, m_rules.filters, m_rules.folderType, m_rules.detail,
                     m_rules.nameOrder);
  m_listedFiles = result.files;
  const SortOrder& order = m_rules.order;
  // An aborted listing stays as delivered. Otherwise the listing's own order already matches an
  // ascending name sort, so only another column or a descending order needs sortRows.
  if (!result.aborted && (order.column != static_cast<int>(Column::Name) || !order.ascending)) {
    sortRows(m_rows, order, true, m_rules.decimalSeparator, m_rules.nameOrder);
  }
  return result;
}

void RowsListView::showFiles(const std::vector<std::u16string>& paths) {
  m_folder.clear();
  m_listedFiles = 0;
  m_rows.clear();
  for (const std::u16string& path : paths) {
    FileRow row;
    row.caption = path;
    m_rows.add(std::move(row));
  }
}

void RowsListView::setCaption(int row, std::u16string_view caption) {
  m_rows.setCaption(row, std::u16string(caption));
}

void RowsListView::addListItem(std::u16string_view path) {
  const std::optional<platform::EntryInfo> info = m_fs.stat(path);
  if (!info) return;
  FileRow row;
  row.caption = path;
  row.folder = info->folder;
  row.size = info->size;
  row.hasSize = !info->folder;
  row.lastWrite = info->lastWrite;
  m_rows.add(std::move(row));
}

void RowsListView::clear() {
  m_rows.clear();
  m_listedFiles = 0;
}

void RowsListView::refresh() {
  if (!filesMode()) {
    // showFolder assigns its argument back to m_folder first, so moving the folder out here still
    // keeps it.
    showFolder(std::move(m_folder));
    return;
  }
  m_rows.removeUnless([this](const FileRow& row) { return m_fs.fileExists(row.caption); });
}

}  // namespace tessaline::listing
