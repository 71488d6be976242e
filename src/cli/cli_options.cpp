/*
 * Turns the command-line tool's arguments into CliOptions and writes its help text. Parser walks
 * the arguments once, and each option consumes its own values through value, path, takeFiles or
 * assignment. The first fail stops the walk, and the combination check runs only after a clean
 * parse. absoluteItemPath and absoluteFolderPath resolve paths against the current folder and drop
 * empty and "." parts. helpText lists the modes, the job fields from renameJobFields and the
 * setting keys.
 */
#include "cli/cli_options.h"

#include "config/app_settings.h"
#include "engine/rename_job_fields.h"
#include "platform/utf.h"

namespace tessaline::cli {
namespace {

// Splits "KEY=VALUE" at its first "="; empty when there is none.
std::optional<std::pair<std::u16string, std::u16string>> splitAssignment(std::u16string_view text) {
  const std::size_t equals = text.find(u'=');
  // A leading "=" gives no name and is refused. "A=" gives A with an empty value, and "A=b=c"
  // gives A and "b=c".
  if (equals == std::u16string_view::npos || equals == 0) return std::nullopt;
  return std::pair{std::u16string(text.substr(0, equals)), std::u16string(text.substr(equals + 1))};
}

bool isOption(std::u16string_view argument) {
  // Anything starting with two dashes counts as an option, so a --files list stops there; a
  // single-dash "-h" after --files is taken as a path.
  return argument.starts_with(u"--");
}

class Parser {
 public:
  explicit Parser(const std::vector<std::u16string>& arguments) : m_arguments(arguments) {}

  ParseResult parse() {
    // The walk stops at the first error, and fail keeps only the first message in any case.
    while (m_next < m_arguments.size() && !m_result.error)
      step(m_arguments[m_next++]);
    if (!m_result.error) checkCombination();
    return m_result;
  }

 private:
  // Flags may repeat without error, and a repeated value option keeps its last value, while
  // --files, --set and --option add to their lists.
  void step(const std::u16string& argument) {
    CliOptions& o = m_result.options;
    if (argument == u"--help" || argument == u"-h")
      o.help = true;
    else if (argument == u"--undo")
      o.undo = true;
    else if (argument == u"--preview")
      o.preview = true;
    else if (argument == u"--yes")
      o.yes = true;
    else if (argument == u"--mode")
      o.mode = value(argument);
    else if (argument == u"--folder")
      o.folder = path(argument);
    else if (argument == u"--data-dir")
      o.dataDir = path(argument);
    else if (argument == u"--output")
      o.output = path(argument);
    else if (argument == u"--files")
      takeFiles();
    else if (argument == u"--set")
      assignment(argument, o.fields);
    else if (argument == u"--option")
      assignment(argument, o.options);
    else
      fail(u"unknown argument \"" + argument + u"\" (see --help)");
  }

  std::u16string value(const std::u16string& option) {
    // The next argument is taken as the value whatever it looks like, so "--mode --yes" takes
    // "--yes" as the mode.
    if (m_next >= m_arguments.size()) {
      fail(option + u" needs a value");
      return {};
    }
    return m_arguments[m_next++];
  }

  // An empty path would silently mean the working folder.
  std::u16string path(const std::u16string& option) {
    std::u16string text = value(option);
    // This is checked only when value succeeded, so a missing value reports "needs a value" rather
    // than this message.
    if (!m_result.error && text.empty()) fail(option + u" needs a path, not an empty text");
    return text;
  }

  // --files takes every following argument up to the next option.
  void takeFiles() {
    const std::size_t before = m_result.options.files.size();
    while (m_next < m_arguments.size() && !isOption(m_arguments[m_next])) {
      // An empty path ends the walk with an error; the paths before it are already pushed, but the
      // result carries the error.
      if (m_arguments[m_next].empty()) return fail(u"--files takes no empty path");
      m_result.options.files.push_back(m_arguments[m_next++]);
    }
    // Counting from the size before this call lets several --files groups add up, while a group
    // with no path after it fails.
    if (m_result.options.files.size() == before) fail(u"--files needs at least one path");
  }

  void assignment(const std::u16string& option,
                  std::vector<std::pair<std::u16string, std::u16string>>& into) {
    const std::u16string text = value(option);
    if (m_result.error) return;
    const auto pair = splitAssignment(text);
    if (!pair) return fail(option + u" takes NAME=VALUE, not \"" + text + u"\"");
    into.push_back(*pair);
  }

  void checkCombination() {
    const CliOptions& o = m_result.options;
    // Help and undo need no mode or items, so nothing else is checked for them.
    if (o.help || o.undo) return;
    if (o.mode.empty()) return fail(u"--mode is missing (see --help)");
    if (o.folder && !o.files.empty()) return fail(u"give either --folder or --files, not both");
    if (!o.folder && o.files.empty()) return fail(u"--folder or --files is missing");
  }

  void fail(std::u16string text) {
    if (!m_result.error) m_result.error = std::move(text);
  }

  const std::vector<std::u16string>& m_arguments;
  std::size_t m_next = 0;
  ParseResult m_result;
};

// Builds the help line of a field from its choices joined by "|" or a placeholder for its type; a
// flag named X gives "  X=1|0|true|false".
std::u16string fieldLine(const engine::RenameJobField& field) {
  std::u16string line = u"  " + std::u16string(field.name) + u"=";
  switch (field.type) {
    case engine::RenameJobField::Type::Flag:
      return line + u"1|0|true|false";
    case engine::RenameJobField::Type::Integer:
      return line + u"NUMBER";
    case engine::RenameJobField::Type::Text:
      return line + u"TEXT";
    case engine::RenameJobField::Type::Choice:
      for (std::size_t i = 0; i < field.choices.size(); ++i) {
        line += (i ? u"|" : u"") + std::u16string(field.choices[i]);
      }
      return line;
  }
  return line;
}

// "x/./y", "x//y" and "x/" become "x/y" and "x" (with the separator of
// style); ".." is kept, since only the system knows where it leads when a
// link lies before it. The root ("/", "C:\") stays as it is.
std::u16string withoutEmptyParts(platform::PathStyle style, std::u16string_view path) {
  const char16_t separator = platform::separatorOf(style);
  // The first three units of a Windows path ("C:\") or the first one of a POSIX path ("/") are
  // copied unchecked as the root. For "/a//./b/", only the parts a and b are kept, giving "/a/b".
  const std::size_t rootLength = style == platform::PathStyle::Windows ? 3 : 1;
  std::u16string result(path.substr(0, rootLength));
  std::size_t start = rootLength;
  while (start < path.size()) {
    std::size_t end = path.find(separator, start);
    if (end == std::u16string_view::npos) end = path.size();
    const std::u16string_view part = path.substr(start, end - start);
    // Each kept part gets a separator after it; the last separator is removed below unless only
    // the root was written.
    if (!part.empty() && part != u".") result.append(part).push_back(separator);
    start = end + 1;
  }
  if (result.size() > rootLength) result.pop_back();
  return result;
}

}  // namespace

std::u16string absoluteItemPath(std::u16string_view path,
                                const platform::ProcessEnvironment& environment,
                                platform::PathStyle style) {
  if (platform::isAbsolutePath(style, path)) return withoutEmptyParts(style, path);
  // A relative path is joined to currentFolder directly, with no separator added between them.
  return withoutEmptyParts(style, environment.currentFolder() + std::u16string(path));
}

std::u16string absoluteFolderPath(std::u16string_view path,
                                  const platform::ProcessEnvironment& environment,
                                  platform::PathStyle style) {
  std::u16string folder = absoluteItemPath(path, environment, style);
  // Only a missing trailing separator is added, so "/a/b" becomes "/a/b/", and a root that already
  // ends in one is left alone.
  if (folder.back() != platform::separatorOf(style)) folder.push_back(platform::separatorOf(style));
  return folder;
}

ParseResult parseCommandLine(const std::vector<std::u16string>& arguments) {
  return Parser(arguments).parse();
}

std::u16string helpText() {
  std::u16string text =
      u"Usage:\n"
      u"  tessaline-cli --mode MODE (--folder DIR | --files PATH...) [--set FIELD=VALUE]...\n"
      u"                [--option KEY=VALUE]... [--preview] [--yes] [--data-dir DIR]\n"
      u"                [--output FILE]\n"
      u"  tessaline-cli --undo [--data-dir DIR]\n"
      u"\n"
      u"Renames the items of a folder (or the given files) with one edit, previews the\n"
      u"new names, saves a folder's names to a text file, or undoes the last run.\n"
      u"\n"
      u"  --preview       list OLD<TAB>NEW for each item instead of renaming\n"
      u"  --yes           answer OK/Yes to every question (otherwise Cancel/No)\n"
      u"  --data-dir DIR  where Settings.ini, Newname.txt and Undos/ live\n"
      u"  --output FILE   the file a save mode writes\n"
      u"\n"
      u"Exit status: 0 done, 1 nothing was renamed, 2 usage error, refused input or\n"
      u"a question answered Cancel.\n"
      u"\n"
      u"Modes:\n"
      u"  Removpart   remove a part of the names      Replapart   replace a part\n"
      u"  Addnewnum   insert text                      Changnew    new name or case\n"
      u"  Changexten  change the extension             Savealls    save a folder's names\n"
      u"  Savesomes   save the names of the given files\n"
      u"\n"
      u"Fields (--set):\n";
  for (const engine::RenameJobField& field : engine::renameJobFields()) {
    if (field.name == u"EditMode") continue;  // --mode sets it
    text += fieldLine(field) + u"\n";
  }
  // The keys go on one line, each after a space, following the two leading spaces.
  text += u"\nSettings (--option KEY=VALUE, for this call only):\n ";
  for (std::u16string_view key : config::appSettingKeys())
    text += u" " + std::u16string(key);
  for (std::u16string_view key : config::addedAppSettingKeys())
    text += u" " + std::u16string(key);
  text += u"\n";
  return text;
}

}  // namespace tessaline::cli
