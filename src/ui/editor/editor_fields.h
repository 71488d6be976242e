#pragma once

#include <string_view>
#include <vector>

#include "engine/rename_job.h"

class QWidget;

namespace tessaline::ui {

// One input of the editor and the RenameJob field it feeds: a single control,
// or a group of radio buttons whose order is the order of the field's values
// (for a flag: the button for false, then the one for true).
struct FieldBinding {
  std::u16string_view field;
  std::vector<const char*> controls;
};

// Every field the editor's controls feed, in the order of the job's tables.
const std::vector<FieldBinding>& editorFieldBindings();

// Reads every bound field from the controls under root into job.
void readJobFields(const QWidget& root, engine::RenameJob& job);

// Shows the job's values in the controls under root; a control that already
// shows its value is left alone (a text box keeps its caret).
void writeJobFields(QWidget& root, const engine::RenameJob& job);

// The box that feeds field (the first control of its binding); nullptr when
// no control feeds it.
QWidget* fieldControl(const QWidget& root, std::u16string_view field);

}  // namespace tessaline::ui
