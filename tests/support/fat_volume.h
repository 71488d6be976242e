#pragma once

#include <memory>
#include <string>

namespace tessaline::testing {

// A small FAT file system image mounted through FUSE under a folder of the
// caller: a real case-insensitive folder on Linux, whose kernel here has no
// vfat driver. Needs mkfs.vfat (dosfstools), fusefat and fusermount, and
// /dev/fuse; mount() says what is missing when it cannot mount.
class FatVolume {
 public:
  // Makes an image in folder (ending with "/") and mounts it at folder +
  // "fat/". Empty, with whyNot set, when that cannot be done here.
  static std::unique_ptr<FatVolume> mount(const std::string& folder, std::string& whyNot);

  ~FatVolume();  // unmounts
  FatVolume(const FatVolume&) = delete;
  FatVolume& operator=(const FatVolume&) = delete;

  // The mounted folder, ending with "/".
  const std::string& path() const { return m_path; }

 private:
  explicit FatVolume(std::string path) : m_path(std::move(path)) {}

  std::string m_path;
};

}  // namespace tessaline::testing
