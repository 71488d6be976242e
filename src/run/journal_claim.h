#pragma once

#include <chrono>
#include <optional>

#include "run/run_context.h"

namespace tessaline::run {

// Makes this program the one that writes the journal of its data folder, for
// as long as the claim lasts; the journal keeps the folder after that while
// pairs wait for its write (the journal timer), and lets it go then.
//
// While another program holds the folder the claim waits in the progress
// window: it and the status bar (stderr on the command line) say so,
// pending window messages run between attempts, and the progress window's
// Cancel or Ctrl+C (RunState::stopRequested) gives up. Once the folder is this program's, a
// pending file left by a program that ended early becomes the journal.
class JournalClaim {
 public:
  enum class Use { Rename, Undo };
  enum class Status {
    Owned,       // the journal is this program's until the claim ends
    Cancelled,   // the user gave up waiting
    Unwritable,  // the journal's folder cannot be written; the user was told
  };

  // A Rename claim also makes sure the pending file can take records, so that
  // a journal that cannot be written stops the run before its first rename.
  JournalClaim(RunContext& context, Use use);
  ~JournalClaim();
  JournalClaim(const JournalClaim&) = delete;
  JournalClaim& operator=(const JournalClaim&) = delete;

  Status status() const { return m_status; }
  bool owned() const { return m_status == Status::Owned; }

 private:
  Status waitForFolder();
  std::optional<Status> tryFolder(std::chrono::milliseconds wait);

  RunContext& m_context;
  bool m_using = false;  // the journal counts this claim as a use
  Status m_status;
};

// The journal could not record a rename (a full disk, a file that cannot be
// written): tells the user where, once, and stops the run before its next
// item. The renames made so far stay recorded for the undo.
void stopForUnwritableJournal(RunContext& context);

// The pending pairs of a run could not become the journal as the run ended:
// tells the user where, and that they wait in the pending file, which the
// next start, run or undo takes into the journal.
void tellJournalNotWritten(RunContext& context);

}  // namespace tessaline::run
