#include "run/undo.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/text_ids.h"
#include "engine/path_parts.h"
#include "platform/file_system.h"
#include "platform/number_text.h"
#include "platform/utf.h"
#include "run/item_rename.h"
#include "run/journal_claim.h"
#include "run/rename_run.h"
#include "run/run_scope.h"

namespace tessaline::run {
namespace {

namespace text = config::text;

constexpr std::size_t kProgressFromLines = 61;
constexpr int kStatusPanel = 1;

// The program's own texts; the language tables have none for these.
constexpr std::u16string_view kSummaryStart = u"This gives ";
constexpr std::u16string_view kSummaryEnd = u" their old names back.";
constexpr std::u16string_view kOneItem = u" item";
constexpr std::u16string_view kItems = u" items";
constexpr std::u16string_view kIn = u" in ";
constexpr std::u16string_view kUndoCancelled = u" The undo was cancelled.";

// The rows of the main window's list by the full path they show, so that the
// row of each restored item is found without searching the whole list.
class RowIndex {
 public:
  explicit RowIndex(FileListView& list) : m_list(list), m_folder(list.folderBoxText()) {}

  // The last row showing the item at from now shows it at to.
  void renamed(platform::PathStyle style, const std::u16string& from, const std::u16string& to) {
    if (m_list.rowCount() == 0) return;
    if (!m_built) build(style);
    const auto found = m_rows.find(from);
    if (found == m_rows.end() || found->second.empty()) return;
    const int row = found->second.back();
    found->second.pop_back();
    const std::u16string caption = filesMode() ? to : std::u16string(engine::fileNameOf(style, to));
    m_list.setCaption(row, caption);
    std::vector<int>& rows = m_rows[keyOf(caption)];
    rows.insert(std::upper_bound(rows.begin(), rows.end(), row), row);
  }

 private:
  bool filesMode() const { return m_folder.empty(); }

  std::u16string keyOf(const std::u16string& caption) const {
    return filesMode() ? caption : m_folder + caption;
  }

  void build(platform::PathStyle style) {
    m_built = true;
    if (!filesMode() && m_folder.back() != platform::separatorOf(style)) {
      m_folder.push_back(platform::separatorOf(style));
    }
    for (int row = 0; row < m_list.rowCount(); ++row)
      m_rows[keyOf(m_list.caption(row))].push_back(row);
  }

  FileListView& m_list;
  std::u16string m_folder;
  bool m_built = false;
  std::unordered_map<std::u16string, std::vector<int>> m_rows;
};

// Renames the pairs of the journal back, the last rename first: a chain of
// renames (a to b, then c to a) and a folder renamed after its contents only
// come undone in that order.
class Undoer {
 public:
  // recording: the progress file is open for the pairs restored.
  Undoer(RunContext& context, std::vector<std::u16string>& lines, bool recording)
      : m_context(context), m_lines(lines), m_rows(context.list), m_recording(recording) {}

  void run(UndoOutcome& outcome) {
    RunContext& c = m_context;
    c.host.setBusy(true);
    if (c.state.insideProgress) {
      c.progress.setPosition(0);
      c.progress.setRange(static_cast<int>(m_lines.size()));
    }
    const std::size_t pairs = m_lines.size() / 2;
    m_done.assign(pairs, false);
    for (std::size_t k = pairs; k-- > 0;) {
      if (c.state.stopRequested) {
        outcome.cancelled = true;
        break;
      }
      undoPair(k, outcome);
      c.pump.processPendingEvents();
    }
    c.host.setBusy(false);
    c.journal.endUndo(keepWhatRemains(outcome));
  }

 private:
  void undoPair(std::size_t k, UndoOutcome& outcome) {
    RunContext& c = m_context;
    std::u16string& renamedPath = m_lines[2 * k];
    const std::u16string& oldPath = m_lines[2 * k + 1];
    // Recorded before the rename, so that an undo killed at any moment
    // leaves a record of every pair it restored. Where nothing can be
    // recorded (a full disk) the names still come back: a pair restored
    // unrecorded only fails again in a later undo.
    const bool recorded = m_recording && c.journal.recordUndone(renamedPath, oldPath);
    m_recording = recorded;
    const ItemRename result = renameItem(c.fs, renamedPath, oldPath);
    if (result.status != platform::RenameStatus::Renamed) {
      if (recorded) c.journal.dropLastUndone();
      ++outcome.failed;
      if (!result.strandedAt.empty()) renamedPath = result.strandedAt;
      return;
    }
    m_done[k] = true;
    ++outcome.restored;
    m_rows.renamed(c.fs.style(), renamedPath, oldPath);
    if (c.state.insideProgress) {
      c.progress.setNames(engine::fileNameOf(c.fs.style(), renamedPath),
                          engine::fileNameOf(c.fs.style(), oldPath));
      c.progress.advance(2);
    }
  }

  // Only a complete undo deletes the journal; otherwise it keeps the pairs
  // that failed or were not tried, in their order. False when the journal
  // could not be changed.
  bool keepWhatRemains(const UndoOutcome& outcome) {
    if (outcome.failed == 0 && !outcome.cancelled) {
      return m_context.journal.remove();
    }
    std::vector<std::u16string> remaining;
    for (std::size_t k = 0; k < m_done.size(); ++k) {
      if (m_done[k]) continue;
      remaining.push_back(std::move(m_lines[2 * k]));
      remaining.push_back(std::move(m_lines[2 * k + 1]));
    }
    return m_context.journal.rewrite(remaining);
  }

  RunContext& m_context;
  std::vector<std::u16string>& m_lines;
  RowIndex m_rows;
  std::vector<bool> m_done;
  bool m_recording = true;  // the restored pairs are recorded
};

// The folder that holds every item of the journal: the folders of their old
// paths as far as they agree, whole components only.
std::u16string commonFolder(platform::PathStyle style, const std::vector<std::u16string>& lines) {
  std::u16string_view common;
  for (std::size_t i = 1; i < lines.size(); i += 2) {
    const std::u16string_view folder = engine::parentFolderOf(style, lines[i]);
    if (i == 1) {
      common = folder;
      continue;
    }
    std::size_t same = 0;
    while (same < common.size() && same < folder.size() && common[same] == folder[same])
      ++same;
    common = common.substr(0, same);
  }
  const std::size_t end = platform::lastSeparator(style, common);
  if (end == std::u16string_view::npos) return {};
  std::u16string_view folder = common.substr(0, end + 1);
  while (folder.size() > 1 && folder.back() == platform::separatorOf(style) &&
         !(style == platform::PathStyle::Windows && folder.size() == 3))
    folder.remove_suffix(1);
  return std::u16string(folder);
}

// The question names what the journal on disk would undo: another program
// sharing the data folder may have replaced the journal of this one's run.
std::u16string undoQuestion(const RunContext& context, const std::vector<std::u16string>& lines) {
  const std::size_t items = lines.size() / 2;
  std::u16string question = context.language.text(text::UndoQuestion) + u"\n\n" +
                            std::u16string(kSummaryStart) +
                            platform::decimalText(static_cast<std::int64_t>(items)) +
                            std::u16string(items == 1 ? kOneItem : kItems);
  const std::u16string folder = commonFolder(context.fs.style(), lines);
  if (!folder.empty()) question += std::u16string(kIn) + folder;
  return question + std::u16string(kSummaryEnd);
}

std::u16string statusText(const RunContext& context, const UndoOutcome& outcome) {
  const config::LanguageTable& language = context.language;
  if (outcome.failed == 0 && !outcome.cancelled) {
    return language.text(text::UndoCompleted);
  }
  std::u16string status = countsText(language, outcome.restored, outcome.failed);
  if (outcome.cancelled) status += kUndoCancelled;
  return status;
}

}  // namespace

UndoOutcome undoLastRun(RunContext& context, bool ask) {
  const RunScope scope(context.state);
  if (!scope.started()) return {};
  const JournalClaim claim(context, JournalClaim::Use::Undo);
  if (!claim.owned()) return {.cancelled = claim.status() == JournalClaim::Status::Cancelled};
  const platform::HeldFolderRelease held(context.fs);
  std::optional<std::vector<std::u16string>> lines = context.journal.readLines();
  if (!lines) return {.noJournal = true};
  const config::LanguageTable& language = context.language;
  if (ask &&
      !context.messages.yesNo(language.text(text::Undo) + u" " + language.text(text::Confirmation),
                              undoQuestion(context, *lines))) {
    return {};
  }
  const bool recording = context.journal.beginUndo();
  UndoOutcome outcome;
  outcome.ran = true;
  Undoer undoer(context, *lines, recording);
  if (lines->size() >= kProgressFromLines) {
    const FlagScope inside(context.state.insideProgress);
    context.progress.runModal([&undoer, &outcome] { undoer.run(outcome); });
  } else {
    undoer.run(outcome);
  }
  if (!context.settings.options3) context.list.clear();
  if (context.settings.endsound) context.shell.playSound(context.endSoundPath);
  context.list.refresh();
  context.host.setStatus(kStatusPanel, statusText(context, outcome));
  return outcome;
}

}  // namespace tessaline::run
