#pragma once

#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "browse/back_history.h"
#include "listing/check_commands.h"
#include "listing/folder_listing.h"
#include "listing/row_sort.h"
#include "session/app_session.h"
#include "ui/main/main_window_ports.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QTableView;
class QAction;
class QToolButton;

namespace tessaline::ui {

class FileListModel;
class FolderLister;
class MainOptions;
class MainFileList;
class MainRunHost;
class DesktopShell;
class QtEventPump;
class EmptyPreview;
class NameListSaveDialog;
class ProgressWindow;
class RenameErrorWindow;
class RenameDialog;
class QuickStartGuide;

// The main window: a small file browser whose listed folder, or whose list
// of chosen files, is the target of an edit.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(session::AppSession& session, MainWindowPorts ports, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Lists the folder box's folder; recordBack leaves the view in the Back history.
  void listFolder(bool recordBack = true);
  // Adds one row for path; an item that does not exist adds nothing.
  void addListItem(std::u16string_view path, bool deriveType = false);
  bool filesMode() const { return m_filesMode; }
  bool listingBusy() const;
  const std::u16string& listedFolder() const { return m_listedFolder; }
  QString folderBoxText() const;
  void setFolderBoxText(const QString& text);
  FileListModel& model() { return *m_model; }
  // For the editor window: the context of its commands, and the folder box
  // refilled from the used folders after a run.
  run::RunContext commandContext() { return runContext(); }
  void showUsedFolders() { fillFolderBox(); }
  // The settings, the renamed-files counter and the used folders (the first
  // refresh tick does it; a test may call it at once).
  void loadSettings();
  // The state saved when the window closes.
  void saveWindowState();
  // The start with a mode on the command line: the handed-over items are
  // edited at once, the window staying hidden until the editor closes
  // (main_window_direct.cpp).
  void startWithMode(engine::EditMode mode);

 signals:
  // The window has closed; the program ends (the window may never have been shown).
  void closed();

  // A folder listing has put all its rows in the list.
  void listingFinished();
  // F1: the help topic of the main window; the quick-access menu's maker
  // item: the help's contents.
  void helpRequested(const QString& topic);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class MainFileList;
  friend class MainOptions;

  void createWidgets();
  QToolButton* makeButton(const char* name, const char* picture);
  void createLayout();
  void createConnections();
  void connectListSignals();
  void applyTexts();
  void applyPlacement();
  void loadIconSet();

  // The list (main_window_list.cpp).
  void onRows(std::vector<listing::FileRow>&& rows);
  void onListingDone(const listing::ListingResult& result);
  void onHeaderClicked(int section);
  void onHeaderBoxClicked(bool checked);
  void onListClicked();
  void onListDoubleClicked(const QModelIndex& index);
  void runCheckCommand(listing::CheckCommand command);
  void removeSelectedRows();
  void clearList();
  void refreshList();
  void showItemCount();
  void showSelectionCount(int count);
  void showCountedSelection();
  void setStatus(int panel, std::u16string_view text);
  void placeHeaderBox();
  std::u16string rowPath(int row) const;
  std::vector<std::u16string> rowPaths() const;
  void emptyList();

  // Navigation (main_window_navigation.cpp).
  void onFolderButton();
  void onFilesButton();
  void onBack();
  void onUpperFolder();
  void onFolderBoxEnter();
  void onFolderBoxChosen(int index);
  void onNavigationTick();
  bool clearFilesForFolder();
  void listFolderOption();
  void addFolderFilesOption();
  void addFolderFiles(const std::u16string& folder);
  bool switchToFilesMode();
  void recordView();
  void fillFolderBox();
  void forgetHighlightedFolder();
  void showQuickAccessMenu();
  void buildQuickAccessMenu();
  void addQuickAccessTools();
  void cleanDesktopShortcuts();
  void listChosenFolder(const QString& folder);
  void addDroppedPaths(const QStringList& paths);

  // The list's context menu and keys (main_window_commands.cpp).
  void createListMenu();
  QAction* addMenuItem(QMenu* menu, const char* name, int text, void (MainWindow::*slot)());
  void updateListMenu();
  void showListMenu(const QPoint& at);
  void createListKeys();
  std::vector<int> selectedRows() const;
  void renameSelected();
  void renameRow(int row);
  void openSelected();
  void showSelectedInFolder();
  void copyName();
  void createNewFolder();
  void showSelectedProperties();
  void deleteToTrash();
  void renameInAnotherSession(engine::EditMode mode);
  void removeRowsKeepingSelection(const std::vector<int>& rows);

  // Edits and the timers (main_window_edit.cpp).
  void onModeButton(engine::EditMode mode);
  void onUndo();
  void onRefreshTick();
  void updateTitle();
  void updateGuide();
  run::RunContext runContext();
  void onDirectStartTick();
  void endDirectEdit();

  session::AppSession& m_session;
  MainWindowPorts m_ports;
  FileListModel* m_model = nullptr;
  FolderLister* m_lister = nullptr;
  std::unique_ptr<MainFileList> m_listPort;
  std::unique_ptr<DesktopShell> m_shell;
  std::unique_ptr<QtEventPump> m_pump;
  std::unique_ptr<EmptyPreview> m_preview;
  std::unique_ptr<NameListSaveDialog> m_saveDialog;
  std::unique_ptr<MainRunHost> m_runHost;
  std::unique_ptr<MainOptions> m_options;  // the Options button's dialog
  ProgressWindow* m_progress = nullptr;
  RenameErrorWindow* m_notice = nullptr;

  // Buttons: left column, top bar, navigation row.
  QToolButton* m_pathButton = nullptr;
  QToolButton* m_folderButton = nullptr;
  QToolButton* m_filesButton = nullptr;
  QToolButton* m_deleteButton = nullptr;
  QToolButton* m_optionsButton = nullptr;
  std::vector<QToolButton*> m_modeButtons;  // Remove ... Save
  QToolButton* m_undoButton = nullptr;
  QToolButton* m_exitButton = nullptr;
  QToolButton* m_backButton = nullptr;
  QToolButton* m_upButton = nullptr;
  QComboBox* m_folderBox = nullptr;
  QTableView* m_list = nullptr;
  QCheckBox* m_headerBox = nullptr;
  QLabel* m_emptyPanel = nullptr;
  QCheckBox* m_onTopBox = nullptr;
  QLabel* m_statusPanels[2] = {nullptr, nullptr};
  QMenu* m_quickAccess = nullptr;
  QMenu* m_listMenu = nullptr;
  RenameDialog* m_renameDialog = nullptr;
  QuickStartGuide* m_guide = nullptr;
  bool m_quickAccessBuilt = false;

  QTimer* m_refreshTimer = nullptr;
  QTimer m_navigationTimer;
  QTimer m_directStartTimer;
  QTimer m_closeTimer;
  bool m_firstTick = true;
  bool m_settingsLoaded = false;  // saving the window state would otherwise lose them
  engine::RenameJob m_directJob;  // the edit of a start with a mode

  std::u16string m_listedFolder;
  bool m_filesMode = true;
  bool m_listingAborted = false;
  int m_editScope = 0;  // the editor's scope box, until the editor holds it
  browse::BackHistory m_backHistory;
  listing::SortOrder m_sortOrder;
};

}  // namespace tessaline::ui
