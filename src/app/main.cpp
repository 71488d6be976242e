// The tessaline program: builds the application and its main window.
#include <QApplication>
#include <QEvent>
#include <cstdio>
#include <optional>
#include <string_view>

#include "browse/direct_start.h"
#include "browse/hand_over_command.h"
#include "platform/system_services.h"
#include "session/app_session.h"
#include "ui/common/application_messages.h"
#include "ui/common/help_topics.h"
#include "ui/common/qt_messages.h"
#include "ui/common/qt_text.h"
#include "ui/editor/editor_dialogs.h"
#include "ui/editor/editor_window.h"
#include "ui/editor/preview_window.h"
#include "ui/editor/symbol_dialog.h"
#include "ui/main/desktop_dialogs.h"
#include "ui/main/main_window.h"

namespace {

// With TESSALINE_PAINT_PROBE set, the program says "painted" on stdout when
// the main window is first painted and ends (bench/startup_bench times it).
class PaintProbe : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !m_done) {
      m_done = true;
      std::fputs("painted\n", stdout);
      std::fflush(stdout);
      QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool m_done = false;
};

// The mode of "tessaline MODE"; empty without an argument. An argument that
// names no mode is reported and the program starts as without one.
std::optional<tessaline::engine::EditMode> modeArgument() {
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 2) return std::nullopt;
  const auto mode = tessaline::browse::modeFromArgument(arguments[1].toStdU16String());
  if (!mode) {
    std::fprintf(stderr,
                 "tessaline: unknown mode \"%s\"; modes: Removpart (or Remove), "
                 "Replapart (Replace), Addnewnum (Insert), Changnew (Change), "
                 "Changexten (Extension), Savealls, Savesomes (Save)\n",
                 qPrintable(arguments[1]));
  }
  return mode;
}

// "tessaline --hand-over MODE [--uris] -- ITEM...", run by the file
// managers' context-menu entries: writes the hand-over file and becomes
// "tessaline MODE". No application unless a message must show.
int handOver(int argc, char* argv[]) {
  tessaline::platform::SystemServices system = tessaline::platform::makeSystemServices();
  tessaline::ui::ApplicationMessages messages(argc, argv);
  tessaline::browse::HandOverParts parts{*system.fileSystem, *system.environment, *system.locale,
                                         messages, *system.starter};
  const auto outcome =
      tessaline::browse::runHandOver(parts, tessaline::platform::commandLineArguments(argc, argv));
  if (outcome != tessaline::browse::HandOverOutcome::UsageError) return 1;
  std::fputs("usage: tessaline --hand-over MODE [--uris] -- ITEM...\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc > 1 && std::string_view(argv[1]) == "--hand-over") return handOver(argc, argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tessaline"));
  tessaline::platform::SystemServices system = tessaline::platform::makeSystemServices();
  tessaline::ui::QtMessages messages;
  const std::optional<tessaline::engine::EditMode> mode = modeArgument();
  tessaline::session::StartOptions options;
  options.useInstallDir = mode.has_value();
  tessaline::session::AppSession session(system, messages, options);
  if (!session.started()) return 1;
  tessaline::ui::DesktopDialogs dialogs(session.language(), nullptr);
  tessaline::ui::EditorSlot editor;  // the editor window, made after the main window
  tessaline::ui::DesktopFileActions actions;
  tessaline::ui::MainWindow window(session, {messages, dialogs, editor, actions});
  tessaline::ui::SpecialStringDialog specialDialog(session.language(), messages, session.clock());
  auto* previewWindow = new tessaline::ui::PreviewWindow(session.language());
  tessaline::ui::WindowEditorDialogs editorDialogs(session.language(), specialDialog,
                                                   *previewWindow);
  tessaline::ui::TForm1 editorWindow(session, window, messages, editorDialogs);
  // A window of the modal editor's own takes input while the editor shows;
  // the editor deletes it.
  previewWindow->setParent(&editorWindow, previewWindow->windowFlags() | Qt::Window);
  editor.attach(editorWindow);
  QObject::connect(&window, &tessaline::ui::MainWindow::closed, &app, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  // Each window asks for its own help topic, shown in the desktop's browser;
  // a page that is not installed is told.
  tessaline::ui::setHelpDesk({{}, &messages, &session.language()});
  const QString programDir = tessaline::ui::toQString(session.folders().programDir);
  tessaline::ui::showHelpOf(window, programDir);
  tessaline::ui::showHelpOf(editorWindow, programDir);
  tessaline::ui::showHelpOf(specialDialog, programDir);
  tessaline::ui::showHelpOf(*previewWindow, programDir);
  PaintProbe probe;
  if (qEnvironmentVariableIsSet("TESSALINE_PAINT_PROBE")) window.installEventFilter(&probe);
  if (mode) {
    window.startWithMode(*mode);
  } else {
    window.show();
  }
  return QApplication::exec();
}
