#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/language_table.h"
#include "platform/messages.h"

// Notices that name the items a command left alone, so the user sees which.
namespace tessaline::browse {

// The lead line, then one path per line with its line breaks shown as "\n"
// and "\r" (each item stays one line); past a screenful of paths the rest is
// counted instead of named.
std::u16string itemsNoticeText(std::u16string_view lead, const std::vector<std::u16string>& paths);

// Shows the notice (caption "Information"); nothing when paths is empty.
void tellAboutItems(platform::Messages& messages, const config::LanguageTable& language,
                    std::u16string_view lead, const std::vector<std::u16string>& paths);

// The items of the list that stayed where they were when moved to the trash.
void tellNotTrashed(platform::Messages& messages, const config::LanguageTable& language,
                    const std::vector<std::u16string>& paths);

}  // namespace tessaline::browse
