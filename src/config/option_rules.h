#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/app_settings.h"
#include "config/language_table.h"
#include "platform/file_system.h"

// The rules of the options dialog's controls: the number boxes and their
// limits, the two linked flags, the defaults, and the rows of the language
// and icon set lists.
namespace tessaline::config {

// The number boxes, by the setting each shows.
enum class OptionNumber { Prenum, Listnum, Foldernum };

struct NumberLimits {
  int least;  // what the box holds at least (typed 0 in the preview box becomes 1)
  int most;   // what the box holds at most; a larger number becomes this, told
};
NumberLimits numberLimits(OptionNumber box);

int optionNumber(const AppSettings& settings, OptionNumber box);
// Sets the number, brought into the box's limits.
void setOptionNumber(AppSettings& settings, OptionNumber box, int value);

// What a number box does with the text the user typed into it.
struct TypedNumber {
  int value = 0;                          // the setting's value from now on
  std::optional<std::u16string> boxText;  // the text the box shows instead; none: as typed
  std::optional<std::u16string> message;  // a warning to show, captioned Information
};

// Checks a box's text after each change. A number above the limit becomes
// the limit with "Sorry! Maximum is N."; 0 in the preview box becomes 1
// silently. An empty box is left to be typed into and keeps lastValid.
// Anything else (letters, a sign, blanks) puts lastValid back with
// "Please input a number!".
TypedNumber checkTypedNumber(const LanguageTable& language, OptionNumber box,
                             std::u16string_view text, int lastValid);

// Sets a flag the way its check box does: checking "Exit program after
// rename operation" (Options1) unchecks "Display results after name changes"
// (Options3) and unchecking it checks that one again; checking Options3
// unchecks Options1. So the two are never both set.
void setOptionFlag(AppSettings& settings, bool AppSettings::*flag, bool on);

// Settings read from a file that has both Options1 and Options3 set keep
// Options3 (display the results) and drop Options1, as the boxes would.
void keepLinkedFlagsApart(AppSettings& settings);

// The Default button: every option the dialog's boxes show takes its default;
// the language, the icon set and the shortcut box stay as they are.
void restoreOptionDefaults(AppSettings& settings);

// The rows of one of the dialog's lists and the row that shows the current
// choice; none when no row does.
struct ChoiceList {
  std::vector<std::u16string> rows;
  std::optional<std::size_t> selected;
};

// The language list: the language names of the files in languagesDir, sorted,
// with the built-in English among them when no file names it, so that the
// user can always go back to it. The row equal to the Language setting is
// selected.
ChoiceList languageChoices(const platform::FileSystem& fs, std::u16string_view languagesDir,
                           std::u16string_view language);

// The built-in pictures' row, the first of the icon set list.
inline constexpr std::u16string_view kBuiltinIconSet = u"Pebble (default)";

// The icon set list: the built-in pictures, then the folders of iconsDir in
// name order. The row of the current set is selected (the first row when no
// set is active).
ChoiceList iconSetChoices(const platform::FileSystem& fs, std::u16string_view iconsDir,
                          std::u16string_view iconSet);

}  // namespace tessaline::config
