/*
 * The options dialog: a tab widget with five pages over one OptionsModel, and Default, OK and
 * Cancel buttons. Each page writes a control's change to the model and may emit changed, after
 * which showSettings puts the settings on every page again. prepare has to run before each
 * showing. It opens the model, refills both choice lists, applies the language's texts when they
 * are not on yet, and resets the result. OK hands the chosen language, icon set and shortcut flag
 * to the model and closes only if the model accepts. Every other close drops the edits in done.
 */
#include "ui/options/options_dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "config/text_ids.h"
#include "ui/common/help_topics.h"
#include "ui/common/qt_text.h"
#include "ui/editor/editor_widgets.h"
#include "ui/options/new_name_list_editor.h"
#include "ui/options/options_pages.h"

namespace tessaline::ui {
namespace {

namespace text = config::text;

// Tab titles by tab index, in the order createWidgets adds the pages. applyTexts indexes this
// array by tab, so its length and order must match the tabs.
constexpr int kTabTexts[] = {text::General, text::Rename, text::History, text::Language,
                             text::Display};
constexpr ControlText kButtonTexts[] = {
    {"Button6", text::Default},
    {"Button1", text::Ok},
    {"Button2", text::Cancel},
};

config::OptionsParts partsOf(session::AppSession& session, platform::Messages& messages) {
  return {session.fs(),
          session.locale(),
          messages,
          session.desktop(),
          session.settingsStore(),
          session.settings(),
          session.language(),
          session.newNames(),
          session.usedFolders(),
          session.folders().programDir,
          session.extensionSite()};
}

}  // namespace

TForm7::TForm7(session::AppSession& session, config::OptionsHost& host, MainDialogs& dialogs,
               platform::Messages& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_model(partsOf(session, messages), host),
      m_language(session.language()),
      m_dialogs(dialogs),
      m_programDir(toQString(session.folders().programDir)) {
  setObjectName(QStringLiteral("TForm7"));
  createWidgets();
  createLayout();
  createConnections();
  // The editor is a child of this dialog and works on this dialog's m_model. Its Save therefore
  // goes through the same model as the tabs.
  m_editor = new TForm8(m_model, m_language, messages, this);
}

TForm7::~TForm7() = default;

void TForm7::createWidgets() {
  m_tabs = new QTabWidget(this);
  m_tabs->setObjectName(QStringLiteral("PageControl1"));
  // Every tab's title shows: the dialog is as wide as they need.
  m_tabs->setUsesScrollButtons(false);
  m_tabs->setElideMode(Qt::ElideNone);
  m_general = new GeneralPage(m_model, m_tabs);
  m_rename = new RenamePage(m_model, m_tabs);
  m_history = new HistoryPage(m_model, m_tabs);
  m_languages = new LanguagePage(m_model, m_tabs);
  m_display = new DisplayPage(m_model, m_tabs);
  for (OptionsPage* page :
       std::initializer_list<OptionsPage*>{m_general, m_rename, m_history, m_languages, m_display})
    m_tabs->addTab(page, QString());
  m_default = makeButton(this, "Button6");
  m_ok = makeButton(this, "Button1");
  // Enter pressed anywhere in the dialog triggers OK.
  m_ok->setDefault(true);
  m_cancel = makeButton(this, "Button2");
}

void TForm7::createLayout() {
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_default);
  buttons->addStretch();
  buttons->addWidget(m_ok);
  buttons->addWidget(m_cancel);
  auto* root = new QVBoxLayout(this);
  root->addWidget(m_tabs);
  root->addLayout(buttons);
  // A fixed size that follows the texts of the language.
  root->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm7::createConnections() {
  connect(m_ok, &QPushButton::clicked, this, &TForm7::onOk);
  connect(m_cancel, &QPushButton::clicked, this, &TForm7::reject);
  connect(m_default, &QPushButton::clicked, this, &TForm7::onDefault);
  // findChildren searches recursively, so it reaches the five pages inside the tab widget. A
  // change on any page refreshes all of them.
  for (OptionsPage* page : findChildren<OptionsPage*>())
    connect(page, &OptionsPage::changed, this, &TForm7::showSettings);
  connect(m_history, &HistoryPage::editRequested, this, &TForm7::onEditNewNames);
  // When the stored new names are cleared, the editor's text is emptied too. Its signals are
  // blocked, so this is not taken as an edit.
  connect(m_history, &HistoryPage::newNamesCleared, this, [this] { m_editor->clearText(); });
}

void TForm7::applyTexts() {
  setWindowTitle(toQString(m_language.text(text::Options)));
  for (int tab = 0; tab < m_tabs->count(); ++tab)
    m_tabs->setTabText(tab, toQString(m_language.text(kTabTexts[tab])));
  for (OptionsPage* page : findChildren<OptionsPage*>())
    page->applyTexts(m_language);
  applyControlTexts(*this, m_language, kButtonTexts);
  // Room on either side of a button's caption, however long the language's word.
  for (QPushButton* button : findChildren<QPushButton*>()) {
    // Width is the caption's width plus 24 pixels, but at least 80. A caption 70 wide gives 94;
    // one 40 wide gives 80.
    button->setMinimumWidth(
        std::max(80, button->fontMetrics().horizontalAdvance(button->text()) + 24));
  }
  m_tabs->setAccessibleName(windowTitle());
  // prepare skips applyTexts until a language change clears this flag.
  m_textsApplied = true;
}

void TForm7::prepare() {
  m_model.open();
  // Both choice lists are rebuilt from the model at every showing, after open has read them.
  m_languages->showChoices(m_model.languages());
  if (!m_textsApplied) applyTexts();
  m_display->showChoices(m_model.iconSets());
  showSettings();
  // The result is reset so that an earlier showing's OK does not read as accepted this time.
  setResult(QDialog::Rejected);
  // When the Display tab is the current one, focus starts in its icon list.
  if (m_tabs->currentWidget() == m_display) m_display->iconList()->setFocus();
}

void TForm7::showSettings() {
  for (OptionsPage* page : findChildren<OptionsPage*>())
    page->showSettings(m_model.settings());
}

void TForm7::onOk() {
  const config::OptionsModel::Choices choices{m_languages->chosen(), m_display->chosen(),
                                              m_general->createShortcut()};
  // If the model refuses the choices, the dialog stays open.
  if (m_model.ok(choices)) accept();
}

void TForm7::onDefault() {
  m_model.restoreDefaults();
  showSettings();
}

// The editor starts with Newname.txt as it is; Save there may change Listnum.
void TForm7::onEditNewNames() {
  m_editor->prepare(m_model.storedNewNames());
  m_dialogs.runModal(*m_editor);
  // The editor's Save may have changed settings, so every tab shows them again.
  showSettings();
}

void TForm7::done(int result) {
  if (result != QDialog::Accepted) {
    // Cancel, Esc and the close box all reach done with a result other than Accepted. The model
    // drops its edits, and the controls show the restored settings before the dialog closes.
    m_model.dropEdits();
    showSettings();
  }
  QDialog::done(result);
}

// Another language: the texts go on now when the dialog shows, otherwise at
// its next showing.
void TForm7::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    m_textsApplied = false;
    if (isVisible()) applyTexts();
  }
  QDialog::changeEvent(event);
}

void TForm7::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    // F1 opens the options help page from the program folder, and the key goes no further.
    showHelpTopic(m_programDir, QStringLiteral("Options.htm"));
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace tessaline::ui
