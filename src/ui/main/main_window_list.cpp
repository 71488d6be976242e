// The main window's file list: listing, rows, sorting, checks and the status bar.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QShortcut>
#include <QTableView>
#include <QToolButton>

#include "config/text_ids.h"
#include "engine/file_facts.h"
#include "engine/path_parts.h"
#include "engine/text_rules.h"
#include "listing/row_texts.h"
#include "ui/common/qt_text.h"
#include "ui/main/file_list_model.h"
#include "ui/main/folder_lister.h"
#include "ui/main/main_window.h"
#include "ui/main/quick_start_guide.h"

namespace tessaline::ui {
namespace {

// The height in pixels of the panel that onListingDone shows across the top of the viewport when a
// listing finds no rows.
constexpr int kEmptyPanelHeight = 40;

}  // namespace

void MainWindow::connectListSignals() {
  connect(m_list->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &MainWindow::onHeaderClicked);
  connect(m_list->horizontalHeader(), &QHeaderView::sectionResized, this,
          &MainWindow::placeHeaderBox);
  connect(m_headerBox, &QCheckBox::clicked, this, &MainWindow::onHeaderBoxClicked);
  connect(m_list, &QTableView::clicked, this, &MainWindow::onListClicked);
  connect(m_list, &QTableView::doubleClicked, this, &MainWindow::onListDoubleClicked);
  // A toggled check box goes through the same handler as a click, so the header box and the counts
  // are updated the same way.
  connect(m_model, &FileListModel::rowCheckToggled, this, &MainWindow::onListClicked);
  connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (m_list->selectionModel()->hasSelection()) m_deleteButton->setEnabled(true);
  });
  auto* refresh = new QShortcut(QKeySequence(Qt::Key_F5), m_list);
  // WidgetWithChildrenShortcut lets F5 work while a child of the list has focus. Delete, by
  // contrast, works only with the list itself focused and only with a selection.
  refresh->setContext(Qt::WidgetWithChildrenShortcut);
  connect(refresh, &QShortcut::activated, this, &MainWindow::refreshList);
  auto* remove = new QShortcut(QKeySequence::Delete, m_list);
  remove->setContext(Qt::WidgetShortcut);
  connect(remove, &QShortcut::activated, this, [this] {
    if (m_list->selectionModel()->hasSelection()) removeSelectedRows();
  });
  // The filter moves the header box whenever the header is resized (see eventFilter).
  m_list->horizontalHeader()->installEventFilter(this);
  placeHeaderBox();
}

bool MainWindow::listingBusy() const {
  return m_lister->busy();
}

QString MainWindow::folderBoxText() const {
  return m_folderBox->currentText();
}

void MainWindow::setFolderBoxText(const QString& text) {
  m_folderBox->setEditText(text);
}

void MainWindow::listFolder(bool recordBack) {
  // The trimmed box text must name an existing folder; otherwise a message is shown and the list
  // stays as it was.
  const std::u16string boxText = engine::trim(toU16(m_folderBox->currentText()));
  platform::FileSystem& fs = m_session.fs();
  if (!fs.folderExists(boxText)) {
    m_ports.messages.information(m_session.language().text(config::text::Information),
                                 m_session.language().text(config::text::SelectedFolderInvalid));
    return;
  }
  // The refresh timer stays stopped for the whole listing; onListingDone starts it again.
  m_refreshTimer->stop();
  if (recordBack) recordView();
  std::u16string folder = boxText;
  const char16_t separator = platform::separatorOf(fs.style());
  // Ends the path with the platform separator; for example, "/home/a" becomes "/home/a/". rowPath
  // and createNewFolder then only append a name.
  if (folder.back() != separator) folder.push_back(separator);
  m_folderBox->setEditText(toQString(folder));
  m_listedFolder = folder;
  m_filesMode = false;
  m_listingAborted = false;
  m_model->clearRows();
  m_emptyPanel->hide();
  m_guide->hide();  // a listed folder is content, even an empty one
  m_headerBox->setChecked(true);
  const config::AppSettings& settings = m_session.settings();
  // The lister hands rows over in batches to onRows and reports its end to onListingDone. It
  // receives the name order, which onListingDone relies on.
  m_lister->start(
      folder, {settings.showhiddenfile, settings.showsysfile},
      m_session.language().text(config::text::Folder),
      [this](std::vector<listing::FileRow>&& rows) { onRows(std::move(rows)); },
      [this](const listing::ListingResult& result) { onListingDone(result); },
      m_session.nameOrder());
}

// Each batch is appended and the count is shown again, so the status bar grows while the listing
// runs.
void MainWindow::onRows(std::vector<listing::FileRow>&& rows) {
  m_emptyPanel->hide();
  m_guide->hide();
  m_model->appendRows(std::move(rows));
  showItemCount();
}

void MainWindow::onListingDone(const listing::ListingResult& result) {
  // An empty result shows the empty panel instead of sorting. Rows already arrive in name order,
  // so a sort is needed only when the order differs from column 0 ascending, and only for a
  // listing that was not aborted.
  if (m_model->rows().empty()) {
    m_emptyPanel->setGeometry(0, 0, m_list->viewport()->width(), kEmptyPanelHeight);
    m_emptyPanel->show();
  } else if (!result.aborted && (m_sortOrder.column != 0 || !m_sortOrder.ascending)) {
    m_model->sortRows(m_sortOrder, true, m_session.nameOrder());
  }
  showItemCount();
  m_refreshTimer->start();
  emit listingFinished();
}

void MainWindow::addListItem(std::u16string_view path, bool deriveType) {
  const platform::FileSystem& fs = m_session.fs();
  const std::optional<platform::EntryInfo> info = fs.stat(path);
  // A path that stat cannot read adds no row and gives no message.
  if (!info) return;
  listing::FileRow row;
  row.caption = std::u16string(path);
  row.folder = info->folder;
  row.size = info->size;
  row.lastWrite = info->lastWrite;
  // With deriveType, folders get the language's Folder text, and files get the type text built
  // from their file name.
  if (deriveType) {
    row.type = info->folder ? m_session.language().text(config::text::Folder)
                            : engine::typeText(fs.style(), engine::fileNameOf(fs.style(), path));
  }
  m_emptyPanel->hide();
  m_guide->hide();
  m_model->addRow(std::move(row));
}

void MainWindow::onHeaderClicked(int section) {
  m_sortOrder.clickColumn(section);
  // The selection is stored before the sort and shown again after it, so the same items stay
  // selected at their new positions.
  m_model->storeSelection(*m_list->selectionModel());
  m_model->sortRows(m_sortOrder, !m_filesMode, m_session.nameOrder());
  m_model->showSelection(*m_list->selectionModel());
}

void MainWindow::onHeaderBoxClicked(bool checked) {
  runCheckCommand(checked ? listing::CheckCommand::HeaderChecked
                          : listing::CheckCommand::HeaderUnchecked);
}

void MainWindow::runCheckCommand(listing::CheckCommand command) {
  m_model->storeSelection(*m_list->selectionModel());
  const listing::CheckOutcome outcome = m_model->changeFlags(
      [command](listing::FileRows& rows) { return listing::applyCheckCommand(rows, command); });
  // Only SelectAll and InverseSelection change which rows are selected. Only they need the model's
  // stored flags pushed back into the view.
  if (command == listing::CheckCommand::SelectAll ||
      command == listing::CheckCommand::InverseSelection) {
    m_model->showSelection(*m_list->selectionModel());
  }
  if (outcome.headerBox) m_headerBox->setChecked(*outcome.headerBox);
  showSelectionCount(outcome.count);
}

void MainWindow::onListClicked() {
  // The view's selection is stored first, so clickClearsHeaderBox and the count see the current
  // selection.
  m_model->storeSelection(*m_list->selectionModel());
  const listing::FileRows& rows = m_model->rows();
  if (listing::clickClearsHeaderBox(rows, m_model->checkBoxes(), listingBusy())) {
    m_headerBox->setChecked(false);
  }
  if (!m_list->selectionModel()->hasSelection()) m_deleteButton->setEnabled(false);
  // While a listing with check boxes is running, the count is left alone.
  if (!m_model->checkBoxes() || !listingBusy()) showCountedSelection();
}

void MainWindow::onListDoubleClicked(const QModelIndex& index) {
  if (!index.isValid()) return;
  const listing::FileRow& row = m_model->rows().row(index.row());
  // Double-clicking a file renames it. Double-clicking a folder puts its path in the box, stops a
  // running listing and starts the navigation timer; onNavigationTick then lists it.
  if (!row.folder) {
    renameRow(index.row());
    return;
  }
  m_folderBox->setEditText(toQString(rowPath(index.row())));
  if (listingBusy()) m_lister->stop();
  m_navigationTimer.start();
}

void MainWindow::removeSelectedRows() {
  m_model->storeSelection(*m_list->selectionModel());
  m_model->removeSelectedRows();
  m_deleteButton->setEnabled(false);
  showCountedSelection();
}

void MainWindow::clearList() {
  // An empty list is left alone without asking.
  if (m_model->rows().empty()) return;
  const config::LanguageTable& language = m_session.language();
  if (!m_ports.messages.okCancel(language.text(config::text::Confirmation),
                                 language.text(config::text::ClearAllFilesQuestion))) {
    return;
  }
  emptyList();
  m_deleteButton->setEnabled(false);
  showSelectionCount(0);
}

void MainWindow::refreshList() {
  if (!m_filesMode) {
    listFolder(false);
    return;
  }
  const platform::FileSystem& fs = m_session.fs();
  // In files mode, Refresh keeps only the rows whose caption (a full path there) fileExists still
  // finds.
  m_model->removeRowsUnless(
      [&fs](const listing::FileRow& row) { return fs.fileExists(row.caption); });
  showCountedSelection();
}

void MainWindow::emptyList() {
  m_lister->stop();
  m_model->clearRows();
}

void MainWindow::showItemCount() {
  setStatus(0, listing::itemCountText(m_session.language(), m_model->rows().count()));
}

void MainWindow::showSelectionCount(int count) {
  setStatus(0, listing::selectionText(m_session.language(), count, m_model->rows().count()));
}

void MainWindow::showCountedSelection() {
  showSelectionCount(listing::countedSelection(m_model->rows(), m_model->checkBoxes()));
}

void MainWindow::setStatus(int panel, std::u16string_view text) {
  // Only panels 0 and 1 exist; any other index is ignored.
  if (panel >= 0 && panel < 2) m_statusPanels[panel]->setText(toQString(text));
}

void MainWindow::placeHeaderBox() {
  const QHeaderView* header = m_list->horizontalHeader();
  const QSize size = m_headerBox->sizeHint();
  // Places the header box 4 pixels to the right of column 0's left edge, centred vertically. For
  // example, a header 24 high and a box 16 high give y = 4.
  m_headerBox->setGeometry(header->sectionViewportPosition(0) + 4,
                           (header->height() - size.height()) / 2, size.width(), size.height());
}

std::u16string MainWindow::rowPath(int row) const {
  const std::u16string& caption = m_model->rows().row(row).caption;
  // In files mode the caption is already the full path. In folder mode it is a name that is
  // appended to m_listedFolder, which ends with a separator.
  return m_filesMode ? caption : m_listedFolder + caption;
}

std::vector<std::u16string> MainWindow::rowPaths() const {
  std::vector<std::u16string> paths;
  for (int row = 0; row < m_model->rows().count(); ++row)
    paths.push_back(rowPath(row));
  return paths;
}

}  // namespace tessaline::ui
