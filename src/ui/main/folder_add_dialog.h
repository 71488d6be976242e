#pragma once

#include <QDialog>

#include "config/language_table.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace tessaline::ui {

// Asks how a folder is added: listed (its contents become the target) or
// its files added to the list of chosen files.
class FolderAddDialog : public QDialog {
  Q_OBJECT

 public:
  explicit FolderAddDialog(const config::LanguageTable& language, QWidget* parent = nullptr);

  // 0 cancelled, 1 the first option, 2 the second; the dialog is not shown.
  int choice() const;
  // Shows the dialog modally and returns choice().
  int ask();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void applyTexts();
  void showChoiceInBold();

  const config::LanguageTable& m_language;
  QRadioButton* m_listFolder = nullptr;
  QRadioButton* m_addFiles = nullptr;
  QLabel* m_note = nullptr;
  QPushButton* m_ok = nullptr;
  QPushButton* m_cancel = nullptr;
};

}  // namespace tessaline::ui
