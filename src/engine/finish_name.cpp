#include "engine/finish_name.h"

#include <algorithm>
#include <array>
#include <string>

#include "config/text_ids.h"
#include "engine/path_parts.h"
#include "platform/number_text.h"
#include "platform/text_case.h"
#include "platform/utf.h"

namespace tessaline::engine {
namespace {

namespace text = config::text;

constexpr std::size_t kMaxFileNameLength = 255;  // code units; and bytes on POSIX
constexpr std::array<std::u16string_view, 6> kReservedNames = {u"con",  u"aux", u"com1",
                                                               u"lpt1", u"prn", u"nul"};

// Drops leading spaces, then leading dots; a name left empty becomes "(none)".
std::u16string cleanBaseName(std::u16string_view base) {
  std::u16string clean(base);
  const auto dropLeading = [&clean](char16_t c) {
    if (clean.empty() || clean.front() != c) return;
    clean.erase(0, clean.find_first_not_of(c));
    if (clean.empty()) clean = u"(none)";
  };
  dropLeading(u' ');
  dropLeading(u'.');
  return clean;
}

std::u16string numbered(std::u16string_view cleanBase, int number) {
  return std::u16string(cleanBase) + u"(" + platform::decimalText(number) + u")";
}

std::u16string pathOf(std::u16string_view folder, std::u16string_view name,
                      std::u16string_view ext) {
  std::u16string path;
  path.reserve(folder.size() + name.size() + ext.size());
  path.append(folder).append(name).append(ext);
  return path;
}

// On POSIX the leading dots are what hides an item, so a rename keeps them:
// a hidden item's cleaned base, which lost its leading dots, gets the old
// name's back ("..double" upper-cased is "..DOUBLE"). The cleaning keeps a
// visible item from becoming hidden.
void keepHidden(platform::PathStyle style, std::u16string_view oldFileName,
                std::u16string& cleanBase) {
  if (style != platform::PathStyle::Posix || !oldFileName.starts_with(u'.') || cleanBase.empty())
    return;
  const std::size_t dots = std::min(oldFileName.find_first_not_of(u'.'), oldFileName.size());
  cleanBase.insert(0, dots, u'.');
}

// True when newPath is taken by another item than the one at path. Only
// another spelling of the item's own name can find the item itself.
bool takenByAnother(const NameLookup& names, std::u16string_view path,
                    std::u16string_view newPath) {
  if (!names.exists(newPath)) return false;
  const platform::PathStyle style = names.style();
  return !platform::sameIgnoringCase(fileNameOf(style, path), fileNameOf(style, newPath)) ||
         !names.isSameItem(path, newPath);
}

bool isReserved(std::u16string_view fileName) {
  for (std::u16string_view reserved : kReservedNames) {
    if (fileName == reserved) return true;
  }
  return false;
}

// True when the file system cannot hold a name this long: 255 code units, and
// on POSIX also 255 bytes of its UTF-8 form.
bool isTooLong(platform::PathStyle style, std::u16string_view fileName) {
  if (fileName.size() > kMaxFileNameLength) return true;
  // A code unit takes at most three bytes (a pair of them four): most names
  // are too short to need their bytes counted.
  if (fileName.size() * 3 <= kMaxFileNameLength) return false;
  return style == platform::PathStyle::Posix && platform::utf8Length(fileName) > kMaxFileNameLength;
}

void refuse(platform::Messages& messages, const config::LanguageTable& language,
            std::u16string_view fileName, int reason) {
  messages.information(language.text(text::Information), language.text(text::NewFileName) + u": '" +
                                                             std::u16string(fileName) + u"' " +
                                                             language.text(reason));
}

// The cleaned name before numbering and checks; unchanged when it is the
// item's own name.
FinishResult startFinish(platform::PathStyle style, std::u16string_view path,
                         std::u16string_view folder, std::u16string_view base,
                         std::u16string_view ext) {
  FinishResult result;
  result.cleanBase = cleanBaseName(base);
  keepHidden(style, fileNameOf(style, path), result.cleanBase);
  result.newPath = pathOf(folder, result.cleanBase, ext);
  result.newFileName = result.newPath.substr(folder.size());
  result.unchanged = result.newPath == path;
  return result;
}

// Numbering can turn a refused name into an accepted one ("con(1)"), so
// only an acceptable name may skip the checks.
bool acceptable(platform::PathStyle style, std::u16string_view fileName) {
  return !isReserved(fileName) && !isTooLong(style, fileName);
}

}  // namespace

std::optional<FinishResult> finishAssumingFree(platform::PathStyle style, std::u16string_view path,
                                               std::u16string_view folder, std::u16string_view base,
                                               std::u16string_view ext) {
  FinishResult result = startFinish(style, path, folder, base, ext);
  if (result.unchanged) return result;
  if (!acceptable(style, result.newFileName)) return std::nullopt;
  result.finished = true;
  return result;
}

FinishResult finishName(const NameLookup& names, platform::Messages& messages,
                        const config::LanguageTable& language, std::u16string_view path,
                        std::u16string_view folder, std::u16string_view base,
                        std::u16string_view ext, Numbering numbering) {
  const platform::PathStyle style = names.style();
  FinishResult result = startFinish(style, path, folder, base, ext);
  if (result.unchanged) return result;
  if (numbering == Numbering::AssumeFree && acceptable(style, result.newFileName)) {
    result.finished = true;
    return result;
  }
  if (takenByAnother(names, path, result.newPath)) {
    do {
      result.newPath = pathOf(folder, numbered(result.cleanBase, ++result.number), ext);
    } while (names.exists(result.newPath));
    result.newFileName = result.newPath.substr(folder.size());
  }
  if (isReserved(result.newFileName)) {
    refuse(messages, language, result.newFileName, text::ReservedName);
    return result;
  }
  if (isTooLong(style, result.newFileName)) {
    refuse(messages, language, result.newFileName, text::PathTooLong);
    return result;
  }
  result.finished = true;
  return result;
}

FinishResult finishName(const platform::FileSystem& fs, platform::Messages& messages,
                        const config::LanguageTable& language, std::u16string_view path,
                        std::u16string_view folder, std::u16string_view base,
                        std::u16string_view ext, Numbering numbering) {
  return finishName(DiskNames(fs), messages, language, path, folder, base, ext, numbering);
}

}  // namespace tessaline::engine
