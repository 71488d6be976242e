#include "cli/cli_session.h"

#include <memory>
#include <optional>
#include <string>

#include "cli/console_ports.h"
#include "command/rename_command.h"
#include "command/sample_name.h"
#include "config/app_settings.h"
#include "config/language_files.h"
#include "config/text_ids.h"
#include "engine/path_parts.h"
#include "engine/rename_job_fields.h"
#include "export/name_list_export.h"
#include "platform/messages.h"
#include "platform/system_services.h"
#include "platform/utf.h"
#include "run/rename_run.h"
#include "run/shared_reading.h"
#include "run/undo.h"
#include "session/app_session.h"

namespace tessaline::cli {
namespace {

bool isSet(const CliOptions& options, std::u16string_view field) {
  for (const auto& [name, value] : options.fields) {
    if (name == field) return true;
  }
  return false;
}

// Status lines that are not message boxes: the language's " Language file is
// lost!" notice goes to stderr.
class ConsoleLanguageHost : public config::LanguageHost {
 public:
  void showStatus(std::u16string_view text) override { writeLine(stderr, text); }
  void applyMainWindowTexts() override {}
  void applyOtherWindowTextsLater() override {}
};

// Everything one call works with: the program's start, shared with the
// windows, and the console's side of the ports.
class Session {
 public:
  Session(const CliOptions& options, session::AppSession& app)
      : m_options(options),
        m_app(app),
        m_fs(app.fs()),
        m_language(app.language()),
        m_state(app.state()),
        m_settings(app.settings()),
        m_shell(app.environment(), app.fs().style()),
        m_messages(options.yes),
        m_notice(m_language),
        m_pump(m_state),
        m_host(!options.preview),
        m_saveDialog(options.output ? itemPath(*options.output) : std::u16string()) {}

  int run();

 private:
  run::RunContext context(run::FileListView& list) { return context(list, m_messages); }
  run::RunContext context(run::FileListView& list, platform::Messages& messages) {
    session::HostPorts ports{m_shell, m_preview, m_progress, m_notice,
                             list,    m_pump,    m_host,     m_saveDialog};
    run::RunContext result = m_app.context(ports, messages);
    if (m_sharesReading) result.sharedReading = &m_reading;
    return result;
  }

  // A path of the command line, made absolute against the current folder.
  std::u16string itemPath(std::u16string_view path) const {
    return absoluteItemPath(path, m_app.environment(), m_fs.style());
  }
  std::u16string folderPath(std::u16string_view path) const {
    return absoluteFolderPath(path, m_app.environment(), m_fs.style());
  }

  ConsoleFileList::Shown listShown() const {
    return {m_settings.checkbox, m_settings.showhiddenfile, m_settings.showsysfile,
            m_language.text(config::text::Folder), m_app.nameOrder()};
  }

  int undo();
  int editOrSave();
  std::optional<engine::RenameJob> buildJob();
  void completeSample(engine::RenameJob& job, run::FileListView& list);
  int finish(command::CommandOutcome outcome);
  void report(std::u16string_view text) { writeLine(stderr, text); }

  const CliOptions& m_options;
  session::AppSession& m_app;
  platform::FileSystem& m_fs;
  const config::LanguageTable& m_language;
  run::RunState& m_state;
  const config::AppSettings& m_settings;
  ConsoleShell m_shell;
  ConsoleMessages m_messages;
  ConsolePreview m_preview;
  ConsoleProgress m_progress;
  ConsoleNotice m_notice;
  ConsolePump m_pump;
  ConsoleHost m_host;
  ConsoleSaveDialog m_saveDialog;
  // The target folder as the sample choice read it, for the run's batch:
  // nothing comes between the two in a call.
  run::SharedReading m_reading;
  bool m_sharesReading = false;
};

int Session::run() {
  return m_options.undo ? undo() : editOrSave();
}

int Session::undo() {
  ConsoleFileList list(m_fs, {}, {}, listShown());
  run::RunContext ctx = context(list.view());
  const run::UndoOutcome outcome = run::undoLastRun(ctx, false);
  if (outcome.noJournal) {
    report(u"There is nothing to undo: " + m_app.journal().journalPath() + u" does not exist.");
  }
  if (outcome.cancelled) {
    report(outcome.ran ? u"The undo was cancelled; what it did not undo stays in the journal."
                       : u"The undo was cancelled before it began.");
  }
  if (!outcome.ran) return kExitNothingDone;
  if (outcome.restored > 0) return kExitDone;
  return outcome.failed == 0 && !outcome.cancelled ? kExitDone : kExitNothingDone;
}

std::optional<engine::RenameJob> Session::buildJob() {
  engine::RenameJob job;
  const std::optional<engine::EditMode> mode = engine::parseEditMode(m_options.mode);
  if (!mode || *mode == engine::EditMode::Browsefile) {
    report(u"tessaline-cli: unknown mode \"" + m_options.mode +
           u"\"; the modes are Removpart Replapart Addnewnum Changnew Changexten Savealls "
           u"Savesomes");
    return std::nullopt;
  }
  job.editMode = *mode;
  job.excludeSmallWords = m_settings.capevery;
  if (m_options.folder) {
    job.targetFolder = folderPath(*m_options.folder);
  } else {
    job.filesMode = true;
    for (const std::u16string& file : m_options.files)
      job.selectedFiles.push_back(itemPath(file));
  }
  for (const auto& [name, value] : m_options.fields) {
    if (const auto error = engine::setRenameJobField(job, name, value)) {
      report(u"tessaline-cli: " + *error);
      return std::nullopt;
    }
  }
  job.editMode = *mode;  // --mode wins over a --set EditMode
  return job;
}

// Fills what the editor would have shown: the sample name, its length as the
// sample box holds it, and the old extension of the extension panel. Picks the
// sample silently; the Rename command tells the user when there is none.
void Session::completeSample(engine::RenameJob& job, run::FileListView& list) {
  if (job.sampleName.empty()) {
    if (job.targetFolder.empty()) {
      if (!job.selectedFiles.empty()) job.sampleName = job.selectedFiles.front();
    } else {
      platform::SilentMessages silent;
      run::RunContext quiet = context(list, silent);
      job.sampleName = command::chooseSample(quiet, job).name;
    }
  }
  const engine::PathParts sample = engine::splitPath(m_fs, job.sampleName);
  const bool extensionMode = job.editMode == engine::EditMode::Changexten;
  if (!isSet(m_options, u"SampleLength")) {
    job.sampleLength = static_cast<int>((extensionMode ? sample.fileName : sample.baseName).size());
  }
  if (extensionMode && !isSet(m_options, u"OldExtension") && sample.extension.size() > 1) {
    job.oldExtension = sample.extension.substr(1);
  }
}

int Session::editOrSave() {
  std::optional<engine::RenameJob> job = buildJob();
  if (!job) return kExitRefused;
  if (!job->targetFolder.empty() && !m_fs.folderExists(job->targetFolder)) {
    m_messages.information(m_language.text(config::text::Information),
                           m_language.text(config::text::FolderMissing));
    return kExitRefused;
  }
  ConsoleFileList list(m_fs, job->targetFolder, job->selectedFiles, listShown());
  // A save lists the folder its own way; a rename's batch takes the reading
  // of the sample choice.
  m_sharesReading =
      job->editMode != engine::EditMode::Savealls && job->editMode != engine::EditMode::Savesomes;
  run::RunContext ctx = context(list.view());
  if (job->editMode == engine::EditMode::Savesomes) {
    return exporting::saveNameList(ctx, *job).empty() ? kExitRefused : kExitDone;
  }
  // A start with a mode and a target edits that target directly, as the
  // windows do when another program hands them the items.
  m_state.directEdit = true;
  m_state.previewMode = m_options.preview;
  completeSample(*job, list.view());
  const command::CommandOutcome outcome = command::renameCommand(ctx, *job);
  return finish(outcome);
}

int Session::finish(command::CommandOutcome outcome) {
  switch (outcome.action) {
    case command::CommandOutcome::Action::Stopped:
      return kExitRefused;
    case command::CommandOutcome::Action::Saved:
      return kExitDone;
    case command::CommandOutcome::Action::Ran:
      break;
  }
  if (m_options.preview) return kExitDone;
  // Ctrl+C after the last item still ended the run by the user's wish.
  if (interrupted() && m_state.lastEnd == run::RunEnd::Completed) {
    m_state.lastEnd = run::RunEnd::Cancelled;
  }
  report(run::runEndText(m_language, m_state));
  // A run stopped by an error (its journal, its folder moved away) did not do
  // its work, whatever it renamed before.
  if (m_state.lastEnd == run::RunEnd::Stopped) return kExitNothingDone;
  return m_state.renamedCount > 0 ? kExitDone : kExitNothingDone;
}

}  // namespace

int runSession(const CliOptions& options) {
  platform::SystemServices system = platform::makeSystemServices();
  // Messages of the start (none so far) go where the run's go.
  ConsoleMessages startMessages(options.yes);
  session::StartOptions start;
  if (options.dataDir) {
    start.dataDir =
        absoluteFolderPath(*options.dataDir, *system.environment, system.fileSystem->style());
  }
  session::AppSession app(system, startMessages, start);
  if (!app.started()) {
    writeLine(stderr, u"tessaline-cli: " + app.error());
    return kExitRefused;
  }
  app.loadSettings();
  // --option overrides a setting for this call only; it is never stored.
  for (const auto& [key, value] : options.options) {
    if (const auto error = config::setAppSetting(app.settings(), key, value)) {
      writeLine(stderr, u"tessaline-cli: " + *error);
      return kExitRefused;
    }
  }
  ConsoleLanguageHost languageHost;
  app.chooseLanguage(languageHost, true);
  const int status = Session(options, app).run();
  app.saveRenamedFilesTotal();
  return status;
}

}  // namespace tessaline::cli
