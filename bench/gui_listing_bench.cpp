// Times the main window listing a folder of 100,000 empty files, headless:
// the time until every row is in the list's model, the longest stall of the
// window's event loop meanwhile (a 1 ms timer records the gaps between its
// ticks), and the peak memory of the process, beside the floor of reading
// the same folder's names with readdir in the same run.
//
//   gui_listing_bench [ROOT] [ROUNDS]   (defaults: /tmp, 3)
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/system_services.h"
#include "quiet_ports.h"
#include "session/app_session.h"
#include "ui/common/qt_text.h"
#include "ui/main/file_list_model.h"
#include "ui/main/main_window.h"
#include "ui/main/main_window_ports.h"

namespace {

using tessaline::bench::NoActions;
using tessaline::bench::NoDialogs;
using tessaline::bench::NoEditor;
using Clock = std::chrono::steady_clock;
// Builds one folder of kEntries empty files and a main window over a temporary data folder, with
// the NoDialogs, NoEditor and NoActions ports. Each round times a bare readdir of the folder, then
// a listing through the window, which listOnce waits for through the listingFinished signal while
// a 1 ms timer measures the event loop. Medians, the worst stall, and the peak memory before and
// after the rounds are printed; the exit code says whether the last listing held kEntries rows.
constexpr int kEntries = 100'000;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void makeFolder(const std::string& folder) {
  std::filesystem::create_directories(folder);
  for (int i = 0; i < kEntries; ++i) {
    // 7919 shares no factor with 100,000, so i * 7919 % kEntries takes each value from 0 to 99,999
    // once, in scattered order: i = 1 gives file_7919.txt, i = 13 gives file_2947.txt. The numbers
    // are not padded.
    const std::string path = folder + "/file_" + std::to_string(i * 7919 % kEntries) + ".txt";
    const int fd = open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd >= 0) close(fd);
  }
}

std::size_t readdirFloor(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return 0;
  // The names are kept in memory as a listing must keep them; the count includes . and .., so it
  // is kEntries + 2, and main ignores it.
  while (const dirent* entry = readdir(dir))
    names.emplace_back(entry->d_name);
  closedir(dir);
  return names.size();
}

// A value of /proc/self/status in KiB ("VmHWM", "VmRSS").
long statusKiB(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // Matches the key followed by a colon at the start of the line; stol skips the spaces and
    // stops at the unit.
    if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
  }
  return -1;
}

struct Round {
  double listMs = 0;
  double stallMs = 0;
  int rows = 0;
};

// Lists folder in the window while a 1 ms timer measures the event loop.
Round listOnce(tessaline::ui::MainWindow& window, const QString& folder) {
  Round round;
  QTimer probe;
  probe.setInterval(1);
  Clock::time_point last = Clock::now();
  // The gap since the last tick, or since the listing began for the first tick, can raise the
  // round's stall.
  QObject::connect(&probe, &QTimer::timeout, [&] {
    round.stallMs = std::max(round.stallMs, msSince(last));
    last = Clock::now();
  });
  QEventLoop loop;
  QObject::connect(&window, &tessaline::ui::MainWindow::listingFinished, &loop, &QEventLoop::quit);
  window.setFolderBoxText(folder);
  probe.start();
  const Clock::time_point start = Clock::now();
  // Reset here so time spent before listing is not taken as a stall.
  last = start;
  window.listFolder(false);
  // The nested loop, which listingFinished quits, runs only while listing is still busy, so a
  // listing that finished inside listFolder does not leave exec waiting for a signal already sent.
  if (window.listingBusy()) loop.exec();
  round.listMs = msSince(start);
  // The gap from the last tick to the end counts as well.
  round.stallMs = std::max(round.stallMs, msSince(last));
  probe.stop();
  round.rows = window.model().rowCount();
  return round;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::string root = argc > 1 ? argv[1] : "/tmp";
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  const std::string folder = root + "/tessaline-gui-listing-bench-" + std::to_string(getpid());
  makeFolder(folder);

  QTemporaryDir dataDir;
  tessaline::platform::SystemServices system = tessaline::platform::makeSystemServices();
  tessaline::platform::SilentMessages messages(true);
  tessaline::session::StartOptions options;
  options.dataDir = tessaline::ui::toU16(dataDir.path() + QLatin1Char('/'));
  tessaline::session::AppSession session(system, messages, options);
  NoDialogs dialogs;
  NoEditor editor;
  NoActions actions;
  tessaline::ui::MainWindow window(session, {messages, dialogs, editor, actions});
  window.loadSettings();
  window.show();
  QApplication::processEvents();
  // Peak memory with the window shown but nothing listed yet, printed beside the final peak.
  const long memoryBefore = statusKiB("VmHWM");

  std::vector<double> floors, lists;
  double worstStall = 0;
  int rows = 0;
  readdirFloor(folder);  // the first read fills the kernel's caches for both
  for (int i = 0; i < rounds; ++i) {
    const Clock::time_point start = Clock::now();
    readdirFloor(folder);
    floors.push_back(msSince(start));
    const Round round = listOnce(window, QString::fromStdString(folder));
    lists.push_back(round.listMs);
    worstStall = std::max(worstStall, round.stallMs);
    std::printf("round %d: %.1f ms, stall %.1f ms\n", i + 1, round.listMs, round.stallMs);
    rows = round.rows;
  }
  std::filesystem::remove_all(folder);
  std::sort(floors.begin(), floors.end());
  std::sort(lists.begin(), lists.end());
  // Middle element of the sorted figures, e.g. index 1 of 3 rounds.
  const double floorMs = floors[floors.size() / 2];
  const double listMs = lists[lists.size() / 2];
  std::printf("%d rows from %s, medians of %d rounds\n", rows, root.c_str(), rounds);
  std::printf("readdir floor               %8.1f ms\n", floorMs);
  // After sorting, lists.back() is the slowest round.
  std::printf("main window listing         %8.1f ms  (%.1fx the floor; slowest %.1f ms)\n", listMs,
              listMs / floorMs, lists.back());
  std::printf("longest event-loop stall    %8.1f ms\n", worstStall);
  std::printf("peak memory (VmHWM)         %8.1f MiB  (%.1f MiB before listing)\n",
              statusKiB("VmHWM") / 1024.0, memoryBefore / 1024.0);
  // Only the last round's row count decides the exit code.
  return rows == kEntries ? 0 : 1;
}
