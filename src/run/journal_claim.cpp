#include "run/journal_claim.h"

#include <chrono>
#include <string>

#include "config/text_ids.h"

namespace tessaline::run {
namespace {

using platform::LockStatus;

constexpr int kStatusPanel = 1;
// How long one attempt waits for the folder before window messages run again.
constexpr std::chrono::milliseconds kAttempt{100};

// The program's own texts; the language tables have none for these cases.
constexpr std::u16string_view kWaiting =
    u"Waiting for another run with the same data folder to end...";
constexpr std::u16string_view kCannotWrite = u"The undo journal cannot be written (";
constexpr std::u16string_view kNothingRenamed = u"), so nothing is renamed.";
constexpr std::u16string_view kNothingUndone = u"), so nothing is undone.";
constexpr std::u16string_view kRunStops =
    u"), so the run stops here. What was renamed so far can be undone.";
constexpr std::u16string_view kNotWritten =
    u"). The renames of this run are kept in the file beside it and become the journal when "
    u"the program next starts, renames or undoes.";

void tellUnwritable(RunContext& context, std::u16string_view consequence) {
  context.messages.information(context.language.text(config::text::Information),
                               std::u16string(kCannotWrite) + context.journal.unwritablePath() +
                                   std::u16string(consequence));
}

}  // namespace

JournalClaim::JournalClaim(RunContext& context, Use use)
    : m_context(context), m_status(waitForFolder()) {
  UndoJournal& journal = context.journal;
  if (m_status == Status::Owned) {
    const bool ready = use == Use::Rename ? journal.readyToRecord() : journal.recoverLeftovers();
    if (!ready) m_status = Status::Unwritable;
  }
  if (m_status == Status::Unwritable) {
    tellUnwritable(context, use == Use::Rename ? kNothingRenamed : kNothingUndone);
  }
}

JournalClaim::~JournalClaim() {
  if (m_using) m_context.journal.endUse();
}

// The first attempt does not wait, so that the user learns at once why
// nothing happens yet. The wait runs in the progress window, whose Cancel
// (or Ctrl+C on the command line) gives up.
JournalClaim::Status JournalClaim::waitForFolder() {
  RunContext& c = m_context;
  std::optional<Status> status = tryFolder(std::chrono::milliseconds(0));
  if (status) return *status;
  c.host.setStatus(kStatusPanel, kWaiting);
  c.progress.runModal([this, &status, &c] {
    c.progress.showWaiting(kWaiting);
    while (!status) {
      c.pump.processPendingEvents();
      status = c.state.stopRequested ? Status::Cancelled : tryFolder(kAttempt);
    }
    c.progress.showWaiting({});
  });
  c.host.setStatus(kStatusPanel, {});  // the wait is over, however it ended
  return *status;
}

std::optional<JournalClaim::Status> JournalClaim::tryFolder(std::chrono::milliseconds wait) {
  switch (m_context.journal.beginUse(wait)) {
    case LockStatus::Locked:
      m_using = true;
      return Status::Owned;
    case LockStatus::Failed:
      return Status::Unwritable;
    case LockStatus::Busy:
      break;
  }
  return std::nullopt;
}

void stopForUnwritableJournal(RunContext& context) {
  tellUnwritable(context, kRunStops);
  context.state.stopRequested = true;
}

void tellJournalNotWritten(RunContext& context) {
  tellUnwritable(context, kNotWritten);
}

}  // namespace tessaline::run
