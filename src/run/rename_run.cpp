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

constexpr int kJournalDelayMs = 3000;
constexpr std::size_t kProgressAbove = 5;

void runPreview(RunContext& context, RunWalker& walker) {
  RunState& state = context.state;
  context.host.setBusy(true);
  state.previewCount = 0;
  context.preview.show();
  walker.walk();
  context.preview.setMaximized(context.settings.previewMax);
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
  context.progress.runModal([&context, &walker] {
    if (!context.state.directEdit) {
      context.progress.setPosition(0);
      context.progress.setRange(context.list.rowCount());
    }
    walker.walk();
  });
}

void finishRun(RunContext& context, const engine::RenameJob& job, const RunWalker& walker) {
  if (walker.recordedPairs() == 0) {
    // Pairs of a run just before, whose journal write came due during this
    // run, still need writing.
    if (context.journal.pendingCount() > 0) context.host.scheduleJournalWrite(kJournalDelayMs);
    context.host.showEditor();
    context.messages.information(context.language.text(text::Information),
                                 context.language.text(text::NothingChanged));
    return;
  }
  if (context.settings.options1) {
    writeJournal(context, job.editMode);
    context.host.closeProgram();
  } else {
    context.host.scheduleJournalWrite(kJournalDelayMs);
    context.state.runFinished = true;
    context.host.closeEditor();
  }
  if (context.settings.endsound) context.shell.playSound(context.endSoundPath);
}

void runReal(RunContext& context, const engine::RenameJob& job, RunWalker& walker) {
  // The journal is this program's from here until its pairs are written.
  const JournalClaim claim(context, JournalClaim::Use::Rename);
  if (!claim.owned()) return;
  const platform::HeldFolderRelease held(context.fs);
  if (job.editMode != engine::EditMode::Removpart && job.editMode != engine::EditMode::Changexten) {
    updateNewNamesAfterRun(context.newNames, job, context.settings.listnum);
  }
  // A journal write that comes due while the run walks would split the run's
  // pairs between two journals; it waits for the run's end.
  {
    const FlagScope active(context.state.runActive);
    if (usesProgressWindow(context, job)) {
      walkInProgressWindow(context, walker);
    } else {
      context.host.setBusy(true);
      walker.walk();
      context.host.setBusy(false);
    }
  }
  context.pump.processPendingEvents();
  finishRun(context, job, walker);
}

}  // namespace

void startRun(RunContext& context, const engine::RenameJob& job) {
  const RunScope scope(context.state);
  if (!scope.started()) return;
  context.engine.specials().resetCounters(job);
  RunWalker walker(context, job);
  if (context.state.previewMode) {
    runPreview(context, walker);
  } else {
    runReal(context, job, walker);
  }
}

void writeJournal(RunContext& context, engine::EditMode mode) {
  if (mode == engine::EditMode::Savealls || mode == engine::EditMode::Savesomes) return;
  if (context.state.runActive) return;  // the run schedules the write at its end
  context.journal.writeJournal();
}

std::u16string countsText(const config::LanguageTable& language, std::int64_t renamed,
                          std::int64_t failed) {
  return platform::decimalText(renamed) + u" " + language.text(text::RenamedSuccessfully) +
         platform::decimalText(failed) + u" " + language.text(text::Failed);
}

void updateNewNamesAfterRun(config::NewNameList& newNames, const engine::RenameJob& job,
                            int listnum) {
  std::vector<std::u16string_view> texts;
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
    if (!text.empty()) newNames.add(text, listnum);
  }
}

}  // namespace tessaline::run
