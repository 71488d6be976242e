/*
 * Moves values between the editor's named controls and a RenameJob's fields, always as text. A
 * static table pairs each field name with either one control or a radio group. fieldInfo looks up
 * the field's type and choices in the engine's field list. readJobFields turns each control's
 * state into text and passes it to setRenameJobField, and writeJobFields does the reverse through
 * renameJobFieldValue. Controls are found by objectName under a root widget, so every name in the
 * table must match a name that the panels give their controls.
 */
#include "ui/editor/editor_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include "engine/rename_job_fields.h"
#include "platform/number_text.h"
#include "ui/common/qt_text.h"

namespace tessaline::ui {
namespace {

using Type = engine::RenameJobField::Type;

// Linear search over the engine's field list. A name the engine does not know gives nullptr, which
// makes the readers and writers skip that binding.
const engine::RenameJobField* fieldInfo(std::u16string_view name) {
  for (const engine::RenameJobField& field : engine::renameJobFields()) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

// Searches all of root's descendants by objectName. A name no widget has gives nullptr, and the
// qobject_casts that follow then yield nullptr, so nothing is read or written.
QWidget* control(const QWidget& root, const char* name) {
  return root.findChild<QWidget*>(QString::fromLatin1(name));
}

// The value name of the radio button at index of a group.
std::u16string groupValue(const engine::RenameJobField& field, std::size_t index) {
  // For a flag, button 0 means false and any other index means true; for example, index 1 gives
  // "1". For other fields the index selects a choice name, and an index past the end of the
  // choices gives an empty name.
  if (field.type == Type::Flag) return index == 0 ? u"0" : u"1";
  if (index < field.choices.size()) return std::u16string(field.choices[index]);
  return {};
}

// Returns the value of the first checked button. When no button is checked or found, it returns
// nullopt, and readJobFields then leaves the job's field unchanged.
std::optional<std::u16string> readGroup(const QWidget& root, const FieldBinding& binding,
                                        const engine::RenameJobField& field) {
  for (std::size_t i = 0; i < binding.controls.size(); ++i) {
    auto* radio = qobject_cast<QRadioButton*>(control(root, binding.controls[i]));
    if (radio && radio->isChecked()) return groupValue(field, i);
  }
  return std::nullopt;
}

// A check box gives "1" or "0", a line edit gives its text, an editable combo gives its edit text,
// and a fixed combo gives its index in decimal. A fixed combo with no current item reports -1,
// which is clamped to "0". Any other widget type, or a missing widget, gives nullopt.
std::optional<std::u16string> readControl(const QWidget* widget) {
  if (auto* box = qobject_cast<const QCheckBox*>(widget)) return box->isChecked() ? u"1" : u"0";
  if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return toU16(edit->text());
  if (auto* combo = qobject_cast<const QComboBox*>(widget)) {
    if (combo->isEditable()) return toU16(combo->currentText());
    return platform::decimalText(std::max(0, combo->currentIndex()));
  }
  return std::nullopt;
}

// Checks each button whose value equals value and unchecks none directly. A value that matches no
// button leaves the group's current choice as it is.
void writeGroup(QWidget& root, const FieldBinding& binding, const engine::RenameJobField& field,
                std::u16string_view value) {
  for (std::size_t i = 0; i < binding.controls.size(); ++i) {
    if (groupValue(field, i) != value) continue;
    if (auto* radio = qobject_cast<QRadioButton*>(control(root, binding.controls[i])))
      radio->setChecked(true);
  }
}

// Each branch writes only when the shown value differs, so a box being typed in keeps its caret. A
// check box is checked only by "1". For a fixed combo, a non-numeric text converts to 0, and an
// index outside 0 to count-1 is ignored; for example, "5" on a four-item box changes nothing.
void writeControl(QWidget* widget, const std::u16string& value) {
  const QString text = toQString(value);
  if (auto* box = qobject_cast<QCheckBox*>(widget)) {
    box->setChecked(value == u"1");
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    if (edit->text() != text) edit->setText(text);
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    if (combo->isEditable()) {
      if (combo->currentText() != text) combo->setEditText(text);
    } else {
      const int index = text.toInt();
      if (index >= 0 && index < combo->count() && combo->currentIndex() != index)
        combo->setCurrentIndex(index);
    }
  }
}

}  // namespace

// Built once on the first call and returned by reference. Bindings with more than one control are
// radio groups, whose button order is the field's value order; for example, RemoveKind's four
// buttons stand for its choices 0 to 3. The field strings are literals, so the string_views stay
// valid.
const std::vector<FieldBinding>& editorFieldBindings() {
  static const std::vector<FieldBinding> bindings = {
      {u"EditScope", {"ComboBox1"}},
      {u"IncludeSubfolders", {"CheckBox33"}},
      {u"IncludeHidden", {"CheckBox29"}},
      {u"IncludeSystem", {"CheckBox30"}},
      {u"TypeFilterOn", {"CheckBox31"}},
      {u"TypeFilterList", {"ComboBox3"}},
      {u"RemoveKind", {"RadioButton6", "RadioButton7", "RadioButton25", "RadioButton23"}},
      {u"RemoveText1", {"Edit1"}},
      {u"RemoveText2", {"Edit2"}},
      {u"RemoveText3", {"Edit10"}},
      {u"RemoveCaseSensitive", {"CheckBox6"}},
      {u"RemoveOnlyLeftest", {"CheckBox21"}},
      {u"RemovePartKind", {"RadioButton12", "RadioButton13", "RadioButton35"}},
      {u"RemoveFromEnd", {"RadioButton10", "RadioButton11"}},
      {u"BetweenLeft", {"Edit11"}},
      {u"BetweenRight", {"Edit12"}},
      {u"BetweenAlsoRemove", {"CheckBox5"}},
      {u"KeepPartKind", {"RadioButton30", "RadioButton29"}},
      {u"KeepFromEnd", {"RadioButton27", "RadioButton28"}},
      {u"KeepText1", {"Edit14"}},
      {u"KeepText2", {"Edit16"}},
      {u"KeepOnlyLeftest", {"CheckBox28"}},
      {u"CleanKeepDash", {"CheckBox22"}},
      {u"CleanKeepUnderscore", {"CheckBox25"}},
      {u"CleanKeepParentheses", {"CheckBox23"}},
      {u"CleanKeepBrackets", {"CheckBox24"}},
      {u"CleanKeepOthersOn", {"CheckBox26"}},
      {u"CleanKeepOthers", {"Edit15"}},
      {u"CleanToSpace", {"CheckBox18"}},
      {u"CleanEraseOn", {"CheckBox20"}},
      {u"CleanEraseText", {"Edit13"}},
      {u"ReplaceKind", {"RadioButton18", "RadioButton19"}},
      {u"ReplaceOld", {"Edit20"}},
      {u"ReplaceNew", {"ComboBoxEx4"}},
      {u"ReplaceCaseSensitive", {"CheckBox7"}},
      {u"ReplaceOnlyLeftest", {"CheckBox27"}},
      {u"ReplaceFromEnd", {"RadioButton20", "RadioButton21"}},
      {u"ReplaceRegex", {"CheckBox34"}},
      {u"InsertKind", {"RadioButton9", "RadioButton3"}},
      {u"InsertHeadOn", {"CheckBox2"}},
      {u"InsertHeadText", {"ComboBoxEx1"}},
      {u"InsertEndOn", {"CheckBox3"}},
      {u"InsertEndText", {"ComboBoxEx2"}},
      {u"InsertCursorOn", {"CheckBox4"}},
      {u"InsertCursorText", {"ComboBoxEx3"}},
      {u"InsertFromEnd", {"RadioButton33", "RadioButton34"}},
      {u"InsertPlace", {"ComboBox2"}},
      {u"InsertAnchor", {"Edit4"}},
      {u"InsertAnchor2", {"Edit17"}},
      {u"InsertStringText", {"ComboBoxEx6"}},
      {u"ChangeKind", {"RadioButton14", "RadioButton15"}},
      {u"NewNameText", {"ComboBoxEx5"}},
      {u"CaseKind", {"RadioButton16", "RadioButton17", "RadioButton22"}},
      {u"CapitalizeFirst", {"CheckBox16"}},
      {u"CaseWithExtension", {"CheckBox19"}},
      {u"ExtensionKind", {"RadioButton24", "RadioButton26"}},
      {u"OldExtension", {"Edit18"}},
      {u"NewExtension", {"Edit19"}},
      {u"AllOldExtensions", {"CheckBox1"}},
      {u"ExtensionUpper", {"RadioButton31", "RadioButton32"}},
      {u"SaveContent", {"RadioButton8", "RadioButton5", "RadioButton4"}},
      {u"SaveWebpageFolders", {"CheckBox17"}},
      {u"SaveAllTypes", {"RadioButton2", "RadioButton1"}},
      {u"SaveTypeMusic", {"CheckBox8"}},
      {u"SaveTypeDocument", {"CheckBox9"}},
      {u"SaveTypeFilm", {"CheckBox10"}},
      {u"SaveTypePicture", {"CheckBox11"}},
      {u"SaveTypeProgram", {"CheckBox13"}},
      {u"SaveTypeOtherOn", {"CheckBox12"}},
      {u"SaveTypeOther", {"Edit3"}},
      {u"SaveAddDate", {"CheckBox14"}},
      {u"SaveAddSize", {"CheckBox15"}},
  };
  return bindings;
}

// Whether a binding is a radio group or a single control is decided by its control count: more
// than one means a group. A control that reads nothing leaves the job's field as it was.
void readJobFields(const QWidget& root, engine::RenameJob& job) {
  for (const FieldBinding& binding : editorFieldBindings()) {
    const engine::RenameJobField* field = fieldInfo(binding.field);
    if (!field) continue;
    const std::optional<std::u16string> value =
        binding.controls.size() > 1 ? readGroup(root, binding, *field)
                                    : readControl(control(root, binding.controls.front()));
    if (value) engine::setRenameJobField(job, binding.field, *value);
  }
}

// Both a field known to the engine and a value from the job are needed; otherwise the controls
// keep what they show.
void writeJobFields(QWidget& root, const engine::RenameJob& job) {
  for (const FieldBinding& binding : editorFieldBindings()) {
    const engine::RenameJobField* field = fieldInfo(binding.field);
    const std::optional<std::u16string> value = engine::renameJobFieldValue(job, binding.field);
    if (!field || !value) continue;
    if (binding.controls.size() > 1) {
      writeGroup(root, binding, *field, *value);
    } else {
      writeControl(control(root, binding.controls.front()), *value);
    }
  }
}

// Matches against the binding table only, not the engine's list, and returns the binding's first
// control, which for a radio group is its first button. It returns nullptr when there is no
// binding or the control is not found.
QWidget* fieldControl(const QWidget& root, std::u16string_view field) {
  for (const FieldBinding& binding : editorFieldBindings()) {
    if (binding.field == field) return control(root, binding.controls.front());
  }
  return nullptr;
}

}  // namespace tessaline::ui
