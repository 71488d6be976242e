#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/finish_name.h"
#include "engine/name_engine.h"
#include "engine/rename_job.h"
#include "platform/path_style.h"
#include "run/folder_batch.h"

namespace tessaline::run {

// A run renames a folder's items in name order, so that numbers and letters
// follow the names a user sees. Where the order cannot change what the run
// makes, the renames may be made in the order the folder lists its entries
// instead, which some file systems do markedly faster (ext4 keeps a large
// folder's entries in hash order: each rename then takes its entry out of the
// block the rename before it used).
//
// The order cannot change the outcome when no name used a counter or a
// random text, and no new name is, or could be taken by a file system for,
// another new name or a name the folder holds: then no rename waits for
// another to free its name and none is numbered, whatever the order. Every
// new name must be known to tell; the plan is made beside the first renames
// (ListedPlanner), which go in name order meanwhile.
class ListedOrder {
 public:
  // One rename, its texts in one piece: the old name, the new file name and,
  // where it differs from the new name's cleaned base, the base as the edit
  // made it. A run in the listed order so reads them one after another.
  struct Rename {
    std::uint32_t entry;  // in the batch
    std::uint32_t at;     // where the texts start
    std::uint16_t oldSize;
    std::uint16_t cleanSize;  // the new name's cleaned base, then
    std::uint16_t extSize;    // its extension
    std::uint16_t baseSize;   // kSameBase: the cleaned base is the base
  };
  static constexpr std::uint16_t kSameBase = UINT16_MAX;

  // The plan for batch, made with engine (whose counters it advances), or
  // nullopt when the order may matter or stop was set meanwhile.
  static std::optional<ListedOrder> plan(engine::NameEngine& engine, const engine::RenameJob& job,
                                         platform::PathStyle style, const Batch& batch,
                                         const std::atomic<bool>& stop);

  static constexpr std::uint32_t kNone = UINT32_MAX;

  // The renames in the order the folder listed their items; the batch's
  // items the edit leaves as they are have none.
  const std::vector<Rename>& renames() const { return m_renames; }
  // The rename of the batch's entry, as an index into renames(), or kNone.
  std::uint32_t renameOf(std::size_t entry) const { return m_renameOf[entry]; }

  std::u16string_view oldName(const Rename& rename) const {
    return text(rename.at, rename.oldSize);
  }
  std::u16string_view newFileName(const Rename& rename) const {
    return text(rename.at + rename.oldSize, rename.cleanSize + rename.extSize);
  }
  std::u16string_view ext(const Rename& rename) const {
    return text(rename.at + rename.oldSize + rename.cleanSize, rename.extSize);
  }
  // The base and the extension as the edit made them, for numbering the name
  // should it be taken after all.
  std::u16string_view base(const Rename& rename) const {
    if (rename.baseSize == kSameBase) return text(rename.at + rename.oldSize, rename.cleanSize);
    return text(rename.at + rename.oldSize + rename.cleanSize + rename.extSize, rename.baseSize);
  }

 private:
  void reserveFor(const std::vector<Batch::Entry>& entries);
  bool add(std::size_t entry, std::u16string_view oldName, const engine::FinishResult& finish,
           std::u16string_view base);
  std::u16string_view text(std::size_t at, std::size_t size) const {
    return std::u16string_view(m_texts).substr(at, size);
  }

  std::vector<Rename> m_renames;
  std::vector<std::uint32_t> m_renameOf;
  std::u16string m_texts;  // the names of the renames, one after another
};

// Makes the ListedOrder of a batch with a copy of the run's name engine: on
// a thread of its own when concurrent, while the run renames in name order
// (the run goes on in the listed order once the plan is ready), otherwise at
// once.
class ListedPlanner {
 public:
  ListedPlanner(const engine::NameEngine& engine, const engine::RenameJob& job,
                platform::PathStyle style, const Batch& batch, bool concurrent);
  ~ListedPlanner();
  ListedPlanner(const ListedPlanner&) = delete;
  ListedPlanner& operator=(const ListedPlanner&) = delete;

  // Whether the planning is over; only then may order() be asked.
  bool done() const { return m_done.load(std::memory_order_acquire); }
  // The plan, or nullptr when the order may matter.
  const ListedOrder* order() const { return m_order ? &*m_order : nullptr; }

 private:
  void makePlan() noexcept;

  engine::NameEngine m_engine;
  const engine::RenameJob& m_job;
  platform::PathStyle m_style;
  const Batch& m_batch;
  std::optional<ListedOrder> m_order;
  std::atomic<bool> m_stop{false};
  std::atomic<bool> m_done{false};
  std::thread m_thread;
};

// What became of each rename of a ListedOrder, kept so that the run can tell
// its host in the batch's order, as a run in that order would have.
class ListedOutcomes {
 public:
  enum class Outcome : unsigned char { None, Renamed, Failed };

  explicit ListedOutcomes(std::size_t renames) : m_outcomes(renames, Outcome::None) {}

  // The rename the outcomes that follow are of, planned with plannedName.
  void setCurrent(std::uint32_t rename, std::u16string_view plannedName) {
    m_current = rename;
    m_plannedName = plannedName;
  }
  // The current rename gave its item newFileName, or failed trying it.
  void renamed(std::u16string_view newFileName) { set(Outcome::Renamed, newFileName); }
  void failed(std::u16string_view newFileName) { set(Outcome::Failed, newFileName); }

  Outcome outcome(std::uint32_t rename) const { return m_outcomes[rename]; }
  // The name the outcome of rename names: plannedName unless it differs.
  std::u16string_view name(std::uint32_t rename, std::u16string_view plannedName) const;

 private:
  void set(Outcome outcome, std::u16string_view newFileName);

  std::vector<Outcome> m_outcomes;
  std::unordered_map<std::uint32_t, std::u16string> m_otherNames;  // rare
  std::uint32_t m_current = 0;
  std::u16string_view m_plannedName;
};

// Whether two names could be one name on some file system, as a 64-bit key:
// ASCII letters count in one case, and each word (a run of letters, "<",
// "=", ">" and units beyond ASCII) that holds a unit beyond ASCII counts as
// one mark, since case folding and composed or decomposed accents change
// only such words. Different names may share a key (the order is then kept,
// to be safe); names that differ only in the case of letters or in how an
// accent is written share one.
std::uint64_t collisionKey(std::u16string_view name);

}  // namespace tessaline::run
