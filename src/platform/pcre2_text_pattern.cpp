// TextPattern on PCRE2's 16-bit library: the subject is searched as it is,
// with no conversion, and compiled to machine code where PCRE2 can.
#include <cstdint>

#include "platform/text_pattern.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

namespace tessaline::platform {
namespace {

// Enough for any reasonable pattern on a name of at most 255 code units,
// and reached within milliseconds by one that backtracks without end.
constexpr std::uint32_t kMatchLimit = 1'000'000;
constexpr std::size_t kJitStackStart = 32 * 1024;
constexpr std::size_t kJitStackMax = 1024 * 1024;

// UTF-16 with Unicode properties; a name that is no valid UTF-16 (a lone
// surrogate) is searched too, its invalid units matching nothing. \C could
// split a surrogate pair, so it is refused.
constexpr std::uint32_t kCompileOptions =
    PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_NEVER_BACKSLASH_C;

PCRE2_SPTR units(std::u16string_view text) {
  static const char16_t kEmpty = 0;
  return reinterpret_cast<PCRE2_SPTR>(text.empty() ? &kEmpty : text.data());
}

class Pcre2Pattern final : public TextPattern {
 public:
  explicit Pcre2Pattern(pcre2_code* code) : m_code(code) {
    std::uint32_t count = 0;
    pcre2_pattern_info(m_code, PCRE2_INFO_CAPTURECOUNT, &count);
    m_groups = static_cast<int>(count);
    m_matchData = pcre2_match_data_create_from_pattern(m_code, nullptr);
    m_context = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(m_context, kMatchLimit);
    if (pcre2_jit_compile(m_code, PCRE2_JIT_COMPLETE) == 0) {
      m_jitStack = pcre2_jit_stack_create(kJitStackStart, kJitStackMax, nullptr);
      if (m_jitStack) pcre2_jit_stack_assign(m_context, nullptr, m_jitStack);
    }
  }
  ~Pcre2Pattern() override {
    pcre2_jit_stack_free(m_jitStack);
    pcre2_match_context_free(m_context);
    pcre2_match_data_free(m_matchData);
    pcre2_code_free(m_code);
  }
  Pcre2Pattern(const Pcre2Pattern&) = delete;
  Pcre2Pattern& operator=(const Pcre2Pattern&) = delete;

  int groupCount() const override { return m_groups; }

  PatternSearch search(std::u16string_view subject, std::size_t from, bool notEmptyAtFrom,
                       std::vector<PatternSpan>& spans) override {
    const std::uint32_t options = notEmptyAtFrom ? PCRE2_NOTEMPTY_ATSTART : 0;
    const int found =
        pcre2_match(m_code, units(subject), subject.size(), from, options, m_matchData, m_context);
    if (found == PCRE2_ERROR_NOMATCH) return PatternSearch::NotFound;
    if (found <= 0) return PatternSearch::GaveUp;  // a limit, or memory
    const PCRE2_SIZE* vector = pcre2_get_ovector_pointer(m_matchData);
    // \K in a lookahead could end a match before its start; such a match
    // cannot be replaced.
    if (vector[1] < vector[0]) return PatternSearch::GaveUp;
    spans.assign(static_cast<std::size_t>(m_groups) + 1, PatternSpan{});
    for (std::size_t i = 0; i < spans.size() && i < static_cast<std::size_t>(found); ++i) {
      if (vector[2 * i] == PCRE2_UNSET) continue;
      spans[i] = {vector[2 * i], vector[2 * i + 1], true};
    }
    return PatternSearch::Found;
  }

 private:
  pcre2_code* m_code;
  int m_groups = 0;
  pcre2_match_data* m_matchData = nullptr;
  pcre2_match_context* m_context = nullptr;
  pcre2_jit_stack* m_jitStack = nullptr;
};

std::u16string errorMessage(int code) {
  PCRE2_UCHAR buffer[256];
  const int length = pcre2_get_error_message(code, buffer, sizeof buffer / sizeof buffer[0]);
  if (length < 0) return u"unknown error";
  return std::u16string(reinterpret_cast<const char16_t*>(buffer),
                        static_cast<std::size_t>(length));
}

}  // namespace

CompiledPattern compileTextPattern(std::u16string_view pattern, bool caseless) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  const std::uint32_t options = kCompileOptions | (caseless ? PCRE2_CASELESS : 0);
  pcre2_code* code =
      pcre2_compile(units(pattern), pattern.size(), options, &error, &offset, nullptr);
  CompiledPattern result;
  if (!code) {
    result.message = errorMessage(error);
    result.offset = offset;
    return result;
  }
  result.pattern = std::make_unique<Pcre2Pattern>(code);
  return result;
}

}  // namespace tessaline::platform
