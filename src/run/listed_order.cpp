#include "run/listed_order.h"

#include <algorithm>

#include "run/names_ahead.h"

namespace tessaline::run {
namespace {

constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;
constexpr std::uint64_t kOtherWord = 0x10000;  // stands for a word beyond ASCII

bool isAsciiLetter(char16_t unit) {
  return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

// Whether the listing order differs from the batch's: otherwise there is
// nothing to gain.
bool listedOutOfOrder(const Batch& batch) {
  for (std::size_t i = 1; i < batch.entries.size(); ++i) {
    if (batch.entries[i].listed < batch.entries[i - 1].listed) return true;
  }
  return false;
}

// The indices of the entries in the order the folder listed them. The
// places in the listing are at most a little above the count of entries, so
// each entry is put straight at its place. nullopt when two entries claim
// one place: the batch did not come from one listing.
std::optional<std::vector<std::uint32_t>> entriesByListing(
    const std::vector<Batch::Entry>& entries) {
  constexpr std::uint32_t kNone = UINT32_MAX;
  std::uint32_t last = 0;
  for (const Batch::Entry& entry : entries)
    last = std::max(last, entry.listed);
  std::vector<std::uint32_t> atPlace(std::size_t{last} + 1, kNone);
  for (std::uint32_t i = 0; i < entries.size(); ++i) {
    std::uint32_t& place = atPlace[entries[i].listed];
    if (place != kNone) return std::nullopt;
    place = i;
  }
  std::erase(atPlace, kNone);
  return atPlace;
}

// Whether the run takes the item's outcome as it is: no rename, or a new name
// it renames to without a check. Not so when the run must check the name (and
// may tell the user), or refuses it.
bool plannable(const AheadName& name) {
  using Kind = engine::ItemResult::Kind;
  switch (name.result.kind) {
    case Kind::Unchanged:
    case Kind::Skipped:
      return true;
    case Kind::EmptyName:
    case Kind::GaveUp:
      return false;
    case Kind::NewName:
      break;
  }
  return name.finish && (name.finish->finished || name.finish->unchanged);
}

// The collision keys of the names a folder holds and of the new names, in
// one list: a new name's key is odd, a held name's even (the lowest bit of
// the key gives way to this mark).
class KeyList {
 public:
  explicit KeyList(std::size_t keys) { m_keys.reserve(keys); }

  void addHeld(std::u16string_view name) {
    m_keys.push_back(collisionKey(name) & ~std::uint64_t{1});
  }
  void addNew(std::u16string_view name) { m_keys.push_back(collisionKey(name) | 1); }

  // Whether no new name shares its key with another name, new or held (two
  // held names may share one: a case-sensitive folder holds "A" and "a").
  // Sorting takes less memory than a set of the keys would.
  bool newNamesApart() {
    std::sort(m_keys.begin(), m_keys.end());
    for (std::size_t i = 1; i < m_keys.size(); ++i) {
      const bool sameKey = (m_keys[i] >> 1) == (m_keys[i - 1] >> 1);
      if (sameKey && (m_keys[i] & 1)) return false;  // the odd one sorts last
    }
    return true;
  }

 private:
  std::vector<std::uint64_t> m_keys;
};

// What a file system may take a unit for where that is plain ASCII: full
// case folding (U+00DF to "ss", U+212A KELVIN SIGN to "k") and canonical
// equivalence (U+037E GREEK QUESTION MARK is ";"). Empty for any other unit.
std::u16string_view asciiEquivalent(char16_t unit) {
  switch (unit) {
    case 0x00DF:
    case 0x1E9E:
      return u"ss";
    case 0x017F:
      return u"s";
    case 0x037E:
      return u";";
    case 0x1FEF:
      return u"`";
    case 0x212A:
      return u"k";
    case 0xFB00:
      return u"ff";
    case 0xFB01:
      return u"fi";
    case 0xFB02:
      return u"fl";
    case 0xFB03:
      return u"ffi";
    case 0xFB04:
      return u"ffl";
    case 0xFB05:
    case 0xFB06:
      return u"st";
    default:
      return {};
  }
}

// Letters, "<", "=" and ">" (the bases of composed marks such as U+2260) and
// every unit beyond ASCII may change when a file system folds case or
// composes accents; the other ASCII units never do.
bool mayChange(char16_t unit) {
  return unit >= 0x80 || isAsciiLetter(unit) || unit == u'<' || unit == u'=' || unit == u'>';
}

// Builds the key of a name one unit at a time.
class KeyBuilder {
 public:
  void add(char16_t unit) {
    if (!mayChange(unit)) {
      endWord();
      mix(m_key, unit);
    } else if (unit >= 0x80) {
      m_wordHasOther = true;
      m_inWord = true;
    } else {
      mix(m_word, unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit | 0x20) : unit);
      m_inWord = true;
    }
  }
  std::uint64_t finish() {
    endWord();
    return m_key;
  }

 private:
  static void mix(std::uint64_t& key, std::uint64_t unit) { key = (key ^ unit) * kFnvPrime; }
  // A word holding a unit beyond ASCII counts as one mark, whatever it
  // holds; a word of ASCII letters counts as its letters in lower case.
  void endWord() {
    if (!m_inWord) return;
    mix(m_key, m_wordHasOther ? kOtherWord : m_word);
    m_word = kFnvOffset;
    m_wordHasOther = false;
    m_inWord = false;
  }

  std::uint64_t m_key = kFnvOffset;
  std::uint64_t m_word = kFnvOffset;
  bool m_inWord = false;
  bool m_wordHasOther = false;
};

}  // namespace

std::uint64_t collisionKey(std::u16string_view name) {
  KeyBuilder key;
  for (const char16_t unit : name) {
    const std::u16string_view ascii = unit >= 0x80 ? asciiEquivalent(unit) : std::u16string_view();
    if (ascii.empty()) {
      key.add(unit);
    } else {
      for (const char16_t equivalent : ascii)
        key.add(equivalent);
    }
  }
  return key.finish();
}

// False when a text is too long for the plan to hold.
bool ListedOrder::add(std::size_t entry, std::u16string_view oldName,
                      const engine::FinishResult& finish, std::u16string_view base) {
  constexpr std::size_t kLongest = kSameBase - 1;
  const std::u16string_view clean = finish.cleanBase;
  const bool baseApart = base != clean;
  const std::size_t extSize = finish.newFileName.size() - clean.size();
  if (oldName.size() > kLongest || clean.size() > kLongest || extSize > kLongest ||
      base.size() > kLongest || m_texts.size() > UINT32_MAX - 4 * kLongest) {
    return false;
  }
  const auto size = [](std::size_t units) { return static_cast<std::uint16_t>(units); };
  m_renameOf[entry] = static_cast<std::uint32_t>(m_renames.size());
  m_renames.push_back({static_cast<std::uint32_t>(entry),
                       static_cast<std::uint32_t>(m_texts.size()), size(oldName.size()),
                       size(clean.size()), size(extSize),
                       baseApart ? size(base.size()) : kSameBase});
  m_texts.append(oldName).append(finish.newFileName);
  if (baseApart) m_texts += base;
  return true;
}

// Room for the old name of every entry and a new name a little longer,
// so that the texts are not copied as they grow.
void ListedOrder::reserveFor(const std::vector<Batch::Entry>& entries) {
  constexpr std::size_t kLonger = 8;
  std::size_t units = 0;
  for (const Batch::Entry& entry : entries)
    units += 2 * entry.name.size() + kLonger;
  m_renames.reserve(entries.size());
  m_renameOf.assign(entries.size(), kNone);
  m_texts.reserve(units);
}

std::optional<ListedOrder> ListedOrder::plan(engine::NameEngine& engine,
                                             const engine::RenameJob& job,
                                             platform::PathStyle style, const Batch& batch,
                                             const std::atomic<bool>& stop) {
  constexpr std::size_t kStopCheck = 1024;  // names computed between looks at stop
  const std::vector<Batch::Entry>& entries = batch.entries;
  if (entries.size() < 2 || !listedOutOfOrder(batch)) return std::nullopt;
  engine::SpecialStrings& specials = engine.specials();
  specials.forgetOrderUse();
  const std::optional<std::vector<std::uint32_t>> byListing = entriesByListing(entries);
  if (!byListing) return std::nullopt;
  ListedOrder order;
  order.reserveFor(entries);
  {
    KeyList keys(2 * entries.size() + batch.otherNames.size());
    for (const Batch::Entry& entry : entries)
      keys.addHeld(entry.name);
    for (const std::u16string& name : batch.otherNames)
      keys.addHeld(name);
    AheadName name;
    std::u16string path;
    for (std::size_t k = 0; k < byListing->size(); ++k) {
      if (k % kStopCheck == 0 && stop.load(std::memory_order_relaxed)) return std::nullopt;
      const std::size_t i = (*byListing)[k];
      computeAheadName(engine, job, style, batch, i, path, name);
      if (!plannable(name) || specials.orderUsed()) return std::nullopt;
      if (name.result.kind == engine::ItemResult::Kind::NewName && name.finish->finished) {
        keys.addNew(name.finish->newFileName);
        if (!order.add(i, entries[i].name, *name.finish, name.result.base)) return std::nullopt;
      }
    }
    if (!keys.newNamesApart()) return std::nullopt;
  }
  return order;
}

ListedPlanner::ListedPlanner(const engine::NameEngine& engine, const engine::RenameJob& job,
                             platform::PathStyle style, const Batch& batch, bool concurrent)
    : m_engine(engine), m_job(job), m_style(style), m_batch(batch) {
  if (concurrent) {
    m_thread = std::thread([this] { makePlan(); });
  } else {
    makePlan();
  }
}

ListedPlanner::~ListedPlanner() {
  if (!m_thread.joinable()) return;
  m_stop.store(true, std::memory_order_relaxed);
  m_thread.join();
}

// A plan that cannot be made (memory ran out) leaves the run in name order.
void ListedPlanner::makePlan() noexcept {
  try {
    m_order = ListedOrder::plan(m_engine, m_job, m_style, m_batch, m_stop);
  } catch (...) {
    m_order.reset();
  }
  m_done.store(true, std::memory_order_release);
}

void ListedOutcomes::set(Outcome outcome, std::u16string_view newFileName) {
  m_outcomes[m_current] = outcome;
  if (newFileName != m_plannedName)
    m_otherNames.insert_or_assign(m_current, std::u16string(newFileName));
}

std::u16string_view ListedOutcomes::name(std::uint32_t rename,
                                         std::u16string_view plannedName) const {
  if (m_otherNames.empty()) return plannedName;
  const auto other = m_otherNames.find(rename);
  return other == m_otherNames.end() ? plannedName : std::u16string_view(other->second);
}

}  // namespace tessaline::run
