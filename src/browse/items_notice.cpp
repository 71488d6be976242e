/*
 * Builds and shows an information notice that names the items a command did not handle.
 * itemsNoticeText composes the lead and up to twenty paths, tellAboutItems shows the result unless
 * the list is empty, and tellNotTrashed supplies a fixed English lead for items that were not
 * moved to the trash.
 */
#include "browse/items_notice.h"

#include <algorithm>

#include "config/text_ids.h"
#include "platform/number_text.h"

namespace tessaline::browse {
namespace {

// Paths past this count are summed up instead of named: with 25 paths, 20 are listed and the last
// line reads "(5 more)".
constexpr std::size_t kNamedItems = 20;
constexpr std::u16string_view kNotTrashed = u"These items could not be moved to the trash:";

std::u16string withVisibleLineBreaks(std::u16string_view path) {
  std::u16string shown;
  for (const char16_t c : path) {
    if (c == u'\n') {
      shown += u"\\n";
    } else if (c == u'\r') {
      shown += u"\\r";
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace

std::u16string itemsNoticeText(std::u16string_view lead, const std::vector<std::u16string>& paths) {
  std::u16string text(lead);
  const std::size_t named = std::min(paths.size(), kNamedItems);
  for (std::size_t i = 0; i < named; ++i)
    text += u"\n" + withVisibleLineBreaks(paths[i]);
  if (paths.size() > named) {
    text +=
        u"\n(" + platform::decimalText(static_cast<std::int64_t>(paths.size() - named)) + u" more)";
  }
  return text;
}

void tellAboutItems(platform::Messages& messages, const config::LanguageTable& language,
                    std::u16string_view lead, const std::vector<std::u16string>& paths) {
  // An empty list shows no box at all, rather than a lead line on its own.
  if (paths.empty()) return;
  messages.information(language.text(config::text::Information), itemsNoticeText(lead, paths));
}

void tellNotTrashed(platform::Messages& messages, const config::LanguageTable& language,
                    const std::vector<std::u16string>& paths) {
  tellAboutItems(messages, language, kNotTrashed, paths);
}

}  // namespace tessaline::browse
