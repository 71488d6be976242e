// Natural order over many names: each name is collated once into a key, the
// keys are sorted, names of equal keys in code unit order.
#include <cstring>
#include <string>
#include <system_error>
#include <thread>

#include "platform/name_sort.h"

namespace tessaline::platform::detail {
namespace {

// A name's key: its first eight bytes packed high byte first, so that most
// comparisons settle on numbers held side by side; the rest is read only
// where they are equal.
struct CollatedName {
  std::uint64_t head = 0;
  const unsigned char* rest = nullptr;
  std::uint32_t length = 0;  // of the whole key
  std::uint32_t index = 0;
};

constexpr std::size_t kHeadBytes = 8;

// The keys of names[begin, end), one after another in keys.
void collate(const NameCollator& collator, const std::vector<std::u16string_view>& names,
             std::size_t begin, std::size_t end, std::string& keys,
             std::vector<std::size_t>& ends) {
  keys.reserve((end - begin) * 24);
  ends.reserve(end - begin);
  for (std::size_t i = begin; i < end; ++i) {
    collator.appendKey(names[i], keys);
    ends.push_back(keys.size());
  }
}

void addCollated(const std::string& keys, const std::vector<std::size_t>& ends,
                 std::uint32_t firstIndex, std::vector<CollatedName>& collated) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(keys.data());
  std::size_t start = 0;
  for (std::size_t i = 0; i < ends.size(); ++i) {
    const std::size_t length = ends[i] - start;
    CollatedName name;
    for (std::size_t b = 0; b < kHeadBytes; ++b)
      name.head = name.head << 8 | (b < length ? bytes[start + b] : 0u);
    name.rest = bytes + start + std::min(length, kHeadBytes);
    name.length = static_cast<std::uint32_t>(length);
    name.index = firstIndex + static_cast<std::uint32_t>(i);
    collated.push_back(name);
    start = ends[i];
  }
}

int compareKeys(const CollatedName& a, const CollatedName& b) {
  if (a.head != b.head) return a.head < b.head ? -1 : 1;
  const std::uint32_t restA = a.length > kHeadBytes ? a.length - kHeadBytes : 0;
  const std::uint32_t restB = b.length > kHeadBytes ? b.length - kHeadBytes : 0;
  const int rest = std::memcmp(a.rest, b.rest, std::min(restA, restB));
  if (rest != 0) return rest;
  if (a.length != b.length) return a.length < b.length ? -1 : 1;
  return 0;
}

}  // namespace

std::vector<std::uint32_t> naturalOrder(const NameCollator& collator,
                                        const std::vector<std::u16string_view>& names) {
  // Two halves, each with its own key buffer, collated side by side where
  // the list is large.
  const std::size_t middle = names.size() >= kKeysSortedInTwo ? names.size() / 2 : 0;
  std::string firstKeys, secondKeys;
  std::vector<std::size_t> firstEnds, secondEnds;
  std::thread other;
  if (middle > 0) {
    try {
      other = std::thread([&] { collate(collator, names, 0, middle, firstKeys, firstEnds); });
    } catch (const std::system_error&) {
      // No thread to be had: this one collates both halves.
    }
    if (!other.joinable()) collate(collator, names, 0, middle, firstKeys, firstEnds);
  }
  collate(collator, names, middle, names.size(), secondKeys, secondEnds);
  if (other.joinable()) other.join();

  std::vector<CollatedName> collated;
  collated.reserve(names.size());
  addCollated(firstKeys, firstEnds, 0, collated);
  addCollated(secondKeys, secondEnds, static_cast<std::uint32_t>(middle), collated);
  sortKeys(collated, [&names](const CollatedName& a, const CollatedName& b) {
    const int order = compareKeys(a, b);
    return order != 0 ? order < 0 : names[a.index] < names[b.index];
  });
  std::vector<std::uint32_t> order;
  order.reserve(collated.size());
  for (const CollatedName& name : collated)
    order.push_back(name.index);
  return order;
}

}  // namespace tessaline::platform::detail
