/*
 * Drives one job from start to end. startRun takes the run scope, resets the special-string
 * counters, and then either walks into the preview window or makes a real run. A real run claims
 * the journal, updates the new name list, and walks either inside a modal progress window or under
 * a busy cursor. It then handles pending events and finishes by setting lastEnd, writing the
 * journal, and closing the editor or the program. countsText and runEndText build the status text
 * from the RunState counts.
 */
#include "run/rename_run.h"

#include <string_view>
#include <vector>

#include "config/text_ids.h"
#include "platform/file_system.h"
#include "platform/number_text.h"
#include "run/journal_claim.h"
#include "run/run_scope.h"
#include "run/run_walker.h"

namespace tessaline::run {
namespace {

namespace text = config::text;

// The progress window is used when more than five files are selected or listed, or when subfolders
// are included.
constexpr std::size_t kProgressAbove = 5;

// The program's own texts; the language tables have none for these.
constexpr std::u16string_view kRunCancelled = u" The run was cancelled.";
constexpr std::u16string_view kRunStopped = u" The run was stopped.";

void runPreview(RunContext& context, RunWalker& walker) {
  RunState& state = context.state;
  context.host.setBusy(true);
  // This reset makes the prenum limit that applyPreview checks count from zero for this preview.
  state.previewCount = 0;
  context.preview.show();
  walker.walk();
  context.preview.setMaximized(context.settings.previewMax);
  // applyPreview sets stopRequested once previewCount reaches settings.prenum, so a stop with rows
  // shown is reported as the preview limit.
  if (context.preview.rowCount() == 0) {
    context.preview.addNoteRow(context.language.text(text::NothingToEdit));
  } else if (state.stopRequested) {
    context.preview.addNoteRow(context.language.text(text::PreviewLimit));
  }
  context.host.setBusy(false);
}

bool usesProgressWindow(const RunContext& context, const engine::RenameJob& job) {
  return job.selectedFiles.size() > kProgressAbove ||
         context.list.listedFileCount() > static_cast<int>(kProgressAbove) || job.includeSubfolders;
}

void walkInProgressWindow(RunContext& context, RunWalker& walker) {
  if (!context.state.directEdit) context.host.hideEditor();
  const FlagScope inside(context.state.insideProgress);
  // The range is the list's row count only when the run does not use DirectEdit; otherwise the
  // position and range are left as they are.
  context.progress.runModal([&context, &walker] {
    if (!context.state.directEdit) {
      context.progress.setPosition(0);
      context.progress.setRange(context.list.rowCount());
    }
    walker.walk();
  });
}

// The journal is written as the run ends, while the run still holds the data
// folder: another program sharing the folder never finds this run's pairs
// waiting, and a second run never adds its pairs to this one's.
void finishRun(RunContext& context, const RunWalker& walker) {
  RunState& state = context.state;
  // An error stop outranks a cancel. lastEnd is set before the early return, so runEndText reports
  // the end even when nothing changed.
  state.lastEnd = walker.stoppedByError() ? RunEnd::Stopped
                  : state.stopRequested   ? RunEnd::Cancelled
                                          : RunEnd::Completed;
  // With no recorded pairs, there is no journal to write; the editor is shown again instead of
  // closed.
  if (walker.recordedPairs() == 0) {
    context.host.showEditor();
    context.messages.information(context.language.text(text::Information),
                                 context.language.text(text::NothingChanged));
    return;
  }
  // A journal that cannot be written turns the end into Stopped, but the run still closes as
  // usual.
  if (!context.journal.writeJournal()) {
    tellJournalNotWritten(context);
    state.lastEnd = RunEnd::Stopped;
  }
  if (context.settings.options1) {
    context.host.closeProgram();
  } else {
    state.runFinished = true;
    context.host.closeEditor();
  }
  if (context.settings.endsound) context.shell.playSound(context.endSoundPath);
}

void runReal(RunContext& context, const engine::RenameJob& job, RunWalker& walker) {
  // The journal is this program's from here until the run's pairs are written.
  const JournalClaim claim(context, JournalClaim::Use::Rename);
  // When the claim is not owned, nothing is renamed: a cancelled claim ends as Cancelled, and any
  // other status ends as Stopped.
  if (!claim.owned()) {
    context.state.lastEnd =
        claim.status() == JournalClaim::Status::Cancelled ? RunEnd::Cancelled : RunEnd::Stopped;
    return;
  }
  // held lives until runReal returns, so it spans the walk and finishRun.
  const platform::HeldFolderRelease held(context.fs);
  if (job.editMode != engine::EditMode::Removpart && job.editMode != engine::EditMode::Changexten) {
    updateNewNamesAfterRun(context.newNames, job, context.settings.listnum);
  }
  if (usesProgressWindow(context, job)) {
    walkInProgressWindow(context, walker);
  } else {
    context.host.setBusy(true);
    walker.walk();
    context.host.setBusy(false);
  }
  // Events queued during the walk are handled before the end message and the closing.
  context.pump.processPendingEvents();
  finishRun(context, walker);
}

}  // namespace

void startRun(RunContext& context, const engine::RenameJob& job) {
  const RunScope scope(context.state);
  // A scope that did not start leaves the state and the counters untouched.
  if (!scope.started()) return;
  context.engine.specials().startRun(job, context.state.previewMode);
  RunWalker walker(context, job);
  if (context.state.previewMode) {
    runPreview(context, walker);
  } else {
    runReal(context, job, walker);
  }
}

std::u16string countsText(const config::LanguageTable& language, std::int64_t renamed,
                          std::int64_t failed) {
  // Each number is joined to its text by one space. Anything between the two halves comes from the
  // RenamedSuccessfully text itself, as in "3 renamed successfully,0 failed."
  return platform::decimalText(renamed) + u" " + language.text(text::RenamedSuccessfully) +
         platform::decimalText(failed) + u" " + language.text(text::Failed);
}

std::u16string runEndText(const config::LanguageTable& language, const RunState& state) {
  std::u16string text = countsText(language, state.renamedCount, state.failedCount);
  // A completed run adds nothing after the counts.
  if (state.lastEnd == RunEnd::Cancelled) text += kRunCancelled;
  if (state.lastEnd == RunEnd::Stopped) text += kRunStopped;
  return text;
}

void updateNewNamesAfterRun(config::NewNameList& newNames, const engine::RenameJob& job,
                            int listnum) {
  std::vector<std::u16string_view> texts;
  // The edit mode chooses which texts are added; InsertAtPosition can add up to three, and every
  // other mode at most one.
  switch (job.editMode) {
    case engine::EditMode::Addnewnum:
      if (job.insertKind == engine::InsertKind::InsertAtPosition) {
        if (job.insertHeadOn) texts.push_back(job.insertHeadText);
        if (job.insertEndOn) texts.push_back(job.insertEndText);
        if (job.insertCursorOn) texts.push_back(job.insertCursorText);
      } else {
        texts.push_back(job.insertStringText);
      }
      break;
    case engine::EditMode::Replapart:
      texts.push_back(job.replaceNew);
      break;
    case engine::EditMode::Changnew:
      texts.push_back(job.newNameText);
      break;
    default:
      break;
  }
  for (std::u16string_view text : texts) {
    // Empty texts are skipped, so a panel field left blank never enters the list.
    if (!text.empty()) newNames.add(text, listnum);
  }
}

}  // namespace tessaline::run
