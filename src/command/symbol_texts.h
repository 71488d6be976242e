#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rename_job.h"
#include "platform/local_time.h"

// What the special string dialog offers: the kinds of special string it can
// put into an input box, the texts it puts there, and the settings of the
// special strings that every run reads.
namespace tessaline::command {

// The dialog's result: None when it was cancelled or closed, SymbolsOff for
// OK with the symbols switched off, otherwise the chosen kind.
enum class SpecialKind {
  None,
  SymbolsOff,
  Numbers,
  Today,
  RandomChars,
  FileTime,
  FileSizeKind,
  FolderName,
  Letters
};

// The settings of the special strings, as the dialog holds them. They live
// while the program runs and start at these defaults.
struct SpecialSettings {
  bool useSpecialStrings = true;
  int counterStart = 1;  // 0 to kMaxCounterStart
  bool letterUpper = false;
  bool randomUpper = true;
  bool randomLower = true;
  bool randomDigits = true;
};

inline constexpr int kMaxCounterStart = 10000;

// Copies the settings into the job's symbol-dialog fields.
void applySpecialSettings(const SpecialSettings& settings, engine::RenameJob& job);

// The nine texts of a date offered for "Today", in the dialog's order:
// YYYYMMDD, YYYY-MM-DD, YYYY.MM.DD, MMDDYYYY, MM-DD-YYYY, MM.DD.YYYY,
// DDMMYYYY, DD-MM-YYYY, DD.MM.YYYY.
std::vector<std::u16string> todayTexts(const platform::LocalTime& date);

// The running-number symbol sized for the items: "$$" for 1 to 99 selected
// files, "$$$" for 100 to 999, "$$$$" for more; "$$$" for a folder target
// (no selected files).
std::u16string numberSymbol(std::size_t selectedFileCount);

// What the symbol text of a kind depends on besides the kind.
struct SymbolContext {
  bool useSpecialStrings = true;
  std::size_t selectedFileCount = 0;
  bool letterUpper = false;
  std::u16string_view todayText;  // the chosen date text
};

// The text a kind puts into an input box; empty for None and SymbolsOff, and
// for every kind while the symbols are switched off. Today gives the chosen
// date as plain text, not a symbol.
std::u16string symbolText(SpecialKind kind, const SymbolContext& context);

// The result of OK: SymbolsOff when the symbols are switched off, else the
// chosen kind.
SpecialKind okResult(bool useSpecialStrings, SpecialKind chosen);

// Which of the dialog's dependent controls the chosen kind enables.
struct SpecialEnabling {
  bool dateList = false;    // only for Today
  bool classBoxes = false;  // only for RandomChars
  bool letterCase = false;  // only for Letters
};
SpecialEnabling enablingFor(SpecialKind chosen);

// True while at least one character class of random texts is chosen; the
// dialog refuses to clear the last one.
bool hasRandomClass(bool upper, bool lower, bool digits);

// A begin value as typed: the value a run uses (0 to kMaxCounterStart) and
// whether the typed number was above the maximum (the box then shows the
// maximum and the user is told).
struct BeginValue {
  int value = 1;
  bool overMaximum = false;
};
BeginValue beginValue(long long typed);

// The begin value of a typed text of decimal digits; nullopt for a text that
// is not one (empty, a sign, other characters), which leaves the value as it
// was. A long run of digits counts as above the maximum.
std::optional<BeginValue> beginValueOf(std::u16string_view text);

}  // namespace tessaline::command
