#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace tessaline::run {

// How the last real run ended.
enum class RunEnd {
  Completed,  // every item had its turn
  Cancelled,  // the user stopped it (Cancel, Ctrl+C)
  Stopped,    // an error stopped it, and the user was told why
};

// The state of the rename run shared by the hosts; one object for the whole
// program, used by one run (or undo, or export) at a time.
struct RunState {
  bool previewMode = false;  // the run fills the preview instead of renaming
  // Stop before the next item (Cancel, Ctrl+C, the preview limit); may be set
  // from another thread (a signal handler's watcher, a window's worker).
  std::atomic<bool> stopRequested = false;
  bool directEdit = false;             // started from the command line with a mode
  bool runFinished = false;            // a real run or a save finished in the editor
  int previewCount = 0;                // item rows (and refusals) of this preview
  int renamedCount = 0;                // items renamed by the last run
  int failedCount = 0;                 // items that failed in the last run
  std::int64_t renamedFilesTotal = 0;  // kept between starts ("Totalfiles")
  bool insideProgress = false;         // the walk runs in the progress window
  RunEnd lastEnd = RunEnd::Completed;  // how the last real run ended
  // A run, preview, undo or export is under way (see RunScope); the hosts
  // check it before they set previewMode for another.
  bool busy = false;
};

}  // namespace tessaline::run
