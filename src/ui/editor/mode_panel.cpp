/*
 * Builds the shared base of the editor's mode panels. Each panel owns a set of input controls and
 * reports activity on them through signals. watchChanges() turns any edit, checkable button or
 * fixed-choice combo box into a changed() signal. watchPresses() and connectSpecial() register
 * boxes in two lists that eventFilter() consults. A mouse press in a listed box names it as the
 * current input box. A combo box's text selection is kept in m_kept when the focus moves to its
 * Special button, and is put back before specialRequested() goes out.
 */
#include "ui/editor/mode_panel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <utility>

namespace tessaline::ui {

ModePanel::ModePanel(const char* name, QWidget* parent) : QWidget(parent) {
  setObjectName(QString::fromLatin1(name));
}

void ModePanel::watchChanges() {
  // Only children that exist at this call are connected, so a panel calls this after building all
  // its controls. An editable combo box's line edit is a child too, so its text changes arrive
  // here.
  for (QLineEdit* edit : findChildren<QLineEdit*>())
    connect(edit, &QLineEdit::textChanged, this, &ModePanel::changed);
  for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
    if (button->isCheckable())
      connect(button, &QAbstractButton::toggled, this, &ModePanel::changed);
  }
  for (QComboBox* box : findChildren<QComboBox*>()) {
    // Editable boxes are skipped; their changes already come through their line edit.
    if (!box->isEditable())
      connect(box, &QComboBox::currentIndexChanged, this, &ModePanel::changed);
  }
}

void ModePanel::watchPresses(std::initializer_list<std::pair<QWidget*, int>> boxes) {
  for (const auto& entry : boxes) {
    m_pressBoxes.push_back(entry);
    entry.first->installEventFilter(this);
  }
}

void ModePanel::connectSpecial(QPushButton* button, QComboBox* box) {
  m_specials.emplace_back(box, button);
  box->installEventFilter(this);
  connect(button, &QPushButton::clicked, this, [this, box] {
    putBackSelection(box);
    emit specialRequested(box);
  });
}

// The focus has already moved on when the box hears that it left.
void ModePanel::noteFocusLeaving(QComboBox* box) {
  // Cleared first, so a selection from an earlier focus loss never outlives this one.
  m_kept = {};
  const auto special = std::find_if(m_specials.begin(), m_specials.end(),
                                    [box](const auto& pair) { return pair.first == box; });
  QLineEdit* edit = box->lineEdit();
  if (special == m_specials.end() || !edit || !edit->hasSelectedText()) return;
  if (QApplication::focusWidget() != special->second) return;
  m_kept = {box, edit->text(), selectionOf(*edit)};
}

void ModePanel::putBackSelection(QComboBox* box) {
  // The kept selection is taken out, so it is applied at most once.
  const KeptSelection kept = std::exchange(m_kept, {});
  QLineEdit* edit = box->lineEdit();
  // Restores only into the same box, while it is unfocused and its text is unchanged.
  if (kept.box != box || !edit || box->hasFocus() || edit->text() != kept.text) return;
  putSelection(*edit, kept.selection);
}

void ModePanel::focusInto(QWidget* box) {
  if (box->isVisible()) box->setFocus(Qt::OtherFocusReason);
}

bool ModePanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    for (const auto& [box, button] : m_specials) {
      if (box == watched) noteFocusLeaving(box);
    }
  }
  if (event->type() == QEvent::MouseButtonPress) {
    for (const auto& [box, number] : m_pressBoxes) {
      if (box != watched) continue;
      if (number >= 0) emit inputBoxChosen(number);
      emit selectionCleared();
    }
  }
  // The base filter lets the event reach the box as usual.
  return QWidget::eventFilter(watched, event);
}

}  // namespace tessaline::ui
