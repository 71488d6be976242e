#pragma once

#include <QSpinBox>

namespace tessaline::ui {

// A number box with its spinner (the options' Edit1 with UpDown1, ...). The
// spinner keeps to its range; what the user types reaches the box whatever
// it is, so that the options can check it and say what was wrong (a spin
// box of its own would drop the keys silently).
class NumberBox : public QSpinBox {
  Q_OBJECT

 public:
  NumberBox(QWidget* parent, const char* name, int least, int most);

  // Shows text in the box in place of what was typed.
  void replaceText(const QString& text);

 signals:
  // The user changed the text by typing, pasting or deleting.
  void typed(const QString& text);

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
};

}  // namespace tessaline::ui
