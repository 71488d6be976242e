/*
 * Implements platform::Messages by passing each call to a QtMessages that shown() creates on first
 * use, together with the QApplication it needs, so a run that shows no message never constructs
 * either.
 */
#include "ui/common/application_messages.h"

#include <QApplication>

#include "ui/common/qt_messages.h"

namespace tessaline::ui {

// argc is kept by reference because QApplication needs it to stay valid for the application's
// whole lifetime, so the caller's variable must outlive this object.
ApplicationMessages::ApplicationMessages(int& argc, char** argv) : m_argc(argc), m_argv(argv) {}

ApplicationMessages::~ApplicationMessages() = default;

platform::Messages& ApplicationMessages::shown() {
  if (!m_messages) {
    m_application = std::make_unique<QApplication>(m_argc, m_argv);
    QApplication::setApplicationName(QStringLiteral("Tessaline"));
    m_messages = std::make_unique<QtMessages>();
  }
  return *m_messages;
}

void ApplicationMessages::information(std::u16string_view caption, std::u16string_view text) {
  shown().information(caption, text);
}

void ApplicationMessages::warning(std::u16string_view caption, std::u16string_view text) {
  shown().warning(caption, text);
}

void ApplicationMessages::error(std::u16string_view caption, std::u16string_view text) {
  shown().error(caption, text);
}

bool ApplicationMessages::okCancel(std::u16string_view caption, std::u16string_view text) {
  return shown().okCancel(caption, text);
}

bool ApplicationMessages::yesNo(std::u16string_view caption, std::u16string_view text,
                                bool defaultYes) {
  return shown().yesNo(caption, text, defaultYes);
}

}  // namespace tessaline::ui
