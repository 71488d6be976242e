// Times the launch of tessaline to its first painted main window (the
// program says "painted" on stdout with TESSALINE_PAINT_PROBE set), beside a
// trivial Qt window started the same way, interleaved, medians of several
// rounds. Offscreen unless QT_QPA_PLATFORM says otherwise; the program's
// data folders point into a fresh temporary folder.
//
//   startup_bench [ROUNDS]   (default 15)
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds from fork to the program's "painted" line; negative when it
// never said it.
double launchToPaint(const char* program) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1;
  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeEnds[1]);
  std::string out;
  char buffer[256];
  double ms = -1;
  while (ms < 0) {
    const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
    if (got <= 0) break;
    out.append(buffer, static_cast<std::size_t>(got));
    if (out.find("painted\n") != std::string::npos)
      ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return ms;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const std::string home =
      (std::filesystem::temp_directory_path() / ("tessaline-startup-" + std::to_string(getpid())))
          .string();
  std::filesystem::create_directories(home);
  setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
  setenv("TESSALINE_PAINT_PROBE", "1", 1);
  setenv("QT_QPA_PLATFORM",
         std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "offscreen", 1);
  std::vector<double> program, trivial;
  launchToPaint(TESSALINE_PROGRAM);  // a first start fills the caches of both
  launchToPaint(TRIVIAL_PROGRAM);
  for (int i = 0; i < rounds; ++i) {
    trivial.push_back(launchToPaint(TRIVIAL_PROGRAM));
    program.push_back(launchToPaint(TESSALINE_PROGRAM));
  }
  std::filesystem::remove_all(home);
  const bool failed = std::min(*std::min_element(program.begin(), program.end()),
                               *std::min_element(trivial.begin(), trivial.end())) < 0;
  std::printf("launch to first paint, medians of %d rounds (%s)\n", rounds,
              std::getenv("QT_QPA_PLATFORM"));
  std::printf("trivial Qt window   %7.1f ms\n", median(trivial));
  std::printf("tessaline           %7.1f ms  (slowest %.1f ms)\n", median(program),
              *std::max_element(program.begin(), program.end()));
  if (failed) std::printf("a program ended without painting\n");
  return failed ? 1 : 0;
}
