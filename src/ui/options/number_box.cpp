#include "ui/options/number_box.h"

#include <QLineEdit>

namespace tessaline::ui {

NumberBox::NumberBox(QWidget* parent, const char* name, int least, int most) : QSpinBox(parent) {
  setObjectName(QString::fromLatin1(name));
  setRange(least, most);
  setAccelerated(true);
  connect(lineEdit(), &QLineEdit::textEdited, this, &NumberBox::typed);
}

void NumberBox::replaceText(const QString& text) {
  lineEdit()->setText(text);
  lineEdit()->selectAll();
}

// Text the spin box would refuse stays in the box until the check that
// follows each change has put a valid number back.
QValidator::State NumberBox::validate(QString& input, int& pos) const {
  const QValidator::State state = QSpinBox::validate(input, pos);
  return state == QValidator::Invalid ? QValidator::Intermediate : state;
}

}  // namespace tessaline::ui
