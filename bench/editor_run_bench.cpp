// Times the editor window's work on a folder of 100,000 empty files,
// headless, driven through its buttons as a user would, beside tessaline-cli
// doing the same replace run ("file_" -> "item_") in the same rounds:
//   - the preview with 1000 rows: from the Preview press until the preview
//     window shows its rows;
//   - the real run: from the Rename press until the progress window closes,
//     when its bar first shows an item renamed and the longest gap between
//     two paints of the bar from then on, and the longest stall of the event
//     loop (a 1 ms timer records its gaps);
//   - Cancel: a run cancelled part-way, from the Cancel press (answered Yes
//     at once) until the progress window closes.
//
//   editor_run_bench [ROOT] [ROUNDS] [FILES]   (defaults: /tmp, 3, 100000)
#include <fcntl.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/system_services.h"
#include "quiet_ports.h"
#include "session/app_session.h"
#include "ui/common/qt_text.h"
#include "ui/editor/editor_dialogs.h"
#include "ui/editor/editor_ports.h"
#include "ui/editor/editor_window.h"
#include "ui/editor/preview_window.h"
#include "ui/editor/symbol_dialog.h"
#include "ui/main/main_window.h"
#include "ui/main/main_window_ports.h"

namespace {

using tessaline::bench::NoActions;
using tessaline::bench::NoDialogs;
using Clock = std::chrono::steady_clock;
// Builds the program's real main and editor windows over a temporary data folder, then, each
// round, makes fresh folders of empty files, times the command-line tool on one and drives the
// editor through its controls on the others, and prints medians. Windows owns the widgets and
// finds controls by object name. openReplace must run before previewMs or runOnce, which press
// buttons on the editor it filled. Watch hooks the progress bar and a 1 ms timer only for the span
// of runOnce. kEntries is not const because main may reset it from the third argument before any
// folder is made.
int kEntries = 100'000;
constexpr int kPreviewRows = 1000;
// Delay, counted from just before the Rename press, after which runOnce presses Cancel in the
// progress window.
constexpr int kCancelAfterMs = 300;

double msBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}
double msSince(Clock::time_point start) {
  return msBetween(start, Clock::now());
}

// Empties and recreates folder, then creates kEntries empty files numbered from 1 with six
// zero-padded digits: file_000001.txt up to file_100000.txt by default. A file that fails to open
// is skipped silently, and main's count of renamed names then comes up short.
void makeFolder(const std::string& folder) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  char name[32];
  for (int i = 1; i <= kEntries; ++i) {
    std::snprintf(name, sizeof name, "/file_%06d.txt", i);
    const int fd = open((folder + name).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd >= 0) close(fd);
  }
}

// std::stol skips the spaces after the colon and stops at the unit, so a line "VmHWM:   51200 kB"
// gives 51200. Returns -1 if the file or the line is absent.
long peakKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// Takes the vector by value so sorting leaves the caller's figures in round order; for an even
// count it picks the upper middle, e.g. index 2 of 4. main clamps rounds to at least 1, so the
// vector is never empty here.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Records the longest gap between ticks of a 1 ms timer and between paints
// of one widget, from start() on.
class Watch : public QObject {
 public:
  // The probe lambda keeps the longest gap between ticks and, whenever that record grows, notes
  // when the new longest gap ended, counted from start(). Ticks arrive only while the probe runs,
  // between start() and stop().
  explicit Watch(QProgressBar* painted) : m_painted(painted) {
    m_probe.setInterval(1);
    QObject::connect(&m_probe, &QTimer::timeout, [this] {
      const double before = m_stall;
      tick(m_lastTick, m_stall);
      if (m_stall > before) m_stallAt = msBetween(m_start, Clock::now());
    });
    // Paint events of the bar reach eventFilter before the bar handles them.
    m_painted->installEventFilter(this);
  }
  void start() {
    // All three clocks restart together, so no gap from construction or an earlier run is counted.
    m_start = m_lastTick = m_lastPaint = Clock::now();
    m_stall = m_paintGap = 0;
    m_paints = 0;
    m_on = true;
    m_probe.start();
  }
  void stop() {
    // A last tick, so a stall still open when the run ended counts toward the longest stall;
    // stallEndedAt is not updated by it.
    tick(m_lastTick, m_stall);
    m_on = false;
    m_probe.stop();
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Paints count once the bar shows the first item renamed: before that
    // the folder is being read and the bar has nothing new to show.
    if (m_on && watched == m_painted && event->type() == QEvent::Paint && m_painted->value() > 0) {
      // On the first counted paint the paint clock is reset, so the time before the bar moved is
      // not taken as a paint gap; that paint's own gap is then near zero.
      if (m_paints == 0) {
        m_firstPaint = msSince(m_start);
        m_lastPaint = Clock::now();
      }
      tick(m_lastPaint, m_paintGap);
      ++m_paints;
    }
    // Returning false lets the bar paint as usual.
    return false;
  }
  double stall() const { return m_stall; }
  double stallEndedAt() const { return m_stallAt; }
  double paintGap() const { return m_paintGap; }
  double firstPaint() const { return m_firstPaint; }
  int paints() const { return m_paints; }

 private:
  // Raises longest to the time since last if that is larger, then restarts last.
  static void tick(Clock::time_point& last, double& longest) {
    longest = std::max(longest, msSince(last));
    last = Clock::now();
  }
  QProgressBar* m_painted;
  QTimer m_probe;
  Clock::time_point m_start, m_lastTick, m_lastPaint;
  double m_stall = 0, m_stallAt = 0, m_paintGap = 0, m_firstPaint = 0;
  int m_paints = 0;
  bool m_on = false;
};

// The program's windows over one data folder, as the program builds them.
struct Windows {
  // Members are built in declaration order, which matches the uses here: session needs system and
  // messages, window takes editorSlot while it is still empty, and editor needs every window
  // before it. The preview window is made with new and handed to the editor as its parent.
  explicit Windows(const QString& dataDir)
      : system(tessaline::platform::makeSystemServices()),
        session(system, messages, startOptions(dataDir)),
        window(session, {messages, dialogs, editorSlot, actions}),
        special(session.language(), messages, session.clock()),
        preview(new tessaline::ui::PreviewWindow(session.language())),
        editorDialogs(session.language(), special, *preview),
        editor(session, window, messages, editorDialogs, false) {
    // Parenting makes the editor own and delete the preview; the Qt::Window flag keeps the preview
    // a separate top-level window rather than a child drawn inside the editor.
    preview->setParent(&editor, preview->windowFlags() | Qt::Window);
    // Only from here does the slot the main window was given point to an editor.
    editorSlot.attach(editor);
    window.loadSettings();
    // Assigned after loadSettings, the only load in the shown code, so this value is the one in
    // place when the first round starts.
    session.settings().prenum = kPreviewRows;
    window.show();
  }
  static tessaline::session::StartOptions startOptions(const QString& dataDir) {
    tessaline::session::StartOptions options;
    // The data folder is passed as UTF-16 with a trailing slash.
    options.dataDir = tessaline::ui::toU16(dataDir + QLatin1Char('/'));
    return options;
  }

  template <typename T>
  T* find(QWidget& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    // A missing control ends the program with its object name instead of returning null to a
    // caller that would click it.
    if (!found) qFatal("no control %s", name);
    return found;
  }
  void list(const std::string& folder) {
    // The spy exists before listFolder, so a finish signalled during that call is already counted
    // and no wait follows; the wait is capped at 60 s.
    QSignalSpy finished(&window, &tessaline::ui::MainWindow::listingFinished);
    window.setFolderBoxText(QString::fromStdString(folder));
    window.listFolder(false);
    if (window.listingBusy() && finished.count() == 0) finished.wait(60'000);
  }
  // Lists the folder, opens the editor in the replace mode and fills it.
  void openReplace(const std::string& folder) {
    list(folder);
    QTest::mouseClick(find<QAbstractButton>(window, "SpeedButton2"), Qt::LeftButton);
    // The editor fields get the same two strings that cliMs passes as ReplaceOld and ReplaceNew.
    find<QLineEdit>(editor, "Edit20")->setText(QStringLiteral("file_"));
    find<QComboBox>(editor, "ComboBoxEx4")->lineEdit()->setText(QStringLiteral("item_"));
  }
  void waitForListing() {
    // Unlike list, the spy starts after the work that may be listing, so only a later
    // listingFinished ends the wait; an idle window returns at once.
    QSignalSpy finished(&window, &tessaline::ui::MainWindow::listingFinished);
    if (window.listingBusy() && finished.count() == 0) finished.wait(60'000);
  }

  tessaline::platform::SystemServices system;
  tessaline::platform::SilentMessages messages{true};
  tessaline::session::AppSession session;
  NoDialogs dialogs;
  tessaline::ui::EditorSlot editorSlot;
  NoActions actions;
  tessaline::ui::MainWindow window;
  tessaline::ui::SpecialStringDialog special;
  tessaline::ui::PreviewWindow* preview;
  tessaline::ui::WindowEditorDialogs editorDialogs;
  tessaline::ui::TForm1 editor;
};

double previewMs(Windows& w) {
  const Clock::time_point start = Clock::now();
  // After SpeedButton21 is pressed, events are pumped by hand until the preview window is visible,
  // for at most 10 s, so a preview that never appears gives a time near 10,000 ms instead of
  // hanging.
  QTest::mouseClick(w.find<QAbstractButton>(w.editor, "SpeedButton21"), Qt::LeftButton);
  while (!w.preview->isVisible() && msSince(start) < 10'000)
    QApplication::processEvents();
  QApplication::processEvents();  // the first paint of the rows
  const double ms = msSince(start);
  // Fewer rows than asked is reported on stderr, but the time is still returned.
  if (w.preview->rowCount() < kPreviewRows)
    std::fprintf(stderr, "preview showed %d rows\n", w.preview->rowCount());
  // Hiding it means each round's preview is timed from a hidden window.
  w.preview->hide();
  return ms;
}

struct RunFigures {
  // cancelMs stays -1 for a run that was not cancelled.
  double runMs = 0, paintGap = 0, firstPaint = 0, stall = 0, stallEndedAt = 0, cancelMs = -1;
  int paints = 0;
};

// Presses Rename and times the run to the progress window's close; with
// cancel, presses the progress window's Cancel part-way.
RunFigures runOnce(Windows& w, bool cancel) {
  QDialog* progress = w.find<QDialog>(w.window, "TForm5");
  Watch watch(w.find<QProgressBar>(*progress, "ProgressBar1"));
  RunFigures figures;
  Clock::time_point closed, cancelPressed;
  // The close time comes from the dialog's finished signal and is read only after the Rename click
  // returns, so these figures rely on that click returning once the progress window has closed,
  // with the timers here firing from the event loop that runs meanwhile.
  QMetaObject::Connection onClose =
      QObject::connect(progress, &QDialog::finished, [&] { closed = Clock::now(); });
  // Presses Button25 of the progress window once, kCancelAfterMs after start, recording the press
  // time for cancelMs.
  QTimer cancelTimer;
  cancelTimer.setSingleShot(true);
  cancelTimer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&cancelTimer, &QTimer::timeout, [&] {
    cancelPressed = Clock::now();
    w.find<QAbstractButton>(*progress, "Button25")->click();
  });
  watch.start();
  const Clock::time_point start = Clock::now();
  // Started before the click, since the click does not return until the run is over.
  if (cancel) cancelTimer.start(kCancelAfterMs);
  QTest::mouseClick(w.find<QAbstractButton>(w.editor, "SpeedButton15"), Qt::LeftButton);
  watch.stop();
  // The lambda captures locals of this call and the progress dialog outlives it, so the connection
  // is cut before returning.
  QObject::disconnect(onClose);
  figures.runMs = msBetween(start, closed);
  figures.paintGap = watch.paintGap();
  figures.firstPaint = watch.firstPaint();
  figures.stall = watch.stall();
  figures.stallEndedAt = watch.stallEndedAt();
  figures.paints = watch.paints();
  if (cancel) figures.cancelMs = msBetween(cancelPressed, closed);
  // Waits out any listing still running after the run, so the next openReplace starts with the
  // window idle.
  w.waitForListing();
  return figures;
}

// Runs the tool at the path built in as TESSALINE_CLI, in replace mode with the editor's strings
// and its own data folder, output discarded. The time includes starting the process;
// waitForFinished(-1) waits without a limit. A nonzero exit code is printed but the time still
// counts.
double cliMs(const std::string& folder, const QString& dataDir) {
  QProcess cli;
  cli.setStandardOutputFile(QProcess::nullDevice());
  cli.setStandardErrorFile(QProcess::nullDevice());
  const Clock::time_point start = Clock::now();
  cli.start(QStringLiteral(TESSALINE_CLI),
            {"--mode", "Replapart", "--folder", QString::fromStdString(folder), "--set",
             "ReplaceOld=file_", "--set", "ReplaceNew=item_", "--data-dir", dataDir});
  cli.waitForFinished(-1);
  const double ms = msSince(start);
  if (cli.exitCode() != 0) std::fprintf(stderr, "tessaline-cli ended with %d\n", cli.exitCode());
  return ms;
}

// Counts entries whose names start with prefix; rfind at position 0 tests only the start, and the
// bool adds 0 or 1.
std::size_t countStartingWith(const std::string& folder, const std::string& prefix) {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    count += entry.path().filename().string().rfind(prefix, 0) == 0;
  return count;
}

// A modal window other than the progress window would wait for a user:
// says what it shows and closes it.
void dismissStrayDialogs() {
  // Runs every 200 ms from main's timer, also while the progress window's loop runs. A modal
  // widget that is not a QDialog, and the progress window TForm5, are left alone; any other modal
  // dialog has its label texts printed to stderr and is rejected, so no round waits for a press.
  QWidget* modal = QApplication::activeModalWidget();
  auto* dialog = qobject_cast<QDialog*>(modal);
  if (!dialog || dialog->objectName() == QLatin1String("TForm5")) return;
  QStringList texts;
  for (const QLabel* label : dialog->findChildren<QLabel*>())
    texts << label->text();
  std::fprintf(stderr, "closed %s: %s\n", qPrintable(dialog->objectName()),
               qPrintable(texts.join(QLatin1Char(' '))));
  dialog->reject();
}

}  // namespace

int main(int argc, char** argv) {
  // Defaults to the offscreen platform so the windows need no display; a platform already set in
  // the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::string root = argc > 1 ? argv[1] : "/tmp";
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  // The file count never drops below kPreviewRows, so the preview can fill its rows; a non-number
  // gives 0 and so 1000.
  if (argc > 3) kEntries = std::max(kPreviewRows, std::atoi(argv[3]));
  // The process id keeps the folders of simultaneous runs apart; all of them live under base,
  // removed after the last round.
  const std::string base = root + "/tessaline-editor-bench-" + std::to_string(getpid());
  const std::string cliFolder = base + "/cli", guiFolder = base + "/gui-";
  // Separate temporary data folders keep the tool's data apart from the windows'; both are deleted
  // when main returns.
  QTemporaryDir cliData, guiData;
  Windows w(guiData.path());
  QTimer strayDialogs;
  QObject::connect(&strayDialogs, &QTimer::timeout, dismissStrayDialogs);
  strayDialogs.start(200);
  // One pass of events lets the window show before the first round.
  QApplication::processEvents();

  std::vector<double> clis, runs, previews, cancels;
  RunFigures worst;
  bool allRenamed = true;
  for (int round = 1; round <= rounds; ++round) {
    // The tool's folder is rebuilt at the same path each round because makeFolder removes it
    // first; the editor gets new folders every round.
    makeFolder(cliFolder);
    const double cli = cliMs(cliFolder, cliData.path());
    clis.push_back(cli);

    const std::string runFolder = guiFolder + std::to_string(round);
    makeFolder(runFolder);
    w.openReplace(runFolder);
    const double preview = previewMs(w);
    previews.push_back(preview);
    const RunFigures run = runOnce(w, false);
    runs.push_back(run.runMs);
    // Every file of the uncancelled run must now start with item_; one short round makes main
    // return 1.
    allRenamed = allRenamed && countStartingWith(runFolder, "item_") == std::size_t(kEntries);

    const std::string cancelFolder = runFolder + "-cancelled";
    makeFolder(cancelFolder);
    w.openReplace(cancelFolder);
    const RunFigures cancelled = runOnce(w, true);
    cancels.push_back(cancelled.cancelMs);
    // How far the run got before Cancel; printed but not checked.
    const std::size_t renamedBeforeCancel = countStartingWith(cancelFolder, "item_");

    // The worst paint gap and stall are taken over both the plain and the cancelled run of every
    // round.
    for (const RunFigures& figures : {run, cancelled}) {
      worst.paintGap = std::max(worst.paintGap, figures.paintGap);
      worst.stall = std::max(worst.stall, figures.stall);
    }
    std::printf(
        "round %d: cli %.0f ms, editor %.0f ms (first progress at %.0f ms, then %d paints, gap "
        "%.1f ms; stall %.1f ms ending at %.0f ms), preview %.0f ms, cancel %.1f ms after %zu "
        "renamed\n",
        round, cli, run.runMs, run.firstPaint, run.paints, run.paintGap, run.stall,
        run.stallEndedAt, preview, cancelled.cancelMs, renamedBeforeCancel);
  }
  std::filesystem::remove_all(base);

  // The ratio printed below is the editor's median over the tool's median.
  const double cli = median(clis), run = median(runs);
  std::printf("%d files in %s, medians of %d rounds\n", kEntries, root.c_str(), rounds);
  std::printf("tessaline-cli replace run        %8.1f ms\n", cli);
  std::printf("editor replace run               %8.1f ms  (%.2fx the CLI)\n", run, run / cli);
  std::printf("preview of %d rows             %8.1f ms\n", kPreviewRows, median(previews));
  std::printf("Cancel press to window closed     %8.1f ms  (worst %.1f ms)\n", median(cancels),
              *std::max_element(cancels.begin(), cancels.end()));
  std::printf("longest gap between progress paints %5.1f ms  (from the first item renamed)\n",
              worst.paintGap);
  std::printf("longest event-loop stall         %8.1f ms\n", worst.stall);
  std::printf("peak memory (VmHWM)              %8.1f MiB\n", peakKiB() / 1024.0);
  return allRenamed ? 0 : 1;
}
