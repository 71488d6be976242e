#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "config/language_table.h"
#include "listing/file_rows.h"
#include "listing/row_sort.h"
#include "ui/main/row_icons.h"

class QItemSelectionModel;

namespace tessaline::ui {

// The main window's file list: a table over the core's row store, so that a
// listing of many entries costs only the rows that are drawn.
class FileListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  FileListModel(const config::LanguageTable& language, char16_t decimalSeparator,
                QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  const listing::FileRows& rows() const { return m_rows; }
  bool checkBoxes() const { return m_checkBoxes; }
  void setCheckBoxes(bool checkBoxes);

  void appendRows(std::vector<listing::FileRow>&& rows);
  void addRow(listing::FileRow row);
  void clearRows();
  void setCaption(int row, std::u16string caption);
  // Removes the rows whose selected flag is set; returns how many.
  int removeSelectedRows();
  // Removes the rows at these indices; returns how many.
  int removeRowsAt(const std::vector<int>& rows);
  template <typename Keep>
  int removeRowsUnless(Keep keep) {
    beginResetModel();
    const int removed = m_rows.removeUnless(keep);
    endResetModel();
    return removed;
  }
  void sortRows(const listing::SortOrder& order, bool folderListing,
                platform::NameOrder names = {});
  // Runs a change of the rows' check or selection flags and shows it.
  template <typename Change>
  auto changeFlags(Change change) {
    auto result = change(m_rows);
    showAllChecks();
    return result;
  }

  // The rows' selected flags from the view's selection, and back.
  void storeSelection(const QItemSelectionModel& selection);
  void showSelection(QItemSelectionModel& selection) const;

  // The header texts of the current language.
  void applyTexts();

 signals:
  // The user checked or unchecked a row.
  void rowCheckToggled(int row);

 private:
  void showAllChecks();

  const config::LanguageTable& m_language;
  char16_t m_decimalSeparator;
  listing::FileRows m_rows;
  bool m_checkBoxes = true;
  mutable RowIcons m_icons;
};

}  // namespace tessaline::ui
