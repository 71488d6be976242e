#pragma once

#include <string_view>

#include "command/rename_command.h"
#include "engine/rename_job.h"

// Which input box the sample box's mouse picking works with, named by the
// RenameJob field the box feeds (the editor finds the box through its field
// table). Window-free, so the choices are plain rules over the job.
namespace tessaline::command {

inline constexpr int kInputBoxCount = 11;

// The box a mouse press makes the current input box (0-10), by its field;
// empty for a number out of range.
std::u16string_view inputBoxField(int currentInputBox);

// The field whose box receives the text selected in the sample box, chosen
// by the job's mode and choices and the current input box; empty when the
// selection is not copied anywhere.
std::u16string_view autoCopyField(const engine::RenameJob& job, int currentInputBox);

// The field of the box a refused Rename command puts the focus into; empty
// for FocusTarget::None.
std::u16string_view focusField(FocusTarget target);

}  // namespace tessaline::command
