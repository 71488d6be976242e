// The processing of one item of a rename run: its new name, then its
// preview row or its rename.
#include "config/text_ids.h"
#include "engine/path_parts.h"
#include "run/item_rename.h"
#include "run/journal_claim.h"
#include "run/run_walker.h"

namespace tessaline::run {
namespace {

namespace text = config::text;

using platform::RenameStatus;

// The program's own texts; the language tables have none for these cases.
constexpr std::u16string_view kFolderMoved = u"The folder '";
constexpr std::u16string_view kMovedTo =
    u"' was moved by another program while the run renamed in it; it is now '";
constexpr std::u16string_view kMovedAway =
    u"' was moved away or deleted by another program while the run renamed in it.";
constexpr std::u16string_view kMovedStops =
    u"'.\nThe run stops here. What it renamed so far can be undone from where it is now.";
constexpr std::u16string_view kMovedAwayStops = u"\nThe run stops here.";

}  // namespace

// A real run of DirectEdit over a list of paths shows every item again in the
// main window's list, renamed or not.
bool RunWalker::listsItemsAgain() const {
  return !m_context.state.previewMode && m_context.state.directEdit && m_job.targetFolder.empty();
}

void RunWalker::processItem(std::u16string_view path, int row, ItemKind kind) {
  engine::NameEngine& names = m_context.engine;
  const engine::ItemResult result =
      kind == ItemKind::Unknown ? names.computeNewName(m_job, path)
                                : names.computeNewName(m_job, path, kind == ItemKind::Folder);
  if (applyName(path, row, result, nullptr)) names.specials().advanceCounters(m_job);
}

// Acts on the item's new name: its preview row or its rename. ready is the
// name finished already, if it is. True when the item took a new name (the
// counters of the special strings then advance).
bool RunWalker::applyName(std::u16string_view path, int row, const engine::ItemResult& result,
                          const engine::FinishResult* ready) {
  switch (result.kind) {
    case engine::ItemResult::Kind::EmptyName:
      m_context.messages.information(
          m_context.language.text(text::Information),
          m_context.language.text(text::NewNameEmpty) + u" - '" + std::u16string(path) + u"'");
      ++m_context.state.failedCount;
      return false;
    case engine::ItemResult::Kind::GaveUp:
      m_context.messages.information(
          m_context.language.text(text::Information),
          m_context.language.text(text::RegexGaveUp) + u" '" + std::u16string(path) + u"'");
      ++m_context.state.failedCount;
      return false;
    case engine::ItemResult::Kind::Unchanged:
      itemUnchanged(path);
      return false;
    case engine::ItemResult::Kind::Skipped:
      return false;
    case engine::ItemResult::Kind::NewName:
      break;
  }
  // A real run renames without replacing, so the name is taken as free and
  // numbered only when the rename finds it taken. A preview numbers it at
  // once against the names the run will find by the item's turn, which
  // comes to the same name.
  const bool preview = m_context.state.previewMode;
  engine::NameEngine& names = m_context.engine;
  std::optional<engine::FinishResult> finished;
  if (!ready) {
    const std::u16string_view folder = engine::parentFolderOf(m_style, path);
    finished = preview ? names.finishName(m_previewNames, path, folder, result.base, result.ext)
                       : names.finishName(path, folder, result.base, result.ext,
                                          engine::Numbering::AssumeFree);
  }
  const engine::FinishResult* finish = ready ? ready : &*finished;
  if (finish->unchanged) {
    itemUnchanged(path);
    return false;
  }
  if (!finish->finished) {
    itemRejected(path);
    return false;
  }
  if (preview) return applyPreview(path, result, *finish);
  return applyReal(path, row, result.base, result.ext, *finish);
}

// The item's row, or the failure the run will meet: the item is gone by its
// turn, or its paths hold a line break.
bool RunWalker::applyPreview(std::u16string_view path, const engine::ItemResult& result,
                             const engine::FinishResult& finish) {
  RunState& state = m_context.state;
  if (state.previewCount >= m_context.settings.prenum) {
    state.stopRequested = true;
    return false;
  }
  ++state.previewCount;
  const std::u16string_view oldName = engine::fileNameOf(m_style, path);
  if (!m_previewNames.exists(path) || holdsLineBreak(path) || holdsLineBreak(finish.newPath)) {
    // The run's notice names the new name it tried first.
    const config::LanguageTable& language = m_context.language;
    m_context.preview.addNoteRow(language.text(text::RenameFailed) + u" '" +
                                 std::u16string(oldName) + u"' " + language.text(text::To) + u" '" +
                                 finish.cleanBase + result.ext + u"'");
    ++state.failedCount;
    return false;
  }
  m_context.preview.addItemRow(oldName,
                               m_job.includeSubfolders ? finish.newPath : finish.newFileName);
  m_previewNames.planRename(path, finish.newPath);
  noteRename(path, finish.newPath);
  return true;
}

// base and ext are the name as the edit made it, for numbering it should it
// be taken.
bool RunWalker::applyReal(std::u16string_view path, int row, std::u16string_view base,
                          std::u16string_view ext, const engine::FinishResult& first) {
  RenameStatus status = renameRecorded(path, first.newPath);
  const engine::FinishResult* finish = &first;
  engine::FinishResult numbered;
  if (status == RenameStatus::TargetExists) {
    // The name is taken: number it against the folder as a check first would have.
    ++m_numbered;
    numbered = m_context.engine.finishName(path, engine::parentFolderOf(m_style, path), base, ext);
    if (!numbered.finished) {
      itemRejected(path);
      return false;
    }
    if (numbered.newPath != first.newPath) {
      finish = &numbered;
      status = renameRecorded(path, numbered.newPath);
    }
  }
  if (status != RenameStatus::Renamed) {
    if (m_stoppedByError) {
      itemRejected(path);  // not tried: the user was told why the run stopped
    } else {
      itemFailed(path, finish->newFileName);
    }
    return false;
  }
  itemRenamed(path, row, *finish);
  return true;
}

// Records the pair before the rename, so that a program killed at any moment
// leaves a record of every rename made, and takes it back when the rename
// fails. A pair that cannot be recorded is not renamed.
RenameStatus RunWalker::renameRecorded(std::u16string_view path, std::u16string_view newPath) {
  UndoJournal& journal = m_context.journal;
  if (m_stoppedByError) return RenameStatus::Failed;
  if (!m_folderWatch.beforeRename(engine::parentFolderOf(m_style, path))) {
    stopForMovedFolder();
    return RenameStatus::Failed;
  }
  if (!journal.recordPending(newPath, path)) {
    if (journal.unwritable()) stopForJournal();
    return RenameStatus::Failed;
  }
  const ItemRename outcome = renameItem(m_context.fs, path, newPath);
  if (outcome.status == RenameStatus::Renamed) {
    ++m_recorded;
    return outcome.status;
  }
  journal.dropLastPending();
  // Left under a temporary name: the undo can still bring it back.
  if (!outcome.strandedAt.empty() && journal.recordPending(outcome.strandedAt, path)) {
    ++m_recorded;
  }
  // An item gone from its folder may be gone with the folder.
  if (outcome.status == RenameStatus::SourceMissing && !m_folderWatch.stillInPlace()) {
    stopForMovedFolder();
  }
  return outcome.status;
}

void RunWalker::stopForJournal() {
  m_stoppedByError = true;
  stopForUnwritableJournal(m_context);
}

// The renames made so far are in the moved folder: their records follow it,
// so that the undo finds them. The run renames nothing more.
void RunWalker::stopForMovedFolder() {
  m_stoppedByError = true;
  m_context.state.stopRequested = true;
  const FolderMoveWatch::Move& move = m_folderWatch.move();
  std::u16string text = std::u16string(kFolderMoved) + move.from;
  if (move.to.empty()) {
    text += std::u16string(kMovedAway) + std::u16string(kMovedAwayStops);
  } else {
    m_context.journal.relocatePending(move.from, move.to);
    text += std::u16string(kMovedTo) + move.to + std::u16string(kMovedStops);
  }
  m_context.messages.information(m_context.language.text(text::Information), text);
}

void RunWalker::itemRenamed(std::u16string_view path, int row, const engine::FinishResult& finish) {
  RunContext& c = m_context;
  if (c.state.insideProgress) {
    c.progress.setNames(engine::fileNameOf(m_style, path), finish.newFileName);
    c.progress.advance(1);
  }
  if (m_listedOutcomes) {
    m_listedOutcomes->renamed(finish.newFileName);
  } else {
    c.host.itemRenamed(path, finish.newPath);
  }
  noteRename(path, finish.newPath);
  if (listsItemsAgain()) {
    c.list.addListItem(finish.newPath);
  } else if (row >= 0) {
    c.list.setCaption(row, m_job.targetFolder.empty() ? finish.newPath : finish.newFileName);
  }
  ++c.state.renamedCount;
  ++c.state.renamedFilesTotal;
}

void RunWalker::itemFailed(std::u16string_view path, std::u16string_view newFileName) {
  if (m_listedOutcomes) {
    m_listedOutcomes->failed(newFileName);
  } else {
    m_context.notice.notify(engine::fileNameOf(m_style, path), newFileName);
  }
  itemRejected(path);
}

void RunWalker::itemUnchanged(std::u16string_view path) {
  if (listsItemsAgain()) m_context.list.addListItem(path);
}

// The user has been told why; the item keeps its name.
void RunWalker::itemRejected(std::u16string_view path) {
  if (listsItemsAgain()) m_context.list.addListItem(path);
  ++m_context.state.failedCount;
}

}  // namespace tessaline::run
