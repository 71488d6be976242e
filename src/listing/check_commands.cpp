/*
 * Applies the list's check and selection commands to FileRows and reports what the window should
 * show: the header box's new state (empty where it stays as it is) and the count for the status
 * text. The counts of all rows and of selected rows are taken before any change.
 */
#include "listing/check_commands.h"

namespace tessaline::listing {
namespace {

template <typename Change>
void forEachRow(FileRows& rows, Change change) {
  for (int i = 0; i < rows.count(); ++i)
    change(i, rows.row(i));
}

bool anyUnchecked(const FileRows& rows) {
  return rows.checkedCount() < rows.count();
}

void checkAll(FileRows& rows, bool checked) {
  forEachRow(rows, [&](int i, const FileRow&) { rows.setChecked(i, checked); });
}

// Checks the selected rows (selectedState) and sets the others to othersState,
// or leaves them when othersState is empty.
void checkBySelection(FileRows& rows, bool selectedState, std::optional<bool> othersState) {
  forEachRow(rows, [&](int i, const FileRow& row) {
    if (row.selected) {
      rows.setChecked(i, selectedState);
    } else if (othersState) {
      rows.setChecked(i, *othersState);
    }
  });
}

std::optional<bool> clearedWhen(bool condition) {
  return condition ? std::optional<bool>(false) : std::nullopt;
}

}  // namespace

CheckOutcome applyCheckCommand(FileRows& rows, CheckCommand command) {
  const int all = rows.count();
  const int selected = rows.selectedCount();
  switch (command) {
    // The header box already shows the click, so its state is left empty.
    case CheckCommand::HeaderChecked:
      checkAll(rows, true);
      return {std::nullopt, all};
    case CheckCommand::HeaderUnchecked:
      checkAll(rows, false);
      return {std::nullopt, 0};
    case CheckCommand::CheckAll:
      checkAll(rows, true);
      return {true, all};
    case CheckCommand::UncheckAll:
      checkAll(rows, false);
      return {false, 0};
    case CheckCommand::InverseChecks:
      // Each row's new state depends only on its own old state, so changing the rows one by one
      // inside the loop gives the same result as an inversion done all at once.
      forEachRow(rows, [&](int i, const FileRow& row) { rows.setChecked(i, !row.checked); });
      return {std::nullopt, rows.checkedCount()};
    case CheckCommand::OnlyCheckSelected:
      checkBySelection(rows, true, false);
      // The header is cleared only if some rows stay unchecked; when every row is selected, it is
      // left alone.
      return {clearedWhen(anyUnchecked(rows)), selected};
    case CheckCommand::OnlyUncheckSelected:
      checkBySelection(rows, false, true);
      // With 5 rows and 2 selected, 3 stay checked, and the header is cleared because the 2
      // selected rows are now unchecked.
      return {clearedWhen(selected > 0), all - selected};
    case CheckCommand::CheckSelected:
      checkBySelection(rows, true, std::nullopt);
      return {clearedWhen(anyUnchecked(rows)), rows.checkedCount()};
    case CheckCommand::UncheckSelected:
      checkBySelection(rows, false, std::nullopt);
      // Unselected rows keep their checks, so the count is taken from the rows after the change.
      return {clearedWhen(selected > 0), rows.checkedCount()};
    case CheckCommand::SelectAll:
      forEachRow(rows, [&](int i, const FileRow&) { rows.setSelected(i, true); });
      return {std::nullopt, all};
    case CheckCommand::InverseSelection:
      forEachRow(rows, [&](int i, const FileRow& row) { rows.setSelected(i, !row.selected); });
      return {std::nullopt, rows.selectedCount()};
  }
  // Reached only for a value outside the enum, leaving the header unchanged and the count at 0.
  return {};
}

int countedSelection(const FileRows& rows, bool checkBoxes) {
  return checkBoxes ? rows.checkedCount() : rows.selectedCount();
}

bool clickClearsHeaderBox(const FileRows& rows, bool checkBoxes, bool listingBusy) {
  return checkBoxes && !listingBusy && anyUnchecked(rows);
}

}  // namespace tessaline::listing
