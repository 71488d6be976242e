// The main window's navigation: the Folder and Files buttons, dropped files,
// the folder box, Back, Upper directory and the quick-access menu.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTableView>
#include <QToolButton>
#include <QUrl>

#include "browse/clearing_questions.h"
#include "browse/folder_add.h"
#include "browse/shortcut_cleaner.h"
#include "browse/upper_folder.h"
#include "config/text_ids.h"
#include "platform/utf.h"
#include "ui/common/help_topics.h"
#include "ui/common/qt_text.h"
#include "ui/main/file_list_model.h"
#include "ui/main/folder_lister.h"
#include "ui/main/main_window.h"

namespace tessaline::ui {
namespace {

// The caption of the last item of the quick-access menu.
constexpr char16_t kMakerName[] = u"Brenwick";
// The product's pages on the maker's web site; while no address is known,
// the maker item of the quick-access menu opens the help pages instead.
constexpr char kProductSite[] = "";

// The address of a topic of the product's web pages, in the system's
// language where the site has one; empty without a site.
QString webTopicAddress(const QString& topic) {
  // The result is the site, then an optional language folder, then the topic, then ".html". For
  // example, "index" on a Japanese system gives the site followed by "jp/index.html". Chinese gets
  // "cn/" unless its script is traditional.
  const QString site = QString::fromLatin1(kProductSite);
  if (site.isEmpty()) return {};
  const QLocale locale = QLocale::system();
  QString language;
  if (locale.language() == QLocale::Chinese && locale.script() != QLocale::TraditionalChineseScript)
    language = QStringLiteral("cn/");
  else if (locale.language() == QLocale::Japanese)
    language = QStringLiteral("jp/");
  return site + language + topic + QStringLiteral(".html");
}

// The path of a file: address with its exact bytes: a name that is not
// UTF-8 keeps them escaped, where QUrl::toLocalFile would replace them.
QString localPath(const QUrl& url) {
  // The fully encoded path is percent-decoded back to raw bytes, and platform::fromUtf8 then
  // converts those bytes.
  const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
  return toQString(platform::fromUtf8(std::string_view(bytes.constData(), bytes.size())));
}

QString withSeparator(QString folder) {
  // For example, "/home/a" becomes "/home/a/"; a path that already ends in "/" stays unchanged.
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder;
}

}  // namespace

// A files view is stored as the full paths of its rows, and only when there are rows. A folder
// view is stored only when a folder has been listed. Back is enabled whenever the history holds a
// view.
void MainWindow::recordView() {
  if (m_filesMode) {
    if (!m_model->rows().empty()) m_backHistory.pushFilesView(rowPaths());
  } else if (!m_listedFolder.empty()) {
    m_backHistory.pushFolderView(m_listedFolder);
  }
  m_backButton->setEnabled(!m_backHistory.empty());
}

// Returns true at once in files mode. Otherwise it asks first; on Yes it stores the listed folder
// for Back, clears the folder box and the list, and switches to files mode.
bool MainWindow::switchToFilesMode() {
  if (m_filesMode) return true;
  if (!browse::askClearing(m_ports.messages, m_session.language(),
                           browse::ClearingQuestion::ToFilesMode)) {
    return false;
  }
  if (!m_listedFolder.empty()) {
    m_backHistory.pushFolderView(m_listedFolder);
    m_backButton->setEnabled(true);
  }
  m_folderBox->setEditText(QString());
  emptyList();
  m_filesMode = true;
  return true;
}

void MainWindow::onFolderButton() {
  // Option 1 lists a chosen folder, and option 2 adds a folder's files. Any other value ends here
  // without updating the count.
  switch (m_ports.dialogs.folderAddOption()) {
    case 1:
      listFolderOption();
      break;
    case 2:
      addFolderFilesOption();
      break;
    default:
      return;
  }
  showItemCount();
}

// A folder cannot be listed while files are: asks to clear them first.
// False when the user keeps the files.
bool MainWindow::clearFilesForFolder() {
  // No question is asked when there are no files to lose.
  if (!m_filesMode || m_model->rows().empty()) return true;
  if (!browse::askClearing(m_ports.messages, m_session.language(),
                           browse::ClearingQuestion::ToFolderMode)) {
    return false;
  }
  recordView();
  emptyList();
  return true;
}

void MainWindow::listFolderOption() {
  if (!clearFilesForFolder()) return;
  const auto folder = m_ports.dialogs.chooseFolder(
      toQString(m_session.language().text(config::text::SelectFolderTip)));
  if (folder) listChosenFolder(*folder);
}

void MainWindow::addFolderFilesOption() {
  // Leaving folder mode needs the user's Yes and empties the list before the chooser opens. If the
  // chooser is then cancelled, the window stays in files mode with an empty list.
  if (!m_filesMode) {
    if (!browse::askClearing(m_ports.messages, m_session.language(),
                             browse::ClearingQuestion::FolderAddFiles)) {
      return;
    }
    m_folderBox->setEditText(QString());
    emptyList();
    m_filesMode = true;
  }
  const auto folder = m_ports.dialogs.chooseFolder(
      toQString(m_session.language().text(config::text::AddFolderFilesToList)));
  if (folder) addFolderFiles(toU16(withSeparator(*folder)));
}

// Adds every file of folder (hidden ones too) that the list does not hold
// yet, in name order.
void MainWindow::addFolderFiles(const std::u16string& folder) {
  // The refresh timer is stopped and a wait cursor is shown while files are added.
  // restoreOverrideCursor must pair with setOverrideCursor, so no early return may come between
  // them.
  m_refreshTimer->stop();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (const std::u16string& path :
       browse::folderFilesToAdd(m_session.fs(), folder, m_model->rows(), m_session.nameOrder()))
    addListItem(path);
  QApplication::restoreOverrideCursor();
  m_refreshTimer->start();
}

void MainWindow::onFilesButton() {
  if (!switchToFilesMode()) return;
  const QString lastDir = toQString(m_session.settingsStore().readLastDir());
  const QStringList files = m_ports.dialogs.chooseFiles(
      toQString(m_session.language().text(config::text::SelectFiles)), lastDir);
  if (!files.isEmpty()) {
    for (const QString& file : files) {
      const std::u16string path = toU16(file);
      // Paths the list already holds are skipped.
      if (m_model->rows().find(path) < 0) addListItem(path, true);
    }
    // When the first row arrives and the header box is visible, the box is checked.
    if (m_headerBox->isVisible() && m_model->rows().count() == 1) m_headerBox->setChecked(true);
    // The first chosen file's folder, with a separator added, is remembered as the next starting
    // folder.
    const QString folder = withSeparator(QFileInfo(files.front()).absolutePath());
    m_session.settingsStore().writeLastDir(toU16(folder));
    m_filesMode = true;
  }
  showCountedSelection();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls()) {
    // URLs that are not local files are skipped, but the drop is still accepted.
    if (url.isLocalFile()) paths << localPath(url);
  }
  event->acceptProposedAction();
  addDroppedPaths(paths);
}

void MainWindow::addDroppedPaths(const QStringList& paths) {
  if (!switchToFilesMode()) return;
  for (const QString& path : paths) {
    // cleanPath gives each path one spelling before the duplicate check; for example, "/a/b/../c"
    // becomes "/a/c". Paths that no longer exist are skipped.
    const std::u16string item = toU16(QDir::cleanPath(path));
    if (m_session.fs().exists(item) && m_model->rows().find(item) < 0) addListItem(item);
  }
  showSelectionCount(m_model->rows().count());
}

void MainWindow::onBack() {
  // A folder view is listed again without being recorded a second time. A files view is rebuilt
  // from its stored paths, and addListItem drops any path that stat can no longer read. An empty
  // history changes only the button.
  std::optional<browse::View> view = m_backHistory.popView();
  if (view && !view->filesView) {
    m_folderBox->setEditText(toQString(view->folder));
    listFolder(false);
  } else if (view) {
    m_folderBox->setEditText(QString());
    m_filesMode = true;
    m_listedFolder.clear();
    emptyList();
    for (const std::u16string& path : view->rows)
      addListItem(path);
    showSelectionCount(m_model->rows().count());
  }
  m_backButton->setEnabled(!m_backHistory.empty());
}

void MainWindow::onUpperFolder() {
  // With no upper folder, or one that no longer exists, the folder button's choice opens instead.
  const auto upper = browse::upperFolder(m_session.fs().style(), m_listedFolder);
  if (!upper || !m_session.fs().folderExists(*upper)) {
    onFolderButton();
    return;
  }
  m_folderBox->setEditText(toQString(*upper));
  if (listingBusy()) m_lister->stop();
  // Listing is left to onNavigationTick; a running listing has been stopped before that.
  m_navigationTimer.start();
}

void MainWindow::onNavigationTick() {
  // The timer is stopped so that one start gives exactly one listing. listFolder's default
  // argument records the view for Back.
  m_navigationTimer.stop();
  listFolder();
}

void MainWindow::onFolderBoxEnter() {
  if (!clearFilesForFolder()) return;
  listFolder();
}

void MainWindow::onFolderBoxChosen(int index) {
  // A negative index means no item.
  if (index < 0) return;
  m_folderBox->setEditText(m_folderBox->itemText(index));
  listFolder();
}

void MainWindow::fillFolderBox() {
  // clear() also empties the edit text, so the typed text is saved here and put back at the end.
  const QString text = m_folderBox->currentText();
  m_folderBox->clear();
  for (const std::u16string& folder : m_session.usedFolders().entries()) {
    m_folderBox->addItem(toQString(folder));
  }
  m_folderBox->setEditText(text);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Del in the folder box's open list (which has the keyboard while it is
  // open) forgets the highlighted folder.
  if (watched == m_folderBox->view() && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    forgetHighlightedFolder();
    return true;
  }
  if (watched == static_cast<QObject*>(m_list->horizontalHeader()) &&
      event->type() == QEvent::Resize)
    placeHeaderBox();
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::forgetHighlightedFolder() {
  const int index = m_folderBox->view()->currentIndex().row();
  if (index < 0) return;
  // The box was filled from usedFolders().entries() in order, so the same index removes the same
  // folder from both and keeps them parallel.
  m_session.usedFolders().removeAt(static_cast<std::size_t>(index));
  m_folderBox->removeItem(index);
}

// Built on first use; m_quickAccessBuilt keeps a later call from adding the items twice. Volumes
// that are invalid, not ready, or rooted under "/snap" are skipped. A volume whose display name
// differs from its root shows both, separated by two spaces.
void MainWindow::buildQuickAccessMenu() {
  struct Place {
    int text;
    QStandardPaths::StandardLocation location;
  };
  const Place places[] = {{config::text::MyMusic, QStandardPaths::MusicLocation},
                          {config::text::MyPictures, QStandardPaths::PicturesLocation},
                          {config::text::Desktop, QStandardPaths::DesktopLocation},
                          {config::text::MyDocuments, QStandardPaths::DocumentsLocation}};
  const config::LanguageTable& language = m_session.language();
  for (const Place& place : places) {
    // Each item captures its folder when the menu is built, and listChosenFolder ignores a folder
    // that is empty or missing.
    const QString folder = QStandardPaths::writableLocation(place.location);
    QAction* action = m_quickAccess->addAction(toQString(language.text(place.text)));
    connect(action, &QAction::triggered, this, [this, folder] { listChosenFolder(folder); });
  }
  m_quickAccess->addSeparator();
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady() || volume.rootPath().startsWith("/snap")) continue;
    const QString root = volume.rootPath();
    const QString name = volume.displayName() == root ? root : volume.displayName() + "  " + root;
    QAction* action = m_quickAccess->addAction(name);
    connect(action, &QAction::triggered, this, [this, root] { listChosenFolder(root); });
  }
  addQuickAccessTools();
  m_quickAccessBuilt = true;
}

// The items after the drives: the Shortcut Cleaner, then the maker's page.
void MainWindow::addQuickAccessTools() {
  m_quickAccess->addSeparator();
  QAction* cleaner =
      m_quickAccess->addAction(toQString(m_session.language().text(config::text::ShortcutCleaner)));
  cleaner->setObjectName(QStringLiteral("ShortcutCleaner1"));
  connect(cleaner, &QAction::triggered, this, &MainWindow::cleanDesktopShortcuts);
  m_quickAccess->addSeparator();
  QAction* maker = m_quickAccess->addAction(QString::fromUtf16(kMakerName));
  maker->setObjectName(QStringLiteral("Maker1"));
  const QString address = webTopicAddress(QStringLiteral("index"));
  // When webTopicAddress returns an empty address, the maker item asks for the help contents;
  // otherwise it opens that address in the desktop's browser.
  if (address.isEmpty()) {
    connect(maker, &QAction::triggered, this,
            [this] { emit helpRequested(helpTopicFile(HelpTopic::Contents)); });
    return;
  }
  connect(maker, &QAction::triggered, this,
          [address] { QDesktopServices::openUrl(QUrl(address)); });
}

// The file names of the launchers on the desktop lose an inner program
// extension, after the user's Yes; what they show stays.
void MainWindow::cleanDesktopShortcuts() {
  browse::cleanDesktopShortcuts(m_session.fs(), m_ports.messages, m_session.language(),
                                m_session.desktop());
}

void MainWindow::showQuickAccessMenu() {
  if (!m_quickAccessBuilt) buildQuickAccessMenu();
  // The menu pops up at the bottom-left corner of the path button.
  m_quickAccess->popup(m_pathButton->mapToGlobal(QPoint(0, m_pathButton->height())));
}

void MainWindow::listChosenFolder(const QString& folder) {
  // An empty or missing folder is ignored without a message. Otherwise the folder gets a separator
  // and is listed, recording the previous view for Back.
  if (folder.isEmpty() || !m_session.fs().folderExists(toU16(folder))) return;
  m_folderBox->setEditText(withSeparator(folder));
  listFolder();
}

}  // namespace tessaline::ui
