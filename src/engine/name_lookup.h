#pragma once

#include <string_view>

#include "platform/file_system.h"
#include "platform/path_style.h"

namespace tessaline::engine {

// Where FinishName looks for the names that are taken in a folder: the disk
// itself, or a preview's picture of the disk as the run will find it.
class NameLookup {
 public:
  virtual ~NameLookup() = default;

  virtual platform::PathStyle style() const = 0;

  // True when an item of this path exists.
  virtual bool exists(std::u16string_view path) const = 0;

  // True when otherPath names the item at path itself: another spelling of
  // its name that a case-insensitive folder finds. Another entry of that
  // spelling, even a second hard link of the same file, is another item.
  virtual bool isSameItem(std::u16string_view path, std::u16string_view otherPath) const = 0;
};

// The names on disk, as they are now.
class DiskNames : public NameLookup {
 public:
  explicit DiskNames(const platform::FileSystem& fs) : m_fs(fs) {}

  platform::PathStyle style() const override { return m_fs.style(); }
  bool exists(std::u16string_view path) const override { return m_fs.exists(path); }
  bool isSameItem(std::u16string_view path, std::u16string_view otherPath) const override {
    return m_fs.isSameItem(path, otherPath);
  }

 private:
  const platform::FileSystem& m_fs;
};

}  // namespace tessaline::engine
