/*
 * Gives tests a real case-insensitive folder by making an empty image file, formatting it with
 * mkfs.vfat and mounting it with fusefat; mount() first checks the tools and /dev/fuse and reports
 * the first failed step through whyNot. The destructor unmounts with fusermount. Shell arguments
 * pass through quoted(), and run() hides each command's output.
 */
#include "support/fat_volume.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace tessaline::testing {
namespace {

// 8 << 20 is 8,388,608 bytes, the size ftruncate gives the image before mkfs.vfat formats it.
constexpr off_t kImageBytes = 8 << 20;

// Makes text one single-quoted shell word; each embedded quote closes the quote, adds an escaped
// quote and reopens, so it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
  std::string result = "'";
  for (const char c : text) {
    if (c == '\'') {
      result += "'\\''";
    } else {
      result += c;
    }
  }
  return result + "'";
}

// Runs a shell command quietly; true when it exits with 0.
bool run(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

bool makeImage(const std::string& image) {
  const int fd = open(image.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // The descriptor is closed whether or not sizing worked, and before mkfs.vfat opens the file.
  const bool sized = ftruncate(fd, kImageBytes) == 0;
  close(fd);
  return sized && run("mkfs.vfat " + quoted(image));
}

// True when folder is the root of another file system than its parent.
bool isMountPoint(const std::string& folder) {
  struct stat own, parent;
  // If either stat fails the folder counts as no mount point.
  return stat(folder.c_str(), &own) == 0 && stat((folder + "/..").c_str(), &parent) == 0 &&
         own.st_dev != parent.st_dev;
}

}  // namespace

std::unique_ptr<FatVolume> FatVolume::mount(const std::string& folder, std::string& whyNot) {
  // Stops at the first missing tool and names only that one.
  for (const char* tool : {"mkfs.vfat", "fusefat", "fusermount"}) {
    if (!run(std::string("command -v ") + tool)) {
      whyNot = std::string(tool) + " is not installed";
      return nullptr;
    }
  }
  if (access("/dev/fuse", R_OK | W_OK) != 0) {
    whyNot = "/dev/fuse cannot be opened";
    return nullptr;
  }
  // Names are appended directly, so folder must end with "/".
  const std::string image = folder + "fat.img";
  const std::string mountPoint = folder + "fat";
  if (!makeImage(image)) {
    whyNot = "mkfs.vfat could not make an image";
    return nullptr;
  }
  // Short-circuits in order; an existing fat folder fails mkdir, and a zero exit from fusefat
  // still fails unless the folder really became a mount point.
  if (mkdir(mountPoint.c_str(), 0700) != 0 ||
      !run("fusefat -o rw+ " + quoted(image) + " " + quoted(mountPoint)) ||
      !isMountPoint(mountPoint)) {
    whyNot = "fusefat could not mount the image";
    return nullptr;
  }
  return std::unique_ptr<FatVolume>(new FatVolume(mountPoint + "/"));
}

FatVolume::~FatVolume() {
  // The file system may still be busy for a moment after its last use.
  for (int attempt = 0; attempt < 50; ++attempt) {
    // Up to 50 tries 100 ms apart, about five seconds; after that it gives up without reporting.
    if (run("fusermount -u " + quoted(m_path))) return;
    usleep(100 * 1000);
  }
}

}  // namespace tessaline::testing
