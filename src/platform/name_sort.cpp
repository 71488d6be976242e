/*
 * Carries out the name orders and key helpers that the sortByName template in name_sort.h relies
 * on. listNameBefore and nameBefore give a total order by settling ties on raw code units. nameKey
 * packs eight case-folded units, taken after the prefix all names share, into two 64-bit numbers,
 * and tags them with the item's index. sharedLength narrows that shared prefix one name at a time.
 */
#include "platform/name_sort.h"

#include "platform/name_order.h"

namespace tessaline::platform {
namespace {

constexpr std::size_t kKeyUnits = 4;  // per 64-bit half of a key

constexpr std::uint64_t folded(char16_t c) {
  return c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c;
}

// Units from position from on, 0 past the end of name.
std::uint64_t packUnits(std::u16string_view name, std::size_t from) {
  std::uint64_t packed = 0;
  // Each unit shifts in 16 bits, so with from 0, "ab" packs to 0x0041004200000000; the zero units
  // make a shorter name sort first.
  for (std::size_t i = from; i < from + kKeyUnits; ++i)
    packed = packed << 16 | (i < name.size() ? folded(name[i]) : 0);
  return packed;
}

}  // namespace

bool listNameBefore(std::u16string_view first, std::u16string_view second) {
  const int order = compareListNames(first, second);
  // Code unit order puts "A.txt" before "a.txt", since 'A' is 0x41 and 'a' is 0x61.
  return order != 0 ? order < 0 : first < second;
}

bool nameBefore(const NameOrder& order, std::u16string_view first, std::u16string_view second) {
  if (!order.natural) return listNameBefore(first, second);
  std::string firstKey, secondKey;
  order.natural->appendKey(first, firstKey);
  order.natural->appendKey(second, secondKey);
  if (firstKey != secondKey) return firstKey < secondKey;
  return first < second;
}

namespace detail {

std::size_t sharedLength(std::u16string_view first, std::u16string_view name, std::size_t shared) {
  std::size_t length = 0;
  // shared never exceeds first.size(), so first[length] stays in range.
  while (length < shared && length < name.size() && folded(name[length]) == folded(first[length]))
    ++length;
  return length;
}

NameKey nameKey(std::u16string_view name, std::size_t from, std::uint32_t index) {
  return {packUnits(name, from), packUnits(name, from + kKeyUnits), index};
}

}  // namespace detail

void sortByName(PathStyle style, std::vector<DirEntry>& entries, NameOrder order) {
  sortByName(
      style, entries, [](const DirEntry& entry) -> std::u16string_view { return entry.name; },
      order);
}

}  // namespace tessaline::platform
