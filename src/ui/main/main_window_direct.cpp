// The start with a mode on the command line ("tessaline Removpart"): the
// items of the hand-over file are edited at once. The window stays hidden
// while the editor works (rather than placed below the screen, which window
// managers do not all allow) and shows the edited items when it closes.
#include <QGuiApplication>

#include "browse/direct_start.h"
#include "export/name_list_export.h"
#include "ui/common/qt_text.h"
#include "ui/main/file_list_model.h"
#include "ui/main/main_window.h"

namespace tessaline::ui {
namespace {

constexpr int kDirectStartMs = 100;
constexpr int kCloseMs = 1000;

}  // namespace

void MainWindow::startWithMode(engine::EditMode mode) {
  // No refresh tick runs while the editor works; the end of the edit starts it.
  m_refreshTimer->stop();
  const browse::DirectStart start =
      browse::prepareDirectStart(m_session.fs(), m_ports.messages, m_session.language(),
                                 m_session.folders().dataDir, mode, m_session.nameOrder());
  m_directJob = start.job;
  m_session.state().directEdit = start.directEdit;
  connect(&m_closeTimer, &QTimer::timeout, this, &MainWindow::close, Qt::UniqueConnection);
  connect(&m_directStartTimer, &QTimer::timeout, this, &MainWindow::onDirectStartTick,
          Qt::UniqueConnection);
  m_directStartTimer.setSingleShot(true);
  m_closeTimer.setSingleShot(true);
  if (start.closeSoon) {
    // Nothing to edit: no editor opens, the program ends a second later.
    m_closeTimer.start(kCloseMs);
    return;
  }
  if (!start.directEdit) {
    m_filesMode = true;
    show();
    m_refreshTimer->start();
  }
  m_directStartTimer.start(kDirectStartMs);
}

void MainWindow::onDirectStartTick() {
  if (m_directJob.editMode == engine::EditMode::Savesomes) {
    if (!m_settingsLoaded) loadSettings();
    for (const std::u16string& path : m_directJob.selectedFiles) {
      if (m_model->rows().find(path) < 0) addListItem(path);
    }
    showItemCount();
    run::RunContext context = runContext();
    exporting::saveNameList(context, m_directJob);
    return;
  }
  // The editor's visit in DirectEdit works with the stored settings, as the
  // first refresh tick loads them otherwise.
  loadSettings();
  // While the window is hidden the editor is the program's only window:
  // closing it must not end the program before the window shows.
  const bool quitOnClose = QGuiApplication::quitOnLastWindowClosed();
  QGuiApplication::setQuitOnLastWindowClosed(false);
  m_ports.editor.showEditor(m_directJob);
  QGuiApplication::setQuitOnLastWindowClosed(quitOnClose);
  if (m_session.state().directEdit) endDirectEdit();
}

// The window comes back with the edited folder or files.
void MainWindow::endDirectEdit() {
  m_session.state().directEdit = false;
  show();
  if (!m_directJob.targetFolder.empty()) {
    setFolderBoxText(toQString(m_directJob.targetFolder));
    listFolder(false);
  } else {
    m_filesMode = true;
    for (const std::u16string& path : m_directJob.selectedFiles) {
      if (m_model->rows().find(path) < 0) addListItem(path);
    }
    showItemCount();
  }
  // A listing starts the refresh when it ends.
  if (!listingBusy()) m_refreshTimer->start();
  m_directJob = {};
}

}  // namespace tessaline::ui
