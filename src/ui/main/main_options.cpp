#include "ui/main/main_options.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QMenu>
#include <QTableView>
#include <QTimer>

#include "ui/common/icon_set.h"
#include "ui/common/qt_text.h"
#include "ui/main/file_list_model.h"
#include "ui/main/main_window.h"
#include "ui/main/quick_start_guide.h"
#include "ui/options/options_dialog.h"

namespace tessaline::ui {
namespace {

// The windows that stand on their own; the others are their children.
QWidgetList ownWindows() {
  QWidgetList windows;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (!widget->parentWidget()) windows << widget;
  }
  return windows;
}

// The list menu's items carry the number of their text and the key shown
// after it (main_window_commands.cpp).
void relabelMenu(QMenu& menu, const config::LanguageTable& language) {
  for (QAction* action : menu.findChildren<QAction*>()) {
    const QVariant number = action->property("menuTextNumber");
    if (!number.isValid()) continue;
    action->setText(toQString(language.text(number.toInt())) +
                    action->property("menuKey").toString());
  }
}

}  // namespace

void MainOptions::open() {
  MainWindow& window = m_window;
  // Closing without OK loads the stored settings: they must have been loaded once.
  if (!window.m_settingsLoaded) window.loadSettings();
  if (!m_dialog) {
    m_dialog = new TForm7(window.m_session, *this, window.m_ports.dialogs, window.m_ports.messages,
                          &window);
  }
  window.m_refreshTimer->stop();
  m_dialog->prepare();
  window.m_ports.dialogs.runModal(*m_dialog);
  window.m_refreshTimer->start();
}

void MainOptions::showStatus(std::u16string_view text) {
  m_window.setStatus(0, text);
}

void MainOptions::applyMainWindowTexts() {
  MainWindow& window = m_window;
  window.applyTexts();
  window.updateTitle();
  relabelMenu(*window.m_listMenu, window.m_session.language());
  // The quick-access menu is built anew at its next opening.
  window.m_quickAccess->clear();
  window.m_quickAccessBuilt = false;
}

// Each window reacts to the change as Qt's own language change asks it to:
// its children (the dialogs it owns) hear of it through it.
void MainOptions::applyOtherWindowTextsLater() {
  for (QWidget* window : ownWindows()) {
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window, &change);
  }
}

void MainOptions::applyCheckboxes(bool checkboxes) {
  m_window.m_model->setCheckBoxes(checkboxes);
  m_window.m_headerBox->setVisible(checkboxes);
  m_window.placeHeaderBox();
}

void MainOptions::applyShowguide(bool showguide) {
  QuickStartGuide& guide = *m_window.m_guide;
  guide.setShowNextTime(showguide);
  if (!showguide) {
    guide.hide();
  } else if (m_window.m_model->rows().empty() && m_window.isVisible()) {
    const QTableView& list = *m_window.m_list;
    guide.showOver(QRect(list.mapToGlobal(QPoint(0, 0)), list.size()));
  }
}

// A listed folder is listed again in the new order; a list of files sorted
// by name is sorted again.
void MainOptions::applyNameOrder() {
  MainWindow& window = m_window;
  if (!window.m_filesMode) {
    if (!window.m_listedFolder.empty()) window.refreshList();
    return;
  }
  if (window.m_sortOrder.column != static_cast<int>(listing::Column::Name)) return;
  window.m_model->sortRows(window.m_sortOrder, false, window.m_session.nameOrder());
}

void MainOptions::applyIconSet(std::u16string_view iconSet) {
  const QString programDir = toQString(m_window.m_session.folders().programDir);
  for (QWidget* window : ownWindows())
    loadIconSet(*window, programDir, toQString(iconSet));
}

void MainOptions::showUsedFolders() {
  m_window.fillFolderBox();
}

void MainOptions::pumpEvents() {
  QCoreApplication::processEvents();
}

}  // namespace tessaline::ui
