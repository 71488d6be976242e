/*
 * Tests XdgDesktopIntegration against a temporary home folder. registerExtension writes
 * context-menu entries for Dolphin, Nemo, Nautilus and Thunar, unregisterExtension removes them,
 * and createDesktopShortcut puts a launcher in the desktop folder. The fixture builds a fresh
 * integration from its members on each desktop() call, so a test can change the base folders or
 * the program path between calls. Each Result gives a kind (Done, Missing or Failed), a subject
 * path and, in kept, the files left alone because the user changed them.
 */
#include "platform/xdg_desktop_integration.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "support/temp_dir.h"
#include "support/test_text.h"

namespace tessaline::platform {
namespace {

using testing::utf16;
using testing::utf8;
using Kind = DesktopIntegration::Result::Kind;
using Entries = std::vector<DesktopIntegration::MenuEntry>;

// Modes and captions: Nemo file names use the lowercased mode, and Nautilus script names use the
// caption.
const Entries kEntries = {
    {u"Removpart", u"Remove"},
    {u"Replapart", u"Replace"},
    {u"Addnewnum", u"Insert"},
    {u"Changnew", u"Change"},
    {u"Changexten", u"Extension"},
    {u"Savealls", u"Save contained filenames"},
    {u"Savesomes", u"Save filenames to a file"},
};

// A user's uca.xml with one action of their own, which must stay around the program's entries.
constexpr std::string_view kUsersThunar =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n<action>\n"
    "\t<icon>terminal</icon>\n\t<name>Mine</name>\n\t<unique-id>99-1</unique-id>\n"
    "\t<command>xterm %f</command>\n\t<description></description>\n"
    "\t<patterns>*</patterns>\n\t<directories/>\n</action>\n</actions>\n";

// What a command prints (standard error too) and its exit status.
struct Ran {
  // Stays -1 when popen fails.
  int status = -1;
  std::string output;
};
Ran run(const std::string& command) {
  Ran ran;
  // Standard error is merged into the output, and the unique_ptr closes the pipe if the function
  // leaves early.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen((command + " 2>&1").c_str(), "r"), &::pclose);
  if (!pipe) return ran;
  char buffer[4096];
  while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe.get()))
    ran.output.append(buffer, got);
  // The pipe is released first so that pclose runs only once, and its return value gives the exit
  // status.
  ran.status = ::pclose(pipe.release());
  return ran;
}

bool haveValidator() {
  // command -v exits with 0 only when the shell finds the program.
  return run("command -v desktop-file-validate").status == 0;
}

// A home folder with the running program in it.
class XdgDesktopIntegrationTest : public ::testing::Test {
 protected:
  // Only the program and the Desktop folder exist. The data and config homes stay empty unless a
  // test sets them.
  XdgDesktopIntegrationTest() {
    m_dir.writeFile("opt/tessaline", "#!/bin/sh\n");
    m_dir.makeFolder("home/Desktop");
    m_program = utf16(m_dir / "opt/tessaline");
    m_configDirs = utf16(m_dir / "etc/xdg");  // no system uca.xml unless a test makes one
  }

  // Each call replaces the previous integration and reads the members as they are now. An empty
  // dataHome or configHome falls back to .local/share or .config in the home folder, as the paths
  // below show.
  XdgDesktopIntegration& desktop() {
    auto environment = std::make_unique<FixedEnvironment>();
    environment->executable = m_program;
    environment->homeFolder = utf16(home());
    environment->dataHome = m_dataHome;
    environment->configHome = m_configHome;
    environment->configDirs = m_configDirs;
    m_desktop = std::make_unique<XdgDesktopIntegration>(std::move(environment));
    return *m_desktop;
  }

  std::string home() const { return m_dir / "home"; }
  std::string inHome(std::string_view relative) const {
    return home() + "/" + std::string(relative);
  }
  bool exists(std::string_view relative) const {
    return m_dir.exists("home/" + std::string(relative));
  }
  std::string read(std::string_view relative) const {
    return m_dir.readFile("home/" + std::string(relative));
  }
  bool executable(std::string_view relative) const {
    struct stat info;
    // All three execute bits must be set, not just the owner's.
    return ::stat(inHome(relative).c_str(), &info) == 0 && (info.st_mode & 0111) == 0111;
  }
  std::vector<std::string> namesIn(std::string_view relative) const {
    std::vector<std::string> names;
    std::error_code error;
    // The error_code form yields no entries for a missing folder instead of throwing, and the
    // names are sorted so tests can compare whole lists.
    for (const auto& entry : std::filesystem::directory_iterator(inHome(relative), error))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  testing::TempDir m_dir;
  std::u16string m_program, m_dataHome, m_configHome, m_configDirs;
  std::unique_ptr<XdgDesktopIntegration> m_desktop;
};

// Paths relative to the home folder where each file manager's entries land when no base folder is
// set.
constexpr std::string_view kDolphin = ".local/share/kio/servicemenus/tessaline.desktop";
constexpr std::string_view kNemo = ".local/share/nemo/actions";
constexpr std::string_view kNautilus = ".local/share/nautilus/scripts/Tessaline";
constexpr std::string_view kThunar = ".config/Thunar/uca.xml";

TEST_F(XdgDesktopIntegrationTest, EveryFileManagerGetsItsEntriesAndLosesThemAgain) {
  m_dir.writeFile("home/.config/Thunar/uca.xml", kUsersThunar);
  const DesktopIntegration::Result put = desktop().registerExtension(kEntries);
  EXPECT_EQ(put.kind, Kind::Done) << utf8(put.subject);
  EXPECT_TRUE(put.kept.empty());

  EXPECT_TRUE(executable(kDolphin));  // KDE runs no service menu of the user's that is not
  // One action per entry, in the entries' order, each followed by a semicolon.
  EXPECT_NE(read(kDolphin).find("Actions=Removpart;Replapart;Addnewnum;Changnew;Changexten;"
                                "Savealls;Savesomes;\n"),
            std::string::npos);
  EXPECT_EQ(namesIn(kNemo).size(), 7u);
  // Seven Nemo actions, one per entry; once sorted, the one for the lowercased mode addnewnum
  // comes first.
  EXPECT_EQ(namesIn(kNemo).front(), "tessaline-addnewnum.nemo_action");
  const std::vector<std::string> scripts = namesIn(kNautilus);
  // Scripts are named by caption, and each one must be executable.
  EXPECT_EQ(scripts,
            (std::vector<std::string>{"Change", "Extension", "Insert", "Remove", "Replace",
                                      "Save contained filenames", "Save filenames to a file"}));
  for (const std::string& script : scripts)
    EXPECT_TRUE(executable(std::string(kNautilus) + "/" + script)) << script;
  const std::string thunar = read(kThunar);
  // 11 cuts off the trailing "</actions>\n", so the user's text up to the end tag must be
  // unchanged.
  EXPECT_TRUE(thunar.starts_with(kUsersThunar.substr(0, kUsersThunar.size() - 11)));
  EXPECT_NE(thunar.find("--hand-over Savesomes -- %F"), std::string::npos);

  // Again, as at every OK: nothing changes, nothing is kept.
  const std::string dolphin = read(kDolphin);
  const DesktopIntegration::Result again = desktop().registerExtension(kEntries);
  EXPECT_EQ(again.kind, Kind::Done);
  EXPECT_TRUE(again.kept.empty());
  // The second run leaves both files byte for byte as they were.
  EXPECT_EQ(read(kDolphin), dolphin);
  EXPECT_EQ(read(kThunar), thunar);

  const DesktopIntegration::Result taken = desktop().unregisterExtension();
  EXPECT_EQ(taken.kind, Kind::Done);
  EXPECT_TRUE(taken.kept.empty());
  EXPECT_FALSE(exists(kDolphin));
  EXPECT_TRUE(namesIn(kNemo).empty());
  EXPECT_FALSE(exists(kNautilus));
  EXPECT_EQ(read(kThunar), kUsersThunar);  // the user's own action, byte for byte
  EXPECT_EQ(desktop().unregisterExtension().kind, Kind::Done);  // nothing there: no failure
}

// A file of the program's that the user changed, or a file of the user's
// where one of the program's belongs, is neither overwritten nor removed.
TEST_F(XdgDesktopIntegrationTest, FilesTheUserChangedAreKeptAndNamed) {
  desktop().registerExtension(kEntries);
  std::string dolphin = read(kDolphin);
  // 11 is the length of "Name=Remove"; the edited service menu no longer matches what the program
  // writes.
  dolphin.replace(dolphin.find("Name=Remove"), 11, "Name=Tidy up");
  m_dir.writeFile("home/" + std::string(kDolphin), dolphin);
  // A script of the user's own, under a name the program would use.
  m_dir.writeFile("home/" + std::string(kNautilus) + "/Insert", "#!/bin/sh\necho mine\n");

  const DesktopIntegration::Result put = desktop().registerExtension(kEntries);
  EXPECT_EQ(put.kind, Kind::Done);
  // kept lists full paths, the service menu first, then the script.
  EXPECT_EQ(put.kept,
            (std::vector<std::u16string>{utf16(inHome(kDolphin)),
                                         utf16(inHome(std::string(kNautilus) + "/Insert"))}));
  EXPECT_EQ(read(kDolphin), dolphin);
  EXPECT_EQ(read(std::string(kNautilus) + "/Insert"), "#!/bin/sh\necho mine\n");

  const DesktopIntegration::Result taken = desktop().unregisterExtension();
  EXPECT_EQ(taken.kept.size(), 2u);
  EXPECT_EQ(read(kDolphin), dolphin);
  // Only the user's script survives; the program's other scripts go.
  EXPECT_EQ(namesIn(kNautilus), std::vector<std::string>{"Insert"});
  EXPECT_FALSE(exists(kThunar));  // made for the entries, gone with them
}

// The scripts are named by the captions: another language replaces them.
TEST_F(XdgDesktopIntegrationTest, ScriptsOfAnEarlierLanguageGo) {
  desktop().registerExtension(kEntries);
  Entries german = kEntries;
  // Only the first caption changes, so only one script name differs.
  german[0].caption = u"Entfernen";
  EXPECT_EQ(desktop().registerExtension(german).kind, Kind::Done);
  const std::vector<std::string> scripts = namesIn(kNautilus);
  // The script under the new caption exists once, and the one under the old caption is gone.
  EXPECT_EQ(std::count(scripts.begin(), scripts.end(), "Entfernen"), 1);
  EXPECT_EQ(std::count(scripts.begin(), scripts.end(), "Remove"), 0);
}

// XDG_DATA_HOME and XDG_CONFIG_HOME are honoured inside the home folder; a
// folder outside it is never written.
TEST_F(XdgDesktopIntegrationTest, TheBaseFoldersAreHonouredInsideTheHomeFolder) {
  m_dataHome = utf16(inHome("data"));
  m_configHome = utf16(inHome("config"));
  m_dir.writeFile("etc/xdg/Thunar/uca.xml", kUsersThunar);
  // A colon-separated search list whose first entry does not exist; the system uca.xml is found in
  // the second.
  m_configDirs = utf16(m_dir / "none") + u":" + utf16(m_dir / "etc/xdg");
  EXPECT_EQ(desktop().registerExtension(kEntries).kind, Kind::Done);
  EXPECT_TRUE(exists("data/kio/servicemenus/tessaline.desktop"));
  EXPECT_TRUE(exists("data/nautilus/scripts/Tessaline/Remove"));
  // A user without a uca.xml of their own keeps seeing the system's actions.
  const std::string thunar = read("config/Thunar/uca.xml");
  EXPECT_NE(thunar.find("<name>Mine</name>"), std::string::npos);
  // The program's ids start with tessaline-, then the lowercased mode and a dash.
  EXPECT_NE(thunar.find("tessaline-removpart-"), std::string::npos);
  desktop().unregisterExtension();
  // The user's copy was made by registration, so it goes with the entries; the system file stays
  // as it was.
  EXPECT_FALSE(exists("config/Thunar/uca.xml"));
  EXPECT_EQ(m_dir.readFile("etc/xdg/Thunar/uca.xml"), kUsersThunar);

  m_dataHome = utf16(m_dir / "elsewhere");
  // A data home outside the home folder fails, with that folder as the subject, and nothing is
  // created there.
  const DesktopIntegration::Result outside = desktop().registerExtension(kEntries);
  EXPECT_EQ(outside.kind, Kind::Failed);
  EXPECT_TRUE(outside.subject.starts_with(m_dataHome)) << utf8(outside.subject);
  EXPECT_FALSE(m_dir.exists("elsewhere"));
}

TEST_F(XdgDesktopIntegrationTest, WithoutTheProgramNothingIsWritten) {
  std::filesystem::remove(m_dir / "opt/tessaline");
  // Without the program there is no extension to offer, and registration reports Missing with the
  // program's path.
  EXPECT_FALSE(desktop().extensionAvailable());
  const DesktopIntegration::Result put = desktop().registerExtension(kEntries);
  EXPECT_EQ(put.kind, Kind::Missing);
  EXPECT_EQ(put.subject, utf16(m_dir / "opt/tessaline"));
  // Not even the .local folder is created.
  EXPECT_FALSE(exists(".local"));
}

TEST_F(XdgDesktopIntegrationTest, TheLauncherGoesToTheDesktopFolderOfUserDirs) {
  ASSERT_EQ(desktop().createDesktopShortcut().kind, Kind::Done);
  EXPECT_TRUE(executable("Desktop/Tessaline.desktop"));
  // Exec holds the program's path in double quotes.
  EXPECT_NE(read("Desktop/Tessaline.desktop").find("Exec=\"" + (m_dir / "opt/tessaline") + "\"\n"),
            std::string::npos);
  // Without a user-dirs.dirs, the Desktop folder in the home folder is used, given with a trailing
  // slash.
  EXPECT_EQ(desktop().desktopFolder(), utf16(inHome("Desktop/")));

  m_dir.makeFolder("home/Schreib \"tisch\"");
  // $HOME is expanded and the backslash-escaped quotes in the value are unescaped, which gives the
  // folder Schreib "tisch".
  m_dir.writeFile("home/.config/user-dirs.dirs",
                  "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreib "
                  "\\\"tisch\\\"\"\nXDG_MUSIC_DIR=\"$HOME/Musik\"\n");
  EXPECT_EQ(desktop().desktopFolder(), utf16(inHome("Schreib \"tisch\"/")));
  EXPECT_EQ(desktop().createDesktopShortcut().kind, Kind::Done);
  EXPECT_TRUE(exists("Schreib \"tisch\"/Tessaline.desktop"));

  // A launcher the user changed stays, and is named.
  m_dir.writeFile("home/Desktop/Tessaline.desktop", "[Desktop Entry]\nName=Mine\n");
  // Points the desktop back at Desktop, where a launcher the program did not write now sits.
  m_dir.writeFile("home/.config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n");
  const DesktopIntegration::Result kept = desktop().createDesktopShortcut();
  EXPECT_EQ(kept.kept, std::vector<std::u16string>{utf16(inHome("Desktop/Tessaline.desktop"))});
  EXPECT_EQ(read("Desktop/Tessaline.desktop"), "[Desktop Entry]\nName=Mine\n");

  // With the desktop folder gone there is no place for a launcher, so desktopFolder is empty and
  // creation fails.
  std::filesystem::remove_all(inHome("Desktop"));
  EXPECT_EQ(desktop().desktopFolder(), std::nullopt);
  EXPECT_EQ(desktop().createDesktopShortcut().kind, Kind::Failed);
}

// desktop-file-validate (Debian's desktop-file-utils) on the launcher, and
// on Dolphin's service menu, of which it knows all but what KDE adds to the
// format (the type "Service", MimeType "all/all" and Actions with it).
TEST_F(XdgDesktopIntegrationTest, TheValidatorAcceptsTheLauncherAndTheServiceMenu) {
  if (!haveValidator())
    GTEST_SKIP() << "desktop-file-validate is missing (Debian package desktop-file-utils)";
  // A path with every kind of quoting in it.
  m_dir.writeFile("opt/My $Apps/100% \"new\" `x`/tessaline", "#!/bin/sh\n");
  m_program = utf16(m_dir / "opt/My $Apps/100% \"new\" `x`/tessaline");
  desktop().createDesktopShortcut();
  desktop().registerExtension(kEntries);
  // The path is single-quoted for the shell, and an exit status of 0 means the launcher passed.
  const Ran launcher = run("desktop-file-validate '" + inHome("Desktop/Tessaline.desktop") + "'");
  EXPECT_EQ(launcher.status, 0) << launcher.output;

  const Ran menu = run("desktop-file-validate '" + inHome(kDolphin) + "'");
  std::string unknown;
  for (std::size_t start = 0; start < menu.output.size();) {
    // A last line without a newline ends at the output's size, since find then returns npos.
    const std::size_t end = std::min(menu.output.find('\n', start), menu.output.size());
    const std::string line = menu.output.substr(start, end - start);
    // Lines about all/all or the Service type come from what KDE adds to the format and are
    // ignored.
    const bool kde = line.find("\"all/all\"") != std::string::npos ||
                     line.find("but the type is \"Service\"") != std::string::npos;
    // Every other error line is collected, so the test expects no text at all.
    if (line.find("error:") != std::string::npos && !kde) unknown += line + "\n";
    start = end + 1;
  }
  EXPECT_EQ(unknown, "");
}

}  // namespace
}  // namespace tessaline::platform
