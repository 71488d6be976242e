/*
 * Implements the desktop side of a run. DesktopShell hands files to the desktop's default program
 * and plays the end sound. QtEventPump lets queued Qt events through at most once per interval.
 * MainRunHost passes status texts and closing to callbacks given at construction, and switches the
 * wait cursor.
 */
#include "ui/main/gui_run_ports.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include "ui/common/qt_text.h"
#include "ui/main/desktop_dialogs.h"

namespace tessaline::ui {
namespace {

// Minimum milliseconds between two processEvents calls; a loop calling processPendingEvents every
// 2 ms lets events through about every fifth call.
constexpr int kPumpIntervalMs = 10;

}  // namespace

void DesktopShell::openFile(std::u16string_view path) {
  QDesktopServices::openUrl(fileUrl(toQString(path)));
}

// The end sound is a WAV file: the desktop's sound player plays it; without
// one (or without the file) a beep stands in.
void DesktopShell::playSound(std::u16string_view path) {
  const QString file = toQString(path);
  if (QFileInfo(file).isFile()) {
    // Players are tried in this order; one not found on PATH, or whose detached start fails,
    // passes to the next.
    for (const char* player : {"pw-play", "paplay", "aplay"}) {
      const QString program = QStandardPaths::findExecutable(QString::fromLatin1(player));
      if (!program.isEmpty() && QProcess::startDetached(program, {file})) return;
    }
  }
  QApplication::beep();
}

std::u16string DesktopShell::homeFolder() const {
  return toU16(QDir::homePath() + QLatin1Char('/'));
}

QtEventPump::QtEventPump() {
  m_sinceLast.start();
}

void QtEventPump::processPendingEvents() {
  if (m_sinceLast.elapsed() < kPumpIntervalMs) return;
  QCoreApplication::processEvents();
  m_sinceLast.restart();
}

MainRunHost::MainRunHost(std::function<void(int, std::u16string_view)> status,
                         std::function<void()> closeProgram)
    : m_status(std::move(status)), m_closeProgram(std::move(closeProgram)) {}

void MainRunHost::setBusy(bool busy) {
  // Keeps override-cursor pushes and restores paired: a second setBusy(true) would otherwise stack
  // a wait cursor that one setBusy(false) leaves in place.
  if (busy == m_busy) return;
  m_busy = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace tessaline::ui
