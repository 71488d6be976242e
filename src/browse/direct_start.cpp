/*
 * Turns a start with a mode on the command line into a ready rename job. The hand-over file is
 * taken and filtered down to existing absolute paths, each kept once, and these become the job's
 * selected files, with the first as sample. A lone folder instead becomes the target folder. When
 * that folder holds nothing, the mode decides whether the program closes or offers to rename the
 * folder itself.
 */
#include "browse/direct_start.h"

#include <set>

#include "browse/hand_over.h"
#include "command/sample_name.h"

namespace tessaline::browse {
namespace {

constexpr std::u16string_view kNoFileInFolder = u"There is no file in this folder.";
constexpr std::u16string_view kEditFolderName =
    u"There is no file in this folder, do you want to edit this folder name?";

struct ButtonMode {
  std::u16string_view caption;
  engine::EditMode mode;
};
// Captions are compared after asciiLower, so each is stored in lower case; Browsefile has no entry
// here.
constexpr ButtonMode kButtonModes[] = {
    {u"remove", engine::EditMode::Removpart},     {u"replace", engine::EditMode::Replapart},
    {u"insert", engine::EditMode::Addnewnum},     {u"change", engine::EditMode::Changnew},
    {u"extension", engine::EditMode::Changexten}, {u"save", engine::EditMode::Savesomes}};

std::u16string asciiLower(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t& c : lower) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return lower;
}

bool isAbsolute(platform::PathStyle style, std::u16string_view path) {
  // Outside Posix style a path is absolute with a drive, as in C:\x, or with a leading double
  // backslash; C:x and \x count as relative.
  if (style == platform::PathStyle::Posix) return path.starts_with(u'/');
  const bool drive = path.size() >= 3 && path[1] == u':' && path[2] == u'\\';
  return drive || path.starts_with(u"\\\\");
}

// A surrogate that is neither half of a pair nor an escaped byte
// (U+DC80..U+DCFF) would be written to the file system as U+FFFD, naming
// some other item.
bool hasBrokenSurrogate(std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
        ++i;
        continue;
      }
      return true;
    }
    if (c >= 0xDC00 && c <= 0xDFFF && !(c >= 0xDC80 && c <= 0xDCFF)) return true;
  }
  return false;
}

bool isUsableLine(const platform::FileSystem& fs, std::u16string_view line) {
  // The explicit length of 3 keeps the NUL in the set; a plain literal would end the set before
  // it.
  if (line.find_first_of(std::u16string_view(u"\0\r\n", 3)) != std::u16string_view::npos) {
    return false;
  }
  return isAbsolute(fs.style(), line) && !hasBrokenSurrogate(line) && fs.exists(line);
}

bool folderHasEntries(const platform::FileSystem& fs, std::u16string_view folder) {
  bool any = false;
  fs.enumerate(
      folder,
      [&any](const platform::DirEntry&) {
        any = true;
        return false;
      },
      platform::EntryDetail::Kinds);
  return any;
}

// One handed-over folder: its contents are edited, or, when it is empty and
// the user agrees, its own name.
void targetOneFolder(platform::FileSystem& fs, platform::Messages& messages,
                     const config::LanguageTable& language, platform::NameOrder order,
                     DirectStart& start) {
  std::u16string folder = start.job.selectedFiles.front();
  const char16_t separator = platform::separatorOf(fs.style());
  if (folder.back() != separator) folder.push_back(separator);
  start.job.targetFolder = folder;
  start.job.selectedFiles.clear();
  start.job.sampleName = command::firstEntry(fs, folder, command::EntryKind::FirstFile, order);
  // A folder with any entry, file or folder, is edited as it is, with its first file as sample.
  if (folderHasEntries(fs, folder)) return;
  const engine::EditMode mode = start.job.editMode;
  // For these two modes an empty folder is only reported and the program closes; the other modes
  // may rename the folder itself.
  if (mode == engine::EditMode::Savealls || mode == engine::EditMode::Changexten) {
    messages.information(language.text(config::text::Information), kNoFileInFolder);
    start.closeSoon = true;
  } else if (messages.yesNo(language.text(config::text::Confirmation), kEditFolderName)) {
    start.job.editScope = engine::EditScope::ThisFolder;
    start.job.sampleName = folder;
  } else {
    start.closeSoon = true;
  }
}

}  // namespace

std::optional<engine::EditMode> modeFromArgument(std::u16string_view argument) {
  if (const auto mode = engine::parseEditMode(argument)) {
    // Browsefile is a valid identifier but names no edit, so it is refused like an unknown word.
    if (*mode != engine::EditMode::Browsefile) return mode;
    return std::nullopt;
  }
  const std::u16string lower = asciiLower(argument);
  for (const ButtonMode& button : kButtonModes) {
    if (lower == button.caption) return button.mode;
  }
  return std::nullopt;
}

std::vector<std::u16string> handedOverItems(const platform::FileSystem& fs,
                                            const std::vector<std::u16string>& lines) {
  std::vector<std::u16string> items;
  std::set<std::u16string> seen;
  for (const std::u16string& line : lines) {
    // Short-circuiting puts only usable lines into seen, so for the lines A, junk, A the result is
    // just A.
    if (isUsableLine(fs, line) && seen.insert(line).second) items.push_back(line);
  }
  return items;
}

DirectStart prepareDirectStart(platform::FileSystem& fs, platform::Messages& messages,
                               const config::LanguageTable& language, std::u16string_view dataDir,
                               engine::EditMode mode, platform::NameOrder order) {
  DirectStart start;
  start.job.editMode = mode;
  start.directEdit = mode != engine::EditMode::Savesomes;
  const auto lines = takeHandOver(fs, dataDir);
  // No hand-over file: the job has a mode but no target, and closeSoon stays false.
  if (!lines) return start;
  start.job.selectedFiles = handedOverItems(fs, *lines);
  if (start.job.selectedFiles.empty()) {
    // A file existed but named nothing usable, so there is nothing to edit.
    start.closeSoon = true;
    return start;
  }
  start.job.sampleName = start.job.selectedFiles.front();
  // Only a lone folder is switched to folder editing; a folder among other items stays a selected
  // file.
  if (start.job.selectedFiles.size() == 1 && fs.folderExists(start.job.selectedFiles.front())) {
    targetOneFolder(fs, messages, language, order, start);
  }
  return start;
}

}  // namespace tessaline::browse
