/*
 * Shows a preview run's results in a standalone window, with a two-column list above a bar holding
 * the Rename and Close buttons. A preview run fills the list through the PreviewSink methods, and
 * the window turns the list's menu, its keys and the Rename button into signals. Texts from the
 * language table are applied lazily: on the first show, again after a language change, or directly
 * through applyTexts(). The window is centred only on its first show. The Show On and Copy actions
 * act on the topmost selected row and are enabled only while a selection exists.
 */
#include "ui/editor/preview_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "config/text_ids.h"
#include "engine/path_parts.h"
#include "ui/common/help_topics.h"
#include "ui/common/icon_set.h"
#include "ui/common/qt_text.h"
#include "ui/editor/preview_list_model.h"

namespace tessaline::ui {
namespace {

// Fixed height, so the list takes every extra pixel when the window grows.
constexpr int kButtonBarHeight = 60;

QToolButton* barButton(const char* name, const char* picture, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  // Also stores the picture name as a property on the button.
  button->setProperty("picture", QString::fromLatin1(picture));
  button->setIcon(builtinIcon(QString::fromLatin1(picture)));
  button->setIconSize(QSize(24, 24));
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setAutoRaise(true);
  button->setMinimumWidth(100);
  return button;
}

}  // namespace

PreviewWindow::PreviewWindow(const config::LanguageTable& language, QWidget* parent)
    : QWidget(parent, Qt::Window), m_language(&language) {
  setObjectName(QStringLiteral("TForm6"));
  resize(684, 535);
  // Order matters: the menu and connections use the list and its selection model, which exist only
  // after createWidgets().
  createWidgets();
  createMenu();
  createLayout();
  createConnections();
}

void PreviewWindow::createWidgets() {
  m_model = new PreviewListModel(this);
  m_list = new QTableView(this);
  m_list->setObjectName(QStringLiteral("ListView1"));
  m_list->setModel(m_model);
  m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_list->setShowGrid(true);
  m_list->setWordWrap(false);
  m_list->setContextMenuPolicy(Qt::CustomContextMenu);
  m_list->verticalHeader()->hide();
  m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Rows are the font height plus 8 pixels; the fixed resize mode keeps them from changing per
  // row.
  m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 8);
  m_list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  m_list->horizontalHeader()->setSectionsClickable(false);
  m_list->horizontalHeader()->setHighlightSections(false);
  // The selection stays as visible when the list loses the focus.
  QPalette palette = m_list->palette();
  // Copies the active selection colours into the inactive group.
  for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
    palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
  m_list->setPalette(palette);
  m_buttonBar = new QWidget(this);
  m_buttonBar->setFixedHeight(kButtonBarHeight);
  m_rename = barButton("SpeedButton2", "OK", m_buttonBar);
  m_close = barButton("SpeedButton1", "Exit", m_buttonBar);
}

void PreviewWindow::createMenu() {
  m_menu = new QMenu(this);
  m_menu->setObjectName(QStringLiteral("PopupMenu3"));
  m_showOn = m_menu->addAction(QStringLiteral("Show On"));
  m_showOn->setObjectName(QStringLiteral("Transfer1"));
  m_copy = m_menu->addAction(QStringLiteral("Copy Filename"));
  m_copy->setObjectName(QStringLiteral("Copy2"));
  // Starts the two actions disabled, since the new list has no selection.
  updateMenuActions();
}

// The list fills the window above the button bar; Rename sits at the bar's
// left end and Close at its right end, whatever the width.
void PreviewWindow::createLayout() {
  auto* bar = new QHBoxLayout(m_buttonBar);
  bar->setContentsMargins(8, 0, 8, 0);
  bar->addWidget(m_rename);
  bar->addStretch(1);
  bar->addWidget(m_close);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  root->addWidget(m_list, 1);
  root->addWidget(m_buttonBar);
}

void PreviewWindow::createConnections() {
  connect(m_rename, &QToolButton::clicked, this, &PreviewWindow::onRename);
  // Close only hides the window, so its rows and position stay for the next show.
  connect(m_close, &QToolButton::clicked, this, &QWidget::hide);
  connect(m_list, &QWidget::customContextMenuRequested, this, &PreviewWindow::onContextMenu);
  connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &PreviewWindow::updateMenuActions);
  connect(m_showOn, &QAction::triggered, this, &PreviewWindow::onShowOn);
  connect(m_copy, &QAction::triggered, this, &PreviewWindow::onCopyFileName);
}

void PreviewWindow::applyTexts(const config::LanguageTable& language) {
  m_language = &language;
  applyTexts();
}

// Another language: the texts go on now when the window shows, otherwise at
// its next showing.
void PreviewWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    // Marked stale first, so a hidden window picks up the texts in showEvent().
    m_textsApplied = false;
    if (isVisible()) applyTexts();
  }
  QWidget::changeEvent(event);
}

void PreviewWindow::applyTexts() {
  const auto text = [this](int n) { return toQString(m_language->text(n)); };
  m_model->setTitles(text(config::text::OldNames), text(config::text::NewNamesPreview));
  m_list->setAccessibleName(text(config::text::OldNames) + QStringLiteral(" / ") +
                            text(config::text::NewNamesPreview));
  m_rename->setText(text(config::text::Rename));
  m_rename->setToolTip(text(config::text::RenameHint));
  m_close->setText(text(config::text::Close));
  // The Close tooltip joins two texts, for example "Close" plus " " plus "Preview".
  m_close->setToolTip(text(config::text::Close) + QLatin1Char(' ') + text(config::text::Preview));
  for (QToolButton* button : {m_rename, m_close})
    button->setAccessibleName(button->text());
  m_textsApplied = true;
}

void PreviewWindow::applyIconSet(const QString& setFolder) {
  ui::applyIconSet({m_rename, m_close}, setFolder);
}

void PreviewWindow::clear() {
  // Spans belong to row numbers, so old note spans would otherwise stretch across new item rows.
  m_list->clearSpans();
  m_model->clear();
  updateMenuActions();
}

void PreviewWindow::addItemRow(std::u16string_view oldName, std::u16string_view newName) {
  m_model->addItemRow(oldName, newName);
}

// A note has the first column only; it may use the width of both.
void PreviewWindow::addNoteRow(std::u16string_view text) {
  m_model->addNoteRow(text);
  // Runs after the append, so rowCount() - 1 is the new note's row.
  m_list->setSpan(m_model->rowCount() - 1, 0, 1, 2);
}

int PreviewWindow::rowCount() const {
  return m_model->rowCount();
}

void PreviewWindow::show() {
  QWidget::show();
  raise();
  activateWindow();
}

// The texts go on at the first show; the first show is centred on the
// desktop, later ones keep the place where the user left the window.
void PreviewWindow::showEvent(QShowEvent* event) {
  if (!m_textsApplied) applyTexts();
  if (!m_placed) {
    // Without a primary screen, the window keeps its position but still counts as placed.
    if (const QScreen* screen = QApplication::primaryScreen()) {
      QRect frame(QPoint(), size());
      frame.moveCenter(screen->availableGeometry().center());
      move(frame.topLeft());
    }
    m_placed = true;
  }
  QWidget::showEvent(event);
}

void PreviewWindow::setMaximized(bool maximized) {
  // Both state bits are cleared before setting one, so maximized=false leaves a minimized window
  // restored to normal.
  Qt::WindowStates state = windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized);
  if (maximized) state |= Qt::WindowMaximized;
  setWindowState(state);
}

void PreviewWindow::setTitle(const QString& title) {
  setWindowTitle(title);
}

QString PreviewWindow::firstSelectedName() const {
  // Selected rows come in selection order, not list order, so the smallest row number is searched
  // for.
  const QModelIndexList rows = m_list->selectionModel()->selectedRows();
  if (rows.isEmpty()) return {};
  int first = rows.front().row();
  for (const QModelIndex& index : rows)
    first = std::min(first, index.row());
  return m_model->oldName(first);
}

void PreviewWindow::updateMenuActions() {
  const bool selected = m_list->selectionModel()->hasSelection();
  m_showOn->setEnabled(selected);
  m_copy->setEnabled(selected);
}

void PreviewWindow::onContextMenu(const QPoint& position) {
  // Refreshed again before the menu opens, so the actions match the selection at that moment.
  updateMenuActions();
  m_menu->popup(m_list->viewport()->mapToGlobal(position));
}

void PreviewWindow::onRename() {
  // The window hides before the signal goes out.
  hide();
  emit renameRequested();
}

void PreviewWindow::onShowOn() {
  const QString oldName = firstSelectedName();
  const std::u16string name = toU16(oldName);
  // Returns without a signal when nothing is selected or the first selected name is empty.
  if (name.empty()) return;
  emit showOnRequested(
      toQString(engine::splitPathView(platform::PathStyle::Posix, name, false).baseName), oldName);
}

void PreviewWindow::onCopyFileName() {
  const std::u16string name = toU16(firstSelectedName());
  if (name.empty()) return;
  QApplication::clipboard()->setText(
      toQString(engine::fileNameOf(platform::PathStyle::Posix, name)));
}

// Enter renames as the preview shows, as Enter in the editor's boxes does;
// Esc closes the preview.
void PreviewWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_F1:
      emit helpRequested(helpTopicFile(HelpTopic::Preview));
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter goes through the button's click, so a disabled Rename button also ignores the key.
      if (m_rename->isEnabled()) m_rename->click();
      return;
    case Qt::Key_Escape:
      m_close->click();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

}  // namespace tessaline::ui
