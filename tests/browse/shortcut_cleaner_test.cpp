/*
 * Tests the desktop launcher cleanup. cleanLauncherName drops the extension that sits before a
 * launcher's last one. cleanDesktopShortcuts asks the user first, then renames the desktop's
 * launchers through the desktop integration and returns how many it renamed.
 */
#include "browse/shortcut_cleaner.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/memory_file_system.h"
#include "support/recording_messages.h"
#include "support/test_text.h"

namespace tessaline::browse {
namespace {

using platform::MemoryFileSystem;
using platform::PathStyle;
using Names = std::vector<std::u16string>;

TEST(ShortcutCleaner, LaunchersLoseAnInnerExtension) {
  struct Row {
    std::u16string_view name, want;
  };
  // Only the last inner extension goes: "v2" is removed but "Game" is not. A leading dot starts a
  // hidden name, not an extension. An empty inner extension, as in "a..desktop", is dropped too.
  const Row kRows[] = {
      {u"Editor.exe.desktop", u"Editor.desktop"},
      {u"Editor.EXE.DESKTOP", u"Editor.DESKTOP"},  // its own capitals kept
      {u"My.Game.v2.Desktop", u"My.Game.Desktop"},
      {u"Editor.desktop", u"Editor.desktop"},  // one extension: stays
      {u".hidden.desktop", u".hidden.desktop"},
      {u".hidden.sh.desktop", u".hidden.desktop"},
      {u"a..desktop", u"a.desktop"},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(testing::utf8(r.name));
    EXPECT_EQ(cleanLauncherName(PathStyle::Posix, r.name), r.want);
  }
}

// A desktop in memory: renames as the system does, never over an item.
class MemoryDesktop : public platform::NoDesktopIntegration {
 public:
  explicit MemoryDesktop(MemoryFileSystem& fs) : m_fs(fs) {}
  std::optional<std::u16string> desktopFolder() const override { return u"/home/ann/Desktop/"; }
  // Succeeds only on RenameStatus::Renamed, so a rename onto a taken name counts as not done.
  bool renameLauncher(std::u16string_view from, std::u16string_view to) override {
    return m_fs.rename(from, to) == platform::RenameStatus::Renamed;
  }

 private:
  MemoryFileSystem& m_fs;
};

Names namesIn(const MemoryFileSystem& fs, std::u16string_view folder) {
  Names names;
  const auto entries = platform::listFolder(fs, folder);
  for (const auto& entry : *entries)
    names.push_back(entry.name);
  // Sorted so the lists compare whatever order listFolder returns.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ShortcutCleaner, RenamesTheDesktopsLaunchersAfterTheUsersYes) {
  MemoryFileSystem fs(PathStyle::Posix);
  for (const std::u16string_view name :
       {u"Editor.exe.desktop", u"Game.sh.DESKTOP", u"Taken.bin.desktop", u"Taken.desktop",
        u"notes.txt.lnk", u"photo.jpg.png"})
    fs.addFile(u"/home/ann/Desktop/" + std::u16string(name));
  // A folder whose name ends like a launcher; the expected list shows it unchanged.
  fs.addFolder(u"/home/ann/Desktop/Old.stuff.desktop");
  MemoryDesktop desktop(fs);
  config::LanguageTable language;
  const Names before = namesIn(fs, u"/home/ann/Desktop/");

  testing::RecordingMessages no(false);
  EXPECT_EQ(cleanDesktopShortcuts(fs, no, language, desktop), 0);
  ASSERT_EQ(no.boxes().size(), 1u);
  EXPECT_EQ(no.boxes()[0].kind, testing::RecordingMessages::Kind::YesNo);
  EXPECT_EQ(no.boxes()[0].caption, u"Confirmation");
  EXPECT_EQ(no.boxes()[0].text,
            u"Do you want to remove useless extension part(.exe etc.) of shortcut name on desktop "
            u"now?");
  EXPECT_EQ(namesIn(fs, u"/home/ann/Desktop/"), before);

  testing::RecordingMessages yes(true);
  // Two are renamed: Editor, and Game with ".DESKTOP" kept in capitals. Taken.bin.desktop stays
  // because Taken.desktop exists, and the .lnk and .png files are left alone.
  EXPECT_EQ(cleanDesktopShortcuts(fs, yes, language, desktop), 2);
  EXPECT_EQ(yes.boxes().size(), 1u);  // the question only: a taken name is not told
  EXPECT_EQ(namesIn(fs, u"/home/ann/Desktop/"),
            (Names{u"Editor.desktop", u"Game.DESKTOP", u"Old.stuff.desktop", u"Taken.bin.desktop",
                   u"Taken.desktop", u"notes.txt.lnk", u"photo.jpg.png"}));
}

}  // namespace
}  // namespace tessaline::browse
