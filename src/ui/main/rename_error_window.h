#pragma once

#include <QDialog>

#include "config/language_table.h"
#include "run/run_ports.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace tessaline::ui {

// Tells the user that one rename failed, until the user checks "do not show
// again"; that choice lasts while the program runs.
class RenameErrorWindow : public QDialog, public run::RenameErrorNotice {
  Q_OBJECT

 public:
  explicit RenameErrorWindow(const config::LanguageTable& language, QWidget* parent = nullptr);

  void notify(std::u16string_view oldName, std::u16string_view newName) override;
  bool silenced() const;

 signals:
  // The notice is about to wait for the user (tests close it from here).
  void shown();

 private:
  void applyTexts();

  const config::LanguageTable& m_language;
  QLabel* m_labels[5] = {};
  QCheckBox* m_silence = nullptr;
  QPushButton* m_ok = nullptr;
};

}  // namespace tessaline::ui
