#include "listing/row_texts.h"

#include "engine/file_facts.h"
#include "platform/number_text.h"

namespace tessaline::listing {
namespace {

constexpr int kTextItems = 389;
constexpr int kTextSelect = 36;
constexpr int kTextTotal = 293;

}  // namespace

std::u16string dateText(const FileRow& row) {
  return row.lastWrite ? engine::listDateText(*row.lastWrite) : std::u16string();
}

std::u16string sizeText(const FileRow& row, char16_t decimalSeparator) {
  return row.hasSize ? engine::listSizeText(row.size, decimalSeparator) : std::u16string();
}

std::u16string itemCountText(const config::LanguageTable& language, int rows) {
  return platform::decimalText(rows) + u" " + language.text(kTextItems);
}

std::u16string selectionText(const config::LanguageTable& language, int count, int rows) {
  return language.text(kTextSelect) + u" " + platform::decimalText(count) + u", " +
         language.text(kTextTotal) + u" " + platform::decimalText(rows);
}

}  // namespace tessaline::listing
