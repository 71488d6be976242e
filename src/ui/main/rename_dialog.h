#pragma once

#include <QDialog>
#include <functional>

#include "browse/single_rename.h"
#include "config/language_table.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tessaline::ui {

// Renames the selected item of the file list by a typed name.
class RenameDialog : public QDialog {
  Q_OBJECT

 public:
  // rename(name, extension) checks and renames, telling the user why not.
  using Rename = std::function<browse::SingleRenameResult(const std::u16string& name,
                                                          const std::u16string& extension)>;

  explicit RenameDialog(const config::LanguageTable& language, QWidget* parent = nullptr);

  void prepare(const browse::SingleRenameForm& form, Rename rename);

 private:
  void onOk();

  const config::LanguageTable& m_language;
  browse::SingleRenameForm m_form;
  Rename m_rename;
  QLineEdit* m_name = nullptr;
  QLabel* m_extensionLabel = nullptr;
  QLineEdit* m_extension = nullptr;
  QPushButton* m_ok = nullptr;
  QPushButton* m_cancel = nullptr;
};

}  // namespace tessaline::ui
