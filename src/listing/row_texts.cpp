/*
 * Turns a row's facts and the status counts into display text: the date and size texts come out
 * empty for a row without a write time or a size, and the count texts put a decimal number beside
 * words from the language table.
 */
#include "listing/row_texts.h"

#include "config/text_ids.h"
#include "engine/file_facts.h"
#include "platform/number_text.h"

namespace tessaline::listing {
namespace {

namespace text = config::text;

}  // namespace

std::u16string dateText(const FileRow& row) {
  return row.lastWrite ? engine::listDateText(*row.lastWrite) : std::u16string();
}

std::u16string sizeText(const FileRow& row, char16_t decimalSeparator) {
  return row.hasSize ? engine::listSizeText(row.size, decimalSeparator) : std::u16string();
}

std::u16string itemCountText(const config::LanguageTable& language, int rows) {
  return platform::decimalText(rows) + u" " + language.text(text::Items);
}

std::u16string selectionText(const config::LanguageTable& language, int count, int rows) {
  return language.text(text::Select) + u" " + platform::decimalText(count) + u", " +
         language.text(text::Total) + u" " + platform::decimalText(rows);
}

}  // namespace tessaline::listing
