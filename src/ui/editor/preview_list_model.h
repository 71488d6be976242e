#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace tessaline::ui {

// The rows of the preview list: item rows with an old and a new name, and
// note rows with a message in the first column only. Read-only.
class PreviewListModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  void setTitles(const QString& oldTitle, const QString& newTitle);
  void clear();
  void addItemRow(std::u16string_view oldName, std::u16string_view newName);
  void addNoteRow(std::u16string_view text);
  bool isNote(int row) const;
  // The first column's text of a row.
  QString oldName(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  struct Row {
    std::u16string oldName;  // or the note's text
    std::u16string newName;
    bool note = false;
  };
  void append(Row row);

  std::vector<Row> m_rows;
  QString m_titles[2];
};

}  // namespace tessaline::ui
