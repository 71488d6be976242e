#pragma once

#include <vector>

#include "listing/file_rows.h"
#include "platform/name_order.h"

namespace tessaline::listing {

// How the list is sorted: by a column (none at start) and a direction.
struct SortOrder {
  int column = -1;  // -1 none, else a Column
  bool ascending = true;

  // A click on a column's header: the same column turns the direction round,
  // another becomes the sort column, ascending.
  void clickColumn(int clicked);
};

// Sorts the rows stably. In a folder listing a folder before a file never
// moves behind it, so folders stay above files in every order. Size texts
// compare by unit, then by number; names, dates and types compare by code
// unit with a to z taken as A to Z; in natural order (names) names compare by
// the collator's keys, then by code unit.
void sortRows(FileRows& rows, const SortOrder& order, bool folderListing, char16_t decimalSeparator,
              platform::NameOrder names = {});

}  // namespace tessaline::listing
