#pragma once

#include "run/run_context.h"

namespace tessaline::run {

struct UndoOutcome {
  bool ran = false;        // false: the user said No, or there was nothing to undo
  bool noJournal = false;  // there was no journal: nothing to undo
  int restored = 0;
  int failed = 0;
  bool cancelled = false;  // Cancel, while waiting for the data folder or in the undo
};

// The Undo command: renames the journal's pairs back, the last rename first.
// The question names how many items it restores, and where. Each pair
// restored is recorded as it is made, so that an undo killed half-way is
// finished by the next one. Pairs that cannot be undone stay in the journal;
// only a complete undo deletes it. ask = false skips the Yes/No question. The
// journal is claimed first: the undo waits while another program uses the
// data folder.
UndoOutcome undoLastRun(RunContext& context, bool ask);

}  // namespace tessaline::run
