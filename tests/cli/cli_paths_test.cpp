// tessaline-cli and the paths it is given: the order it takes a folder's
// items in, the data folder it never touches, and paths given oddly.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_runner.h"
#include "platform/system_services.h"
#include "support/temp_dir.h"
#include "support/test_text.h"

namespace tessaline::testing {
namespace {

namespace fs = std::filesystem;

class CliPathsTest : public ::testing::Test {
 protected:
  // Every test starts from a fresh temporary folder that already holds an empty "data" folder,
  // which the tests pass as --data-dir unless the data folder must sit inside the edited tree.
  CliPathsTest() { dir.makeFolder("data"); }

  // Collects only the bare names of the folder's direct entries, one layer deep. Because the
  // result is a set, the comparisons below ignore the order in which the system lists the entries.
  std::set<std::string> names(const std::string& folder) const {
    std::set<std::string> result;
    for (const auto& entry : fs::directory_iterator(dir / folder))
      result.insert(entry.path().filename().string());
    return result;
  }
  // The renaming summary is the last line the tool writes to stderr. An empty text has no lines,
  // so it gives an empty string rather than failing on back().
  std::string lastLine(const std::string& text) const {
    const std::vector<std::string> lines = linesOf(text);
    return lines.empty() ? std::string() : lines.back();
  }

  TempDir dir;
};

// The files are written out of name order, but the numbers follow name order: alpha gets 01 and
// echo gets 05. With "$$_" as the head text, each of the five items gets a two-digit number
// followed by an underscore.
TEST_F(CliPathsTest, NumbersAFolderInTheOrderOfItsNames) {
  for (const char* name : {"delta", "alpha", "echo", "charlie", "bravo"})
    dir.writeFile("work/" + std::string(name) + ".txt");
  const CliRun run =
      runCli({"--mode", "Addnewnum", "--folder", dir / "work", "--set", "InsertHeadOn=1", "--set",
              "InsertHeadText=$$_", "--data-dir", dir / "data"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(names("work"), (std::set<std::string>{"01_alpha.txt", "02_bravo.txt", "03_charlie.txt",
                                                  "04_delta.txt", "05_echo.txt"}));
}

// The data folder lies inside the tree that is edited with subfolders included. Only photo.txt may
// change, to "ph0t0.txt". The count of 1 shows that the undo folder written under data during the
// run, whose names contain 'o', was left alone.
TEST_F(CliPathsTest, NeverRenamesItsOwnDataFolderInsideTheTree) {
  dir.writeFile("work/photo.txt");
  dir.writeFile("work/data/Newname.txt");
  const std::vector<std::string> edit = {
      "--mode", "Replapart",    "--folder", dir / "work",          "--set",      "ReplaceOld=o",
      "--set",  "ReplaceNew=0", "--set",    "IncludeSubfolders=1", "--data-dir", dir / "work/data"};
  const CliRun run = runCli(edit);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(lastLine(run.err), "1 renamed successfully,0 failed.");
  EXPECT_EQ(names("work"), (std::set<std::string>{"ph0t0.txt", "data"}));
  EXPECT_TRUE(dir.exists("work/data/Undos/rollback.rbk"));
  EXPECT_TRUE(dir.exists("work/data/Newname.txt"));

  // Undo needs only the data folder, because it reads the rollback record written there and puts
  // photo.txt back.
  const CliRun undone = runCli({"--undo", "--data-dir", dir / "work/data"});
  EXPECT_EQ(undone.status, 0) << undone.err;
  EXPECT_EQ(names("work"), (std::set<std::string>{"photo.txt", "data"}));
}

// Each row leaves one path empty. The tool must stop with status 2, name the offending option
// after the "tessaline-cli: " prefix, and print nothing on stdout. In the last row the empty
// string is a second item in the --files list.
TEST_F(CliPathsTest, AnEmptyPathIsAUsageError) {
  dir.writeFile("work/a.txt");
  const std::string work = dir / "work";
  const std::string data = dir / "data";
  struct Row {
    const char* option;
    std::vector<std::string> arguments;
  };
  const Row rows[] = {
      {"--files", {"--mode", "Addnewnum", "--files", "", "--data-dir", data, "--preview"}},
      {"--folder", {"--mode", "Addnewnum", "--folder", "", "--data-dir", data, "--preview"}},
      {"--data-dir", {"--mode", "Addnewnum", "--folder", work, "--data-dir", "", "--preview"}},
      {"--output", {"--mode", "Savealls", "--folder", work, "--data-dir", data, "--output", ""}},
      {"--files", {"--mode", "Addnewnum", "--files", work + "/a.txt", "", "--preview"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.option);
    std::vector<std::string> arguments = row.arguments;
    // The same insert settings are added to every row, so an insert is fully specified and the
    // empty path is the part being refused.
    for (const char* field : {"InsertHeadOn=1", "InsertHeadText=x_"}) {
      arguments.push_back("--set");
      arguments.push_back(field);
    }
    const CliRun run = runCli(arguments);
    EXPECT_EQ(run.status, 2) << run.out << run.err;
    EXPECT_NE(run.err.find(std::string("tessaline-cli: ") + row.option), std::string::npos)
        << run.err;
    EXPECT_EQ(run.out, "");
  }
  // Checked after all the rows, so no refused call renamed anything.
  EXPECT_EQ(names("work"), std::set<std::string>{"a.txt"});
}

// b.txt is given three ways ("./", a doubled separator and a trailing separator), and each
// resolves to the same item. Folder A is listed before its own file f.txt, so the file has to be
// found again after A becomes x_A.
TEST_F(CliPathsTest, TakesEachItemOnceAndFindsItemsOfARenamedFolder) {
  dir.writeFile("work/b.txt");
  dir.writeFile("work/A/f.txt");
  std::vector<std::string> arguments = {"--mode",
                                        "Addnewnum",
                                        "--set",
                                        "InsertHeadOn=1",
                                        "--set",
                                        "InsertHeadText=x_",
                                        "--data-dir",
                                        dir / "data",
                                        "--files",
                                        dir / "work/b.txt",
                                        dir / "work/./b.txt",
                                        dir / "work//b.txt/",
                                        dir / "work/A/",
                                        dir / "work/A/f.txt"};
  // Works on a copy, so the real run below gets the arguments without --preview.
  const CliRun preview = [&] {
    std::vector<std::string> previewArguments = arguments;
    previewArguments.push_back("--preview");
    return runCli(previewArguments);
  }();
  EXPECT_EQ(preview.status, 0) << preview.err;
  // A preview prints one "old TAB new" line per distinct item, with bare names and in the order
  // given: three lines for five paths.
  EXPECT_EQ(linesOf(preview.out),
            (std::vector<std::string>{"b.txt\tx_b.txt", "A\tx_A", "f.txt\tx_f.txt"}));

  const CliRun run = runCli(arguments);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(lastLine(run.err), "3 renamed successfully,0 failed.");
  // A real run prints full paths. The third row already starts under x_A, because the folder was
  // renamed before its file was reached.
  EXPECT_EQ(linesOf(run.out),
            (std::vector<std::string>{dir / "work/b.txt\t" + dir / "work/x_b.txt",
                                      dir / "work/A\t" + dir / "work/x_A",
                                      dir / "work/x_A/f.txt\t" + dir / "work/x_A/x_f.txt"}));
  EXPECT_EQ(names("work"), (std::set<std::string>{"x_b.txt", "x_A"}));
  EXPECT_EQ(names("work/x_A"), std::set<std::string>{"x_f.txt"});
}

// Separators are collapsed and "." segments and trailing separators are dropped, so "//" leaves
// only the root "/". ".." segments stay as written. The folder form ends with one separator.
TEST(AbsoluteItemPath, WritesEachItemOneWay) {
  const platform::SystemServices system = platform::makeSystemServices();
  const auto item = [&system](std::u16string_view path) {
    return cli::absoluteItemPath(path, *system.environment, platform::PathStyle::Posix);
  };
  const auto folder = [&system](std::u16string_view path) {
    return cli::absoluteFolderPath(path, *system.environment, platform::PathStyle::Posix);
  };
  struct Row {
    std::u16string_view given, want;
  };
  const Row rows[] = {
      {u"/a/./b//c/", u"/a/b/c"},
      {u"/a/b/.", u"/a/b"},
      {u"//", u"/"},
      {u"/a/../b", u"/a/../b"},  // only the system knows where ".." leads past a link
  };
  for (const Row& row : rows)
    EXPECT_EQ(item(row.given), row.want) << utf8(row.given);
  EXPECT_EQ(folder(u"/a//b/./"), u"/a/b/");
  // The real current folder cannot be known ahead of time, so only its shape is checked: absolute
  // and ending in "/".
  const std::u16string here = folder(u".");
  EXPECT_TRUE(here.starts_with(u"/") && here.ends_with(u"/")) << utf8(here);
  // A relative item is joined onto the current folder and then cleaned, so "./x//y/" becomes here
  // + "x/y".
  EXPECT_EQ(item(u"./x//y/"), here + u"x/y");
}

// The current folder and the way paths are written come from the ports, so
// the same rules hold for a system that writes paths with drives.
TEST(AbsoluteItemPath, FollowsTheEnvironmentAndThePathStyle) {
  // FixedEnvironment lets each row set its own current folder. A path that already has a root or a
  // drive ignores that folder. A drive root such as "D:\" keeps its separator in both forms.
  struct Row {
    platform::PathStyle style;
    std::u16string_view current, given, wantItem, wantFolder;
  };
  const Row rows[] = {
      {platform::PathStyle::Posix, u"/home/u/", u"x//y/.", u"/home/u/x/y", u"/home/u/x/y/"},
      {platform::PathStyle::Posix, u"/home/u/", u"/z", u"/z", u"/z/"},
      {platform::PathStyle::Windows, u"C:\\work\\", u"a\\.\\b", u"C:\\work\\a\\b",
       u"C:\\work\\a\\b\\"},
      {platform::PathStyle::Windows, u"C:\\work\\", u"D:\\x\\\\y\\", u"D:\\x\\y", u"D:\\x\\y\\"},
      {platform::PathStyle::Windows, u"C:\\work\\", u"D:\\", u"D:\\", u"D:\\"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(utf8(row.given));
    platform::FixedEnvironment environment;
    environment.current = row.current;
    EXPECT_EQ(cli::absoluteItemPath(row.given, environment, row.style), row.wantItem);
    EXPECT_EQ(cli::absoluteFolderPath(row.given, environment, row.style), row.wantFolder);
  }
}

}  // namespace
}  // namespace tessaline::testing
