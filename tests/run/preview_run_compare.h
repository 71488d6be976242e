#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/path_parts.h"
#include "engine/rename_job.h"
#include "run/rename_run.h"
#include "run/shared_reading.h"
#include "support/fake_ports.h"

// Runs a job as a preview and then for real over the same disk, and compares
// what the preview promised with what the run did.
namespace tessaline::testing {

// What one run shows or does for its items, in the preview's terms.
struct RunRecord {
  std::vector<NamePair> rows;            // (old file name, new name as the preview shows it)
  std::vector<std::u16string> failures;  // the rename errors, as the preview words them
  std::vector<std::u16string> messages;  // message boxes (refused and empty names)
  int failed = 0;

  friend bool operator==(const RunRecord&, const RunRecord&) = default;
};

inline std::u16string renameFailureText(std::u16string_view oldName, std::u16string_view newName) {
  return u"Rename failed when rename: '" + std::u16string(oldName) + u"' To: '" +
         std::u16string(newName) + u"'";
}

inline bool isClosingNote(std::u16string_view text) {
  return text == u"No filename will be edited" ||
         text.starts_with(u"By default only 20 names are shown");
}

// Starts job. With shareReading the run's first batch takes the target
// folder's entries from a reading made just before, as a command line call's
// sample choice leaves it.
inline void startJob(RunWorld& world, const engine::RenameJob& job, bool shareReading) {
  run::RunContext context = world.context();
  run::SharedReading reading;
  if (shareReading && !job.targetFolder.empty()) {
    std::u16string folder = job.targetFolder;
    const char16_t separator = platform::separatorOf(world.fs.style());
    if (folder.back() != separator) folder.push_back(separator);
    reading.entries(world.fs, folder);
    context.sharedReading = &reading;
  }
  run::startRun(context, job);
}

inline RunRecord previewRecord(RunWorld& world, const engine::RenameJob& job,
                               bool shareReading = false) {
  world.preview.clear();
  world.messages.clear();
  world.state.failedCount = 0;
  world.state.previewMode = true;
  startJob(world, job, shareReading);
  RunRecord record;
  record.rows = world.preview.itemRows();
  for (const std::u16string& note : world.preview.noteRows()) {
    if (!isClosingNote(note)) record.failures.push_back(note);
  }
  record.messages = world.messages.texts();
  record.failed = world.state.failedCount;
  return record;
}

inline RunRecord realRecord(RunWorld& world, const engine::RenameJob& job,
                            bool shareReading = false) {
  world.host.renamed.clear();
  world.notice.shown.clear();
  world.messages.clear();
  world.state.failedCount = 0;
  world.state.renamedCount = 0;
  startJob(world, job, shareReading);
  const platform::PathStyle style = world.fs.style();
  RunRecord record;
  for (const NamePair& pair : world.host.renamed) {
    std::u16string shown(engine::fileNameOf(style, pair.second));
    if (job.includeSubfolders) shown = pair.second;
    record.rows.emplace_back(engine::fileNameOf(style, pair.first), shown);
  }
  for (const NamePair& notice : world.notice.shown)
    record.failures.push_back(renameFailureText(notice.first, notice.second));
  for (const std::u16string& text : world.messages.texts()) {
    if (!text.starts_with(u"No filename has been changed.")) record.messages.push_back(text);
  }
  record.failed = world.state.failedCount;
  return record;
}

// Previews job, runs it, and expects the run to have done exactly what the
// preview showed. The preview shows every row (no row limit). With
// shareReading, each takes its target folder from a reading made before it.
inline void expectPreviewMatchesRun(RunWorld& world, const engine::RenameJob& job,
                                    bool shareReading = false) {
  world.settings.prenum = 1000000;
  const RunRecord preview = previewRecord(world, job, shareReading);
  const RunRecord real = realRecord(world, job, shareReading);
  EXPECT_EQ(preview.rows, real.rows);
  EXPECT_EQ(preview.failures, real.failures);
  EXPECT_EQ(preview.messages, real.messages);
  EXPECT_EQ(preview.failed, real.failed);
}

}  // namespace tessaline::testing
