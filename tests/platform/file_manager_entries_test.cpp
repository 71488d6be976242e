/*
 * Tests the text builders for file manager entries: quoting rules for desktop entry Exec arguments
 * and strings, shell words and XML text, the check that a line fits an entry file, script file
 * names made from menu captions, a checksum mark that identifies files this program wrote, and the
 * entry texts that start the program with --hand-over and a mode.
 */
#include "platform/file_manager_entries.h"

#include <gtest/gtest.h>

#include "platform/desktop_files.h"

namespace tessaline::platform {
namespace {

TEST(FileManagerEntries, QuoteAsEachFormatAsks) {
  struct Row {
    const char* name;
    std::string (*quote)(std::string_view);
    std::string_view text, want;
  };
  // Exec arguments are wrapped in double quotes, with '"', '`', '$' and '\' preceded by a
  // backslash and '%' doubled. Strings turn a leading space into \s, a tab into \t and a backslash
  // into \\. Shell words go in single quotes, with each quote written as '\''.
  const Row kRows[] = {
      {"exec: plain", desktopExecArgument, "/usr/bin/tessaline", "\"/usr/bin/tessaline\""},
      {"exec: the reserved four", desktopExecArgument, "/a \"b\" `c` $d \\e",
       "\"/a \\\"b\\\" \\`c\\` \\$d \\\\e\""},
      {"exec: a percent", desktopExecArgument, "/opt/100%f/t", "\"/opt/100%%f/t\""},
      {"string: escapes", desktopEntryString, " a\\b\tc", "\\sa\\\\b\\tc"},
      {"shell: a quote", shellWord, "/it's here", "'/it'\\''s here'"},
      {"shell: dollar and backtick stay", shellWord, "$HOME `x`", "'$HOME `x`'"},
      {"xml", xmlText, "a&b<c>\"d'", "a&amp;b&lt;c&gt;&quot;d&apos;"},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.quote(r.text), r.want);
  }
}

TEST(FileManagerEntries, OnlyUtf8LinesFitTheFiles) {
  struct Row {
    std::string_view text;
    bool fits;
  };
  const Row kRows[] = {
      {"/usr/bin/tessaline", true},
      {"/opt/Prüfung/t", true},
      {"/a\nb", false},
      {"/a\tb", false},
      {"/a\x7f", false},
      {"/bad\xff", false},
      {"/overlong\xc0\xaf", false},
      {"/cut\xe2\x82", false},
      {"/surrogate\xed\xa0\x80", false},
      {"/four\xf0\x9f\x98\x80", true},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(std::string(r.text));
    EXPECT_EQ(fitsEntryFiles(r.text), r.fits);
  }
}

// Captions become file names of Nautilus scripts: never a path, never
// hidden, never two of one name.
TEST(FileManagerEntries, ScriptFileNamesAreVisibleNames) {
  struct Row {
    std::string_view caption;
    std::vector<std::string> taken;
    std::string_view want;
  };
  const Row kRows[] = {
      {"Remove", {}, "Remove"},
      {"Save/Export",
       {},
       "Save\xE2\x88\x95"
       "Export"},
      {"..hidden", {}, "hidden"},
      {"", {}, "Savealls"},
      {"Save", {"Save"}, "Save (Savealls)"},
      {"two\nlines", {}, "two lines"},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(std::string(r.caption));
    EXPECT_EQ(scriptFileName({"Savealls", std::string(r.caption)}, r.taken), r.want);
  }
}

TEST(FileManagerEntries, OwnFilesAreKnownByTheirMark) {
  const std::string marked = withOwnMark("[Desktop Entry]\nName=Tessaline\n");
  EXPECT_TRUE(marked.starts_with("[Desktop Entry]\nName=Tessaline\n# tessaline-checksum: "));
  EXPECT_TRUE(hasOwnMark(marked));
  std::string edited = marked;
  // "Renamed!!" has the same 9 characters as "Tessaline", so only the content changes and the
  // checksum no longer matches it.
  edited.replace(edited.find("Tessaline"), 9, "Renamed!!");
  EXPECT_FALSE(hasOwnMark(edited));
  // A line after the mark also breaks it, so the mark must close the file.
  EXPECT_FALSE(hasOwnMark(marked + "# a note\n"));
  EXPECT_FALSE(hasOwnMark("[Desktop Entry]\n"));
  EXPECT_TRUE(hasOwnMark(withOwnMark("no line break")));
}

TEST(FileManagerEntries, EveryEntryRunsTheHandOverOfItsMode) {
  // The first member is the mode passed after --hand-over; the second is the caption.
  const MenuItem item{"Replapart", "Replace"};
  const std::string program = "/opt/My Apps/tessaline";
  EXPECT_NE(dolphinServiceMenu(program, {item})
                .find("Exec=\"/opt/My Apps/tessaline\" --hand-over Replapart -- %F\n"),
            std::string::npos);
  EXPECT_NE(nemoAction(program, item)
                .find("Exec='/opt/My Apps/tessaline' --hand-over Replapart --uris -- %U\n"),
            std::string::npos);
  const std::string script = nautilusScript(program, item);
  EXPECT_TRUE(script.starts_with("#!/bin/sh\n"));
  // The script carries two exec lines: one passing the selected URIs from the environment with
  // --uris, the other passing its own arguments as paths.
  EXPECT_NE(script.find("exec '/opt/My Apps/tessaline' --hand-over Replapart --uris -- "
                        "\"$NAUTILUS_SCRIPT_SELECTED_URIS\"\n"),
            std::string::npos);
  EXPECT_NE(script.find("exec '/opt/My Apps/tessaline' --hand-over Replapart -- \"$@\"\n"),
            std::string::npos);
  EXPECT_EQ(nemoActionFileName("Replapart"), "tessaline-replapart.nemo_action");
  // A program path containing '%' cannot be used in a Nemo action.
  EXPECT_FALSE(fitsNemoAction("/opt/100%/tessaline"));
}

}  // namespace
}  // namespace tessaline::platform
