/*
 * Checks text the user types for new names before a run uses it. checkNameText first checks the
 * %n% random-length specs when special strings are on, then rejects forbidden and control
 * characters. Each failure shows one information message built from the language table and returns
 * false, so a call shows at most one message.
 */
#include "engine/name_checks.h"

#include <optional>
#include <string>

#include "config/text_ids.h"
#include "engine/text_rules.h"

namespace tessaline::engine {
namespace {

namespace text = config::text;

constexpr std::u16string_view kForbidden = u"\\/:*?\"<>|";
constexpr int kMaxRandomLength = 100;

enum class Reading { NotInteger, Fits, TooBig };

// Reads n as an optional sign and decimal digits; any number past the
// largest random length is too big, however many digits it has.
Reading readRandomLength(std::u16string_view n) {
  const bool negative = !n.empty() && n[0] == u'-';
  const std::size_t start = (!n.empty() && (n[0] == u'+' || n[0] == u'-')) ? 1 : 0;
  // An empty text or a lone sign has no digits to read.
  if (start == n.size()) return Reading::NotInteger;
  long long value = 0;
  for (std::size_t i = start; i < n.size(); ++i) {
    if (!isAsciiDigit(n[i])) return Reading::NotInteger;
    // Adding digits stops once the value passes the limit, so long digit runs cannot overflow:
    // "1019999" reads 1, 10, 101 and then stays at 101, which is too big.
    if (value <= kMaxRandomLength) value = value * 10 + (n[i] - u'0');
  }
  return (!negative && value > kMaxRandomLength) ? Reading::TooBig : Reading::Fits;
}

bool hasForbiddenCharacter(std::u16string_view text) {
  for (char16_t c : text) {
    // Control characters cannot stand in file names either, and a line
    // break would break the program's line-based files.
    if (c < 32 || kForbidden.find(c) != std::u16string_view::npos) return true;
  }
  return false;
}

// The message lists every forbidden character, each after a space.
std::u16string forbiddenMessage(const config::LanguageTable& language) {
  std::u16string text = language.text(text::ForbiddenCharacters);
  for (char16_t c : kForbidden) {
    text += u' ';
    text += c;
  }
  return text;
}

}  // namespace

bool checkRandomSpecs(platform::Messages& messages, const config::LanguageTable& language,
                      std::u16string_view text) {
  for (;;) {
    const std::size_t open = text.find(u'%');
    if (open == std::u16string_view::npos) return true;
    std::u16string_view rest = text.substr(open + 1);
    // A run of percent signs counts as one opener: in "%%3%" the rest is "%3%", which is trimmed
    // to "3%", so the spec read is "3".
    rest.remove_prefix(std::min(rest.find_first_not_of(u'%'), rest.size()));
    const std::size_t close = rest.find(u'%');
    // An unclosed spec is left alone, and the text passes.
    if (close == std::u16string_view::npos) return true;
    const std::u16string_view n = rest.substr(0, close);
    const Reading reading = readRandomLength(n);
    const std::u16string caption = language.text(text::Information);
    if (reading == Reading::TooBig) {
      messages.information(caption,
                           std::u16string(n) + u" " + language.text(text::RandomDigitsTooMany));
      return false;
    }
    // A non-number of three or more code units is not a spec and passes, since expandRandom leaves
    // such text as typed.
    if (reading == Reading::NotInteger && n.size() < 3) {
      messages.information(caption, language.text(text::RandomDigits) + u"(" + std::u16string(n) +
                                        u") " + language.text(text::NotAnInteger));
      return false;
    }
    // Scanning resumes after the closing sign, so that sign cannot open the next spec.
    text = rest.substr(close + 1);
  }
}

bool checkNameText(platform::Messages& messages, const config::LanguageTable& language,
                   std::u16string_view text, bool useSpecialStrings) {
  if (useSpecialStrings && !checkRandomSpecs(messages, language, text)) return false;
  if (hasForbiddenCharacter(text)) {
    messages.information(language.text(text::Information), forbiddenMessage(language));
    return false;
  }
  return true;
}

}  // namespace tessaline::engine
