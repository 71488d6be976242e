/*
 * A read-only line edit that shows one sample name and keeps its selection visible and intact
 * while the focus is elsewhere. It reports presses and drags through its own signals and offers a
 * right-click menu with Copy, Select All and an auto-copy switch. The focus handlers run the base
 * handlers inside keepingSelection, which saves the selection, blocks signals, runs the handler
 * and puts the selection back. The switch's caption is set only in updateMenu, from the language
 * table held by reference, each time the menu is about to show.
 */
#include "ui/editor/sample_box.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalBlocker>

#include "config/text_ids.h"
#include "ui/common/qt_text.h"
#include "ui/editor/editor_widgets.h"

namespace tessaline::ui {

SampleBox::SampleBox(const config::LanguageTable& language, QWidget* parent)
    : QLineEdit(parent), m_language(language) {
  setObjectName(QStringLiteral("RichEdit2"));
  setReadOnly(true);
  setFrame(false);
  setMouseTracking(true);
  // The selection looks the same while the preview window is in front.
  QPalette colours = palette();
  // Copies the Active highlight colours into the Inactive group, so the selected part stays marked
  // when the box has no focus.
  for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
    colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
  setPalette(colours);
  m_menu = new QMenu(this);
  m_menu->setObjectName(QStringLiteral("PopupMenu1"));
  m_copy = m_menu->addAction(QStringLiteral("Copy(&C)"), this, &QLineEdit::copy);
  m_copy->setObjectName(QStringLiteral("CopyC1"));
  m_selectAll = m_menu->addAction(QStringLiteral("Select All(&A)"), this, &QLineEdit::selectAll);
  m_selectAll->setObjectName(QStringLiteral("SelectAllA1"));
  // The switch starts with no caption; updateMenu gives it one from the current auto-copy state
  // each time the menu opens.
  m_switchCopy = m_menu->addAction(QString(), this, [this] {
    m_autoCopy = !m_autoCopy;
    emit autoCopySwitched(m_autoCopy);
  });
  m_switchCopy->setObjectName(QStringLiteral("Discopy1"));
  // Changes made by keys, and drags caught by the base class, reach listeners as selectionMoved,
  // so during a drag the signal can come from here and from mouseMoveEvent.
  connect(this, &QLineEdit::selectionChanged, this, &SampleBox::selectionMoved);
  connect(m_menu, &QMenu::aboutToShow, this, &SampleBox::updateMenu);
}

int SampleBox::selectionStartIndex() const {
  // With nothing selected the start is the caret, so a caret at 4 gives start 4 and, from
  // selectionLengthCount, length 0.
  return hasSelectedText() ? selectionStart() : cursorPosition();
}

int SampleBox::selectionLengthCount() const {
  return hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
}

void SampleBox::clearSelection() {
  // The caret is saved before deselect and set back after it, so it ends where it was before.
  const int caret = cursorPosition();
  deselect();
  setCursorPosition(caret);
}

// Runs a focus handler of the line edit with the selection and the caret
// put back as they were: the line edit drops its selection when the focus
// leaves and selects everything when Tab brings the focus in.
template <typename Handler>
void SampleBox::keepingSelection(Handler handler) {
  const EditSelection selection = selectionOf(*this);
  // Signals stay blocked through the handler and the restore, so listeners never see the passing
  // loss of the selection or the select-all.
  const QSignalBlocker quiet(this);
  handler();
  putSelection(*this, selection);
}

void SampleBox::focusInEvent(QFocusEvent* event) {
  keepingSelection([&] { QLineEdit::focusInEvent(event); });
}

void SampleBox::focusOutEvent(QFocusEvent* event) {
  keepingSelection([&] { QLineEdit::focusOutEvent(event); });
}

void SampleBox::mousePressEvent(QMouseEvent* event) {
  // Set before the base handler runs, so anything reacting to the press already sees the pointer
  // as on the sample.
  m_mouseOnSample = true;
  QLineEdit::mousePressEvent(event);
  emit pressed();
}

void SampleBox::mouseMoveEvent(QMouseEvent* event) {
  QLineEdit::mouseMoveEvent(event);
  // Emitted after the base handler has moved the selection; with mouse tracking on, this also
  // fires on moves with no button held.
  emit selectionMoved();
}

void SampleBox::leaveEvent(QEvent* event) {
  m_mouseOnSample = false;
  QLineEdit::leaveEvent(event);
}

void SampleBox::contextMenuEvent(QContextMenuEvent* event) {
  // The base class menu is never built; the custom menu opens at the pointer and updateMenu runs
  // through aboutToShow.
  m_menu->popup(event->globalPos());
}

void SampleBox::updateMenu() {
  m_copy->setEnabled(hasSelectedText());
  // Also disabled for an empty box, since an empty selection then equals the whole text.
  m_selectAll->setEnabled(selectedText() != text());
  m_switchCopy->setText(toQString(
      m_language.text(m_autoCopy ? config::text::DisableAutoCopy : config::text::EnableAutoCopy)));
}

}  // namespace tessaline::ui
