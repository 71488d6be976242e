// Times the sort of a folder's 100,000 names in natural order (ICU's
// collation, digit runs by value) beside the list order's sort of the same
// names, both from the same shuffled listing, medians of several rounds:
// wall-clock time, and the process's CPU time (both threads), which tells
// the work apart from a busy machine's waits.
//
//   natural_sort_bench [ROUNDS] [LOCALE]   (defaults: 7, en_US.UTF-8)
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/icu_name_collator.h"
#include "platform/name_sort.h"
#include "platform/utf.h"

namespace {

constexpr int kNames = 100'000;

struct Times {
  std::vector<double> wall, cpu;
};

double cpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void measure(Times& times, const std::function<void()>& work) {
  const double cpuStart = cpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  work();
  times.wall.push_back(
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  times.cpu.push_back(cpuSeconds() - cpuStart);
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Names as cameras, scanners and downloads give them: a few stems, numbers
// with and without leading zeros, both cases, some accented letters.
std::vector<tessaline::platform::DirEntry> makeListing() {
  const char* stems[] = {"IMG_", "img_", "DSC", "Scan ", "Übersicht-", "photo (", "Track "};
  std::vector<tessaline::platform::DirEntry> entries;
  entries.reserve(kNames);
  for (int i = 0; i < kNames; ++i) {
    std::string name = stems[i % std::size(stems)];
    name += (i % 3 == 0 ? "0" : "") + std::to_string(i * 7919 % kNames);
    name += i % 5 == 0 ? ").jpeg" : ".jpg";
    entries.push_back({tessaline::platform::fromUtf8(name), {}});
  }
  std::shuffle(entries.begin(), entries.end(), std::mt19937(20240612));
  return entries;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tessaline::platform;
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  const IcuNameCollator collator(argc > 2 ? argv[2] : "en_US.UTF-8");
  const std::vector<DirEntry> listing = makeListing();
  Times list, natural;
  bool agree = true;
  for (int round = 0; round < rounds; ++round) {
    std::vector<DirEntry> byList = listing;
    measure(list, [&] { sortByName(PathStyle::Posix, byList); });
    std::vector<DirEntry> byValue = listing;
    measure(natural, [&] { sortByName(PathStyle::Posix, byValue, {&collator}); });
    for (std::size_t i = 1; i < byValue.size() && agree; ++i)
      agree = nameBefore({&collator}, byValue[i - 1].name, byValue[i].name);
  }
  std::printf("%d names, medians of %d rounds\n", kNames, rounds);
  std::printf("                     wall ms   cpu ms\n");
  std::printf("list order sort      %7.1f  %7.1f\n", median(list.wall) * 1000,
              median(list.cpu) * 1000);
  std::printf("natural order sort   %7.1f  %7.1f   (%.1fx the list order's wall time)\n",
              median(natural.wall) * 1000, median(natural.cpu) * 1000,
              median(natural.wall) / median(list.wall));
  if (!agree) std::printf("natural order sort out of order\n");
  return agree ? 0 : 1;
}
