#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/name_order.h"

namespace tessaline::platform {

// Natural order through ICU: the collation of a locale with numeric
// ordering on, so that digit runs compare by value ("IMG_2" before
// "IMG_10") and letters by the language's rules ("Apfel" before
// "\u00C4pfel"), their case deciding only between names the letters cannot
// tell apart. The C and POSIX locales, and any ICU does not know, take the
// root collation. The collator is opened at its first use: a program that
// never sorts naturally never loads the collation data.
class IcuNameCollator : public NameCollator {
 public:
  // localeName as the environment gives it: "de_DE.UTF-8", "C", "".
  explicit IcuNameCollator(std::string localeName);
  ~IcuNameCollator() override;

  void appendKey(std::u16string_view name, std::string& key) const override;

  // The ICU locale of a POSIX locale name: "de_DE.UTF-8@euro" gives "de_DE";
  // "C", "POSIX", "C.UTF-8" and "" give "" (the root collation).
  static std::string icuLocaleOf(std::string_view localeName);

 private:
  struct Opened;  // the ICU collator; none when ICU has no collation data
  const Opened& opened() const;

  std::string m_locale;
  mutable std::once_flag m_openOnce;
  mutable std::unique_ptr<Opened> m_opened;
};

// The collator of the environment's collation locale (LC_ALL, LC_COLLATE,
// LANG, the first set).
std::unique_ptr<NameCollator> environmentNameCollator();

}  // namespace tessaline::platform
