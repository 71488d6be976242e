/*
 * Runs the hand-over command line through every stage. parseHandOver reads "--hand-over", a mode,
 * an optional "--uris" and the "--" mark. fileUriPath and handOverItems turn the items into
 * absolute paths, setting aside those with line breaks and URIs that are not local. runHandOver
 * writes the paths to fn000.tmp and then starts the program with just the mode. The fixture uses a
 * memory file system, a fixed environment, and recording messages and starter, so the file can be
 * checked at the moment of the start.
 */
#include "browse/hand_over_command.h"

#include <gtest/gtest.h>

#include "browse/hand_over.h"
#include "config/key_store.h"
#include "config/text_file.h"
#include "platform/memory_file_system.h"
#include "support/recording_messages.h"
#include "support/test_text.h"

namespace tessaline::browse {
namespace {

using engine::EditMode;
using platform::MemoryFileSystem;
using platform::PathStyle;
using Args = std::vector<std::u16string>;
using testing::RecordingMessages;

constexpr std::u16string_view kProgram = u"/opt/tessaline/tessaline";
// The data folder the hand-over file goes to when the program's own folder cannot hold data.
constexpr std::u16string_view kUserData = u"/home/ann/.local/share/Brenwick/Tessaline/";
// The key store file that TheKeyStoresProgramStartsWhenItIsThere writes a program path into.
constexpr std::u16string_view kKeys = u"/home/ann/.config/Brenwick/tessaline.conf";

TEST(HandOverCommand, TakesAModeThenTheItemsAfterTheirMark) {
  struct Row {
    const char* name;
    Args arguments;
    std::optional<EditMode> mode;
    bool uris = false;
    Args items;
  };
  // Everything after "--" is an item, even "-b" and a second "--". "Remove" is read as Removpart
  // and "Browsefile" gives no mode. A missing "--hand-over" or "--" mark makes the whole line
  // fail.
  const Row kRows[] = {
      {"paths",
       {u"--hand-over", u"Replapart", u"--", u"/a", u"-b", u"--"},
       EditMode::Replapart,
       false,
       {u"/a", u"-b", u"--"}},
      {"uris",
       {u"--hand-over", u"Savealls", u"--uris", u"--", u"file:///a"},
       EditMode::Savealls,
       true,
       {u"file:///a"}},
      {"no items", {u"--hand-over", u"Remove", u"--"}, EditMode::Removpart, false, {}},
      {"no mark", {u"--hand-over", u"Removpart", u"/a"}, std::nullopt, false, {}},
      {"no mode", {u"--hand-over", u"Browsefile", u"--", u"/a"}, std::nullopt, false, {}},
      {"not a hand-over", {u"Removpart", u"--", u"/a"}, std::nullopt, false, {}},
      {"uris without the mark", {u"--hand-over", u"Removpart", u"--uris"}, std::nullopt, false, {}},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    const std::optional<HandOverRequest> request = parseHandOver(r.arguments);
    ASSERT_EQ(request.has_value(), r.mode.has_value());
    if (!request) continue;
    EXPECT_EQ(request->mode, *r.mode);
    EXPECT_EQ(request->uris, r.uris);
    EXPECT_EQ(request->items, r.items);
  }
}

// A file: URI names the bytes of a name, whatever they are; other URIs name
// nothing this program can rename.
TEST(HandOverCommand, FileUrisGiveTheirPathsByteForByte) {
  struct Row {
    std::u16string_view uri;
    std::optional<std::u16string> path;
  };
  // Escapes decode to bytes read as UTF-8, so %C3%A9 gives é. A byte that is not UTF-8, like %FF,
  // becomes U+DC00 plus the byte, which is U+DCFF. Each of these gives nothing: a host other than
  // localhost, another scheme, a broken or NUL escape, a fragment, or no slash after "file:".
  const Row kRows[] = {
      {u"file:///home/ann/a%20b%27%24%60.txt", u"/home/ann/a b'$`.txt"},
      {u"file:///a/it's$&(1)", u"/a/it's$&(1)"},
      {u"file://localhost/a", u"/a"},
      {u"file:/a", u"/a"},
      {u"file:///a%0Ab", u"/a\nb"},
      {u"file:///caf%C3%A9/%FF", u"/caf\u00e9/\xDCFF"},
      {u"file:///Pr\u00fcfung", u"/Pr\u00fcfung"},
      {u"file://server/a", std::nullopt},
      {u"sftp://host/a", std::nullopt},
      {u"trash:///a", std::nullopt},
      {u"file:///a%2", std::nullopt},
      {u"file:///a%zz", std::nullopt},
      {u"file:///a%00b", std::nullopt},
      {u"file:///a#b", std::nullopt},
      {u"file:a", std::nullopt},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(testing::utf8(r.uri));
    EXPECT_EQ(fileUriPath(r.uri), r.path);
  }
}

TEST(HandOverCommand, ItemsBecomeAbsolutePathsTheFileCanHold) {
  // Relative items are joined to the current folder, so a leading dash ends up inside a full path.
  // The empty item is dropped, and "n\nl" goes to lineBreaks rather than paths.
  HandOverRequest paths{EditMode::Removpart, false, {u"-x.jpg", u"/abs/b", u"", u"sub/c", u"n\nl"}};
  const HandOverItems fromPaths = handOverItems(paths, u"/home/ann/");
  EXPECT_EQ(fromPaths.paths, (Args{u"/home/ann/-x.jpg", u"/abs/b", u"/home/ann/sub/c"}));
  EXPECT_EQ(fromPaths.lineBreaks, Args{u"/home/ann/n\nl"});

  // Nautilus' list: one URI per line, the last line ended too.
  HandOverRequest uris{
      EditMode::Removpart, true, {u"file:///a\nfile:///b%0Ac\nsmb://s/d\n", u"file:///e"}};
  // Each item is split at its line ends, and the empty piece after the last one is dropped. The
  // decoded break in "b%0Ac" sends that path to lineBreaks, and the smb URI goes undecoded to
  // notLocal.
  const HandOverItems fromUris = handOverItems(uris, u"/home/ann/");
  EXPECT_EQ(fromUris.paths, (Args{u"/a", u"/e"}));
  EXPECT_EQ(fromUris.lineBreaks, Args{u"/b\nc"});
  EXPECT_EQ(fromUris.notLocal, Args{u"smb://s/d"});
}

// Records the program and then its arguments in one list, and returns; runHandOver takes that
// return as a failed start.
class RecordingStarter : public platform::ProgramStarter {
 public:
  void replaceProcess(const std::u16string& program, const Args& arguments) override {
    started.push_back(program);
    for (const std::u16string& argument : arguments)
      started.push_back(argument);
  }
  Args started;
};

// The program installed read-only in /opt/tessaline, its data in the
// user's folder; the file manager's folder is the current one.
class HandOverRunTest : public ::testing::Test {
 protected:
  HandOverRunTest() {
    m_fs.addFile(kProgram);
    m_fs.addFile(u"/opt/tessaline/Undos");  // the program folder takes no data
    m_fs.addFolder(u"/home/ann/Pictures");
    m_env.executable = kProgram;
    m_env.current = u"/home/ann/Pictures/";
    m_env.homeFolder = u"/home/ann";
  }

  HandOverOutcome run(const Args& arguments) {
    HandOverParts parts{m_fs, m_env, m_locale, m_messages, m_starter};
    return runHandOver(parts, arguments);
  }

 public:
  // Public so the local Checking class can call it through its reference to the fixture.
  std::optional<Args> handedOver(std::u16string_view dataDir) {
    return takeHandOver(m_fs, dataDir);
  }

 protected:
  MemoryFileSystem m_fs{PathStyle::Posix};
  platform::FixedEnvironment m_env;
  platform::FixedLocale m_locale;
  RecordingMessages m_messages{true};
  RecordingStarter m_starter;
};

TEST_F(HandOverRunTest, WritesTheFileWhereTheStartedProgramReadsIt) {
  EXPECT_EQ(run({u"--hand-over", u"Changexten", u"--", u"b c.JPG", u"/x/$(rm -rf ~)", u"-n"}),
            HandOverOutcome::Failed);  // the recording starter returns: not started
  // Only the program and the mode are passed on. The items, including the one that looks like
  // shell text, reach the program through the file alone.
  EXPECT_EQ(m_starter.started, (Args{std::u16string(kProgram), u"Changexten"}));
  EXPECT_TRUE(m_messages.boxes().size() == 1);  // "cannot be started", and the file gone
  EXPECT_FALSE(m_fs.exists(std::u16string(kUserData) + u"fn000.tmp"));

  // What the started program finds, when it starts: the file is written first.
  class Checking : public platform::ProgramStarter {
   public:
    explicit Checking(HandOverRunTest& test) : m_test(test) {}
    void replaceProcess(const std::u16string&, const Args&) override {
      found = m_test.handedOver(kUserData);
    }
    std::optional<Args> found;

   private:
    HandOverRunTest& m_test;
  } checking(*this);
  HandOverParts parts{m_fs, m_env, m_locale, m_messages, checking};
  // The escapes decode to the same shell text as above, and %FF becomes U+DCFF. The list's final
  // line end adds no item.
  runHandOver(parts, {u"--hand-over", u"Changexten", u"--uris", u"--",
                      u"file:///x/%24%28rm%20-rf%20~%29\nfile:///x/%FF\n"});
  EXPECT_EQ(checking.found, (Args{u"/x/$(rm -rf ~)", u"/x/\xDCFF"}));
}

// The entries were made for Programpath: that program starts, and its
// folder, when it can hold the data, gets the file.
TEST_F(HandOverRunTest, TheKeyStoresProgramStartsWhenItIsThere) {
  config::FileKeyStore keys(m_fs, std::u16string(kKeys));
  keys.set(config::kProgramPathValue, u"/home/ann/apps/tessaline");
  run({u"--hand-over", u"Removpart", u"--", u"/a"});
  EXPECT_EQ(m_starter.started.front(), kProgram);  // not there: the running one

  // Once the configured program exists it is started, and the file goes to that program's folder
  // instead of the user data folder.
  m_fs.addFile(u"/home/ann/apps/tessaline");
  m_starter.started.clear();
  class Checking : public platform::ProgramStarter {
   public:
    explicit Checking(MemoryFileSystem& fs) : m_fs(fs) {}
    void replaceProcess(const std::u16string& program, const Args&) override {
      started = program;
      // Checked inside replaceProcess, so the file must already exist when the start happens.
      written = m_fs.exists(u"/home/ann/apps/fn000.tmp");
    }
    std::u16string started;
    bool written = false;

   private:
    MemoryFileSystem& m_fs;
  } checking(m_fs);
  HandOverParts parts{m_fs, m_env, m_locale, m_messages, checking};
  runHandOver(parts, {u"--hand-over", u"Removpart", u"--", u"/a"});
  EXPECT_EQ(checking.started, u"/home/ann/apps/tessaline");
  EXPECT_TRUE(checking.written);
}

// Items the file cannot hold are named; the others are handed over.
TEST_F(HandOverRunTest, ItemsThatCannotBeHandedOverAreTold) {
  // Neither URI can be handed over: one decodes to a path with a line break and the other is not
  // local. So nothing starts and no file is written.
  EXPECT_EQ(run({u"--hand-over", u"Removpart", u"--uris", u"--", u"file:///a%0Ab\nsmb://s/x"}),
            HandOverOutcome::NothingToHandOver);
  EXPECT_TRUE(m_starter.started.empty());
  ASSERT_EQ(m_messages.boxes().size(), 2u);
  // The first box names the URIs that are not local. The second names the line-break paths, with
  // the break shown as a backslash and n.
  EXPECT_EQ(m_messages.boxes()[0].caption, u"Information");
  EXPECT_NE(m_messages.boxes()[0].text.find(u"smb://s/x"), std::u16string::npos);
  EXPECT_NE(m_messages.boxes()[1].text.find(u"line break"), std::u16string::npos);
  EXPECT_NE(m_messages.boxes()[1].text.find(u"/a\\nb"), std::u16string::npos);
  EXPECT_FALSE(m_fs.exists(std::u16string(kUserData) + u"fn000.tmp"));

  m_messages.clear();
  // "a.txt" still fits, so the program is started. The line-break item is told first, and the
  // recording starter's return adds the second box.
  run({u"--hand-over", u"Removpart", u"--", u"new\nline.txt", u"a.txt"});
  EXPECT_EQ(m_starter.started, (Args{std::u16string(kProgram), u"Removpart"}));
  EXPECT_EQ(m_messages.boxes().size(), 2u);  // the line break, then "cannot be started"

  // Without the "--" mark the line is no hand-over request, and runHandOver reports a usage error.
  EXPECT_EQ(run({u"--hand-over", u"Removpart", u"/a"}), HandOverOutcome::UsageError);
}

TEST_F(HandOverRunTest, AFileThatCannotBeWrittenIsTold) {
  m_fs.addFolder(kUserData);
  // With the data folder present the file goes there, and failWrite makes that write fail, so
  // nothing is started.
  m_fs.failWrite(std::u16string(kUserData) + u"fn000.tmp");
  EXPECT_EQ(run({u"--hand-over", u"Removpart", u"--", u"/a"}), HandOverOutcome::Failed);
  EXPECT_TRUE(m_starter.started.empty());
  ASSERT_EQ(m_messages.boxes().size(), 1u);
  EXPECT_NE(m_messages.boxes()[0].text.find(u"fn000.tmp cannot be written."), std::u16string::npos);
}

}  // namespace
}  // namespace tessaline::browse
