/*
 * Reads and writes the hand-over file through which one run passes a list of paths to the next.
 * Writing refuses any path that holds a line break. Taking the file reads its lines, deletes it
 * and drops blank lines, so each file is used once. handOverToSession splits the paths, reports
 * the refused ones, writes the rest and picks the mode the new session starts with.
 */
#include "browse/hand_over.h"

#include <algorithm>

#include "browse/items_notice.h"
#include "config/text_file.h"
#include "config/text_ids.h"

namespace tessaline::browse {
namespace {

constexpr std::u16string_view kLineBreaks =
    u"These items cannot be renamed in another session, as their names hold a line break:";
constexpr std::u16string_view kNotWritten = u"The items cannot be handed over to another session: ";
constexpr std::u16string_view kCannotBeWritten = u" cannot be written.";

}  // namespace

std::u16string handOverPath(std::u16string_view dataDir) {
  return std::u16string(dataDir) + u"fn000.tmp";
}

bool fitsHandOver(std::u16string_view path) {
  return path.find_first_of(u"\r\n") == std::u16string_view::npos;
}

bool writeHandOver(platform::FileSystem& fs, std::u16string_view dataDir,
                   const std::vector<std::u16string>& paths) {
  // One unfit path stops the whole write, rather than only that path being dropped.
  if (!std::all_of(paths.begin(), paths.end(), fitsHandOver)) return false;
  return fs.writeFile(handOverPath(dataDir), config::encodeTextLines(paths));
}

std::optional<std::vector<std::u16string>> takeHandOver(platform::FileSystem& fs,
                                                        std::u16string_view dataDir) {
  const std::u16string path = handOverPath(dataDir);
  if (!fs.fileExists(path)) return std::nullopt;
  std::vector<std::u16string> lines =
      config::readTextLines(fs, path).value_or(std::vector<std::u16string>());
  // The file is removed even when reading failed; an empty list then comes back, not nullopt.
  fs.removeFile(path);
  std::erase_if(lines, [](const std::u16string& line) { return line.empty(); });
  return lines;
}

engine::EditMode sessionSaveMode(const platform::FileSystem& fs,
                                 const std::vector<std::u16string>& paths) {
  const bool oneFolder = paths.size() == 1 && fs.folderExists(paths.front());
  return oneFolder ? engine::EditMode::Savealls : engine::EditMode::Savesomes;
}

SessionHandOver handOverToSession(platform::FileSystem& fs, platform::Messages& messages,
                                  const config::LanguageTable& language,
                                  std::u16string_view dataDir,
                                  const std::vector<std::u16string>& paths, engine::EditMode mode) {
  SessionHandOver result;
  std::vector<std::u16string> fitting, refused;
  for (const std::u16string& path : paths) {
    result.handedOver.push_back(fitsHandOver(path));
    (result.handedOver.back() ? fitting : refused).push_back(path);
  }
  tellAboutItems(messages, language, kLineBreaks, refused);
  if (fitting.empty()) return result;
  if (!writeHandOver(fs, dataDir, fitting)) {
    messages.information(
        language.text(config::text::Information),
        std::u16string(kNotWritten) + handOverPath(dataDir) + std::u16string(kCannotBeWritten));
    // Writing failed: every flag is cleared and mode stays empty, so no second session starts.
    result.handedOver.assign(paths.size(), false);
    return result;
  }
  // Savesomes is decided from the written paths only, so one folder plus a refused path becomes
  // Savealls.
  result.mode = mode == engine::EditMode::Savesomes ? sessionSaveMode(fs, fitting) : mode;
  return result;
}

}  // namespace tessaline::browse
