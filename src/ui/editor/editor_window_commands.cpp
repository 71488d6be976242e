// The editor's commands: opening, Rename, Preview and Save through the
// Rename command, the live sample line, and closing back into the main window.
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

#include "command/rename_command.h"
#include "command/sample_outcome.h"
#include "command/sample_pick.h"
#include "listing/row_texts.h"
#include "run/rename_run.h"
#include "ui/common/qt_text.h"
#include "ui/editor/editor_fields.h"
#include "ui/editor/editor_window.h"
#include "ui/editor/sample_box.h"
#include "ui/main/main_window.h"

namespace tessaline::ui {
namespace {

using engine::EditMode;

// The sample line: what the edit makes of the sample, or why it makes nothing.
std::u16string liveLine(const command::SampleOutcome& outcome) {
  // A Refused outcome shows its reason after an em dash and a NewName outcome shows the new name
  // after an arrow, so the two can be told apart on the one label.
  switch (outcome.kind) {
    case command::SampleOutcome::Kind::Refused:
      return u"\u2014 " + outcome.text;
    case command::SampleOutcome::Kind::NewName:
      return u"\u2192 " + outcome.text;
    case command::SampleOutcome::Kind::None:
      break;
  }
  // A None outcome falls out of the switch and yields an empty string, which clears the label and
  // its tooltip in updateLiveSample.
  return {};
}

}  // namespace

// The editor's side of a run; the main window's host does the rest.
class TForm1::RunHost : public run::RunHost {
 public:
  // m_inner stays null until setInner runs, and commandContext calls setInner before every
  // hand-out of this host, so the forwarding calls below are only reached through a context built
  // there.
  explicit RunHost(TForm1& editor) : m_editor(editor) {}
  void setInner(run::RunHost& inner) { m_inner = &inner; }

  void setBusy(bool busy) override { m_inner->setBusy(busy); }
  // The preview dialog is closed along with the editor, so neither stays on screen while the run
  // works in the main window.
  void hideEditor() override {
    m_editor.m_dialogs.closePreview();
    m_editor.hide();
  }
  // A run that closed the editor meanwhile has cleared m_open, so the editor is not shown again.
  void showEditor() override {
    if (m_editor.m_open) m_editor.show();
  }
  // This goes through the editor's own closing, so finishClosing runs and editorClosed is emitted.
  void closeEditor() override { m_editor.closeEditor(); }
  void closeProgram() override { m_inner->closeProgram(); }
  void setStatus(int panel, std::u16string_view text) override { m_inner->setStatus(panel, text); }
  void itemRenamed(std::u16string_view oldPath, std::u16string_view newPath) override {
    m_inner->itemRenamed(oldPath, newPath);
  }

 private:
  TForm1& m_editor;
  run::RunHost* m_inner = nullptr;
};

TForm1::~TForm1() = default;

// The main window's context is fetched anew on each call, so settings, list and state are current.
// The preview, the host and the save dialog are replaced with the editor's own, and every other
// member passes through unchanged.
run::RunContext TForm1::commandContext() {
  if (!m_runHost) m_runHost = std::make_unique<RunHost>(*this);
  run::RunContext base = m_main.commandContext();
  static_cast<RunHost&>(*m_runHost).setInner(base.host);
  return run::RunContext{base.fs,
                         base.messages,
                         base.shell,
                         base.clock,
                         base.language,
                         base.settings,
                         base.newNames,
                         base.engine,
                         base.journal,
                         base.state,
                         m_dialogs.preview(),
                         base.progress,
                         base.notice,
                         base.list,
                         base.pump,
                         *m_runHost,
                         m_dialogs.saveDialog(),
                         base.endSoundPath,
                         base.locale,
                         base.dataFolder};
}

// The job starts from m_job (target, mode, sample name) and takes the inputs, the sample box text
// and its selection on top. sampleLength counts the QString's UTF-16 units.
engine::RenameJob TForm1::currentJob() const {
  engine::RenameJob job = m_job;
  readJobFields(*this, job);
  job.filesMode = job.targetFolder.empty();
  job.sampleText = toU16(m_sample->text());
  job.selectionStart = m_sample->selectionStartIndex();
  job.selectionLength = m_sample->selectionLengthCount();
  job.sampleLength = static_cast<int>(m_sample->text().size());
  job.cursorPosition = m_cursorPosition;
  job.excludeSmallWords = m_session.settings().capevery;
  m_dialogs.applySpecialSettings(job);
  return job;
}

// A second call while open is ignored. In Browsefile mode the target, texts and panels are not set
// up at all.
void TForm1::showEditor(const engine::RenameJob& job) {
  if (m_open) return;
  m_job = job;
  m_session.state().runFinished = false;
  m_session.state().previewMode = false;
  if (m_job.editMode != EditMode::Browsefile) {
    const char16_t separator = platform::separatorOf(m_session.fs().style());
    // The folder gets one trailing separator; for example, with '/' the path "/home/a" becomes
    // "/home/a/".
    if (!m_job.targetFolder.empty() && m_job.targetFolder.back() != separator)
      m_job.targetFolder.push_back(separator);
    loadNewNames();
    // Texts and pictures are applied only on the first opening that needs them.
    if (!m_textsApplied) applyTexts();
    if (!m_picturesApplied) applyPictures();
    m_sample->setAutoCopy(m_session.settings().autocopy);
    setUpMode();
  }
  m_open = true;
  fitSize();
  // The window is centred on the primary screen, and stays where it is when there is none.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  show();
  activateWindow();
  // With blocking, a nested event loop keeps showEditor from returning until closeEditor quits it
  // through m_loop.
  if (!m_blockWhileOpen) return;
  QEventLoop loop;
  m_loop = &loop;
  loop.exec();
}

// Nothing runs while the editor is closed. The job is read from the inputs before the command can
// change any state.
void TForm1::runCommand(bool preview) {
  if (!m_open) return;
  engine::RenameJob job = currentJob();
  run::RunContext context = commandContext();
  // A click that arrives while a run walks (it pumps events) waits its turn:
  // the flag belongs to the run under way.
  if (context.state.busy) return;
  context.state.previewMode = preview;
  // The preview title takes the window title up to its first " -", so "Replace - Tessaline"
  // contributes "Replace".
  if (preview) {
    m_dialogs.setPreviewTitle(m_preview->text() + QStringLiteral(" - ") +
                              windowTitle().section(QStringLiteral(" -"), 0, 0));
  }
  const command::CommandOutcome outcome = command::renameCommand(context, job);
  // A check that stopped the command leaves no preview pending.
  context.state.previewMode = false;
  // The command may have closed the editor through the host; if so, the inputs and focus are left
  // alone.
  if (!m_open) return;
  writeJobFields(*this, job);  // the inputs the command normalised
  // The outcome can name an input to focus. An empty name, or a name with no control, moves no
  // focus.
  const std::u16string_view field = command::focusField(outcome.focus);
  if (QWidget* box = field.empty() ? nullptr : fieldControl(*this, field)) {
    activateWindow();
    box->setFocus(Qt::OtherFocusReason);
  }
}

// m_open is cleared first, so any call made while the pending events are processed returns at
// once.
void TForm1::closeEditor() {
  if (!m_open) return;
  m_open = false;
  m_firstFocusTimer.stop();
  hide();
  m_dialogs.closePreview();
  QCoreApplication::processEvents();
  finishClosing();
  // m_loop is null when the editor does not block, and quitting it lets showEditor return.
  if (m_loop) m_loop->quit();
  emit editorClosed();
}

// The list is cleared after a finished run unless options3 is set. A folder target is promoted in
// the used folders and, unless the edit is direct or only checked items were in scope, the list is
// refreshed. A files target updates the item count instead.
void TForm1::finishClosing() {
  run::RunContext context = commandContext();
  const run::RunState& state = context.state;
  const config::LanguageTable& language = context.language;
  const bool finished = state.runFinished;
  if (finished && !context.settings.options3) context.list.clear();
  if (finished && m_job.editMode != EditMode::Savealls)
    context.host.setStatus(1, run::runEndText(language, state));
  if (!m_job.targetFolder.empty()) {
    if (finished) {
      m_session.usedFolders().promote(m_job.targetFolder);
      m_main.showUsedFolders();
    }
    const bool checkedOnly = m_scopeBox->currentIndex() == 1;
    if (finished && !state.directEdit && !checkedOnly) context.list.refresh();
  } else if (!state.directEdit) {
    context.host.setStatus(0, listing::itemCountText(language, context.list.rowCount()));
  }
  // With Browsefile set and m_open false, updateLiveSample does nothing until the next opening.
  m_job.editMode = EditMode::Browsefile;
  m_job.sampleName.clear();
  m_sample->clear();
  m_cursorPosition = 0;
  m_liveSample->clear();
  m_liveSample->setToolTip(QString());
}

// The window's close button takes the same path as the Back command.
void TForm1::closeEvent(QCloseEvent* event) {
  event->accept();
  closeEditor();
}

void TForm1::updateLiveSample() {
  // Only a closed editor in Browsefile mode skips the update, so setUpMode can fill the line
  // before m_open is set.
  if (!m_open && m_job.editMode == EditMode::Browsefile) return;
  run::RunContext context = commandContext();
  const QString line = toQString(liveLine(command::sampleOutcome(context, currentJob())));
  m_liveSample->setText(line);
  m_liveSample->setToolTip(line);
}

}  // namespace tessaline::ui
