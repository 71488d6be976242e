#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/icu_name_collator.h"
#include "platform/name_sort.h"
#include "support/test_text.h"

namespace tessaline::platform {
namespace {

TEST(NaturalOrder, OrdersNamesByTheLocaleWithNumbersByValue) {
  struct Row {
    const char* locale;
    std::u16string_view first, second;  // first goes before second
  };
  const Row rows[] = {
      {"C", u"IMG_2", u"IMG_10"},                // digit runs by value
      {"C", u"IMG_9.jpg", u"IMG_10.jpg"},        //
      {"C", u"file 2", u"file10"},               // a space is no digit
      {"C", u"2", u"10"},                        //
      {"C", u"IMG_02", u"IMG_2"},                // leading zeros: same value, code units decide
      {"C", u"IMG_002", u"IMG_02"},              //
      {"C", u"IMG_2", u"IMG_003"},               // ... but only between equal values
      {"C", u"A", u"b"},                         // letters before case
      {"C", u"a", u"B"},                         //
      {"C", u"img_3", u"IMG_10"},                //
      {"C", u"a", u"A"},                         // case decides when the letters cannot
      {"C", u"Apfel", u"\u00C4pfel"},            // the accent after the letters
      {"C", u"\u00C4pfel", u"Apfelbaum"},        // ... and only after them
      {"C", u"e", u"\u00E9"},                    //
      {"C", u"\u00E9", u"f"},                    //
      {"POSIX", u"IMG_2", u"IMG_10"},            //
      {"", u"b", u"C"},                          // no locale: the root collation
      {"C.UTF-8", u"b", u"C"},                   //
      {"de_DE.UTF-8", u"Apfel", u"\u00C4pfel"},  //
      {"de_DE.UTF-8", u"\u00C4pfel", u"Birne"},  // an umlaut sorts with its letter
      {"de_DE.UTF-8", u"Seite 9", u"Seite 10"},  //
      {"sv_SE.UTF-8", u"Zebra", u"\u00C4pfel"},  // Swedish puts \u00C4 after Z
      {"xx_YY.UTF-8", u"IMG_2", u"IMG_10"},      // a locale ICU does not know
      {"C", u"xy", u"x\u200By"},                 // equal keys: code units decide
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.locale) + ": " + testing::utf8(row.first) + " / " +
                 testing::utf8(row.second));
    const IcuNameCollator collator(row.locale);
    const NameOrder natural{&collator};
    EXPECT_TRUE(nameBefore(natural, row.first, row.second));
    EXPECT_FALSE(nameBefore(natural, row.second, row.first));
    EXPECT_FALSE(nameBefore(natural, row.first, row.first));
  }
}

TEST(NaturalOrder, TakesTheLanguageOfThePosixLocaleName) {
  const std::pair<std::string_view, std::string_view> rows[] = {
      {"de_DE.UTF-8", "de_DE"},
      {"de_DE.UTF-8@euro", "de_DE"},
      {"sv_SE", "sv_SE"},
      {"de", "de"},
      {"C", ""},
      {"C.UTF-8", ""},
      {"POSIX", ""},
      {"", ""},
  };
  for (const auto& [posix, icu] : rows)
    EXPECT_EQ(IcuNameCollator::icuLocaleOf(posix), icu) << posix;
}

// The list order stays as it was where no collator is given.
TEST(NaturalOrder, WithoutACollatorTheListOrderServes) {
  EXPECT_TRUE(nameBefore(NameOrder{}, u"IMG_10", u"IMG_2"));
  EXPECT_TRUE(nameBefore(NameOrder{}, u"A.txt", u"a.txt"));
  std::vector<DirEntry> windows = {{u"IMG_2", {}}, {u"IMG_10", {}}};
  sortByName(PathStyle::Windows, windows);
  EXPECT_EQ(windows[0].name, u"IMG_2");  // listed in the file system's order, kept
}

// The sort of many names (on two threads, through keys) gives the order
// nameBefore gives one pair at a time, whatever order the names came in and
// whatever the file system's style: no file system lists in natural order.
TEST(NaturalOrder, SortAgreesWithTheComparisonOnManyNames) {
  const std::u16string_view pieces[] = {u"a", u"A", u"b", u"_",  u" ",   u"\u00E4", u"\u00C4",
                                        u"0", u"1", u"9", u"10", u"007", u"Z",      u"\u200B"};
  std::mt19937 random(20240612);
  constexpr std::size_t kNames = 20000;
  static_assert(kNames >= detail::kKeysSortedInTwo);
  std::vector<std::u16string> names;
  for (std::size_t i = 0; i < kNames; ++i) {
    std::u16string name = i % 2 ? u"IMG_" : u"img_";
    const std::size_t length = random() % 10;
    for (std::size_t k = 0; k < length; ++k)
      name += pieces[random() % std::size(pieces)];
    names.push_back(std::move(name));
  }
  const IcuNameCollator collator("de_DE.UTF-8");
  const NameOrder natural{&collator};
  std::vector<std::u16string> want = names;
  std::sort(want.begin(), want.end(), [&natural](const std::u16string& a, const std::u16string& b) {
    return nameBefore(natural, a, b);
  });
  for (const PathStyle style : {PathStyle::Posix, PathStyle::Windows}) {
    std::vector<DirEntry> entries;
    for (const std::u16string& name : names)
      entries.push_back({name, {}});
    sortByName(style, entries, natural);
    ASSERT_EQ(entries.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
      ASSERT_EQ(entries[i].name, want[i]) << i;
  }
}

}  // namespace
}  // namespace tessaline::platform
