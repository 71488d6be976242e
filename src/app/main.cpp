// The tessaline program: builds the application and its main window.
#include <QApplication>

#include "platform/system_services.h"
#include "session/app_session.h"
#include "ui/common/qt_messages.h"
#include "ui/main/desktop_dialogs.h"
#include "ui/main/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tessaline"));
  tessaline::platform::SystemServices system = tessaline::platform::makeSystemServices();
  tessaline::ui::QtMessages messages;
  tessaline::session::AppSession session(system, messages, {});
  if (!session.started()) return 1;
  tessaline::ui::DesktopDialogs dialogs(session.language(), nullptr);
  tessaline::ui::PendingEditor editor;
  tessaline::ui::DesktopFileActions actions;
  tessaline::ui::MainWindow window(session, {messages, dialogs, editor, actions});
  window.show();
  return QApplication::exec();
}
