/*
 * Holds the preview rows as a flat, two-column, read-only Qt table model. Views are told of each
 * change through the model's reset, insert and header notifications. Note rows keep their text in
 * the first column and leave the second empty.
 */
#include "ui/editor/preview_list_model.h"

#include "ui/common/qt_text.h"

namespace tessaline::ui {

void PreviewListModel::setTitles(const QString& oldTitle, const QString& newTitle) {
  m_titles[0] = oldTitle;
  m_titles[1] = newTitle;
  // Both header sections, 0 and 1, are redrawn.
  emit headerDataChanged(Qt::Horizontal, 0, 1);
}

void PreviewListModel::clear() {
  beginResetModel();
  m_rows.clear();
  endResetModel();
}

void PreviewListModel::addItemRow(std::u16string_view oldName, std::u16string_view newName) {
  append({std::u16string(oldName), std::u16string(newName), false});
}

void PreviewListModel::addNoteRow(std::u16string_view text) {
  append({std::u16string(text), {}, true});
}

void PreviewListModel::append(Row row) {
  const int at = static_cast<int>(m_rows.size());
  // Views are told of exactly one new row at the end, for example row 3 when three rows exist.
  beginInsertRows({}, at, at);
  m_rows.push_back(std::move(row));
  endInsertRows();
}

bool PreviewListModel::isNote(int row) const {
  // An out-of-range row counts as no note.
  return row >= 0 && row < rowCount() && m_rows[static_cast<std::size_t>(row)].note;
}

QString PreviewListModel::oldName(int row) const {
  if (row < 0 || row >= rowCount()) return {};
  return toQString(m_rows[static_cast<std::size_t>(row)].oldName);
}

int PreviewListModel::rowCount(const QModelIndex& parent) const {
  // A valid parent has no children, which keeps the model a flat list.
  return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int PreviewListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 2;
}

QVariant PreviewListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  // The tooltip shows the same text as the cell, so a cut-off name can still be read in full.
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  const Row& row = m_rows[static_cast<std::size_t>(index.row())];
  // A note row gives an empty string in column 1.
  return toQString(index.column() == 0 ? row.oldName : row.newName);
}

QVariant PreviewListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 1)
    return {};
  return m_titles[section];
}

}  // namespace tessaline::ui
