/*
 * Handles the command-line call through which callers such as file managers pass items to the
 * program with a mode. parseHandOver checks the shape of the arguments. handOverItems turns the
 * items or URIs into local paths and sets aside the unusable ones. runHandOver writes the rest to
 * the hand-over file of the target program's data folder and then replaces this process with that
 * program started on the mode. Texts are loaded only when something must be reported, in the
 * language from that program's settings.
 */
#include "browse/hand_over_command.h"

#include "browse/direct_start.h"
#include "browse/hand_over.h"
#include "browse/items_notice.h"
#include "config/data_folders.h"
#include "config/key_store.h"
#include "config/language_files.h"
#include "config/settings_store.h"
#include "config/text_ids.h"
#include "platform/utf.h"
#include "session/start_folders.h"

namespace tessaline::browse {
namespace {

constexpr std::u16string_view kLineBreaks =
    u"These items cannot be handed over to Tessaline, as their names hold a line break:";
constexpr std::u16string_view kNotLocal =
    u"These items are in no folder of this computer, so Tessaline cannot rename them:";
constexpr std::u16string_view kNotWritten = u"The items cannot be handed over to Tessaline: ";
constexpr std::u16string_view kCannotBeWritten = u" cannot be written.";
constexpr std::u16string_view kNotStarted = u"Tessaline cannot be started: ";

// Texts for a program without windows: only the language table is wanted.
class NoWindows : public config::LanguageHost {
 public:
  void showStatus(std::u16string_view) override {}
  void applyMainWindowTexts() override {}
  void applyOtherWindowTextsLater() override {}
};

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Splits a URI-list argument at CR or LF and skips empty pieces, so "a", CR, LF, "b" gives a and
// b.
void addLines(std::u16string_view argument, std::vector<std::u16string>& lines) {
  std::size_t start = 0;
  // The <= lets a last piece without a line break be read; start then moves past the end and the
  // loop stops.
  while (start <= argument.size()) {
    const std::size_t end = std::min(argument.find_first_of(u"\r\n", start), argument.size());
    if (end > start) lines.emplace_back(argument.substr(start, end - start));
    start = end + 1;
  }
}

// The program to start and the folders it resolves at a start with a mode.
struct Target {
  std::u16string program;
  config::DataFolders folders;
};

Target targetOf(HandOverParts& parts) {
  config::FolderEnvironment env = config::folderEnvironment(parts.environment);
  // The program defaults to the executable path the environment reports.
  Target target{env.executablePath, {}};
  if (const auto keysPath = config::keyStorePath(parts.fs.style(), env)) {
    const config::FileKeyStore keys(parts.fs, *keysPath);
    const std::optional<std::u16string> stored = keys.get(config::kProgramPathValue);
    // A stored program path is used only when it is non-empty and names an existing file.
    if (stored && !stored->empty() && parts.fs.fileExists(*stored)) target.program = *stored;
  }
  // The folders are resolved for the program that will run, which may differ from this one.
  env.executablePath = target.program;
  target.folders = session::startFolders(parts.fs, env, true);
  return target;
}

config::LanguageTable languageOf(HandOverParts& parts, const config::DataFolders& folders) {
  config::LanguageTable table;
  const config::SettingsStore store(parts.fs, folders.settingsPath);
  const std::u16string language = store.readPlacement(1 << 30, 0).language;
  const std::u16string languagesDir =
      folders.programDir + u"Languages" + platform::separatorOf(parts.fs.style());
  NoWindows host;
  config::chooseLanguage(parts.fs, parts.locale, languagesDir, language, true, table, host);
  return table;
}

}  // namespace

std::optional<HandOverRequest> parseHandOver(const std::vector<std::u16string>& arguments) {
  // Expected shape: the option, a mode, the URI option if wanted, then "--" and the items; with
  // nothing after "--" the request is still valid.
  if (arguments.size() < 3 || arguments[0] != kHandOverOption) return std::nullopt;
  const std::optional<engine::EditMode> mode = modeFromArgument(arguments[1]);
  if (!mode) return std::nullopt;
  HandOverRequest request;
  request.mode = *mode;
  std::size_t next = 2;
  if (arguments[next] == kUrisOption) {
    request.uris = true;
    ++next;
  }
  if (next >= arguments.size() || arguments[next] != u"--") return std::nullopt;
  request.items.assign(arguments.begin() + static_cast<std::ptrdiff_t>(next + 1), arguments.end());
  return request;
}

std::optional<std::u16string> fileUriPath(std::u16string_view uri) {
  const std::string bytes = platform::toUtf8(uri);
  std::string_view rest(bytes);
  if (!rest.starts_with("file:")) return std::nullopt;
  rest.remove_prefix(5);
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const std::string_view host = rest.substr(0, rest.find('/'));
    if (!host.empty() && host != "localhost") return std::nullopt;
    rest.remove_prefix(host.size());
  }
  // Only absolute paths are kept, and a query or fragment makes the URI unusable.
  if (!rest.starts_with('/') || rest.find_first_of("?#") != std::string_view::npos)
    return std::nullopt;
  std::string path;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] != '%') {
      path += rest[i];
      continue;
    }
    // A % needs two hex digits after it. A truncated escape, or %00, which would put a NUL in the
    // path, is refused; %20 adds a space.
    const int high = i + 2 < rest.size() ? hexValue(rest[i + 1]) : -1;
    const int low = i + 2 < rest.size() ? hexValue(rest[i + 2]) : -1;
    if (high < 0 || low < 0 || (high == 0 && low == 0)) return std::nullopt;
    path += static_cast<char>(high * 16 + low);
    i += 2;
  }
  // Escapes are decoded as UTF-8 bytes before the conversion back, so a multi-byte character
  // spread over several escapes comes back as one character.
  return platform::fromUtf8(path);
}

HandOverItems handOverItems(const HandOverRequest& request, std::u16string_view currentFolder) {
  std::vector<std::u16string> given;
  for (const std::u16string& item : request.items) {
    if (request.uris) {
      // A URI argument may hold several lines, each taken as one URI; a plain item is kept whole
      // unless it is empty.
      addLines(item, given);
    } else if (!item.empty()) {
      given.push_back(item);
    }
  }
  HandOverItems items;
  for (const std::u16string& item : given) {
    std::u16string path = item;
    if (request.uris) {
      const std::optional<std::u16string> local = fileUriPath(item);
      if (!local) {
        items.notLocal.push_back(item);
        continue;
      }
      path = *local;
    } else if (!path.starts_with(u'/')) {
      // A relative item is prefixed with the current folder as given, so a.txt in /home/u/ gives
      // /home/u/a.txt.
      path = std::u16string(currentFolder) + path;
    }
    (fitsHandOver(path) ? items.paths : items.lineBreaks).push_back(path);
  }
  return items;
}

HandOverOutcome runHandOver(HandOverParts& parts, const std::vector<std::u16string>& arguments) {
  const std::optional<HandOverRequest> request = parseHandOver(arguments);
  if (!request) return HandOverOutcome::UsageError;
  const HandOverItems items = handOverItems(*request, parts.environment.currentFolder());
  const Target target = targetOf(parts);
  // The language table is loaded only when there is something to report.
  if (!items.notLocal.empty() || !items.lineBreaks.empty()) {
    const config::LanguageTable language = languageOf(parts, target.folders);
    tellAboutItems(parts.messages, language, kNotLocal, items.notLocal);
    tellAboutItems(parts.messages, language, kLineBreaks, items.lineBreaks);
  }
  // Nothing usable is left: nothing is written and no program starts.
  if (items.paths.empty()) return HandOverOutcome::NothingToHandOver;
  const std::u16string& dataDir = target.folders.dataDir;
  if (!writeHandOver(parts.fs, dataDir, items.paths)) {
    const config::LanguageTable language = languageOf(parts, target.folders);
    parts.messages.information(
        language.text(config::text::Information),
        std::u16string(kNotWritten) + handOverPath(dataDir) + std::u16string(kCannotBeWritten));
    return HandOverOutcome::Failed;
  }
  parts.starter.replaceProcess(target.program,
                               {std::u16string(engine::editModeName(request->mode))});
  // Not started: the file would be taken by the next start with a mode.
  parts.fs.removeFile(handOverPath(dataDir));
  const config::LanguageTable language = languageOf(parts, target.folders);
  parts.messages.information(language.text(config::text::Information),
                             std::u16string(kNotStarted) + target.program);
  return HandOverOutcome::Failed;
}

}  // namespace tessaline::browse
