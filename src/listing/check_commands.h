#pragma once

#include <optional>

#include "listing/file_rows.h"

namespace tessaline::listing {

// The list's check and selection commands.
enum class CheckCommand {
  HeaderChecked,    // the header check box was clicked on
  HeaderUnchecked,  // the header check box was clicked off
  CheckAll,
  UncheckAll,
  InverseChecks,
  OnlyCheckSelected,
  OnlyUncheckSelected,
  CheckSelected,
  UncheckSelected,
  SelectAll,
  InverseSelection,
};

// What a command leaves for the windows to show.
struct CheckOutcome {
  std::optional<bool> headerBox;  // the header check box's new state; empty: unchanged
  int count = 0;                  // the n of the status text "Select n, total m"
};

CheckOutcome applyCheckCommand(FileRows& rows, CheckCommand command);

// The n of a status text counted from the rows: the checked rows when the list
// has check boxes, else the selected ones.
int countedSelection(const FileRows& rows, bool checkBoxes);

// A click in the list clears the header box when the list has check boxes,
// no listing runs and any row is unchecked.
bool clickClearsHeaderBox(const FileRows& rows, bool checkBoxes, bool listingBusy);

}  // namespace tessaline::listing
