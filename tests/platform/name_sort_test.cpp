#include "platform/name_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/name_order.h"
#include "support/test_text.h"

namespace tessaline::platform {
namespace {

TEST(CompareListNames, FoldsOnlyTheAsciiLettersAndComparesCodeUnits) {
  struct Row {
    std::u16string_view first, second;
    int want;  // the sign of the result
  };
  const Row rows[] = {
      {u"alpha", u"Bravo", -1},        // a-z count as A-Z
      {u"Bravo", u"alpha", 1},         //
      {u"ABC.txt", u"abc.txt", 0},     // the rule cannot tell them apart
      {u"a", u"_", -1},                // 'a' sorts as 'A' (0x41), before '_' (0x5F)
      {u"Z", u"_", -1},                // 'Z' (0x5A) before '_'
      {u"z", u"\u00E9", -1},           // no folding beyond ASCII: 'Z' before U+00E9
      {u"\u00E9", u"\u00C9", 1},       // U+00E9 and U+00C9 stay apart
      {u"file", u"file.txt", -1},      // a name that begins another comes first
      {u"file 2", u"file10", -1},      // ' ' before '1': no number order
      {u"\U0001F600", u"\uFFFD", -1},  // code units: a high surrogate before U+FFFD
      {u"", u"", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::utf8(row.first) + " / " + testing::utf8(row.second));
    const int got = compareListNames(row.first, row.second);
    EXPECT_EQ((got > 0) - (got < 0), row.want);
  }
}

TEST(SortByName, GivesOneOrderWhereTheFileSystemHasItsOwn) {
  const std::vector<std::u16string> created = {u"delta", u"a.txt", u"_x",
                                               u"A.txt", u"Bravo", u"alpha"};
  std::vector<DirEntry> entries;
  for (const std::u16string& name : created)
    entries.push_back({name, {}});
  std::vector<DirEntry> posix = entries;
  sortByName(PathStyle::Posix, posix);
  std::vector<std::u16string> names;
  for (const DirEntry& entry : posix)
    names.push_back(entry.name);
  // Names the rule cannot tell apart go in exact code unit order.
  EXPECT_EQ(names,
            (std::vector<std::u16string>{u"A.txt", u"a.txt", u"alpha", u"Bravo", u"delta", u"_x"}));

  // A Windows file system lists in name order by itself; its order is kept.
  std::vector<DirEntry> windows = entries;
  sortByName(PathStyle::Windows, windows);
  for (std::size_t i = 0; i < created.size(); ++i)
    EXPECT_EQ(windows[i].name, created[i]);
}

// The keys that settle most comparisons must give the order listNameBefore
// gives: names sharing a long start in different cases, names that end
// inside a key or begin one another, ties the rule cannot break. Enough of
// them that two threads sort the keys. Listed in any order: at random, in
// name order or its reverse (taken as they are, or reversed, without a
// sort), and nearly so (sorted after all).
TEST(SortByName, AgreesWithTheComparisonOnManyNames) {
  const std::u16string_view pieces[] = {u"a", u"A", u"b", u"_", u".", u"\u00E9", u"1", u"10", u"Z"};
  std::mt19937 random(20240611);
  constexpr std::size_t kNames = 20000;
  static_assert(kNames >= detail::kKeysSortedInTwo);
  std::set<std::u16string> unique;
  for (int i = 0; unique.size() < kNames; ++i) {
    std::u16string name = i % 2 ? u"IMG_" : u"img_";
    const std::size_t length = random() % 14;
    for (std::size_t k = 0; k < length; ++k)
      name += pieces[random() % std::size(pieces)];
    unique.insert(std::move(name));
  }
  std::vector<std::u16string> want(unique.begin(), unique.end());
  std::sort(want.begin(), want.end(), listNameBefore);
  std::vector<DirEntry> sorted;
  for (const std::u16string& name : want)
    sorted.push_back({name, {}});

  std::vector<DirEntry> shuffled = sorted;
  std::shuffle(shuffled.begin(), shuffled.end(), random);
  const std::vector<DirEntry> reversed(sorted.rbegin(), sorted.rend());
  std::vector<DirEntry> nearlySorted = sorted;
  std::swap(nearlySorted[kNames / 2], nearlySorted[kNames / 2 + 1]);
  std::vector<DirEntry> nearlyReversed = reversed;
  std::swap(nearlyReversed[kNames - 2], nearlyReversed[kNames - 1]);
  const std::pair<const char*, std::vector<DirEntry>> listings[] = {
      {"shuffled", shuffled},
      {"sorted", sorted},
      {"reversed", reversed},
      {"sorted but one pair", nearlySorted},
      {"reversed but one pair", nearlyReversed}};
  for (const auto& [order, listed] : listings) {
    SCOPED_TRACE(order);
    std::vector<DirEntry> entries = listed;
    sortByName(PathStyle::Posix, entries);
    ASSERT_EQ(entries.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
      ASSERT_EQ(entries[i].name, want[i]) << i;
  }
}

}  // namespace
}  // namespace tessaline::platform
