#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/file_system.h"
#include "platform/name_order.h"
#include "platform/path_style.h"

namespace tessaline::platform {

// compareListNames (name_order.h), with names it cannot tell apart ("A.txt",
// "a.txt") in exact code unit order: a total order, so one folder always
// sorts the same way whatever order its entries were listed in.
bool listNameBefore(std::u16string_view first, std::u16string_view second);

// listNameBefore, or in natural order the collator's order, names of equal
// keys in code unit order. Collates both names: a sort of many names takes
// sortByName, which collates each name once.
bool nameBefore(const NameOrder& order, std::u16string_view first, std::u16string_view second);

// Whether a file system of this style lists a folder in name order by itself.
// Windows' file systems return names sorted; POSIX ones return them in an
// order of their own (hash order on ext4) that no user chose, so walks,
// first entries and name lists sort them by name first. The in-memory file
// system in Windows style stands for such a sorted listing with its creation
// order.
constexpr bool listsInNameOrder(PathStyle style) {
  return style == PathStyle::Windows;
}

namespace detail {

// Eight code units of a name, a to z taken as A to Z, packed so that comparing
// the numbers compares the units; 0 stands for "the name has ended".
struct NameKey {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  std::uint32_t index = 0;
};

// How many leading code units name shares with first (a-z taken as A-Z), at
// most shared.
std::size_t sharedLength(std::u16string_view first, std::u16string_view name, std::size_t shared);
// The key of the units of name from position from on.
NameKey nameKey(std::u16string_view name, std::size_t from, std::uint32_t index);

// From this many keys on, two threads sort a half each, which are then
// merged: a run waits for the sort of a large folder before its first rename.
inline constexpr std::size_t kKeysSortedInTwo = 16384;

template <typename Key, typename Less>
void sortKeys(std::vector<Key>& keys, Less less) {
  if (keys.size() >= kKeysSortedInTwo) {
    const auto middle = keys.begin() + static_cast<std::ptrdiff_t>(keys.size() / 2);
    std::thread other;
    try {
      other = std::thread([&] { std::sort(keys.begin(), middle, less); });
    } catch (const std::system_error&) {
      // No thread to be had: one sorts it all.
    }
    if (other.joinable()) {
      std::sort(middle, keys.end(), less);
      other.join();
      std::inplace_merge(keys.begin(), middle, keys.end(), less);
      return;
    }
  }
  std::sort(keys.begin(), keys.end(), less);
}

// Puts each item at the place indexAt(place) names, the place of the item
// that goes there, following the cycles of the order, so that no second
// vector of the items is needed. Marks each place done by making its index
// the place itself.
template <typename Item, typename IndexAt>
void placeByIndexes(std::vector<Item>& items, IndexAt indexAt) {
  for (std::uint32_t start = 0; start < items.size(); ++start) {
    if (indexAt(start) == start) continue;
    Item held = std::move(items[start]);
    std::uint32_t at = start;
    for (std::uint32_t from = indexAt(at); from != start; from = indexAt(at)) {
      items[at] = std::move(items[from]);
      indexAt(at) = at;
      at = from;
    }
    items[at] = std::move(held);
    indexAt(at) = at;
  }
}

template <typename Item>
void placeByKeys(std::vector<Item>& items, std::vector<NameKey>& keys) {
  placeByIndexes(items, [&keys](std::uint32_t at) -> std::uint32_t& { return keys[at].index; });
}

// The places of names in natural order: the i-th name in that order is
// names[result[i]]. Each name is collated once, large lists on two threads.
std::vector<std::uint32_t> naturalOrder(const NameCollator& collator,
                                        const std::vector<std::u16string_view>& names);

// Sorts items by their names in natural order, whatever order the file
// system lists in: no file system lists in the user's collation.
template <typename Item, typename NameOf>
void sortNaturally(const NameCollator& collator, std::vector<Item>& items, NameOf nameOf) {
  if (items.size() < 2) return;
  std::vector<std::u16string_view> names;
  names.reserve(items.size());
  for (const Item& item : items)
    names.push_back(nameOf(item));
  std::vector<std::uint32_t> order = naturalOrder(collator, names);
  placeByIndexes(items, [&order](std::uint32_t at) -> std::uint32_t& { return order[at]; });
}

}  // namespace detail

// Sorts items by the name nameOf(item) gives: in natural order when order
// asks for it, otherwise by listNameBefore unless the file system of this
// style listed them in name order already. A folder may hold
// 100,000 names: most comparisons are settled by short keys held next to each
// other, past the part all names share, and the names themselves are read
// only where the keys are equal.
template <typename Item, typename NameOf>
void sortByName(PathStyle style, std::vector<Item>& items, NameOf nameOf, NameOrder order = {}) {
  if (order.natural) {
    detail::sortNaturally(*order.natural, items, nameOf);
    return;
  }
  if (listsInNameOrder(style) || items.size() < 2) return;
  const std::u16string_view first = nameOf(items.front());
  std::size_t shared = first.size();
  for (const Item& item : items)
    shared = detail::sharedLength(first, nameOf(item), shared);
  std::vector<detail::NameKey> keys;
  keys.reserve(items.size());
  for (std::uint32_t i = 0; i < items.size(); ++i)
    keys.push_back(detail::nameKey(nameOf(items[i]), shared, i));
  const auto less = [&](const detail::NameKey& a, const detail::NameKey& b) {
    if (a.high != b.high) return a.high < b.high;
    if (a.low != b.low) return a.low < b.low;
    return listNameBefore(nameOf(items[a.index]), nameOf(items[b.index]));
  };
  // A listing in creation order is often in name order already, or in its
  // reverse (tmpfs lists the newest first): one pass over the keys tells,
  // and stops at the first pair out of order.
  if (std::is_sorted(keys.begin(), keys.end(), less)) return;
  if (std::is_sorted(keys.rbegin(), keys.rend(), less)) {
    std::reverse(items.begin(), items.end());
    return;
  }
  detail::sortKeys(keys, less);
  detail::placeByKeys(items, keys);
}

// The entries of a folder listing by name, as above.
void sortByName(PathStyle style, std::vector<DirEntry>& entries, NameOrder order = {});

}  // namespace tessaline::platform
