#include "platform/icu_name_collator.h"

#include <unicode/coll.h>
#include <unicode/locid.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>

namespace tessaline::platform {
namespace {

// The bytes of a key that fit on the stack: most names' keys.
constexpr std::int32_t kKeyBuffer = 512;

std::unique_ptr<icu::Collator> openCollator(const std::string& locale) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(
      icu::Collator::createInstance(icu::Locale(locale.c_str()), status));
  if (U_FAILURE(status) || !collator) {
    status = U_ZERO_ERROR;
    collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
  }
  if (U_FAILURE(status) || !collator) return nullptr;
  collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
  return U_SUCCESS(status) ? std::move(collator) : nullptr;
}

// Without a collator (no collation data): the code units, high byte first,
// so that the order is at least a fixed one.
void appendCodeUnits(std::u16string_view name, std::string& key) {
  for (const char16_t unit : name) {
    key.push_back(static_cast<char>(unit >> 8));
    key.push_back(static_cast<char>(unit & 0xFF));
  }
}

std::string firstSet(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return {};
}

}  // namespace

struct IcuNameCollator::Opened {
  std::unique_ptr<icu::Collator> collator;
};

IcuNameCollator::IcuNameCollator(std::string localeName) : m_locale(icuLocaleOf(localeName)) {}

IcuNameCollator::~IcuNameCollator() = default;

const IcuNameCollator::Opened& IcuNameCollator::opened() const {
  std::call_once(m_openOnce,
                 [this] { m_opened = std::make_unique<Opened>(Opened{openCollator(m_locale)}); });
  return *m_opened;
}

void IcuNameCollator::appendKey(std::u16string_view name, std::string& key) const {
  const icu::Collator* icu = opened().collator.get();
  if (!icu) {
    appendCodeUnits(name, key);
    return;
  }
  // Most keys fit the buffer on the stack; a longer one is asked for again
  // with the room it needs.
  std::uint8_t buffer[kKeyBuffer];
  const auto units = static_cast<std::int32_t>(name.size());
  const std::int32_t length = icu->getSortKey(name.data(), units, buffer, kKeyBuffer);
  if (length <= 0) {
    appendCodeUnits(name, key);
  } else if (length <= kKeyBuffer) {
    key.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
  } else {
    const std::size_t start = key.size();
    key.resize(start + static_cast<std::size_t>(length));
    icu->getSortKey(name.data(), units, reinterpret_cast<std::uint8_t*>(key.data() + start),
                    length);
  }
}

std::string IcuNameCollator::icuLocaleOf(std::string_view localeName) {
  const std::string_view bare = localeName.substr(0, localeName.find_first_of(".@"));
  if (bare.empty() || bare == "C" || bare == "POSIX") return {};
  return std::string(bare);
}

std::unique_ptr<NameCollator> environmentNameCollator() {
  return std::make_unique<IcuNameCollator>(firstSet({"LC_ALL", "LC_COLLATE", "LANG"}));
}

}  // namespace tessaline::platform
