#pragma once

#include <string>

#include "config/language_table.h"
#include "listing/file_rows.h"

// The texts the file list shows for a row, and the status bar's counts.
namespace tessaline::listing {

std::u16string dateText(const FileRow& row);
std::u16string sizeText(const FileRow& row, char16_t decimalSeparator);

// "12 Items".
std::u16string itemCountText(const config::LanguageTable& language, int rows);
// "Select 3, total 10".
std::u16string selectionText(const config::LanguageTable& language, int count, int rows);

}  // namespace tessaline::listing
