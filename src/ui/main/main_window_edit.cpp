// The main window's edits: the mode buttons up to the editor, Undo, and the
// refresh timer that keeps buttons and title current.
#include <QComboBox>
#include <QItemSelectionModel>
#include <QTableView>
#include <QToolButton>

#include "browse/edit_start.h"
#include "config/text_ids.h"
#include "export/name_list_export.h"
#include "run/undo.h"
#include "ui/common/name_list_save_dialog.h"
#include "ui/common/qt_text.h"
#include "ui/main/file_list_model.h"
#include "ui/main/gui_run_ports.h"
#include "ui/main/main_file_list.h"
#include "ui/main/main_window.h"
#include "ui/main/progress_window.h"
#include "ui/main/quick_start_guide.h"
#include "ui/main/rename_error_window.h"

namespace tessaline::ui {
namespace {

constexpr int kRefreshMs = 1000;

}  // namespace

run::RunContext MainWindow::runContext() {
  session::HostPorts ports{*m_shell,    *m_preview, *m_progress, *m_notice,
                           *m_listPort, *m_pump,    *m_runHost,  *m_saveDialog};
  return m_session.context(ports, m_ports.messages);
}

void MainWindow::onModeButton(engine::EditMode mode) {
  const QString boxText = m_folderBox->currentText().trimmed();
  if (mode == engine::EditMode::Savesomes) mode = browse::saveModeFor(toU16(boxText));
  m_model->storeSelection(*m_list->selectionModel());
  browse::EditStartInput input;
  input.mode = mode;
  input.folderBoxText = toU16(m_folderBox->currentText());
  input.filesMode = m_filesMode;
  input.listingBusy = listingBusy();
  input.checkBoxes = m_model->checkBoxes();
  const int editorScope = m_ports.editor.scopeBoxItem();
  input.scopeBoxItem = editorScope >= 0 ? editorScope : m_editScope;
  input.includeSubfolders = m_ports.editor.includeSubfoldersBox();
  run::RunContext context = runContext();
  const browse::EditStart start = browse::prepareEdit(context, m_model->rows(), input);
  if (m_folderBox->currentText() != toQString(start.folderBoxText))
    m_folderBox->setEditText(toQString(start.folderBoxText));
  if (start.scopeSwitched) m_editScope = static_cast<int>(start.editScope);
  switch (start.action) {
    case browse::EditStartAction::ClearList:
      emptyList();
      return;
    case browse::EditStartAction::ExportNow:
      exporting::saveNameList(context, browse::jobFor(start, false));
      return;
    case browse::EditStartAction::ShowEditor:
      m_refreshTimer->stop();
      m_ports.editor.showEditor(browse::jobFor(start, input.includeSubfolders));
      m_refreshTimer->start();
      return;
    case browse::EditStartAction::Refused:
    case browse::EditStartAction::NotStarted:
      return;
  }
}

void MainWindow::onUndo() {
  run::RunContext context = runContext();
  run::undoLastRun(context, true);
  m_undoButton->setEnabled(m_session.journal().exists());
}

void MainWindow::onRefreshTick() {
  if (m_firstTick) {
    m_firstTick = false;
    // A start with a mode loaded them for its editor; loading again would
    // put the renamed-files total over the counts of that editor's run.
    if (!m_session.state().directEdit && !m_settingsLoaded) loadSettings();
    m_refreshTimer->setInterval(kRefreshMs);
  }
  // A program that ended early may have left renames that belong in the
  // journal; the button follows the journal on disk, which another program
  // sharing the data folder may replace.
  m_session.journal().recoverWhenFree();
  m_undoButton->setEnabled(m_session.journal().exists());
  updateTitle();
  if (!m_list->selectionModel()->hasSelection()) m_deleteButton->setEnabled(false);
  updateGuide();
}

// Until the guide has been shown once: shown over an empty list, closed
// when the list has rows.
void MainWindow::updateGuide() {
  if (m_guide->shownOnce() || !isVisible()) return;
  if (!m_model->rows().empty()) {
    m_guide->hide();
  } else if (m_session.settings().showguide && !m_guide->closedByUser()) {
    m_guide->showOver(QRect(m_list->mapToGlobal(QPoint(0, 0)), m_list->size()));
  }
}

void MainWindow::updateTitle() {
  const config::LanguageTable& language = m_session.language();
  QString title = QStringLiteral("Tessaline");
  if (!m_filesMode) {
    title += QStringLiteral(" - ") + toQString(language.text(config::text::RenameAllInFolder));
  } else if (!m_model->rows().empty()) {
    title += QStringLiteral(" - ") + toQString(language.text(config::text::Rename)) +
             QLatin1Char(' ') + toQString(language.text(config::text::Files));
  }
  setWindowTitle(title);
}

}  // namespace tessaline::ui
