#pragma once

#include <QLabel>
#include <initializer_list>
#include <span>

#include "config/language_table.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// Small builders for the editor's controls, so every panel makes its
// controls alike: named, grouped and captioned from the language table.
namespace tessaline::ui {

// The texts of one control by its objectName: its caption, its hint and, for
// a box without a caption, the text of the label that names it (its
// accessible name). -1 where there is none.
struct ControlText {
  const char* name;
  int caption;
  int hint = -1;
  int label = -1;
};

// Puts the captions, hints and accessible names of texts on the controls
// under root (a group box takes the caption as its title).
void applyControlTexts(QWidget& root, const config::LanguageTable& language,
                       std::span<const ControlText> texts);

QRadioButton* makeRadio(QWidget* parent, const char* name);
QCheckBox* makeCheck(QWidget* parent, const char* name, bool checked = false);
QLineEdit* makeEdit(QWidget* parent, const char* name);
// An editable drop-down box without completion (the new-text boxes).
QComboBox* makeTextCombo(QWidget* parent, const char* name);
QLabel* makeLabel(QWidget* parent, const char* name);
QPushButton* makeButton(QWidget* parent, const char* name);
QGroupBox* makeGroup(QWidget* parent, const char* name);
QWidget* makePanel(QWidget* parent, const char* name);

// A line edit's selection with the side its caret stands on, to put back
// after something that drops it (a line edit drops its selection when it
// loses the focus).
struct EditSelection {
  int anchor = 0;  // where the selection starts from; the caret when none
  int length = 0;  // from the anchor to the caret, negative towards the start
};
EditSelection selectionOf(const QLineEdit& edit);
void putSelection(QLineEdit& edit, EditSelection selection);

// A line of plain text that takes the width it is given and asks for no
// more: a text too long for it ends in an ellipsis. Its text stays whole
// for screen readers.
class ElidedLabel : public QLabel {
 public:
  explicit ElidedLabel(QWidget* parent);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Makes the buttons one exclusive group whose chosen button is drawn in bold;
// the first button is chosen.
QButtonGroup* makeChoiceGroup(QWidget* owner, std::initializer_list<QRadioButton*> buttons);

// A "Direction:" row with its From Head and From End buttons, From Head chosen.
struct DirectionRow {
  QWidget* panel;
  QRadioButton* head;
  QRadioButton* end;
};
DirectionRow makeDirectionRow(QWidget* parent, const char* panel, const char* head,
                              const char* end);

// The LangTexts of a direction row's label and buttons.

}  // namespace tessaline::ui
