#pragma once

#include <QDialog>
#include <cstddef>
#include <string>

#include "command/symbol_texts.h"
#include "config/language_table.h"
#include "engine/rename_job.h"
#include "platform/clock.h"
#include "platform/messages.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tessaline::ui {

// The special string dialog: picks one kind of special string for an input
// box of the editor, and holds the settings of the special strings that
// every run reads. It lives as long as the program, so its settings do too.
class SpecialStringDialog : public QDialog {
  Q_OBJECT

 public:
  SpecialStringDialog(const config::LanguageTable& language, platform::Messages& messages,
                      const platform::Clock& clock, QWidget* parent = nullptr);

  // Shows the dialog modally and returns what the user chose.
  command::SpecialKind showSpecialDialog();
  // The text a result puts into an input box (empty: nothing to insert).
  std::u16string symbolText(command::SpecialKind kind, std::size_t selectedFileCount) const;
  // Copies the symbol-dialog settings into the job.
  void applyTo(engine::RenameJob& job) const;
  command::SpecialSettings settings() const;

  // Puts the texts of the language on the dialog (again after a language
  // change; the table given becomes the dialog's language).
  void applyTexts();
  void applyTexts(const config::LanguageTable& language);

  // The steps of showing, apart so that tests can show the dialog without a
  // modal loop: prepareOpening() before show(), result() after it closed.
  void prepareOpening();
  command::SpecialKind result() const { return m_result; }

  void done(int code) override;

 signals:
  // F1: the help topic of the dialog.
  void helpRequested(const QString& topic);

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void createWidgets();
  void createRadioButtons();
  void createLayout();
  void createConnections();
  QLayout* createChoicesLayout();
  QLayout* createButtonLayout();
  void fitSize();

  command::SpecialKind chosenKind() const;
  void onKindChosen();
  void onClassBoxClicked(QCheckBox* box);
  void onBeginValueChanged(int value);
  void onOk();

  const config::LanguageTable* m_language;
  platform::Messages& m_messages;
  const platform::Clock& m_clock;
  bool m_textsApplied = false;
  command::SpecialKind m_result = command::SpecialKind::None;
  bool m_openingUseSymbols = true;
  int m_openingBeginValue = 1;

  QCheckBox* m_useSymbols = nullptr;
  QButtonGroup* m_kinds = nullptr;
  QRadioButton* m_numbers = nullptr;
  QRadioButton* m_today = nullptr;
  QRadioButton* m_fileTime = nullptr;
  QRadioButton* m_fileSize = nullptr;
  QRadioButton* m_folderName = nullptr;
  QRadioButton* m_random = nullptr;
  QRadioButton* m_letters = nullptr;
  QLabel* m_beginLabel = nullptr;
  QSpinBox* m_beginValue = nullptr;
  QLineEdit* m_beginEdit = nullptr;  // the text of m_beginValue
  QLabel* m_numbersExample = nullptr;
  QLabel* m_todayLabel = nullptr;
  QComboBox* m_dates = nullptr;
  QLabel* m_fileTimeLabel = nullptr;
  QLabel* m_fileSizeLabel = nullptr;
  QLabel* m_folderNameLabel = nullptr;
  QFrame* m_classFrame = nullptr;
  QCheckBox* m_upper = nullptr;
  QCheckBox* m_lower = nullptr;
  QCheckBox* m_digits = nullptr;
  QLabel* m_randomExample = nullptr;
  QCheckBox* m_letterUpper = nullptr;
  QLabel* m_lettersExample = nullptr;
  QPushButton* m_ok = nullptr;
  QPushButton* m_cancel = nullptr;
};

}  // namespace tessaline::ui
