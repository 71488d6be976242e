/*
 * Builds the main window. The constructor creates the list model, the folder lister and the ports
 * it hands out. It then makes the widgets, their layout and connections, chooses the language,
 * makes the list menu, places the window and starts the refresh timer. Settings are not read here:
 * loadSettings marks them loaded, and closeEvent saves state only after that, so a window closed
 * early leaves the stored settings alone. applyTexts finds the buttons by the object names given
 * in createWidgets, which ties kButtonTexts to those names.
 */
#include "ui/main/main_window.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "config/text_ids.h"
#include "ui/common/help_topics.h"
#include "ui/common/icon_set.h"
#include "ui/common/name_list_save_dialog.h"
#include "ui/common/qt_text.h"
#include "ui/main/file_list_model.h"
#include "ui/main/folder_lister.h"
#include "ui/main/gui_run_ports.h"
#include "ui/main/main_file_list.h"
#include "ui/main/main_options.h"
#include "ui/main/progress_window.h"
#include "ui/main/quick_start_guide.h"
#include "ui/main/rename_error_window.h"
#include "ui/main/screen_placement.h"
#include "ui/main/shown_name.h"

namespace tessaline::ui {
namespace {

// The refresh timer's interval at start; the first tick, which loads the settings, comes this many
// milliseconds after construction.
constexpr int kFirstRefreshMs = 200;
// Interval of the navigation timer that drives onNavigationTick.
constexpr int kNavigationMs = 10;

// A button's caption and hint numbers; -1 where it has none.
struct ButtonTexts {
  // The object name given by makeButton, by which applyTexts finds the button.
  const char* name;
  // A caption of -1 leaves the button's text as it is and makes the hint its accessible name.
  int caption;
  int hint;
};
// Every name here must be one given by makeButton in createWidgets, because applyTexts uses the
// button it finds directly.
constexpr ButtonTexts kButtonTexts[] = {
    {"SpeedButton1", config::text::Remove, config::text::RemovePartTip},
    {"SpeedButton2", config::text::Replace, config::text::ReplacePartTip},
    {"SpeedButton6", config::text::Insert, config::text::InsertTip},
    {"SpeedButton7", config::text::Change, config::text::ChangeNamesTip},
    {"SpeedButton8", config::text::Extension, config::text::ChangeExtensionTip},
    {"SpeedButton9", config::text::Save, config::text::SaveNamesTip},
    {"SpeedButton10", config::text::Undo, config::text::UndoTip},
    {"SpeedButton11", config::text::Exit, config::text::ExitProgramHint},
    {"SpeedButton3", config::text::Folder, config::text::SelectFolderHint},
    {"SpeedButton4", config::text::Files, config::text::SelectFilesHint},
    {"SpeedButton14", config::text::Delete, config::text::RemoveSelectedFilesHint},
    {"SpeedButton30", config::text::Options, config::text::ChangeOptionsHint},
    {"SpeedButton15", -1, config::text::UpperFolder},
    {"SpeedButton16", -1, config::text::BackToLastView},
    {"SpeedButton17", config::text::Path, config::text::QuickAccess},
};

// The lister gets this factory, not an instance; each call takes the file system from a fresh
// makeSystemServices result.
std::unique_ptr<platform::FileSystem> listingFileSystem() {
  return platform::makeSystemServices().fileSystem;
}

}  // namespace

MainWindow::MainWindow(session::AppSession& session, MainWindowPorts ports, QWidget* parent)
    : QMainWindow(parent), m_session(session), m_ports(ports) {
  setObjectName(QStringLiteral("TForm4"));
  // The model is given the language for its texts and the locale's decimal separator for the size
  // column.
  m_model = new FileListModel(session.language(), session.locale().decimalSeparator(), this);
  m_lister = new FolderLister(listingFileSystem, this);
  // These ports hold a reference back to the window, so they are owned by it and end with it.
  m_listPort = std::make_unique<MainFileList>(*this);
  m_shell = std::make_unique<DesktopShell>();
  m_pump = std::make_unique<QtEventPump>();
  m_preview = std::make_unique<EmptyPreview>();
  m_saveDialog = std::make_unique<NameListSaveDialog>(session.language());
  m_progress = new ProgressWindow(session.language(), ports.messages, session.state(), this);
  m_notice = new RenameErrorWindow(session.language(), this);
  m_options = std::make_unique<MainOptions>(*this);
  // Closing goes through close(), so a run's end passes through closeEvent and its saving exactly
  // as the Exit button does.
  m_runHost = std::make_unique<MainRunHost>(
      [this](int panel, std::u16string_view text) { setStatus(panel, text); }, [this] { close(); });
  // A child object, deleted with the window; it is connected in createConnections and started only
  // at the end of the constructor.
  m_refreshTimer = new QTimer(this);
  m_refreshTimer->setObjectName(QStringLiteral("Timer2"));
  // Order matters: createLayout arranges the widgets createWidgets made, and createConnections
  // connects them.
  createWidgets();
  createLayout();
  createConnections();
  // A host that lives only for this choice at start: its status goes to panel 0. The lambdas
  // capture this, and the host ends with the constructor.
  MainLanguageHost languageHost([this](std::u16string_view text) { setStatus(0, text); },
                                [this] { applyTexts(); });
  m_session.chooseLanguage(languageHost, false);
  // Applied again after the choice, whether or not the host asked for it, so the chosen language's
  // texts are shown.
  applyTexts();
  // Made once the language is chosen, so that it shows its texts.
  createListMenu();
  // Runs after the layout so the frame geometry used for centring has the window's real size.
  applyPlacement();
  loadIconSet();
  setAcceptDrops(true);
  m_refreshTimer->setInterval(kFirstRefreshMs);
  m_refreshTimer->start();
}

MainWindow::~MainWindow() = default;

// Each button keeps its picture name as a property beside the built-in icon of that name, and its
// object name for applyTexts.
QToolButton* MainWindow::makeButton(const char* name, const char* picture) {
  auto* button = new QToolButton(this);
  button->setObjectName(QString::fromLatin1(name));
  button->setProperty("picture", QString::fromLatin1(picture));
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setAutoRaise(true);
  button->setIconSize(QSize(32, 32));
  button->setIcon(builtinIcon(QString::fromLatin1(picture)));
  return button;
}

void MainWindow::createWidgets() {
  m_pathButton = makeButton("SpeedButton17", "Access");
  m_folderButton = makeButton("SpeedButton3", "Folder");
  QFont bold = m_folderButton->font();
  bold.setBold(true);
  m_folderButton->setFont(bold);
  m_filesButton = makeButton("SpeedButton4", "Files");
  m_deleteButton = makeButton("SpeedButton14", "Delete");
  m_deleteButton->setEnabled(false);
  m_optionsButton = makeButton("SpeedButton30", "Tools");
  // The order of this array is the order of m_modeButtons; createConnections ties modes to the
  // buttons by this index.
  const std::pair<const char*, const char*> modes[] = {
      {"SpeedButton1", "Remove"}, {"SpeedButton2", "Replace"},   {"SpeedButton6", "Insert"},
      {"SpeedButton7", "Change"}, {"SpeedButton8", "Extension"}, {"SpeedButton9", "Save"}};
  for (const auto& [name, picture] : modes)
    m_modeButtons.push_back(makeButton(name, picture));
  m_undoButton = makeButton("SpeedButton10", "Undo");
  m_undoButton->setEnabled(false);
  m_exitButton = makeButton("SpeedButton11", "Exit");
  m_backButton = makeButton("SpeedButton16", "FolderBack");
  m_backButton->setEnabled(false);
  m_upButton = makeButton("SpeedButton15", "FolderUp");
  // Back and Up are shown as 16-pixel icons with no text.
  for (QToolButton* small : {m_backButton, m_upButton}) {
    small->setToolButtonStyle(Qt::ToolButtonIconOnly);
    small->setIconSize(QSize(16, 16));
  }
  m_folderBox = new QComboBox(this);
  m_folderBox->setObjectName(QStringLiteral("ComboBox1"));
  // Editable so that a path can be typed. NoInsert keeps a typed text out of the drop-down, so its
  // items stay the ones the window puts there, and no completer is offered.
  m_folderBox->setEditable(true);
  m_folderBox->setCompleter(nullptr);
  m_folderBox->setInsertPolicy(QComboBox::NoInsert);
  m_list = new QTableView(this);
  m_list->setObjectName(QStringLiteral("ListView1"));
  m_list->setModel(m_model);
  m_list->setItemDelegate(new ShownNameDelegate(m_list));
  m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_list->setShowGrid(true);
  m_list->setWordWrap(false);
  // Right-clicks emit customContextMenuRequested instead of showing Qt's default menu.
  m_list->setContextMenuPolicy(Qt::CustomContextMenu);
  m_list->verticalHeader()->hide();
  m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Fixed row height of the font's height plus 6; a 16-pixel font gives 22-pixel rows.
  m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 6);
  m_list->horizontalHeader()->setSectionsClickable(true);
  m_list->horizontalHeader()->setHighlightSections(false);
  m_list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The date and size columns fit their longest texts in the list's font.
  const QFontMetrics metrics = m_list->fontMetrics();
  // A date sample measuring 130 pixels gives a 146-pixel column; one measuring 90 gives 106, so
  // the 120 floor wins. The first entry is the name column's width before it is stretched.
  const int widths[] = {
      402, std::max(120, metrics.horizontalAdvance(QStringLiteral("0000/00/00 00:00:00")) + 16),
      std::max(65, metrics.horizontalAdvance(QStringLiteral("000.0 MB")) + 16),
      std::max(45, metrics.horizontalAdvance(QStringLiteral("Folder")) + 16)};
  for (int column = 0; column < 4; ++column)
    m_list->setColumnWidth(column, widths[column]);
  // The name column takes the room the others leave.
  m_list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  m_list->horizontalHeader()->setStretchLastSection(false);
  // A child of the header so that it sits on it; placeHeaderBox positions it after each change of
  // visibility.
  m_headerBox = new QCheckBox(m_list->horizontalHeader());
  m_headerBox->setObjectName(QStringLiteral("CheckBox2"));
  m_headerBox->setChecked(true);
  // A label laid over the list's viewport, hidden until shown, carrying the EmptyFolder text.
  m_emptyPanel = new QLabel(m_list->viewport());
  m_emptyPanel->setObjectName(QStringLiteral("Panel20"));
  m_emptyPanel->setAlignment(Qt::AlignCenter);
  m_emptyPanel->hide();
  m_onTopBox = new QCheckBox(this);
  m_onTopBox->setObjectName(QStringLiteral("CheckBox1"));
  statusBar()->setObjectName(QStringLiteral("StatusBar1"));
  // Panel 0 takes status texts and panel 1 the renamed-files counter set in loadSettings; the
  // widths are minimums.
  const int panelWidths[] = {190, 50};
  for (int panel = 0; panel < 2; ++panel) {
    m_statusPanels[panel] = new QLabel(this);
    m_statusPanels[panel]->setObjectName(QStringLiteral("StatusPanel%1").arg(panel));
    m_statusPanels[panel]->setMinimumWidth(panelWidths[panel]);
    statusBar()->addWidget(m_statusPanels[panel]);
  }
  m_guide = new QuickStartGuide(m_session.language(), this);
  m_quickAccess = new QMenu(this);
  m_quickAccess->setObjectName(QStringLiteral("PopupMenu3"));
}

void MainWindow::createLayout() {
  auto* topBar = new QHBoxLayout;
  topBar->setSpacing(2);
  for (QToolButton* button : m_modeButtons)
    topBar->addWidget(button);
  topBar->addWidget(m_undoButton);
  topBar->addWidget(m_exitButton);
  topBar->addStretch();
  auto* leftColumn = new QVBoxLayout;
  for (QToolButton* button :
       {m_pathButton, m_folderButton, m_filesButton, m_deleteButton, m_optionsButton}) {
    leftColumn->addWidget(button);
  }
  leftColumn->addStretch();
  auto* folderRow = new QHBoxLayout;
  folderRow->setSpacing(3);
  folderRow->addWidget(m_backButton);
  folderRow->addWidget(m_upButton);
  folderRow->addWidget(m_folderBox, 1);
  auto* listColumn = new QVBoxLayout;
  listColumn->addLayout(folderRow);
  listColumn->addWidget(m_list, 1);
  listColumn->addWidget(m_onTopBox);
  auto* body = new QHBoxLayout;
  body->addLayout(leftColumn);
  body->addLayout(listColumn, 1);
  auto* root = new QVBoxLayout;
  root->setContentsMargins(4, 4, 4, 0);
  root->addLayout(topBar);
  root->addLayout(body, 1);
  auto* central = new QWidget(this);
  central->setLayout(root);
  setCentralWidget(central);
  // Starting size; applyPlacement may then replace it with a stored rectangle or maximize it.
  resize(729, 578);
}

void MainWindow::createConnections() {
  connect(m_folderButton, &QToolButton::clicked, this, &MainWindow::onFolderButton);
  connect(m_filesButton, &QToolButton::clicked, this, &MainWindow::onFilesButton);
  connect(m_deleteButton, &QToolButton::clicked, this, &MainWindow::removeSelectedRows);
  connect(m_backButton, &QToolButton::clicked, this, &MainWindow::onBack);
  connect(m_upButton, &QToolButton::clicked, this, &MainWindow::onUpperFolder);
  connect(m_pathButton, &QToolButton::clicked, this, &MainWindow::showQuickAccessMenu);
  connect(m_exitButton, &QToolButton::clicked, this, &MainWindow::close);
  connect(m_undoButton, &QToolButton::clicked, this, &MainWindow::onUndo);
  connect(m_optionsButton, &QToolButton::clicked, this, [this] { m_options->open(); });
  // Five modes for the first five mode buttons, by index. The sixth button, Save, gets Savesomes
  // below, so m_modeButtons must hold six buttons in createWidgets' order.
  const engine::EditMode modes[] = {engine::EditMode::Removpart, engine::EditMode::Replapart,
                                    engine::EditMode::Addnewnum, engine::EditMode::Changnew,
                                    engine::EditMode::Changexten};
  for (std::size_t i = 0; i < std::size(modes); ++i) {
    connect(m_modeButtons[i], &QToolButton::clicked, this,
            [this, mode = modes[i]] { onModeButton(mode); });
  }
  connect(m_modeButtons.back(), &QToolButton::clicked, this,
          [this] { onModeButton(engine::EditMode::Savesomes); });
  // In Qt, changing a window flag hides a visible window, hence show() right after.
  connect(m_onTopBox, &QCheckBox::toggled, this, [this](bool onTop) {
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    show();
  });
  // Enter in the edit field and a pick from the drop-down go to separate handlers.
  connect(m_folderBox->lineEdit(), &QLineEdit::returnPressed, this, &MainWindow::onFolderBoxEnter);
  connect(m_folderBox, &QComboBox::activated, this, &MainWindow::onFolderBoxChosen);
  // Events of the drop-down's list view pass through this window's eventFilter first.
  m_folderBox->view()->installEventFilter(this);
  connect(m_refreshTimer, &QTimer::timeout, this, &MainWindow::onRefreshTick);
  m_navigationTimer.setInterval(kNavigationMs);
  connect(&m_navigationTimer, &QTimer::timeout, this, &MainWindow::onNavigationTick);
  // F1 only emits helpRequested with the topic's file; showing the help is left to whoever is
  // connected.
  new QShortcut(QKeySequence::HelpContents, this,
                [this] { emit helpRequested(helpTopicFile(HelpTopic::HowToUse)); });
  connectListSignals();
  // A change of the guide's box updates the session's setting and writes it to the store at once,
  // not at close.
  connect(m_guide, &QuickStartGuide::showNextTimeChanged, this, [this](bool show) {
    m_session.settings().showguide = show;
    m_session.settingsStore().writeShowguide(show);
  });
}

// Each listed button takes its caption if it has one, and its hint as tooltip. Its accessible name
// is the caption or, lacking one, the hint: SpeedButton15 shows only its icon and is announced by
// its UpperFolder hint.
void MainWindow::applyTexts() {
  const config::LanguageTable& language = m_session.language();
  for (const ButtonTexts& texts : kButtonTexts) {
    auto* button = findChild<QToolButton*>(QString::fromLatin1(texts.name));
    const QString hint = toQString(language.text(texts.hint));
    if (texts.caption >= 0) button->setText(toQString(language.text(texts.caption)));
    button->setToolTip(hint);
    button->setAccessibleName(texts.caption >= 0 ? button->text() : hint);
  }
  m_onTopBox->setText(toQString(language.text(config::text::AlwaysOnTop)));
  m_onTopBox->setAccessibleName(m_onTopBox->text());
  m_headerBox->setToolTip(toQString(language.text(config::text::CheckUncheckAll)));
  m_headerBox->setAccessibleName(m_headerBox->toolTip());
  m_emptyPanel->setText(toQString(language.text(config::text::EmptyFolder)));
  m_emptyPanel->setAccessibleName(m_emptyPanel->text());
  m_folderBox->setAccessibleName(toQString(language.text(config::text::Folder)));
  m_list->setAccessibleName(toQString(language.text(config::text::Name)));
  m_model->applyTexts();
  setWindowTitle(QStringLiteral("Tessaline"));
}

// A stored rectangle is fitted onto the screens. Without one, the frame is centred on the primary
// screen's available area. Maximizing is applied last, on top of either.
void MainWindow::applyPlacement() {
  const config::WindowPlacement& placement = m_session.placement();
  if (placement.rect) {
    placeOnScreens(*this, *placement.rect);
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  if (placement.maximize) setWindowState(windowState() | Qt::WindowMaximized);
}

// The set named by the Icon setting, from the Icons folder beside the program;
// a set that does not exist leaves the built-in pictures for this run.
void MainWindow::loadIconSet() {
  // With no Icon setting stored, value_or passes an empty set name.
  ui::loadIconSet(*this, toQString(m_session.folders().programDir),
                  toQString(m_session.settingsStore().readIcon().value_or(std::u16string())));
}

// Called by the first refresh tick, or by MainOptions::open if Options is pressed first. It sets
// the check boxes, the guide's flag, the folder box and panel 1's counter from the loaded
// settings.
void MainWindow::loadSettings() {
  m_session.loadSettings();
  m_settingsLoaded = true;
  m_model->setCheckBoxes(m_session.settings().checkbox);
  m_guide->setShowNextTime(m_session.settings().showguide);
  // The header box follows the model's check-box state and is placed again after its visibility
  // changes.
  m_headerBox->setVisible(m_model->checkBoxes());
  placeHeaderBox();
  fillFolderBox();
  setStatus(1, toU16(QString::number(m_session.state().renamedFilesTotal)));
}

void MainWindow::saveWindowState() {
  config::WindowState state;
  state.maximized = isMaximized();
  // A maximized window stores its normal geometry beside the maximized flag, so restoring it later
  // brings back its unmaximized size and position.
  const QRect frame = isMaximized() ? normalGeometry() : geometry();
  state.left = frame.left();
  state.top = frame.top();
  state.width = frame.width();
  state.height = frame.height();
  // The renamed-files counter, used folders and foldernum are saved together with the placement.
  m_session.settingsStore().saveWindowState(state, m_session.state().renamedFilesTotal,
                                            m_session.usedFolders().entries(),
                                            m_session.settings().foldernum);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Stopped first so that no listing goes on delivering rows while the window closes.
  m_lister->stop();
  // Before the settings are loaded the stored used folders and counter are
  // not known yet; saving would overwrite them with empty ones.
  if (m_settingsLoaded) {
    saveWindowState();
    // Like the save, this runs only once the settings were loaded.
    m_session.registerExtensionAtExit();
  }
  event->accept();
  // Emitted on every accepted close, also for a window that was never shown.
  emit closed();
}

}  // namespace tessaline::ui
