#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaline::engine {

enum class EditMode {
  Browsefile,
  Removpart,
  Replapart,
  Addnewnum,
  Changnew,
  Changexten,
  Savealls,
  Savesomes,
};

// The identifier of a mode ("Removpart", ...) and back; empty for unknown text.
std::u16string_view editModeName(EditMode mode);
std::optional<EditMode> parseEditMode(std::u16string_view name);

enum class RemoveKind { RemoveStrings, RemovePart, KeepPart, CleanSymbols };
enum class RemovePartKind { MousePart, BetweenStrings, AllNumbers };
enum class KeepPartKind { MousePart, KeepStrings };
enum class ReplaceKind { ReplaceString, ReplaceMousePart };
enum class InsertKind { InsertAtPosition, InsertAtString };
enum class ChangeKind { ChangeToNew, ConvertCase };
enum class CaseKind { AllLower, AllUpper, EveryWord };
enum class ExtensionKind { ChangeExtension, ConvertExtensionCase };
enum class SaveContent { FoldersAndFiles, AllFilesInSubfolders, OnlySubfolders };

// Which names a folder edit touches; in the order of the editor's scope box.
enum class EditScope { AllOneLayer, OnlyChecked, OnlyFolders, ThisFolder };
// Where InsertAtString puts its text: before, behind or between the anchors;
// in the order of the place box.
enum class InsertPlace { Before, Behind, Between };

// The scope of the scope box's item index; an index outside the box is the
// first item.
constexpr EditScope editScopeOfItem(int item) {
  return item >= 0 && item <= static_cast<int>(EditScope::ThisFolder) ? static_cast<EditScope>(item)
                                                                      : EditScope::AllOneLayer;
}

// Every input of one run (rename, preview or save), captured when the run
// starts. The defaults are the values the editor shows at program start.
struct RenameJob {
  // Target and scope.
  EditMode editMode = EditMode::Browsefile;
  std::u16string targetFolder;  // ends with the separator; empty in files mode
  bool filesMode = false;
  std::vector<std::u16string> selectedFiles;
  std::u16string sampleName;
  EditScope editScope = EditScope::AllOneLayer;
  bool includeSubfolders = false;
  bool includeHidden = false;
  bool includeSystem = false;
  bool typeFilterOn = false;
  std::u16string typeFilterList;  // extensions without dots, separated by ","

  // Sample selection.
  // The text the sample box shows: the display form of sampleName, or an old
  // name the preview put there. Empty: the display form of sampleName.
  std::u16string sampleText;
  int selectionStart = 0;
  int selectionLength = 0;
  int sampleLength = 0;
  int cursorPosition = 0;  // 1-based; 0 when none was picked

  // Remove.
  RemoveKind removeKind = RemoveKind::RemoveStrings;
  std::u16string removeText1, removeText2, removeText3;
  bool removeCaseSensitive = false;
  bool removeOnlyLeftest = false;
  RemovePartKind removePartKind = RemovePartKind::MousePart;
  bool removeFromEnd = false;
  std::u16string betweenLeft, betweenRight;
  bool betweenAlsoRemove = false;
  KeepPartKind keepPartKind = KeepPartKind::MousePart;
  bool keepFromEnd = false;
  std::u16string keepText1, keepText2;
  bool keepOnlyLeftest = false;
  bool cleanKeepDash = true;
  bool cleanKeepUnderscore = false;
  bool cleanKeepParentheses = false;
  bool cleanKeepBrackets = false;
  bool cleanKeepOthersOn = false;
  std::u16string cleanKeepOthers;
  bool cleanToSpace = false;
  bool cleanEraseOn = false;
  std::u16string cleanEraseText;

  // Replace.
  ReplaceKind replaceKind = ReplaceKind::ReplaceString;
  std::u16string replaceOld;
  std::u16string replaceNew;  // may hold special strings
  bool replaceCaseSensitive = false;
  bool replaceOnlyLeftest = false;
  bool replaceFromEnd = false;
  // replaceOld is a regular expression, and \0 to \9 in replaceNew stand
  // for its match and groups.
  bool replaceRegex = false;

  // Insert.
  InsertKind insertKind = InsertKind::InsertAtPosition;
  bool insertHeadOn = false;
  std::u16string insertHeadText;  // may hold special strings
  bool insertEndOn = false;
  std::u16string insertEndText;  // may hold special strings
  bool insertCursorOn = false;
  std::u16string insertCursorText;  // may hold special strings
  bool insertFromEnd = false;
  InsertPlace insertPlace = InsertPlace::Before;
  std::u16string insertAnchor;
  std::u16string insertAnchor2;
  std::u16string insertStringText;  // may hold special strings

  // Change.
  ChangeKind changeKind = ChangeKind::ChangeToNew;
  std::u16string newNameText;  // may hold special strings
  CaseKind caseKind = CaseKind::AllLower;
  bool capitalizeFirst = true;
  bool caseWithExtension = true;
  bool excludeSmallWords = true;

  // Extension.
  ExtensionKind extensionKind = ExtensionKind::ChangeExtension;
  std::u16string oldExtension;  // begins with "." once normalised
  std::u16string newExtension;  // empty, or begins with "." once normalised
  bool allOldExtensions = false;
  bool extensionUpper = false;

  // Special strings.
  bool useSpecialStrings = true;
  int counterStart = 1;  // 0-10000
  bool letterUpper = false;
  bool randomUpper = true;
  bool randomLower = true;
  bool randomDigits = true;

  // Save.
  SaveContent saveContent = SaveContent::FoldersAndFiles;
  bool saveWebpageFolders = false;
  bool saveAllTypes = true;
  bool saveTypeMusic = false;
  bool saveTypeDocument = false;
  bool saveTypeFilm = false;
  bool saveTypePicture = false;
  bool saveTypeProgram = false;
  bool saveTypeOtherOn = false;
  std::u16string saveTypeOther;
  bool saveAddDate = false;
  bool saveAddSize = false;

  friend bool operator==(const RenameJob&, const RenameJob&) = default;
};

}  // namespace tessaline::engine
