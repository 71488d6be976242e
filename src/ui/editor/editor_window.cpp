/*
 * Builds and wires the editor window: a column holding the target and sample lines, the folder
 * options group, a stack of six mode panels, and a row of command buttons. The constructor builds
 * the widgets, then lays them out, then connects signals, because layout and connections both use
 * the widgets built first. Mode buttons, panel signals, Enter in the text boxes and application
 * shortcuts all lead to the window's own slots. The session's new-name list calls back into the
 * window through a guarded pointer. Texts from the language table go on in applyTexts, and again
 * after a language change.
 */
#include "ui/editor/editor_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "config/text_ids.h"
#include "ui/common/icon_set.h"
#include "ui/common/qt_text.h"
#include "ui/editor/change_save_panels.h"
#include "ui/editor/editor_widgets.h"
#include "ui/editor/remove_panel.h"
#include "ui/editor/replace_insert_panels.h"
#include "ui/editor/sample_box.h"

namespace tessaline::ui {
namespace {

// Captions, hints and accessible-name labels for the window's own controls, looked up by
// objectName, where -1 leaves that text alone. The panels' controls get their texts from each
// panel's applyTexts.
constexpr ControlText kTexts[] = {
    {"Label23", config::text::OneOldFilename},
    {"RichEdit2", -1, -1, config::text::OneOldFilename},
    {"Label20", config::text::FolderOption},
    {"Label5", config::text::FolderEdit},
    {"ComboBox1", -1, config::text::ChooseContentsHint, config::text::FolderEdit},
    {"CheckBox33", config::text::IncludeSubfolders, config::text::RenameWithinSubfolders},
    {"Button2", config::text::ToggleOptions, config::text::ShowMoreOptions},
    {"CheckBox29", config::text::IncludeHiddenFiles},
    {"CheckBox30", config::text::IncludeSystemFiles},
    {"CheckBox31", config::text::FileTypeFilter},
    {"ComboBox3", -1, config::text::TypeListHint, config::text::FileTypeFilter},
    {"SpeedButton15", config::text::Rename},
    {"SpeedButton9", config::text::Save, config::text::SaveNamesHint},
    {"SpeedButton21", config::text::Preview},
    {"SpeedButton2", config::text::Remove, config::text::RemovePartTip},
    {"SpeedButton3", config::text::Replace, config::text::ReplacePartTip},
    {"SpeedButton6", config::text::Insert, config::text::InsertTip},
    {"SpeedButton7", config::text::Change, config::text::ChangeNamesTip},
    {"SpeedButton8", config::text::Extension, config::text::ChangeExtensionTip},
    {"SpeedButton17", config::text::Back, config::text::BackToFilesHint},
};
// The scope box's four items, in order. applyTexts names item i from entry i, so this order must
// match the four items added in createFolderGroup, whose index is what the EditScope field reads.
constexpr int kScopeItemTexts[] = {config::text::ScopeAllOneLayer, config::text::ScopeOnlyChecked,
                                   config::text::ScopeOnlyFolders, config::text::ScopeThisFolder};
// The window's size where its contents need no more room.
const QSize kLeastSize(506, 423);

// The boxes where Enter starts the Rename command.
constexpr const char* kEnterBoxes[] = {"ComboBoxEx1", "ComboBoxEx2", "ComboBoxEx3", "ComboBoxEx4",
                                       "ComboBoxEx5", "ComboBoxEx6", "Edit1",       "Edit2",
                                       "Edit10",      "Edit11",      "Edit12",      "Edit14",
                                       "Edit16",      "Edit19"};

}  // namespace

// A top-level, application-modal window with title, minimize and close buttons only, so it has no
// maximize button.
TForm1::TForm1(session::AppSession& session, MainWindow& main, platform::Messages& messages,
               EditorDialogs& dialogs, bool blockWhileOpen, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_session(session),
      m_main(main),
      m_messages(messages),
      m_dialogs(dialogs),
      m_blockWhileOpen(blockWhileOpen) {
  setObjectName(QStringLiteral("TForm1"));
  setWindowModality(Qt::ApplicationModal);
  createWidgets();
  createLayout();
  createConnections();
  // The timer fires once, 200 ms after it is started, and then gives focus to the current panel's
  // first input.
  m_firstFocusTimer.setSingleShot(true);
  m_firstFocusTimer.setInterval(200);
  // The list outlives the editor: a change after it has gone shows nowhere.
  m_session.newNames().setOnChange([editor = QPointer<TForm1>(this)] {
    if (editor) editor->showNewNames();
  });
}

QToolButton* TForm1::makeCommandButton(const char* name, const char* picture) {
  auto* button = new QToolButton(this);
  button->setObjectName(QString::fromLatin1(name));
  // The picture name stays on the button as a dynamic property, alongside the built-in icon set
  // here.
  button->setProperty("picture", QString::fromLatin1(picture));
  button->setIcon(builtinIcon(QString::fromLatin1(picture)));
  button->setIconSize(QSize(24, 24));
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);  // a click keeps the sample selection
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return button;
}

// The order here is the stack's page order. The first five panels line up with the mode buttons
// and with the modes array in createConnections.
void TForm1::createWidgets() {
  m_modePanels = {new RemovePanel(this), new ReplacePanel(this),   new InsertPanel(this),
                  new ChangePanel(this), new ExtensionPanel(this), new SavePanel(this)};
  m_panels = new QStackedWidget(this);
  m_panels->setObjectName(QStringLiteral("EditPanels"));
  for (ModePanel* panel : m_modePanels)
    m_panels->addWidget(panel);
}

// The target sits in row 0, the sample box in row 1, and the live sample in row 2 under the
// sample; only column 1 stretches.
QWidget* TForm1::createTargetLines() {
  auto* lines = makePanel(this, "TargetLines");
  m_targetCaption = makeLabel(lines, "Label2");
  m_target = makeLabel(lines, "Label1");
  m_target->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QLabel* sampleCaption = makeLabel(lines, "Label23");
  m_sample = new SampleBox(m_session.language(), lines);
  // As the buddy, the caption's mnemonic moves the focus to the sample box.
  sampleCaption->setBuddy(m_sample);
  m_liveSample = new ElidedLabel(lines);
  m_liveSample->setObjectName(QStringLiteral("LiveSample"));
  m_liveSample->setStyleSheet(QStringLiteral("color: palette(dark);"));
  auto* grid = new QGridLayout(lines);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(2);
  grid->addWidget(m_targetCaption, 0, 0);
  grid->addWidget(m_target, 0, 1);
  grid->addWidget(sampleCaption, 1, 0);
  grid->addWidget(m_sample, 1, 1);
  grid->addWidget(m_liveSample, 2, 1);
  grid->setColumnStretch(1, 1);
  return lines;
}

QWidget* TForm1::createFolderGroup() {
  m_folderGroup = makeGroup(this, "GroupBox16");
  QLabel* title = makeLabel(m_folderGroup, "Label20");
  title->setStyleSheet(QStringLiteral("color: red;"));
  m_optionsRow = makePanel(m_folderGroup, "Panel12");
  m_typeFilter = makeCheck(m_optionsRow, "CheckBox31");
  m_typeList = makeTextCombo(m_optionsRow, "ComboBox3");
  // Offers two example type lists as items, then clears the edit text so the box starts empty
  // instead of showing the first item.
  m_typeList->addItems({QStringLiteral("jpg,jpeg"), QStringLiteral("txt,doc")});
  m_typeList->setEditText(QString());
  auto* options = new QGridLayout(m_optionsRow);
  options->setContentsMargins(0, 0, 0, 0);
  options->addWidget(makeCheck(m_optionsRow, "CheckBox29"), 0, 0);
  options->addWidget(makeCheck(m_optionsRow, "CheckBox30"), 0, 1);
  options->addWidget(m_typeFilter, 1, 0);
  options->addWidget(m_typeList, 1, 1);
  options->setColumnStretch(1, 1);
  // Hidden at first; the options button toggles it through onToggleOptions.
  m_optionsRow->hide();
  m_scopeBox = new QComboBox(m_folderGroup);
  m_scopeBox->setObjectName(QStringLiteral("ComboBox1"));
  // Four empty items, named later by applyTexts from kScopeItemTexts.
  for (int i = 0; i < 4; ++i)
    m_scopeBox->addItem(QString());
  QLabel* scopeLabel = makeLabel(m_folderGroup, "Label5");
  scopeLabel->setBuddy(m_scopeBox);
  m_subfolders = makeCheck(m_folderGroup, "CheckBox33");
  m_optionsButton = makeButton(m_folderGroup, "Button2");
  auto* scopeRow = new QHBoxLayout;
  scopeRow->addWidget(scopeLabel);
  scopeRow->addWidget(m_scopeBox, 1);
  scopeRow->addWidget(m_subfolders);
  scopeRow->addWidget(m_optionsButton);
  auto* layout = new QVBoxLayout(m_folderGroup);
  layout->setContentsMargins(6, 2, 6, 4);
  layout->setSpacing(3);
  layout->addWidget(title);
  layout->addWidget(m_optionsRow);
  layout->addLayout(scopeRow);
  return m_folderGroup;
}

QWidget* TForm1::createCommandRow() {
  auto* row = makePanel(this, "CommandRow");
  m_rename = makeCommandButton("SpeedButton15", "OK");
  m_save = makeCommandButton("SpeedButton9", "Save");
  // Rename and Save are drawn bold; Save is built here but hidden at the end.
  for (QToolButton* strong : {m_rename, m_save}) {
    QFont bold = strong->font();
    bold.setBold(true);
    strong->setFont(bold);
  }
  m_preview = makeCommandButton("SpeedButton21", "Preview");
  const std::pair<const char*, const char*> modes[] = {{"SpeedButton2", "Remove"},
                                                       {"SpeedButton3", "Replace"},
                                                       {"SpeedButton6", "Insert"},
                                                       {"SpeedButton7", "Change"},
                                                       {"SpeedButton8", "Extension"}};
  // Fills m_modeButtons in the same order that createConnections pairs with the edit modes.
  for (std::size_t i = 0; i < std::size(modes); ++i)
    m_modeButtons[i] = makeCommandButton(modes[i].first, modes[i].second);
  m_back = makeCommandButton("SpeedButton17", "Back");
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  for (QToolButton* button : {m_rename, m_save, m_preview})
    layout->addWidget(button);
  layout->addSpacing(6);
  for (QToolButton* button : m_modeButtons)
    layout->addWidget(button);
  layout->addSpacing(6);
  layout->addWidget(m_back);
  m_save->hide();
  return row;
}

// Only the panel stack has a stretch factor, so any extra height goes to it.
void TForm1::createLayout() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(8, 6, 8, 6);
  root->setSpacing(4);
  root->addWidget(createTargetLines());
  root->addWidget(createFolderGroup());
  root->addWidget(m_panels, 1);
  root->addWidget(createCommandRow());
}

void TForm1::createConnections() {
  connect(m_rename, &QToolButton::clicked, this, &TForm1::onRename);
  // Save's click runs the same slot as Rename.
  connect(m_save, &QToolButton::clicked, this, &TForm1::onRename);
  connect(m_preview, &QToolButton::clicked, this, &TForm1::onPreview);
  connect(m_back, &QToolButton::clicked, this, &TForm1::closeEditor);
  // The order must match m_modeButtons: Remove, Replace, Insert, Change, Extension.
  const engine::EditMode modes[] = {engine::EditMode::Removpart, engine::EditMode::Replapart,
                                    engine::EditMode::Addnewnum, engine::EditMode::Changnew,
                                    engine::EditMode::Changexten};
  for (std::size_t i = 0; i < m_modeButtons.size(); ++i) {
    connect(m_modeButtons[i], &QToolButton::clicked, this,
            [this, mode = modes[i]] { onModeButton(mode); });
  }
  connect(m_scopeBox, &QComboBox::activated, this, &TForm1::onScopeChosen);
  connect(m_optionsButton, &QPushButton::clicked, this, &TForm1::onToggleOptions);
  // findChildren searches recursively, so the check boxes in the hidden options row also refresh
  // the live sample when toggled.
  for (QCheckBox* box : m_folderGroup->findChildren<QCheckBox*>())
    connect(box, &QCheckBox::toggled, this, &TForm1::updateLiveSample);
  connect(m_sample, &SampleBox::pressed, this, &TForm1::onSamplePressed);
  connect(m_sample, &SampleBox::selectionMoved, this, &TForm1::autoCopy);
  connect(m_sample, &SampleBox::selectionChanged, this, &TForm1::updateLiveSample);
  connect(m_sample, &QLineEdit::returnPressed, this, &TForm1::onRename);
  connect(m_sample, &SampleBox::autoCopySwitched, this, &TForm1::onAutoCopySwitched);
  for (ModePanel* panel : m_modePanels)
    connectPanel(panel);
  connectEnterKeys();
  // The static_cast relies on every stack page being a ModePanel, which holds because
  // createWidgets adds only mode panels.
  connect(&m_firstFocusTimer, &QTimer::timeout, this,
          [this] { static_cast<ModePanel*>(m_panels->currentWidget())->firstFocus(); });
  // Application-wide rather than system-wide: Ctrl+R, Ctrl+P and Ctrl+E.
  const std::pair<QKeySequence, QToolButton*> keys[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_R), m_rename},
      {QKeySequence(Qt::CTRL | Qt::Key_P), m_preview},
      {QKeySequence(Qt::CTRL | Qt::Key_E), m_back}};
  // Each shortcut clicks its button, so it runs the same slot as a mouse click and does nothing
  // while that button is disabled.
  for (const auto& [key, button] : keys) {
    auto* shortcut = new QShortcut(key, this);
    shortcut->setContext(Qt::ApplicationShortcut);
    connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
  }
  // The preview window's Rename request and its sample changes are routed to this window's slots.
  m_dialogs.onRenameRequested([this] { onRename(); });
  m_dialogs.onShowOn([this](const QString& shown, const QString& hint) { onShowOn(shown, hint); });
}

// The window keeps a fixed size; a choice that shows more inputs than fit
// makes it as large as they need (after the pending layout changes).
void TForm1::fitSize() {
  // sizeHint grows with the inputs shown, and expandedTo keeps each dimension at least 506 by 423.
  // For example, a hint of 480 by 500 gives 506 by 500. Because the size is fixed, the user cannot
  // resize the window.
  setFixedSize(sizeHint().expandedTo(kLeastSize));
}

// Queued, so fitSize runs after the current event, once the panel's pending layout changes have
// taken effect.
void TForm1::scheduleFit() {
  QMetaObject::invokeMethod(this, &TForm1::fitSize, Qt::QueuedConnection);
}

// Every change in a panel refreshes the live sample and refits the window; clearing a selection in
// a panel clears the sample box's selection.
void TForm1::connectPanel(ModePanel* panel) {
  connect(panel, &ModePanel::changed, this, &TForm1::updateLiveSample);
  connect(panel, &ModePanel::changed, this, &TForm1::scheduleFit);
  connect(panel, &ModePanel::selectionCleared, m_sample, &SampleBox::clearSelection);
  connect(panel, &ModePanel::inputBoxChosen, this, &TForm1::onInputBoxChosen);
  connect(panel, &ModePanel::specialRequested, this, &TForm1::onSpecial);
}

// A combo box's Enter comes from its inner line edit, so for combos that edit is connected
// instead. Names not found under the window are skipped.
void TForm1::connectEnterKeys() {
  for (const char* name : kEnterBoxes) {
    QWidget* box = findChild<QWidget*>(QString::fromLatin1(name));
    auto* edit = qobject_cast<QLineEdit*>(box);
    if (auto* combo = qobject_cast<QComboBox*>(box)) edit = combo->lineEdit();
    if (edit) connect(edit, &QLineEdit::returnPressed, this, &TForm1::onRename);
  }
}

// The pictures of the icon set the Icon setting names, when it exists.
void TForm1::applyPictures() {
  // The flag is set before loading. When no icon setting is stored, an empty name is passed.
  m_picturesApplied = true;
  loadIconSet(*this, toQString(m_session.folders().programDir),
              toQString(m_session.settingsStore().readIcon().value_or(std::u16string())));
}

// Another language: the texts go on now when the window shows, otherwise at
// its next showing.
void TForm1::changeEvent(QEvent* event) {
  // The texts are first marked stale. The event is passed on to QWidget in every case.
  if (event->type() == QEvent::LanguageChange) {
    m_textsApplied = false;
    if (isVisible()) applyTexts();
  }
  QWidget::changeEvent(event);
}

// Sets the window's texts first, then each panel's, then the scope items. The tooltips of Rename
// and Preview are set only here, and m_textsApplied marks all of them as current.
void TForm1::applyTexts() {
  const config::LanguageTable& language = m_session.language();
  applyControlTexts(*this, language, kTexts);
  for (ModePanel* panel : m_modePanels)
    panel->applyTexts(language);
  for (int i = 0; i < 4; ++i)
    m_scopeBox->setItemText(i, toQString(language.text(kScopeItemTexts[i])));
  // The shortcut is appended with no space after the hint text, giving a tooltip of the form hint
  // followed by "(Ctrl+R)".
  m_rename->setToolTip(toQString(language.text(config::text::RenameHint)) +
                       QStringLiteral("(Ctrl+R)"));
  m_preview->setToolTip(toQString(language.text(config::text::PreviewHint)) +
                        QStringLiteral("(Ctrl+P)"));
  m_textsApplied = true;
}

}  // namespace tessaline::ui
