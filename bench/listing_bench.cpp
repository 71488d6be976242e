// Times a folder listing into the file list's row store against the floor of
// reading the folder's names with readdir, both over the same folder of
// 100,000 empty files, interleaved, medians of several rounds.
//
//   listing_bench [ROOT] [ROUNDS]   (defaults: /dev/shm, 5)
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "listing/file_rows.h"
#include "listing/folder_listing.h"
#include "platform/posix_file_system.h"
#include "platform/utf.h"

namespace {

// Builds one folder of kEntries empty files, then each round times three things in turn: reading
// its names with readdir, listFolderInto filling a FileRows store at its default detail, and the
// same with ListDetail::NamesOnly. Interleaving lets any drift in cache state over the run reach
// all three alike. Each listing gets a fresh store, and the exit code checks the row count of the
// default-detail listing.
constexpr int kEntries = 100'000;

// Wall time of work in seconds on the steady clock, which here includes building and destroying
// each store in the lambdas.
double seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  // Upper middle for even counts; rounds is at least 1, so the vector is never empty.
  return values[values.size() / 2];
}

// The floor: every name of the folder read into memory.
std::size_t readdirFloor(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return 0;
  while (const dirent* entry = readdir(dir))
    names.emplace_back(entry->d_name);
  closedir(dir);
  return names.size();
}

void makeFolder(const std::string& folder) {
  std::filesystem::create_directories(folder);
  for (int i = 0; i < kEntries; ++i) {
    // 7919 and 100,000 share no factor, so each of file_0.txt to file_99999.txt is made once, in
    // scattered order.
    const std::string path = folder + "/file_" + std::to_string(i * 7919 % kEntries) + ".txt";
    const int fd = open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd >= 0) close(fd);
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tessaline;
  const std::string root = argc > 1 ? argv[1] : "/dev/shm";
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  const std::string folder = root + "/tessaline-listing-bench-" + std::to_string(getpid());
  makeFolder(folder);
  platform::PosixFileSystem fs;
  // The listing takes the folder as UTF-16 with a trailing slash.
  const std::u16string folderPath = platform::fromUtf8(folder + "/");
  std::vector<double> floor, full, names;
  int rows = 0;
  for (int round = 0; round < rounds; ++round) {
    floor.push_back(seconds([&] { readdirFloor(folder); }));
    full.push_back(seconds([&] {
      listing::FileRows store;
      listing::listFolderInto(store, fs, folderPath, {}, u"Folder");
      // Kept from the last round's default-detail listing.
      rows = store.count();
    }));
    names.push_back(seconds([&] {
      listing::FileRows store;
      listing::listFolderInto(store, fs, folderPath, {}, u"Folder", listing::ListDetail::NamesOnly);
    }));
  }
  std::filesystem::remove_all(folder);
  const double f = median(floor);
  std::printf("%d entries on %s, medians of %d rounds\n", rows, root.c_str(), rounds);
  std::printf("readdir floor              %7.3f s\n", f);
  std::printf("listing, sizes and dates   %7.3f s  (%.1fx the floor)\n", median(full),
              median(full) / f);
  std::printf("listing, names and kinds   %7.3f s  (%.1fx the floor)\n", median(names),
              median(names) / f);
  return rows == kEntries ? 0 : 1;
}
