/*
 * Pure helpers behind the special string dialog, none of them keeping state between calls.
 * applySpecialSettings copies the dialog's settings into a RenameJob. todayTexts, numberSymbol and
 * symbolText build the text a chosen kind puts into an input box. okResult and enablingFor turn
 * the chosen kind into the dialog's result and its live controls. beginValue and beginValueOf
 * bound a typed begin value by kMaxCounterStart.
 */
#include "command/symbol_texts.h"

#include <algorithm>

#include "engine/file_facts.h"
#include "platform/number_text.h"

namespace tessaline::command {
namespace {

std::u16string twoDigits(int value) {
  return engine::pad2(platform::decimalText(value));
}

std::u16string joined(const std::u16string& a, const std::u16string& b, const std::u16string& c,
                      std::u16string_view separator) {
  std::u16string text = a;
  text += separator;
  text += b;
  text += separator;
  text += c;
  return text;
}

}  // namespace

void applySpecialSettings(const SpecialSettings& settings, engine::RenameJob& job) {
  job.useSpecialStrings = settings.useSpecialStrings;
  // Out-of-range values are pulled in here, so a job never sees a start below 0 or above
  // kMaxCounterStart (e.g. 20000 becomes 10000).
  job.counterStart = std::clamp(settings.counterStart, 0, kMaxCounterStart);
  job.letterUpper = settings.letterUpper;
  job.randomUpper = settings.randomUpper;
  job.randomLower = settings.randomLower;
  job.randomDigits = settings.randomDigits;
}

std::vector<std::u16string> todayTexts(const platform::LocalTime& date) {
  const std::u16string year = platform::decimalText(date.year);
  const std::u16string month = twoDigits(date.month);
  const std::u16string day = twoDigits(date.day);
  std::vector<std::u16string> texts;
  // Each order is written with all three separators before the next order starts, which gives the
  // nine texts in the dialog's list order.
  for (std::u16string_view separator : {u"", u"-", u"."})
    texts.push_back(joined(year, month, day, separator));
  for (std::u16string_view separator : {u"", u"-", u"."})
    texts.push_back(joined(month, day, year, separator));
  for (std::u16string_view separator : {u"", u"-", u"."})
    texts.push_back(joined(day, month, year, separator));
  return texts;
}

std::u16string numberSymbol(std::size_t selectedFileCount) {
  if (selectedFileCount == 0) return u"$$$";
  if (selectedFileCount < 100) return u"$$";
  if (selectedFileCount < 1000) return u"$$$";
  return u"$$$$";
}

std::u16string symbolText(SpecialKind kind, const SymbolContext& context) {
  if (!context.useSpecialStrings) return {};
  switch (kind) {
    case SpecialKind::None:
    case SpecialKind::SymbolsOff:
      return {};
    case SpecialKind::Numbers:
      return numberSymbol(context.selectedFileCount);
    case SpecialKind::Today:
      return std::u16string(context.todayText);
    case SpecialKind::RandomChars:
      return u"%6%";
    case SpecialKind::FileTime:
      return u"@@";
    case SpecialKind::FileSizeKind:
      return u"##";
    case SpecialKind::FolderName:
      return u"%%";
    case SpecialKind::Letters:
      return context.letterUpper ? u"{A}" : u"{a}";
  }
  // Reached only for a value outside the listed enumerators.
  return {};
}

SpecialKind okResult(bool useSpecialStrings, SpecialKind chosen) {
  return useSpecialStrings ? chosen : SpecialKind::SymbolsOff;
}

SpecialEnabling enablingFor(SpecialKind chosen) {
  return {chosen == SpecialKind::Today, chosen == SpecialKind::RandomChars,
          chosen == SpecialKind::Letters};
}

bool hasRandomClass(bool upper, bool lower, bool digits) {
  return upper || lower || digits;
}

BeginValue beginValue(long long typed) {
  if (typed > kMaxCounterStart) return {kMaxCounterStart, true};
  // Negative input becomes 0 without being flagged, e.g. -5 gives {0, false}; 10001 took the
  // branch above and gives {10000, true}.
  return {static_cast<int>(std::max(typed, 0LL)), false};
}

std::optional<BeginValue> beginValueOf(std::u16string_view text) {
  if (text.empty()) return std::nullopt;
  long long number = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    // Past the maximum the digits that follow cannot bring it back.
    if (number <= kMaxCounterStart) number = number * 10 + (c - u'0');
  }
  // Example: "99999" accumulates 9999, then 99999, which is above the maximum and yields {10000,
  // true}; any further digits are skipped, so the long long cannot overflow.
  return beginValue(number);
}

}  // namespace tessaline::command
