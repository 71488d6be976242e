/*
 * Shows each message as a modal QMessageBox over the active window, converting the UTF-16 caption
 * and text to QString. Each answer comes back from the pressed button as a bool or an Answer.
 */
#include "ui/common/qt_messages.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/common/qt_text.h"

namespace tessaline::ui {

void QtMessages::information(std::u16string_view caption, std::u16string_view text) {
  // When no window is active, the box has no parent.
  QMessageBox::information(QApplication::activeWindow(), toQString(caption), toQString(text));
}

void QtMessages::warning(std::u16string_view caption, std::u16string_view text) {
  QMessageBox::warning(QApplication::activeWindow(), toQString(caption), toQString(text));
}

void QtMessages::error(std::u16string_view caption, std::u16string_view text) {
  QMessageBox::critical(QApplication::activeWindow(), toQString(caption), toQString(text));
}

bool QtMessages::okCancel(std::u16string_view caption, std::u16string_view text) {
  // Ok is the default button; any other outcome, such as Cancel or closing the box, gives false.
  return QMessageBox::question(QApplication::activeWindow(), toQString(caption), toQString(text),
                               QMessageBox::Ok | QMessageBox::Cancel,
                               QMessageBox::Ok) == QMessageBox::Ok;
}

bool QtMessages::yesNo(std::u16string_view caption, std::u16string_view text, bool defaultYes) {
  // defaultYes picks the button that Enter presses; only Yes gives true.
  return QMessageBox::question(QApplication::activeWindow(), toQString(caption), toQString(text),
                               QMessageBox::Yes | QMessageBox::No,
                               defaultYes ? QMessageBox::Yes : QMessageBox::No) == QMessageBox::Yes;
}

QtMessages::Answer QtMessages::yesNoCancel(std::u16string_view caption, std::u16string_view text) {
  switch (QMessageBox::question(QApplication::activeWindow(), toQString(caption), toQString(text),
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                QMessageBox::Yes)) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    // Cancel, and any other result such as closing the box, gives Answer::Cancel.
    default:
      return Answer::Cancel;
  }
}

}  // namespace tessaline::ui
