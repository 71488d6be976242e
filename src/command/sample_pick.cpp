/*
 * Maps the editor's input boxes to the job field names the host uses. inputBoxField turns a box
 * index into its field, and focusField names the box a FocusTarget points at. autoCopyField picks
 * one field name, or empty, from the edit mode, its sub-kind and sometimes the current box index.
 */
#include "command/sample_pick.h"

namespace tessaline::command {
namespace {

using engine::EditMode;

// Indexed by box number: the numbers 2, 3, 5, 6, 7 and 10 tested below are positions in this
// table.
constexpr std::u16string_view kInputBoxFields[kInputBoxCount] = {
    u"InsertAnchor",    u"RemoveText1",  u"RemoveText2",   u"RemoveText3",
    u"BetweenLeft",     u"BetweenRight", u"InsertAnchor2", u"CleanEraseText",
    u"CleanKeepOthers", u"KeepText1",    u"KeepText2",
};

// Gives the current box's own field when it belongs to the remove kind's group, else that group's
// first field. For example, RemoveStrings gives RemoveText3 for box 3 and RemoveText1 for box 0.
std::u16string_view removeCopyField(const engine::RenameJob& job, int box) {
  switch (job.removeKind) {
    case engine::RemoveKind::RemoveStrings:
      return box == 2 ? u"RemoveText2" : box == 3 ? u"RemoveText3" : u"RemoveText1";
    case engine::RemoveKind::RemovePart:
      // Only the between-strings part has fields; other part kinds give empty.
      if (job.removePartKind != engine::RemovePartKind::BetweenStrings) return {};
      return box == 5 ? u"BetweenRight" : u"BetweenLeft";
    case engine::RemoveKind::CleanSymbols:
      return box == 7 ? u"CleanEraseText" : u"CleanKeepOthers";
    case engine::RemoveKind::KeepPart:
      if (job.keepPartKind != engine::KeepPartKind::KeepStrings) return {};
      return box == 10 ? u"KeepText2" : u"KeepText1";
  }
  return {};
}

}  // namespace

std::u16string_view inputBoxField(int currentInputBox) {
  // Negative or too large indices give an empty view instead of reading outside the table.
  if (currentInputBox < 0 || currentInputBox >= kInputBoxCount) return {};
  return kInputBoxFields[currentInputBox];
}

std::u16string_view autoCopyField(const engine::RenameJob& job, int currentInputBox) {
  switch (job.editMode) {
    case EditMode::Removpart:
      return removeCopyField(job, currentInputBox);
    case EditMode::Replapart:
      // Only the ReplaceString kind has a target field; other replace kinds give empty.
      return job.replaceKind == engine::ReplaceKind::ReplaceString ? u"ReplaceOld" : u"";
    case EditMode::Changnew:
      return job.changeKind == engine::ChangeKind::ChangeToNew ? u"NewNameText" : u"";
    case EditMode::Addnewnum:
      if (job.insertKind != engine::InsertKind::InsertAtString) return {};
      // The second anchor is chosen only with Between and box 6; box 0 gives InsertAnchor.
      return job.insertPlace == engine::InsertPlace::Between && currentInputBox == 6
                 ? u"InsertAnchor2"
                 : u"InsertAnchor";
    // Any other edit mode has no field.
    default:
      return {};
  }
}

std::u16string_view focusField(FocusTarget target) {
  switch (target) {
    case FocusTarget::None:
      return {};
    case FocusTarget::RemoveText1:
      return u"RemoveText1";
    case FocusTarget::BetweenLeft:
      return u"BetweenLeft";
    case FocusTarget::BetweenRight:
      return u"BetweenRight";
    case FocusTarget::CleanKeepOthers:
      return u"CleanKeepOthers";
    case FocusTarget::CleanEraseText:
      return u"CleanEraseText";
    case FocusTarget::KeepText1:
      return u"KeepText1";
    case FocusTarget::ReplaceOld:
      return u"ReplaceOld";
    case FocusTarget::ReplaceNew:
      return u"ReplaceNew";
    case FocusTarget::InsertHeadText:
      return u"InsertHeadText";
    case FocusTarget::InsertEndText:
      return u"InsertEndText";
    case FocusTarget::InsertCursorText:
      return u"InsertCursorText";
    case FocusTarget::InsertAnchor:
      return u"InsertAnchor";
    case FocusTarget::InsertAnchor2:
      return u"InsertAnchor2";
    case FocusTarget::InsertStringText:
      return u"InsertStringText";
    case FocusTarget::NewNameText:
      return u"NewNameText";
    case FocusTarget::NewExtension:
      return u"NewExtension";
    case FocusTarget::SaveTypeOther:
      return u"SaveTypeOther";
  }
  // Reached only by a value outside the enumerators, which gives empty.
  return {};
}

}  // namespace tessaline::command
