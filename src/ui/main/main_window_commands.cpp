// The file list's context menu and keys: rename, open, copy a name, make a
// folder, move to the trash, hand items to another session, and the check
// and selection commands.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QShortcut>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

#include "browse/hand_over.h"
#include "browse/items_notice.h"
#include "browse/single_rename.h"
#include "config/text_ids.h"
#include "engine/path_parts.h"
#include "listing/row_texts.h"
#include "ui/common/qt_text.h"
#include "ui/main/file_list_model.h"
#include "ui/main/folder_lister.h"
#include "ui/main/main_window.h"
#include "ui/main/rename_dialog.h"

namespace tessaline::ui {
namespace {

// Shows an item's key after its caption; the key stays when the caption
// changes with the language (see menuTextNumber).
void showKey(QAction* action, int spaces, const char* key) {
  // The suffix is the given number of spaces followed by the key; for example, 4 and "F2" give
  // four spaces then F2. It is kept in the "menuKey" property and appended to the text the action
  // already has, so showKey must run after addMenuItem has set the caption.
  const QString shown = QString(spaces, QLatin1Char(' ')) + QLatin1String(key);
  action->setProperty("menuKey", shown);
  action->setText(action->text() + shown);
}

}  // namespace

// Captions the new action with the language text for the given number and sets the object name
// that updateListMenu searches for. It stores that number in "menuTextNumber" so the caption can
// be looked up again later. A null slot connects nothing; the callers then connect a lambda of
// their own.
QAction* MainWindow::addMenuItem(QMenu* menu, const char* name, int text,
                                 void (MainWindow::*slot)()) {
  QAction* action = menu->addAction(toQString(m_session.language().text(text)));
  action->setObjectName(QString::fromLatin1(name));
  action->setProperty("menuTextNumber", text);
  if (slot) connect(action, &QAction::triggered, this, slot);
  return action;
}

// Builds the list's context menu once. The object names given here are the keys that
// updateListMenu looks up with findChild, so a name changed here must be changed there too, or
// that lookup returns null. The menu also takes the list's keyboard shortcuts from createListKeys
// at the end.
void MainWindow::createListMenu() {
  m_listMenu = new QMenu(this);
  m_listMenu->setObjectName(QStringLiteral("PopupMenu2"));
  QMenu* menu = m_listMenu;
  QAction* rename = addMenuItem(menu, "Edit17", config::text::Rename, &MainWindow::renameSelected);
  showKey(rename, 4, "F2");
  // Rename becomes the menu's default action.
  menu->setDefaultAction(rename);
  QMenu* session =
      menu->addMenu(toQString(m_session.language().text(config::text::RenameInAnotherSession)));
  // The submenu's action gets an object name and a text number like the plain items, so
  // updateListMenu can enable it and its caption can be looked up again.
  session->menuAction()->setObjectName(QStringLiteral("anothersession1"));
  session->menuAction()->setProperty("menuTextNumber", config::text::RenameInAnotherSession);
  // Each pair gives an item's object name and the edit mode that its lambda hands to
  // renameInAnotherSession.
  const std::pair<const char*, engine::EditMode> modes[] = {
      {"Remove2", engine::EditMode::Removpart},     {"Replace1", engine::EditMode::Replapart},
      {"Insert1", engine::EditMode::Addnewnum},     {"Change1", engine::EditMode::Changnew},
      {"Extension1", engine::EditMode::Changexten}, {"Save1", engine::EditMode::Savesomes}};
  for (std::size_t i = 0; i < std::size(modes); ++i) {
    // The loop index serves as the text number, so the six captions come from text numbers 0 to 5,
    // in the order of modes.
    QAction* action = addMenuItem(session, modes[i].first, static_cast<int>(i), nullptr);
    // The mode is captured by value, so each item keeps its own mode after the loop ends.
    connect(action, &QAction::triggered, this,
            [this, mode = modes[i].second] { renameInAnotherSession(mode); });
  }
  QAction* remove =
      addMenuItem(menu, "Remove1", config::text::RemoveFromList, &MainWindow::removeSelectedRows);
  showKey(remove, 4, "Del");
  QAction* refresh = addMenuItem(menu, "Refresh1", config::text::Refresh, &MainWindow::refreshList);
  showKey(refresh, 4, "F5");
  // Sort by name first resets m_sortOrder to its default and then clicks column 0 on that reset
  // order. The resulting direction therefore comes from clickColumn applied to the default order,
  // not from whatever sort was active before.
  connect(addMenuItem(menu, "Sortbyname1", config::text::SortByName, nullptr), &QAction::triggered,
          this, [this] {
            m_sortOrder = {};
            onHeaderClicked(0);
          });
  menu->addSeparator();
  // checks and checkTexts are parallel arrays: entry i of each belongs to the same menu item, and
  // the loop reads checkTexts[i] for every i in checks. A new command needs an entry in both
  // arrays at the same position.
  const std::pair<const char*, listing::CheckCommand> checks[] = {
      {"CheckAll1", listing::CheckCommand::CheckAll},
      {"UncheckAll1", listing::CheckCommand::UncheckAll},
      {"Inversecheck1", listing::CheckCommand::InverseChecks},
      {"OnlyCheckthese1", listing::CheckCommand::OnlyCheckSelected},
      {"OnlyUncheckthese1", listing::CheckCommand::OnlyUncheckSelected},
      {"CheckThese1", listing::CheckCommand::CheckSelected},
      {"UncheckThese1", listing::CheckCommand::UncheckSelected},
      {"SelectAll1", listing::CheckCommand::SelectAll},
      {"Inverseselect1", listing::CheckCommand::InverseSelection}};
  const int checkTexts[] = {config::text::CheckAll,
                            config::text::UncheckAll,
                            config::text::InvertAllChecks,
                            config::text::OnlyCheckSelected,
                            config::text::OnlyUncheckSelected,
                            config::text::CheckSelected,
                            config::text::UncheckSelected,
                            config::text::SelectAll,
                            config::text::InverseSelect};
  for (std::size_t i = 0; i < std::size(checks); ++i) {
    QAction* action = addMenuItem(menu, checks[i].first, checkTexts[i], nullptr);
    connect(action, &QAction::triggered, this,
            [this, command = checks[i].second] { runCheckCommand(command); });
  }
  menu->addSeparator();
  addMenuItem(menu, "Open1", config::text::OpenFile, &MainWindow::openSelected);
  addMenuItem(menu, "Openfolder1", config::text::OpenFolder, &MainWindow::showSelectedInFolder);
  QAction* copy = addMenuItem(menu, "Copy1", config::text::CopyFilename, &MainWindow::copyName);
  showKey(copy, 4, "Ctrl+C");
  addMenuItem(menu, "Createnewfolder1", config::text::CreateNewFolder,
              &MainWindow::createNewFolder);
  addMenuItem(menu, "Property1", config::text::ShowFileProperty,
              &MainWindow::showSelectedProperties);
  addMenuItem(menu, "DeleteFile1", config::text::DeleteToRecycleBin, &MainWindow::deleteToTrash);
  menu->addSeparator();
  addMenuItem(menu, "Clear1", config::text::ClearTheList, &MainWindow::clearList);
  addMenuItem(menu, "Add1", config::text::AddMore, &MainWindow::onFilesButton);
  // The view emits this signal only while its context-menu policy is Qt::CustomContextMenu.
  connect(m_list, &QTableView::customContextMenuRequested, this, &MainWindow::showListMenu);
  createListKeys();
}

// The enabled and shown states, each time the menu opens.
void MainWindow::updateListMenu() {
  // selected is the number of selected rows, and rows says whether the list holds any row at all.
  // For example, two selected rows disable Rename, Open, Open folder and Copy, but Remove,
  // Properties and Delete stay enabled.
  const int selected = static_cast<int>(selectedRows().size());
  const bool rows = !m_model->rows().empty();
  const bool checks = m_model->checkBoxes();
  const auto item = [this](const char* name) {
    return m_listMenu->findChild<QAction*>(QString::fromLatin1(name));
  };
  for (const char* name : {"Edit17", "Open1", "Openfolder1", "Copy1"})
    item(name)->setEnabled(selected == 1);
  for (const char* name : {"Remove1", "Property1", "DeleteFile1"})
    item(name)->setEnabled(selected > 0);
  findChild<QAction*>(QStringLiteral("anothersession1"))->setEnabled(selected > 0);
  // In folder mode Refresh is always enabled, because it lists the folder again even when the
  // folder is empty. In files mode it needs at least one row.
  item("Refresh1")->setEnabled(!m_filesMode || rows);
  // With check boxes the check items are shown and the two selection items are hidden (see the
  // loop below); without check boxes it is the other way round.
  for (const char* name : {"CheckAll1", "UncheckAll1"}) {
    item(name)->setVisible(checks);
    item(name)->setEnabled(rows);
  }
  item("Inversecheck1")->setVisible(checks);
  // The four items that act on selected rows appear only when the list has check boxes and at
  // least one row is selected.
  for (const char* name : {"OnlyCheckthese1", "OnlyUncheckthese1", "CheckThese1", "UncheckThese1"})
    item(name)->setVisible(checks && selected > 0);
  for (const char* name : {"SelectAll1", "Inverseselect1"}) {
    item(name)->setVisible(!checks);
    item(name)->setEnabled(selected > 0);
  }
  // A new folder is made inside m_listedFolder, so this item works only in folder mode. Add more
  // works only in files mode.
  item("Createnewfolder1")->setEnabled(!m_filesMode);
  item("Clear1")->setEnabled(rows);
  item("Add1")->setEnabled(m_filesMode);
}

void MainWindow::showListMenu(const QPoint& at) {
  // The states are refreshed before each popup so that they match the selection at that moment.
  // The point comes in viewport coordinates and is mapped to screen coordinates for popup.
  updateListMenu();
  m_listMenu->popup(m_list->viewport()->mapToGlobal(at));
}

// The shortcuts belong to m_list and use Qt::WidgetShortcut, so they fire only while the list has
// focus. They do not pass through updateListMenu, so each lambda repeats the menu's rule: F2 and
// Copy need exactly one selected row, and Select All needs at least one.
void MainWindow::createListKeys() {
  const auto key = [this](const QKeySequence& sequence, auto action) {
    auto* shortcut = new QShortcut(sequence, m_list);
    shortcut->setContext(Qt::WidgetShortcut);
    connect(shortcut, &QShortcut::activated, this, action);
  };
  key(QKeySequence(Qt::Key_F2), [this] {
    if (selectedRows().size() == 1) renameSelected();
  });
  key(QKeySequence::Copy, [this] {
    if (selectedRows().size() == 1) copyName();
  });
  key(QKeySequence::SelectAll, [this] {
    if (!selectedRows().empty()) runCheckCommand(listing::CheckCommand::SelectAll);
  });
}

// Collects the row numbers of the view's fully selected rows and sorts them in ascending order.
// deleteToTrash depends on that order to walk from the last row to the first, and
// showSelectedProperties depends on it to pick the lowest row.
std::vector<int> MainWindow::selectedRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : m_list->selectionModel()->selectedRows())
    rows.push_back(index.row());
  std::sort(rows.begin(), rows.end());
  return rows;
}

void MainWindow::renameSelected() {
  const std::vector<int> rows = selectedRows();
  if (rows.size() == 1) renameRow(rows.front());
}

void MainWindow::renameRow(int row) {
  // The dialog is created on first use and reused after that.
  if (!m_renameDialog) m_renameDialog = new RenameDialog(m_session.language(), this);
  const std::u16string path = rowPath(row);
  const std::u16string caption = m_model->rows().row(row).caption;
  // The values are copied into the lambda, which runs later from inside the dialog. In files mode
  // the folder is empty and the caption is a full path; in folder mode the caption is a name
  // inside m_listedFolder.
  const std::u16string folder = m_filesMode ? std::u16string() : m_listedFolder;
  m_renameDialog->prepare(
      browse::singleRenameForm(m_session.fs(), path),
      [this, row, caption, folder](const std::u16string& name, const std::u16string& extension) {
        const browse::SingleRenameResult result = browse::renameSingleItem(
            m_session.fs(), m_ports.messages, m_session.language(), m_session.journal(),
            {folder, caption, name, extension, m_session.folders().dataDir});
        // Only a successful rename changes the row's caption. The result goes back to the dialog
        // either way.
        if (result.renamed) m_model->setCaption(row, result.newCaption);
        return result;
      });
  m_ports.dialogs.runModal(*m_renameDialog);
  // A rename can create the journal, so the Undo button is updated after the modal dialog returns.
  m_undoButton->setEnabled(m_session.journal().exists());
  m_list->setFocus();
}

void MainWindow::openSelected() {
  const std::vector<int> rows = selectedRows();
  if (rows.size() == 1) m_ports.actions.open(toQString(rowPath(rows.front())));
}

void MainWindow::showSelectedInFolder() {
  const std::vector<int> rows = selectedRows();
  if (rows.size() == 1) m_ports.actions.showInFolder(toQString(rowPath(rows.front())));
}

void MainWindow::showSelectedProperties() {
  const std::vector<int> rows = selectedRows();
  // With several rows selected, only the first (lowest) row's properties are shown.
  if (!rows.empty()) m_ports.actions.showProperties(toQString(rowPath(rows.front())));
}

void MainWindow::copyName() {
  const std::vector<int> rows = selectedRows();
  if (rows.size() != 1) return;
  const std::u16string& caption = m_model->rows().row(rows.front()).caption;
  // The clipboard gets the baseName part that splitPath gives for the row's caption, not the whole
  // caption or path.
  const engine::PathParts parts = engine::splitPath(m_session.fs().style(), caption, false);
  QGuiApplication::clipboard()->setText(toQString(parts.baseName));
}

// Makes a folder under a fresh name inside the listed folder. It adds the folder as a row, selects
// the row and scrolls to it, and then opens the rename dialog on it. It stops with a message if
// the listed folder is gone or the folder cannot be created.
void MainWindow::createNewFolder() {
  const config::LanguageTable& language = m_session.language();
  platform::FileSystem& fs = m_session.fs();
  if (!fs.folderExists(m_listedFolder)) {
    m_ports.messages.information(language.text(config::text::Information),
                                 language.text(config::text::CurrentFolderInvalid));
    return;
  }
  const std::u16string name = browse::newFolderName(fs, m_listedFolder);
  // listFolder always ends m_listedFolder with a separator, so a plain concatenation forms the new
  // path.
  if (!fs.createFolder(m_listedFolder + name)) {
    m_ports.messages.information(language.text(config::text::Information),
                                 language.text(config::text::CannotCreateFolder));
    return;
  }
  listing::FileRow row;
  row.caption = name;
  row.folder = true;
  row.hasSize = false;
  m_model->addRow(std::move(row));
  // The new row is taken to be the last one, at index count minus 1.
  const int added = m_model->rows().count() - 1;
  m_list->selectRow(added);
  m_list->scrollTo(m_model->index(added, 0));
  renameRow(added);
}

void MainWindow::deleteToTrash() {
  const config::LanguageTable& language = m_session.language();
  if (!m_ports.messages.yesNo(language.text(config::text::Confirmation),
                              language.text(config::text::DeleteFilesQuestion),
                              /*defaultYes=*/false)) {
    return;
  }
  // The rows the view selects now (the keyboard moves the selection too),
  // from the last to the first; only those whose item went to the trash
  // leave the list.
  const std::vector<int> rows = selectedRows();
  std::vector<int> trashed;
  std::vector<std::u16string> stayed;
  // trashed collects row numbers in descending order, and stayed collects paths from the last row
  // to the first; the reverse below restores list order for the message.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    const std::u16string path = rowPath(*it);
    if (m_ports.actions.moveToTrash(toQString(path))) {
      trashed.push_back(*it);
    } else {
      stayed.push_back(path);
    }
  }
  std::reverse(stayed.begin(), stayed.end());  // named in list order
  removeRowsKeepingSelection(trashed);
  showCountedSelection();
  browse::tellNotTrashed(m_ports.messages, language, stayed);
}

void MainWindow::renameInAnotherSession(engine::EditMode mode) {
  const std::vector<int> rows = selectedRows();
  std::vector<std::u16string> paths;
  for (int row : rows)
    paths.push_back(rowPath(row));
  if (paths.empty()) return;
  const browse::SessionHandOver handOver =
      browse::handOverToSession(m_session.fs(), m_ports.messages, m_session.language(),
                                m_session.folders().dataDir, paths, mode);
  // Only the rows handed over leave the list.
  std::vector<int> handedOver;
  // handOver.handedOver is read with the same index i as rows, because paths was built from rows
  // in the same order. The empty case has already returned.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (handOver.handedOver[i]) handedOver.push_back(rows[i]);
  }
  removeRowsKeepingSelection(handedOver);
  // An editor session is started only when the hand-over reports a mode.
  if (handOver.mode) m_ports.actions.startSession(toQString(engine::editModeName(*handOver.mode)));
  showCountedSelection();
}

// Removes exactly these rows; the rows that stay keep their selection.
void MainWindow::removeRowsKeepingSelection(const std::vector<int>& rows) {
  if (rows.empty()) return;
  // The selection is stored before the removal and shown again after it, so the remaining rows
  // stay selected at their new indices.
  m_model->storeSelection(*m_list->selectionModel());
  m_model->removeRowsAt(rows);
  m_model->showSelection(*m_list->selectionModel());
}

}  // namespace tessaline::ui
