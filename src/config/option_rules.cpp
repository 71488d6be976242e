/*
 * Each number box reaches its AppSettings field through a member pointer, so reading, setting and
 * checking typed text all share the one limits table in numberLimits. checkTypedNumber turns a
 * box's text into a value plus an optional replacement text and warning, and setOptionNumber
 * stores a value clamped to the same limits. setOptionFlag and keepLinkedFlagsApart keep Options1
 * and Options3 from both being set. The language and icon-set lists are built as ordered rows, and
 * withSelected marks the row equal to the current choice.
 */
#include "config/option_rules.h"

#include <algorithm>
#include <cstdint>

#include "config/language_files.h"
#include "config/text_ids.h"
#include "platform/number_text.h"

namespace tessaline::config {
namespace {

// The switch names every enumerator; a value outside them falls through to the prenum field.
int AppSettings::*numberField(OptionNumber box) {
  switch (box) {
    case OptionNumber::Prenum:
      return &AppSettings::prenum;
    case OptionNumber::Listnum:
      return &AppSettings::listnum;
    case OptionNumber::Foldernum:
      return &AppSettings::foldernum;
  }
  return &AppSettings::prenum;
}

// Empty text is not digits, and signs or blanks fail too; checkTypedNumber deals with empty text
// before it calls this.
bool isDigits(std::u16string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// A run of digits as a number; a run too long for 64 bits counts as larger
// than any limit.
std::int64_t digitsValue(std::u16string_view digits) {
  const std::optional<std::int64_t> value = platform::parseDecimal(digits);
  return value ? *value : INT64_MAX;
}

// The match is exact and case-sensitive, and the first equal row wins; with no equal row, selected
// stays empty.
ChoiceList withSelected(std::vector<std::u16string> rows, std::u16string_view current) {
  ChoiceList list{std::move(rows), std::nullopt};
  const auto found = std::find(list.rows.begin(), list.rows.end(), current);
  if (found != list.rows.end()) list.selected = static_cast<std::size_t>(found - list.rows.begin());
  return list;
}

}  // namespace

// Only Prenum has a least above 0, so only its box turns a typed 0 into 1.
NumberLimits numberLimits(OptionNumber box) {
  switch (box) {
    case OptionNumber::Prenum:
      return {1, 1000};
    case OptionNumber::Listnum:
      return {0, 100};
    case OptionNumber::Foldernum:
      return {0, 30};
  }
  return {0, 0};
}

int optionNumber(const AppSettings& settings, OptionNumber box) {
  return settings.*numberField(box);
}

void setOptionNumber(AppSettings& settings, OptionNumber box, int value) {
  const NumberLimits limits = numberLimits(box);
  // std::clamp needs least <= most, which each case above keeps; e.g. Foldernum 45 is stored as
  // 30.
  settings.*numberField(box) = std::clamp(value, limits.least, limits.most);
}

// The checks run in order: empty, then non-digits, then above most, then below least. E.g. Listnum
// "250" gives value 100, box text "100" and the MaximumIs text followed by " 100."; Prenum "0"
// gives value 1 and box text "1" with no message.
TypedNumber checkTypedNumber(const LanguageTable& language, OptionNumber box,
                             std::u16string_view text, int lastValid) {
  const NumberLimits limits = numberLimits(box);
  // Half typed: the box is being emptied to take another number.
  if (text.empty()) return {lastValid, std::nullopt, std::nullopt};
  if (!isDigits(text)) {
    return {lastValid, platform::decimalText(lastValid), language.text(text::InputANumber)};
  }
  // A digit run too long for 64 bits becomes INT64_MAX, which is above every most and so takes the
  // first branch below.
  const std::int64_t value = digitsValue(text);
  if (value > limits.most) {
    const std::u16string most = platform::decimalText(limits.most);
    return {limits.most, most, language.text(text::MaximumIs) + u" " + most + u"."};
  }
  if (value < limits.least) return {limits.least, platform::decimalText(limits.least), {}};
  return {static_cast<int>(value), std::nullopt, std::nullopt};
}

// The flag is set first. Setting Options1 always makes Options3 its opposite, while only checking
// Options3 clears Options1; unchecking Options3 leaves Options1 as it is.
void setOptionFlag(AppSettings& settings, bool AppSettings::*flag, bool on) {
  settings.*flag = on;
  if (flag == &AppSettings::options1) settings.options3 = !on;
  if (flag == &AppSettings::options3 && on) settings.options1 = false;
}

void keepLinkedFlagsApart(AppSettings& settings) {
  if (settings.options1 && settings.options3) settings.options1 = false;
}

void restoreOptionDefaults(AppSettings& settings) {
  // Every field starts from its member default; only these three are carried over from the current
  // settings.
  AppSettings defaults;
  defaults.language = settings.language;
  defaults.icon = settings.icon;
  defaults.registereddll = settings.registereddll;
  settings = std::move(defaults);
}

ChoiceList languageChoices(const platform::FileSystem& fs, std::u16string_view languagesDir,
                           std::u16string_view language) {
  std::vector<std::u16string> rows = languageList(fs, languagesDir);
  const std::u16string builtin = builtinLanguageName();
  // upper_bound expects rows already in order, so the built-in name lands in its sorted place; it
  // is skipped when a file already gives that name, so it is never listed twice.
  if (std::find(rows.begin(), rows.end(), builtin) == rows.end()) {
    rows.insert(std::upper_bound(rows.begin(), rows.end(), builtin), builtin);
  }
  return withSelected(std::move(rows), language);
}

ChoiceList iconSetChoices(const platform::FileSystem& fs, std::u16string_view iconsDir,
                          std::u16string_view iconSet) {
  std::vector<std::u16string> sets;
  // A missing folder or a failed listing leaves only the built-in row, and plain files are never
  // taken as sets.
  if (fs.folderExists(iconsDir)) {
    if (const auto entries = platform::listFolder(fs, iconsDir)) {
      for (const platform::DirEntry& entry : *entries) {
        if (entry.info.folder) sets.push_back(entry.name);
      }
    }
  }
  std::sort(sets.begin(), sets.end());
  // The built-in row is inserted after sorting, so it stays first whatever its name sorts as.
  sets.insert(sets.begin(), std::u16string(kBuiltinIconSet));
  return withSelected(std::move(sets), iconSet.empty() ? kBuiltinIconSet : iconSet);
}

}  // namespace tessaline::config
