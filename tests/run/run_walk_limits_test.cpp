// What a run never touches or cannot reach: the program's own data folder,
// and folders too deep for the system to read.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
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
  // Puts three user files under C:\x (one at the top, one in Sub, one in keep) and three program
  // files under world.dataDir. The program files therefore sit wherever a row places the data
  // folder, including inside the tree being renamed.
  explicit DataFolderWorld(std::u16string dataFolder) : world(fs, std::move(dataFolder)) {
    for (const char16_t* path : {u"C:\\x\\a.txt", u"C:\\x\\Sub\\s.txt", u"C:\\x\\keep\\k.txt"})
      fs.addFile(path);
    for (const char16_t* name : {u"Settings.ini", u"Newname.txt", u"fn000.tmp"})
      fs.addFile(world.dataDir + name);
  }

  // Copies world.dataDir into the context's dataFolder, so the run is told about the same folder
  // that ownFilesKept checks afterwards.
  void run(const engine::RenameJob& job) {
    RunContext context = world.context();
    context.dataFolder = world.dataDir;
    startRun(context, job);
  }
  Paths renamedFrom() const {
    Paths paths;
    // Collects the old path of each rename the host recorded, in the order they happened, for
    // comparison with a row's expected list.
    for (const auto& [from, to] : world.host.renamed)
      paths.push_back(from);
    return paths;
  }
  // The constructor never adds Undos, so this passes only if that folder also exists under the
  // data folder once the run is over.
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
  // Each row gives where the data folder lies, the target, the scope and any handed-over paths,
  // then the old paths expected to be renamed, in order. An empty target means the run works from
  // the handed-over paths.
  struct Row {
    const char* name;
    std::u16string_view dataFolder;
    std::u16string_view target;  // empty: the paths below, handed over
    engine::EditScope scope;
    Paths paths;
    Paths renamed;
  };
  // In the fifth row the data folder is inside keep, so only Sub is renamed. In the last row, DATA
  // in other letter case, the data folder's files and its parent C:\x are all passed over, which
  // leaves only a.txt.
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
  // Every row gets a fresh in-memory world, so no rename from one row can change what the next row
  // sees.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DataFolderWorld data{std::u16string(row.dataFolder)};
    data.world.list.checkBoxes = false;
    data.world.state.directEdit = true;
    // Starts from the numbering job and adds the row's scope and paths, with subfolders always
    // included, so the walk reaches the data folder wherever it lies.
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
      const auto journal = data.world.journal.readLines();
      ASSERT_TRUE(journal);
      EXPECT_EQ(journal->size(), 2 * row.renamed.size());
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
  // In files mode the captions are full paths. Otherwise they are names inside the target. Every
  // row lists the data folder, and the first row also lists one of its files.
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
    // Only a.txt is a user item, so it is the one rename expected. With OnlyFolders nothing is
    // renamed, because the only folder row is the data folder.
    EXPECT_EQ(data.renamedFrom(),
              row.scope == engine::EditScope::OnlyFolders ? Paths{} : Paths{u"C:\\x\\a.txt"});
    EXPECT_TRUE(data.ownFilesKept());
  }
}

// ---------------------------------------------------------------------------
// The data folder under another spelling, on the real file system

// A bind mount of one folder at another, ended when the object goes.
class BindMount {
 public:
  // The mkdir result is ignored, since the folder may already exist. mounted() is true only when
  // the bind mount itself succeeded, which usually needs elevated rights.
  BindMount(const std::string& from, const std::string& at) : m_at(at) {
    mkdir(at.c_str(), 0777);
    m_mounted = mount(from.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) == 0;
  }
  // MNT_DETACH detaches the mount at once even if it is still busy, so the temporary folder can
  // then be removed.
  ~BindMount() {
    if (m_mounted) umount2(m_at.c_str(), MNT_DETACH);
  }
  BindMount(const BindMount&) = delete;
  BindMount& operator=(const BindMount&) = delete;
  bool mounted() const { return m_mounted; }

 private:
  std::string m_at;
  bool m_mounted = false;
};

// The data folder "path/prog/" reached through a doubled separator, ".",
// "..", a link or a bind mount is still the data folder: nothing of it is
// renamed, while the user's items beside it are.
TEST(RunWalkLimits, KnowsTheDataFolderHoweverItIsSpelled) {
  struct Row {
    const char* name;
    const char* target;  // below the test folder
    engine::EditScope scope;
    std::vector<const char*> renamed;  // the user's items renamed, below the test folder
  };
  // Replacing o by 0 would change photo.txt, prog, tools, notes.txt and rollback.lock, so any
  // wrong rename inside the data folder shows up here. The "up//" row walks folders only, and prog
  // is the only folder it reaches.
  const Row rows[] = {
      {"a doubled separator", "path//prog/", engine::EditScope::AllOneLayer, {}},
      {"a dot", "path/./prog/", engine::EditScope::AllOneLayer, {}},
      {"a dot-dot", "path/prog/Undos/../", engine::EditScope::AllOneLayer, {}},
      {"its Undos, doubled", "path/prog//Undos/", engine::EditScope::AllOneLayer, {}},
      {"a link to it", "link/", engine::EditScope::AllOneLayer, {}},
      {"a link to the folder above it", "up/", engine::EditScope::AllOneLayer, {"up/photo.txt"}},
      {"its name, through a link above it", "up//", engine::EditScope::OnlyFolders, {}},
      {"a bind mount of it", "bind/", engine::EditScope::AllOneLayer, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    testing::TempDir dir;
    dir.writeFile("path/photo.txt");
    dir.writeFile("path/prog/Settings.ini");
    dir.writeFile("path/prog/Undos/rollback.lock");
    dir.writeFile("path/prog/tools/notes.txt");
    // The link points at the data folder itself, and up points at the folder that holds it. Both
    // are made fresh for each row inside the row's own temporary folder.
    ASSERT_EQ(symlink((dir / "path/prog").c_str(), (dir / "link").c_str()), 0);
    ASSERT_EQ(symlink((dir / "path").c_str(), (dir / "up").c_str()), 0);
    const BindMount bind(dir / "path/prog", dir / "bind");
    // Without mount rights the bind row is skipped rather than failed.
    if (std::string(row.target) == "bind/" && !bind.mounted()) continue;  // no rights to mount
    platform::PosixFileSystem fs;
    testing::RunWorld world(fs, platform::fromUtf8(dir / "path/prog/"));
    world.list.checkBoxes = false;
    world.state.directEdit = true;
    RunContext context = world.context();
    context.dataFolder = world.dataDir;
    engine::RenameJob job = testing::replaceJob(u"o", u"0", platform::fromUtf8(dir / row.target));
    job.editScope = row.scope;
    job.includeSubfolders = true;
    startRun(context, job);
    Paths renamed;
    for (const char* item : row.renamed)
      renamed.push_back(platform::fromUtf8(dir / item));
    Paths renamedFrom;
    for (const auto& [from, to] : world.host.renamed)
      renamedFrom.push_back(from);
    EXPECT_EQ(renamedFrom, renamed);
    EXPECT_EQ(world.state.failedCount, 0);
    // The data folder's own files must all remain. The journal rollback.rbk is the exception: it
    // exists only when the row renamed something, so its presence is expected to match that.
    for (const char* own : {"path/prog/Settings.ini", "path/prog/Undos/rollback.lock",
                            "path/prog/tools/notes.txt", "path/prog/Undos/rollback.rbk"}) {
      const bool journal = std::string_view(own).ends_with(".rbk");
      EXPECT_EQ(dir.exists(own), journal ? !renamed.empty() : true) << own;
    }
  }
}

// ---------------------------------------------------------------------------
// Folders deeper than the system's path limit

// levels nested folders of the name below base, made and removed relative to
// their parents, since no path reaches the deepest of them.
class DeepTree {
 public:
  // Each level is made and opened relative to the previous directory descriptor, so no full path
  // is ever passed to the system. The loop stops early if an open fails, and deep.txt goes into
  // the deepest folder reached. m_base keeps a duplicate of the base descriptor for removal later.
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
  // Removal starts from the kept base descriptor for the same reason: the deepest folders cannot
  // be reached by any path.
  ~DeepTree() {
    removeTree(m_base, m_name.c_str());
    close(m_base);
  }
  DeepTree(const DeepTree&) = delete;
  DeepTree& operator=(const DeepTree&) = delete;

 private:
  // Recurses through descriptors instead of paths. O_NOFOLLOW keeps a link in the tree from being
  // entered. fdopendir takes over fd, so closedir also closes it. Files are unlinked first, and
  // the folder itself is removed from its parent last.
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
  // Each level adds the 200-byte name plus a separator: 22 × 201 = 4422 bytes below x, before the
  // temporary folder's own prefix is counted.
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
  // One item is renamed and one failure is counted for the unreadable folders. A single message is
  // expected, which ends in a separator followed by the 200-byte folder name.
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
