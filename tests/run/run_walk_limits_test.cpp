// What a run never touches or cannot reach: the program's own data folder,
// and folders too deep for the system to read.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/memory_file_system.h"
#include "platform/posix_file_system.h"
#include "platform/utf.h"
#include "run/rename_run.h"
#include "run/run_bench.h"
#include "support/temp_dir.h"
#include "support/test_text.h"

namespace tessaline::run {
namespace {

using testing::numberingJob;
using Paths = std::vector<std::u16string>;

// ---------------------------------------------------------------------------
// The data folder inside the tree being renamed

// The program's files in a data folder, and the user's items around it.
struct DataFolderWorld {
  explicit DataFolderWorld(std::u16string dataFolder) : world(fs, std::move(dataFolder)) {
    for (const char16_t* path : {u"C:\\x\\a.txt", u"C:\\x\\Sub\\s.txt", u"C:\\x\\keep\\k.txt"})
      fs.addFile(path);
    for (const char16_t* name : {u"Settings.ini", u"Newname.txt", u"fn000.tmp"})
      fs.addFile(world.dataDir + name);
  }

  void run(const engine::RenameJob& job) {
    RunContext context = world.context();
    context.dataFolder = world.dataDir;
    startRun(context, job);
  }
  Paths renamedFrom() const {
    Paths paths;
    for (const auto& [from, to] : world.host.renamed)
      paths.push_back(from);
    return paths;
  }
  bool ownFilesKept() const {
    for (const char16_t* name : {u"Settings.ini", u"Newname.txt", u"fn000.tmp", u"Undos"}) {
      if (!fs.exists(world.dataDir + name)) return false;
    }
    return true;
  }

  platform::MemoryFileSystem fs;
  testing::RunWorld world;
};

TEST(RunWalkLimits, LeavesTheDataFolderAloneWhereverItLies) {
  struct Row {
    const char* name;
    std::u16string_view dataFolder;
    std::u16string_view target;  // empty: the paths below, handed over
    engine::EditScope scope;
    Paths paths;
    Paths renamed;
  };
  const Row rows[] = {
      {"files of every level",
       u"C:\\x\\data\\",
       u"C:\\x\\",
       engine::EditScope::AllOneLayer,
       {},
       {u"C:\\x\\Sub\\s.txt", u"C:\\x\\keep\\k.txt", u"C:\\x\\a.txt"}},
      {"folders of every level",
       u"C:\\x\\data\\",
       u"C:\\x\\",
       engine::EditScope::OnlyFolders,
       {},
       {u"C:\\x\\Sub", u"C:\\x\\keep"}},
      {"the data folder as the target",
       u"C:\\x\\data\\",
       u"C:\\x\\data\\",
       engine::EditScope::AllOneLayer,
       {},
       {}},
      {"the name of the folder that holds it",
       u"C:\\x\\data\\",
       u"C:\\x\\",
       engine::EditScope::ThisFolder,
       {},
       {}},
      {"a folder above it is entered but keeps its name",
       u"C:\\x\\keep\\data\\",
       u"C:\\x\\",
       engine::EditScope::OnlyFolders,
       {},
       {u"C:\\x\\Sub"}},
      {"handed-over paths naming it, its files and a folder above it",
       u"C:\\x\\data\\",
       u"",
       engine::EditScope::AllOneLayer,
       {u"C:\\x\\DATA", u"C:\\x\\data\\Settings.ini", u"C:\\x\\data\\Undos", u"C:\\x",
        u"C:\\x\\a.txt"},
       {u"C:\\x\\a.txt"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DataFolderWorld data{std::u16string(row.dataFolder)};
    data.world.list.checkBoxes = false;
    data.world.state.directEdit = true;
    engine::RenameJob job = numberingJob(std::u16string(row.target));
    job.editScope = row.scope;
    job.includeSubfolders = true;
    job.selectedFiles = row.paths;
    data.run(job);
    EXPECT_EQ(data.renamedFrom(), row.renamed);
    EXPECT_EQ(data.world.state.failedCount, 0);
    EXPECT_TRUE(data.ownFilesKept());
    // Each run's own journal is still where the undo looks for it.
    if (!row.renamed.empty()) {
      data.world.state.directEdit = false;
      EXPECT_EQ(data.world.journal.pendingCount(), static_cast<int>(row.renamed.size()));
    }
  }
}

TEST(RunWalkLimits, SkipsListRowsOfTheDataFolder) {
  struct Row {
    const char* name;
    std::u16string_view target;
    engine::EditScope scope;
    Paths captions;
  };
  const Row rows[] = {
      {"files mode",
       u"",
       engine::EditScope::OnlyChecked,
       {u"C:\\x\\data", u"C:\\x\\data\\Newname.txt", u"C:\\x\\a.txt"}},
      {"checked files", u"C:\\x\\", engine::EditScope::OnlyChecked, {u"data", u"a.txt"}},
      {"checked folders", u"C:\\x\\", engine::EditScope::OnlyFolders, {u"data", u"a.txt"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DataFolderWorld data(u"C:\\x\\data\\");
    data.world.list.setRows(row.captions);
    engine::RenameJob job = numberingJob(std::u16string(row.target));
    job.filesMode = row.target.empty();
    job.editScope = row.scope;
    job.includeSubfolders = true;
    data.run(job);
    EXPECT_EQ(data.renamedFrom(),
              row.scope == engine::EditScope::OnlyFolders ? Paths{} : Paths{u"C:\\x\\a.txt"});
    EXPECT_TRUE(data.ownFilesKept());
  }
}

// ---------------------------------------------------------------------------
// Folders deeper than the system's path limit

// levels nested folders of the name below base, made and removed relative to
// their parents, since no path reaches the deepest of them.
class DeepTree {
 public:
  DeepTree(const std::string& base, std::string name, int levels) : m_name(std::move(name)) {
    int fd = open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    m_base = dup(fd);
    for (int i = 0; i < levels && fd >= 0; ++i) {
      mkdirat(fd, m_name.c_str(), 0777);
      const int next = openat(fd, m_name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      close(fd);
      fd = next;
    }
    if (fd >= 0) close(openat(fd, "deep.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
    if (fd >= 0) close(fd);
  }
  ~DeepTree() {
    removeTree(m_base, m_name.c_str());
    close(m_base);
  }
  DeepTree(const DeepTree&) = delete;
  DeepTree& operator=(const DeepTree&) = delete;

 private:
  static void removeTree(int parent, const char* name) {
    const int fd = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (DIR* dir = fd >= 0 ? fdopendir(fd) : nullptr) {
      while (const dirent* entry = readdir(dir)) {
        const std::string child = entry->d_name;
        if (child == "." || child == "..") continue;
        if (entry->d_type == DT_DIR) {
          removeTree(fd, child.c_str());
        } else {
          unlinkat(fd, child.c_str(), 0);
        }
      }
      closedir(dir);
    }
    unlinkat(parent, name, AT_REMOVEDIR);
  }

  std::string m_name;
  int m_base = -1;
};

TEST(RunWalkLimits, CountsAndNamesFoldersTooDeepToRead) {
  testing::TempDir dir;
  dir.makeFolder("data");
  dir.writeFile("x/top.txt");
  const std::string name(200, 'd');
  // 22 levels of 201 bytes: from about the 20th on, a path passes 4096 bytes.
  const DeepTree tree(dir / "x", name, 22);
  platform::PosixFileSystem fs;
  testing::RunWorld world(fs, platform::fromUtf8(dir / "data/"));
  world.list.checkBoxes = false;
  engine::RenameJob job = numberingJob(platform::fromUtf8(dir / "x/"));
  job.includeSubfolders = true;
  RunContext context = world.context();
  startRun(context, job);
  EXPECT_EQ(world.state.renamedCount, 1);
  EXPECT_EQ(world.state.failedCount, 1);
  const Paths texts = world.messages.texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_TRUE(texts[0].starts_with(
      u"These folders could not be read: their paths are longer than the system allows.\n"))
      << testing::utf8(texts[0]);
  EXPECT_TRUE(texts[0].ends_with(u"/" + testing::utf16(name))) << testing::utf8(texts[0]);
}

}  // namespace
}  // namespace tessaline::run
