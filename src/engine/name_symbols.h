#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/rename_job.h"
#include "engine/text_expander.h"
#include "platform/file_system.h"
#include "platform/locale.h"

namespace tessaline::engine {

// The decimal text of value, with leading zeros up to width digits.
std::u16string padNumber(std::int64_t value, int width);

// The special strings of new names and their run state: the running number
// and letter, and the seed of the random texts. One object serves the whole
// program; a run resets and advances the counters.
class SpecialStrings {
 public:
  SpecialStrings(const platform::FileSystem& fs, const platform::Locale& locale,
                 std::int64_t randomSeed);

  // text with every special string replaced by its value for the item at path;
  // text itself when the job does not use special strings.
  std::u16string expand(const RenameJob& job, std::u16string_view text, std::u16string_view path);

  void resetCounters(const RenameJob& job);
  void advanceCounters(const RenameJob& job);

  // Starts a run (or a preview) of job: resets the counters. A preview notes
  // where its random texts start; a real run of the job the last preview
  // showed starts its random texts there too, so it makes the names shown.
  // Any real run uses the note up.
  void startRun(const RenameJob& job, bool preview);

  // length random characters of the classes the job allows; reseeds first.
  std::u16string randomText(long long length, const RenameJob& job);

  // The run state, kept and put back by a run that computes names ahead.
  struct RunCounters {
    std::int64_t number;
    char16_t letter;
    std::int64_t randomSeed;
  };
  RunCounters runCounters() const { return {m_numberCounter, m_letterCounter, m_randomSeed}; }
  void restoreRunCounters(const RunCounters& counters) {
    m_numberCounter = counters.number;
    m_letterCounter = counters.letter;
    m_randomSeed = counters.randomSeed;
  }

  // Whether a text expanded since the last forgetOrderUse() used the running
  // number or letter or a random text: its value then depends on how many
  // names were made before it, so the names are not the same in every order.
  bool orderUsed() const { return m_orderUsed; }
  void forgetOrderUse() { m_orderUsed = false; }

  std::int64_t numberCounter() const { return m_numberCounter; }
  char16_t letterCounter() const { return m_letterCounter; }
  std::int64_t randomSeed() const { return m_randomSeed; }

 private:
  std::u16string expandNumbers(std::u16string_view text) const;
  std::u16string expandRandom(const RenameJob& job, std::u16string text);
  std::u16string expandFacts(std::u16string text, std::u16string_view path) const;

  const platform::FileSystem& m_fs;
  const platform::Locale& m_locale;
  std::int64_t m_numberCounter = 1;
  char16_t m_letterCounter = u'a';
  bool m_orderUsed = false;
  std::int64_t m_randomSeed;
  // The job of the last preview and the seed its random texts started from,
  // until a real run takes them up.
  struct PreviewStart {
    RenameJob job;
    std::int64_t randomSeed;
  };
  std::optional<PreviewStart> m_lastPreview;
};

// Expands the texts of one item: a SpecialStrings bound to a job and a path.
class ItemExpander : public TextExpander {
 public:
  ItemExpander(SpecialStrings& specials, const RenameJob& job, std::u16string_view path)
      : m_specials(specials), m_job(job), m_path(path) {}

  std::u16string expand(std::u16string_view text) override {
    return m_specials.expand(m_job, text, m_path);
  }

 private:
  SpecialStrings& m_specials;
  const RenameJob& m_job;
  std::u16string_view m_path;
};

}  // namespace tessaline::engine
