#include "ui/editor/mode_panel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace tessaline::ui {

ModePanel::ModePanel(const char* name, QWidget* parent) : QWidget(parent) {
  setObjectName(QString::fromLatin1(name));
}

void ModePanel::watchChanges() {
  for (QLineEdit* edit : findChildren<QLineEdit*>())
    connect(edit, &QLineEdit::textChanged, this, &ModePanel::changed);
  for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
    if (button->isCheckable())
      connect(button, &QAbstractButton::toggled, this, &ModePanel::changed);
  }
  for (QComboBox* box : findChildren<QComboBox*>()) {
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
  connect(button, &QPushButton::clicked, this, [this, box] { emit specialRequested(box); });
}

void ModePanel::focusInto(QWidget* box) {
  if (box->isVisible()) box->setFocus(Qt::OtherFocusReason);
}

bool ModePanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (const auto& [box, number] : m_pressBoxes) {
      if (box != watched) continue;
      if (number >= 0) emit inputBoxChosen(number);
      emit selectionCleared();
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tessaline::ui
