#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/memory_file_system.h"
#include "platform/posix_file_system.h"
#include "platform/utf.h"
#include "support/fake_ports.h"

// Disks on which the same scenario (a folder of items and a job) can be set
// up again and again: the in-memory file systems in their three manners, and
// a real folder (a temporary folder, or a mounted FAT volume).
namespace tessaline::testing {

class ScenarioDisk {
 public:
  virtual ~ScenarioDisk() = default;

  // Starts a new scenario on an empty target folder; returns that folder,
  // ending with the separator.
  virtual std::u16string newScenario() = 0;
  // Adds an item at relative (with "/" between folders; a trailing "/" makes
  // a folder) below the target folder. Names the disk cannot hold are left
  // out.
  virtual void add(std::u16string_view relative) = 0;
  // A world of ports over the disk, with its own data folder.
  virtual RunWorld& world() = 0;
  virtual platform::PathStyle style() const = 0;
};

class MemoryDisk : public ScenarioDisk {
 public:
  // refuseCaseOnly: renames that change only case fail, as on a FAT volume
  // mounted on Linux. preferListedOrder: renames are faster in the order the
  // folder lists its items, as on ext4.
  MemoryDisk(platform::PathStyle style, bool caseSensitive, bool refuseCaseOnly = false,
             bool preferListedOrder = false)
      : m_style(style),
        m_caseSensitive(caseSensitive),
        m_refuseCaseOnly(refuseCaseOnly),
        m_preferListedOrder(preferListedOrder) {}

  std::u16string newScenario() override {
    m_world.reset();
    m_fs = std::make_unique<platform::MemoryFileSystem>(m_style, m_caseSensitive);
    m_fs->refuseCaseOnlyRenames(m_refuseCaseOnly);
    m_fs->preferListedOrder(m_preferListedOrder);
    const bool windows = m_style == platform::PathStyle::Windows;
    m_world = std::make_unique<RunWorld>(*m_fs, windows ? u"C:\\data\\" : u"/data/");
    m_target = windows ? u"C:\\x\\" : u"/x/";
    m_fs->addFolder(m_target);
    return m_target;
  }
  void add(std::u16string_view relative) override {
    std::u16string path = m_target + std::u16string(relative);
    for (char16_t& c : path) {
      if (c == u'/' && m_style == platform::PathStyle::Windows) c = u'\\';
    }
    if (relative.ends_with(u'/')) {
      m_fs->addFolder(path);
    } else if (!m_fs->exists(path)) {
      m_fs->addFile(path);
    }
  }
  RunWorld& world() override { return *m_world; }
  platform::PathStyle style() const override { return m_style; }

 private:
  platform::PathStyle m_style;
  bool m_caseSensitive;
  bool m_refuseCaseOnly;
  bool m_preferListedOrder;
  std::unique_ptr<platform::MemoryFileSystem> m_fs;
  std::unique_ptr<RunWorld> m_world;
  std::u16string m_target;
};

// The disk as it is, except that it may be told to rename faster in the
// order it lists a folder, as ext4 does, whatever it is.
class ListingPosixFileSystem : public platform::PosixFileSystem {
 public:
  explicit ListingPosixFileSystem(bool preferListedOrder) : m_prefer(preferListedOrder) {}
  bool renamesFasterInListedOrder(std::u16string_view folder) const override {
    return m_prefer || PosixFileSystem::renamesFasterInListedOrder(folder);
  }

 private:
  bool m_prefer;
};

// Scenarios in numbered folders below root, their data folders (journal,
// settings) in numbered folders below dataRoot; both end with "/" and must
// exist. The data folders stay off the disk under test, as a user's would.
class RealDisk : public ScenarioDisk {
 public:
  RealDisk(std::string root, std::string dataRoot, bool preferListedOrder = false)
      : m_root(std::move(root)), m_dataRoot(std::move(dataRoot)), m_fs(preferListedOrder) {}

  std::u16string newScenario() override {
    m_world.reset();
    const std::string scenario = "s" + std::to_string(m_scenarios++) + "/";
    const std::u16string data = platform::fromUtf8(m_dataRoot + scenario);
    m_fs.createFolder(data);
    m_target = platform::fromUtf8(m_root + scenario);
    m_fs.createFolder(m_target);
    m_world = std::make_unique<RunWorld>(m_fs, data);
    return m_target;
  }
  void add(std::u16string_view relative) override {
    const std::u16string path = m_target + std::u16string(relative);
    if (relative.ends_with(u'/')) {
      m_fs.createFolder(path);
    } else {
      // An empty file, made without the flushes of writeFile().
      const int fd = open(platform::toUtf8(path).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
      if (fd >= 0) close(fd);
    }
  }
  RunWorld& world() override { return *m_world; }
  platform::PathStyle style() const override { return platform::PathStyle::Posix; }

 private:
  std::string m_root;
  std::string m_dataRoot;
  int m_scenarios = 0;
  ListingPosixFileSystem m_fs;
  std::unique_ptr<RunWorld> m_world;
  std::u16string m_target;
};

}  // namespace tessaline::testing
