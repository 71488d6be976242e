/*
 * Runs a long job inside a modal progress window. runModal starts the work from a zero-delay timer
 * once the window's own loop runs, and closes the window when the work returns. The work's reports
 * (setNames, advance, setPosition) only store values; showIfDue and showNow copy them to the
 * labels and bar, at most once per interval. Cancel only sets the shared stop flag the work reads,
 * and the close box and Escape are refused while m_working is set.
 */
#include "ui/main/progress_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "config/text_ids.h"
#include "ui/common/qt_text.h"

namespace tessaline::ui {
namespace {

// How often the window shows the work's latest item and count.
constexpr qint64 kShowIntervalMs = 40;

}  // namespace

ProgressWindow::ProgressWindow(const config::LanguageTable& language, platform::Messages& messages,
                               run::RunState& state, QWidget* parent)
    : QDialog(parent), m_language(language), m_messages(messages), m_state(state) {
  setObjectName(QStringLiteral("TForm5"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  createWidgets();
  createLayout();
  connect(m_cancel, &QPushButton::clicked, this, &ProgressWindow::onCancel);
  m_showLater.setSingleShot(true);
  connect(&m_showLater, &QTimer::timeout, this, &ProgressWindow::showNow);
}

void ProgressWindow::createWidgets() {
  const auto label = [this](const char* name) {
    auto* created = new QLabel(this);
    created->setObjectName(QString::fromLatin1(name));
    return created;
  };
  m_oldLabel = label("Label24");
  m_oldName = label("Label26");
  m_newLabel = label("Label25");
  m_newName = label("Label27");
  // Plain text, so a file name is shown exactly as it is and never read as markup.
  for (QLabel* name : {m_oldName, m_newName}) {
    name->setWordWrap(true);
    name->setMinimumWidth(209);
    name->setTextFormat(Qt::PlainText);
  }
  m_searching = label("Label13");
  m_searching->setAlignment(Qt::AlignCenter);
  m_searching->setWordWrap(true);  // a waiting text is longer than the window is wide
  m_searching->hide();
  m_bar = new QProgressBar(this);
  m_bar->setObjectName(QStringLiteral("ProgressBar1"));
  m_bar->setTextVisible(false);
  m_cancel = new QPushButton(this);
  m_cancel->setObjectName(QStringLiteral("Button25"));
}

void ProgressWindow::createLayout() {
  auto* names = new QGridLayout;
  names->addWidget(m_oldLabel, 0, 0);
  names->addWidget(m_oldName, 0, 2);
  names->addWidget(m_newLabel, 1, 0);
  names->addWidget(m_newName, 1, 2);
  // The waiting text spans both name rows and all three columns, over the same cells as the names;
  // showSearching shows either it or the names.
  names->addWidget(m_searching, 0, 0, 2, 3);
  // An empty column keeps the names apart from their captions.
  names->setColumnMinimumWidth(1, 8);
  names->setColumnStretch(2, 1);
  auto* root = new QVBoxLayout(this);
  root->addLayout(names);
  root->addWidget(m_bar);
  root->addWidget(m_cancel, 0, Qt::AlignHCenter);
  setMinimumSize(307, 145);
}

void ProgressWindow::applyTexts() {
  setWindowTitle(toQString(m_language.text(config::text::RenameProgress)));
  m_oldLabel->setText(toQString(m_language.text(config::text::OldNameColumn)));
  m_newLabel->setText(toQString(m_language.text(config::text::NewNameColumn)));
  m_cancel->setText(toQString(m_language.text(config::text::Cancel)));
  m_searching->setText(toQString(m_language.text(config::text::SearchingPleaseWait)));
  m_bar->setAccessibleName(windowTitle());
  m_oldName->setAccessibleName(m_oldLabel->text());
  m_newName->setAccessibleName(m_newLabel->text());
}

void ProgressWindow::runModal(const std::function<void()>& work) {
  applyTexts();
  m_oldName->clear();
  m_newName->clear();
  m_oldText.clear();
  m_newText.clear();
  m_namesChanged = false;
  // Starting the clock here makes showIfDue hold back reports that arrive within the first
  // interval instead of showing them at once.
  m_sinceShown.start();
  // The work starts once the modal loop runs, and closes the window when done.
  QTimer::singleShot(0, this, [this, &work] {
    m_working = true;
    emit workStarted();
    work();
    showNow();
    m_working = false;
    accept();
  });
  exec();
}

void ProgressWindow::setNames(std::u16string_view oldName, std::u16string_view newName) {
  m_oldText.assign(oldName);
  m_newText.assign(newName);
  m_namesChanged = true;
  showIfDue();
}

void ProgressWindow::setRange(int range) {
  m_bar->setRange(0, range);
}

void ProgressWindow::setPosition(int position) {
  // A set position is shown at once, unlike advance, which is throttled.
  m_position = position;
  showNow();
}

void ProgressWindow::advance(int steps) {
  m_position += steps;
  showIfDue();
}

void ProgressWindow::showIfDue() {
  // Before runModal starts the clock, any report counts as due. Example: a report 15 ms after the
  // last showing arms the timer for 25 ms; later reports before it fires only update the stored
  // values, so the delayed showing carries the latest of them.
  const qint64 since = m_sinceShown.isValid() ? m_sinceShown.elapsed() : kShowIntervalMs;
  if (since >= kShowIntervalMs) {
    showNow();
  } else if (!m_showLater.isActive()) {
    m_showLater.start(static_cast<int>(kShowIntervalMs - since));
  }
}

void ProgressWindow::showNow() {
  if (m_namesChanged) {
    m_oldName->setText(toQString(m_oldText));
    m_newName->setText(toQString(m_newText));
    m_namesChanged = false;
  }
  m_bar->setValue(m_position);
  m_sinceShown.start();
  // Stopping the timer keeps a pending delayed showing from repeating what was just shown.
  m_showLater.stop();
}

void ProgressWindow::showSearching(bool searching) {
  m_searching->setVisible(searching);
  for (QLabel* label : {m_oldLabel, m_oldName, m_newLabel, m_newName})
    label->setVisible(!searching);
}

void ProgressWindow::showWaiting(std::u16string_view text) {
  // An empty text brings back the standard searching text and shows the names again; any other
  // text replaces it and hides the names.
  m_searching->setText(text.empty() ? toQString(m_language.text(config::text::SearchingPleaseWait))
                                    : toQString(text));
  showSearching(!text.empty());
}

void ProgressWindow::onCancel() {
  if (m_messages.yesNo(m_language.text(config::text::Confirmation),
                       m_language.text(config::text::CancelOperationQuestion))) {
    // The window does not close here; the work ends when it next checks the flag, and runModal
    // then closes the window.
    m_state.stopRequested = true;
  }
}

// The close box does not stop the work: the window goes when the work ends.
void ProgressWindow::closeEvent(QCloseEvent* event) {
  // When no work is running the event stays accepted, so the window closes.
  if (m_working) event->ignore();
}

void ProgressWindow::keyPressEvent(QKeyEvent* event) {
  // QDialog would take Escape as reject and leave the modal loop while the work still runs inside
  // it.
  if (event->key() == Qt::Key_Escape && m_working) return;
  QDialog::keyPressEvent(event);
}

}  // namespace tessaline::ui
