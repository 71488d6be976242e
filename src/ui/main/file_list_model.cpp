/*
 * Presents the row store as a four-column table for a Qt view, working out each cell's text,
 * alignment, check state and icon from the stored row when asked. Each change made through the
 * model's methods is wrapped in Qt's insert or reset notifications. Check and selection flags live
 * in the rows, and changeFlags, storeSelection and showSelection move them between the store and
 * the view.
 */
#include "ui/main/file_list_model.h"

#include <QItemSelectionModel>

#include "config/text_ids.h"
#include "listing/row_texts.h"
#include "ui/common/qt_text.h"

namespace tessaline::ui {
namespace {

constexpr int kColumns = 4;
// Header texts in column order; data() casts the column number to listing::Column, so the enum
// must follow this same order.
constexpr int kHeaderTexts[kColumns] = {config::text::Name, config::text::ModifyDate,
                                        config::text::Size, config::text::Type};

}  // namespace

FileListModel::FileListModel(const config::LanguageTable& language, char16_t decimalSeparator,
                             QObject* parent)
    : QAbstractTableModel(parent), m_language(language), m_decimalSeparator(decimalSeparator) {}

int FileListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : m_rows.count();
}

int FileListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QVariant FileListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= m_rows.count()) return {};
  const listing::FileRow& row = m_rows.row(index.row());
  const auto column = static_cast<listing::Column>(index.column());
  // Tool tips repeat the cell text, so a cut-off name or size can be read in full.
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
    switch (column) {
      case listing::Column::Name:
        return toQString(row.caption);
      case listing::Column::Date:
        return toQString(listing::dateText(row));
      case listing::Column::Size:
        return toQString(listing::sizeText(row, m_decimalSeparator));
      case listing::Column::Type:
        return toQString(row.type);
    }
  }
  // The other columns carry only text, plus right alignment for Size; the check box and the icon
  // belong to the name column.
  if (column != listing::Column::Name) {
    if (role == Qt::TextAlignmentRole && column == listing::Column::Size) {
      return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
  }
  if (role == Qt::CheckStateRole && m_checkBoxes) return row.checked ? Qt::Checked : Qt::Unchecked;
  if (role == Qt::DecorationRole) return m_icons.iconFor(row);
  return {};
}

bool FileListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || !index.isValid() || index.column() != 0) return false;
  // Any value other than Qt::Checked, a partial check included, clears the flag; the view offers
  // this only when flags() marks the cell user-checkable.
  const bool checked = value.toInt() == Qt::Checked;
  m_rows.setChecked(index.row(), checked);
  emit dataChanged(index, index, {Qt::CheckStateRole});
  emit rowCheckToggled(index.row());
  return true;
}

Qt::ItemFlags FileListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  if (index.column() == 0 && m_checkBoxes) flags |= Qt::ItemIsUserCheckable;
  return flags;
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= kColumns) {
    return {};
  }
  // The name column leaves room for the header's check box.
  const QString text = toQString(m_language.text(kHeaderTexts[section]));
  return section == 0 ? QStringLiteral("        ") + text : text;
}

void FileListModel::setCheckBoxes(bool checkBoxes) {
  if (checkBoxes == m_checkBoxes) return;
  m_checkBoxes = checkBoxes;
  // Only the check role is re-sent; data() and flags() read m_checkBoxes on each call.
  showAllChecks();
}

void FileListModel::appendRows(std::vector<listing::FileRow>&& rows) {
  // An empty batch returns before beginInsertRows, whose last row would otherwise be first - 1;
  // for example, 10 rows plus a batch of 5 inserts rows 10 to 14.
  if (rows.empty()) return;
  const int first = m_rows.count();
  beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
  m_rows.append(std::move(rows));
  endInsertRows();
}

void FileListModel::addRow(listing::FileRow row) {
  const int at = m_rows.count();
  beginInsertRows({}, at, at);
  m_rows.add(std::move(row));
  endInsertRows();
}

void FileListModel::clearRows() {
  beginResetModel();
  m_rows.clear();
  endResetModel();
}

void FileListModel::setCaption(int row, std::u16string caption) {
  m_rows.setCaption(row, std::move(caption));
  emit dataChanged(index(row, 0), index(row, kColumns - 1));
}

int FileListModel::removeSelectedRows() {
  // A reset is used rather than removeRows because the removed rows need not be contiguous; the
  // reset drops the view's persistent indexes and its selection.
  beginResetModel();
  const int removed = m_rows.removeSelected();
  endResetModel();
  return removed;
}

int FileListModel::removeRowsAt(const std::vector<int>& rows) {
  beginResetModel();
  const int removed = m_rows.removeAt(rows);
  endResetModel();
  return removed;
}

void FileListModel::sortRows(const listing::SortOrder& order, bool folderListing,
                             platform::NameOrder names) {
  beginResetModel();
  listing::sortRows(m_rows, order, folderListing, m_decimalSeparator, names);
  endResetModel();
}

void FileListModel::storeSelection(const QItemSelectionModel& selection) {
  // All flags are cleared first, since selectedRows() names only the rows that are selected.
  for (int row = 0; row < m_rows.count(); ++row)
    m_rows.setSelected(row, false);
  for (const QModelIndex& index : selection.selectedRows())
    m_rows.setSelected(index.row(), true);
}

void FileListModel::showSelection(QItemSelectionModel& selection) const {
  QItemSelection rows;
  int runStart = -1;
  // The loop runs one past the last row so that a run reaching the end is closed; for example,
  // rows 1, 2 and 4 selected out of 5 give the ranges 1-2 and 4-4.
  for (int row = 0; row <= m_rows.count(); ++row) {
    const bool selected = row < m_rows.count() && m_rows.row(row).selected;
    if (selected && runStart < 0) runStart = row;
    if (!selected && runStart >= 0) {
      rows.select(index(runStart, 0), index(row - 1, kColumns - 1));
      runStart = -1;
    }
  }
  // ClearAndSelect replaces whatever the view held before.
  selection.select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void FileListModel::applyTexts() {
  emit headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
}

void FileListModel::showAllChecks() {
  // There is nothing to signal on an empty list, where index(-1, 0) would be invalid.
  if (m_rows.empty()) return;
  emit dataChanged(index(0, 0), index(m_rows.count() - 1, 0), {Qt::CheckStateRole});
}

}  // namespace tessaline::ui
