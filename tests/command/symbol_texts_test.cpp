/*
 * Tests the pure helpers behind the special-symbol settings. todayTexts writes a date in nine
 * orders, and symbolText gives the placeholder text each SpecialKind inserts. okResult,
 * enablingFor and hasRandomClass decide the dialog's result, its enabled controls and its
 * random-class rule. beginValue and beginValueOf clamp or parse a counter start, and
 * applySpecialSettings copies the settings into a RenameJob, clamping the counter start there too.
 * Every call is checked on its own, with no shared state.
 */
#include "command/symbol_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/test_text.h"

namespace tessaline::command {
namespace {

using testing::utf8;

// The orders are year-month-day, month-day-year and day-month-year, each plain, with dashes and
// with dots. The time fields 13:04:05 appear in none of them.
TEST(TodayTexts, WritesTheDateInNineOrders) {
  const std::vector<std::u16string> want = {
      u"20100527",   u"2010-05-27", u"2010.05.27", u"05272010",   u"05-27-2010",
      u"05.27.2010", u"27052010",   u"27-05-2010", u"27.05.2010",
  };
  EXPECT_EQ(todayTexts({2010, 5, 27, 13, 4, 5}), want);
}

// Month 12 and day 1 become two digits each, while year 987 stays three digits in both the first
// and last order.
TEST(TodayTexts, PadsMonthAndDayButNotTheYear) {
  const std::vector<std::u16string> texts = todayTexts({987, 12, 1, 0, 0, 0});
  ASSERT_EQ(texts.size(), 9u);
  EXPECT_EQ(texts[1], u"987-12-01");
  EXPECT_EQ(texts[8], u"01.12.987");
}

// The context turns symbols on, counts 5 files and passes a ready date text. Today returns that
// text as given, and the letter case only changes the Letters placeholder.
TEST(SymbolText, GivesEachKindsText) {
  struct Row {
    SpecialKind kind;
    bool letterUpper;
    std::u16string_view want;
  };
  const Row rows[] = {
      {SpecialKind::None, false, u""},
      {SpecialKind::SymbolsOff, false, u""},
      {SpecialKind::Today, false, u"2010-05-27"},
      {SpecialKind::RandomChars, false, u"%6%"},
      {SpecialKind::FileTime, false, u"@@"},
      {SpecialKind::FileSizeKind, false, u"##"},
      {SpecialKind::FolderName, false, u"%%"},
      {SpecialKind::Letters, false, u"{a}"},
      {SpecialKind::Letters, true, u"{A}"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(utf8(row.want));
    const SymbolContext context{true, 5, row.letterUpper, u"2010-05-27"};
    EXPECT_EQ(symbolText(row.kind, context), row.want);
  }
}

// The number of $ signs grows with the count: 1 to 99 gives two, 100 to 999 three, and 1000 or
// more four, even at 250000. A count of 0 gives three.
TEST(SymbolText, SizesTheNumberRunByTheSelectedFiles) {
  struct Row {
    std::size_t count;
    std::u16string_view want;
  };
  const Row rows[] = {
      {0, u"$$$"},   {1, u"$$"},    {99, u"$$"},     {100, u"$$$"},
      {150, u"$$$"}, {999, u"$$$"}, {1000, u"$$$$"}, {250000, u"$$$$"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.count);
    EXPECT_EQ(symbolText(SpecialKind::Numbers, {true, row.count, false, {}}), row.want);
  }
}

// The first context field switches symbols off, and every kind then yields nothing, whatever the
// count, case or date.
TEST(SymbolText, IsEmptyForEveryKindWhileSymbolsAreOff) {
  for (SpecialKind kind :
       {SpecialKind::Numbers, SpecialKind::Today, SpecialKind::RandomChars, SpecialKind::FileTime,
        SpecialKind::FileSizeKind, SpecialKind::FolderName, SpecialKind::Letters}) {
    SCOPED_TRACE(static_cast<int>(kind));
    EXPECT_EQ(symbolText(kind, {false, 10, true, u"20100527"}), u"");
  }
}

TEST(SpecialDialogRules, OkGivesSymbolsOffOnlyWhenTheSymbolsAreOff) {
  // With symbols off, OK gives SymbolsOff whatever kind was chosen. With symbols on, the chosen
  // kind is kept.
  EXPECT_EQ(okResult(false, SpecialKind::Numbers), SpecialKind::SymbolsOff);
  EXPECT_EQ(okResult(true, SpecialKind::Numbers), SpecialKind::Numbers);
  EXPECT_EQ(okResult(true, SpecialKind::Letters), SpecialKind::Letters);
}

// Numbers and FileTime enable none of the three control groups. Each other kind enables exactly
// one.
TEST(SpecialDialogRules, EnablesTheControlsOfTheChosenKindOnly) {
  struct Row {
    SpecialKind kind;
    bool dateList, classBoxes, letterCase;
  };
  const Row rows[] = {
      {SpecialKind::Numbers, false, false, false},    {SpecialKind::Today, true, false, false},
      {SpecialKind::RandomChars, false, true, false}, {SpecialKind::FileTime, false, false, false},
      {SpecialKind::Letters, false, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.kind));
    const SpecialEnabling enabling = enablingFor(row.kind);
    EXPECT_EQ(enabling.dateList, row.dateList);
    EXPECT_EQ(enabling.classBoxes, row.classBoxes);
    EXPECT_EQ(enabling.letterCase, row.letterCase);
  }
}

// A random run needs at least one of the three character classes, and any single one is enough.
TEST(SpecialDialogRules, NeedsOneRandomClass) {
  EXPECT_FALSE(hasRandomClass(false, false, false));
  EXPECT_TRUE(hasRandomClass(false, false, true));
  EXPECT_TRUE(hasRandomClass(true, false, false));
}

TEST(BeginValue, KeepsTheValueWithinZeroToTenThousand) {
  struct Row {
    long long typed;
    int value;
    bool overMaximum;
  };
  // 10000 is still allowed without the flag, and anything above it becomes 10000 with overMaximum
  // set. A negative value becomes 0 without the flag.
  const Row rows[] = {
      {0, 0, false},        {1, 1, false},        {9999, 9999, false}, {10000, 10000, false},
      {10001, 10000, true}, {20000, 10000, true}, {-5, 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed);
    const BeginValue value = beginValue(row.typed);
    EXPECT_EQ(value.value, row.value);
    EXPECT_EQ(value.overMaximum, row.overMaximum);
  }
}

TEST(BeginValue, ReadsOnlyDecimalDigits) {
  struct Row {
    std::u16string_view text;
    std::optional<int> value;
    bool overMaximum;
  };
  // Only ASCII digits count, leading zeros included. A digit run too long for any integer still
  // clamps to 10000 with the flag. An empty text, a sign, a space, a letter or a full-width digit
  // gives no value at all.
  const Row rows[] = {
      {u"50", 50, false},
      {u"0007", 7, false},
      {u"20000", 10000, true},
      {u"99999999999999999999999", 10000, true},
      {u"", std::nullopt, false},
      {u"-3", std::nullopt, false},
      {u"12a", std::nullopt, false},
      {u" 5", std::nullopt, false},
      {u"\uFF15", std::nullopt, false},  // a full-width digit
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(utf8(row.text));
    const std::optional<BeginValue> value = beginValueOf(row.text);
    ASSERT_EQ(value.has_value(), row.value.has_value());
    if (!value) continue;
    EXPECT_EQ(value->value, *row.value);
    EXPECT_EQ(value->overMaximum, row.overMaximum);
  }
}

TEST(ApplySpecialSettings, CopiesEveryFieldIntoTheJob) {
  SpecialSettings settings;
  settings.useSpecialStrings = false;
  settings.counterStart = 50;
  settings.letterUpper = true;
  settings.randomUpper = false;
  settings.randomLower = true;
  settings.randomDigits = false;
  engine::RenameJob job;
  applySpecialSettings(settings, job);
  EXPECT_FALSE(job.useSpecialStrings);
  EXPECT_EQ(job.counterStart, 50);
  EXPECT_TRUE(job.letterUpper);
  EXPECT_FALSE(job.randomUpper);
  EXPECT_TRUE(job.randomLower);
  EXPECT_FALSE(job.randomDigits);

  // The same clamp as beginValue applies on the way into the job, so 123456 becomes
  // kMaxCounterStart.
  settings.counterStart = 123456;  // never reaches a run unclamped
  applySpecialSettings(settings, job);
  EXPECT_EQ(job.counterStart, kMaxCounterStart);
}

}  // namespace
}  // namespace tessaline::command
