#pragma once

#include <QString>
#include <QWidget>
#include <initializer_list>
#include <utility>
#include <vector>

#include "config/language_table.h"
#include "ui/editor/editor_widgets.h"

class QComboBox;
class QPushButton;

namespace tessaline::ui {

// One panel of the editor, for one EditMode: its controls, which of them
// show for the choices made, and where the focus goes first. The job fields
// the controls feed are read through the editor's field table.
class ModePanel : public QWidget {
  Q_OBJECT

 public:
  ModePanel(const char* name, QWidget* parent);

  virtual void applyTexts(const config::LanguageTable& language) = 0;
  // The focus 200 ms after the panel was set up.
  virtual void firstFocus() {}

 signals:
  // An input changed (a text, a choice, a check box).
  void changed();
  // A choice changed the visible inputs: an old sample selection no longer applies.
  void selectionCleared();
  // The user pressed the mouse in an input box the sample box copies into
  // (CurrentInputBox).
  void inputBoxChosen(int box);
  // A "Special" button asks for a special string to put into box.
  void specialRequested(QComboBox* box);

 protected:
  // Emits changed() for every change of the panel's inputs.
  void watchChanges();
  // A mouse press in each box makes it the current input box (a number
  // below 0: the press only clears the sample selection).
  void watchPresses(std::initializer_list<std::pair<QWidget*, int>> boxes);
  // The button asks for a special string for box, which keeps the
  // selection it had when the focus went from it to the button.
  void connectSpecial(QPushButton* button, QComboBox* box);
  void focusInto(QWidget* box);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The selection of a new-text box whose focus went to its own Special
  // button (the line edit drops a selection when it loses the focus).
  struct KeptSelection {
    QComboBox* box = nullptr;
    QString text;
    EditSelection selection;
  };
  void noteFocusLeaving(QComboBox* box);
  void putBackSelection(QComboBox* box);

  std::vector<std::pair<QWidget*, int>> m_pressBoxes;
  std::vector<std::pair<QComboBox*, QPushButton*>> m_specials;
  KeptSelection m_kept;
};

// The LangText of every "Special" button's hint.

}  // namespace tessaline::ui
