/*
 * Builds the editor's controls in one pattern: each maker creates a Qt widget under its parent,
 * gives it the objectName that texts and field bindings later find it by, and sets common
 * defaults. applyControlTexts puts language texts on those named controls. Choice groups keep
 * their checked radio button bold. selectionOf and putSelection save and restore a line edit's
 * selection together with its direction. ElidedLabel paints its text cut to the width it is given.
 */
#include "ui/editor/editor_widgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <string>

#include "ui/common/qt_text.h"

namespace tessaline::ui {
namespace {

// Buttons and labels take the caption as their text, and a group box takes it as its title; any
// other widget gets no caption.
void setCaption(QWidget* widget, const QString& text) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(text);
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    group->setTitle(text);
  }
}

// Runs over every button on each toggle, so the button that was chosen before loses its bold as
// the new one gains it.
void markBold(QButtonGroup* group) {
  for (QAbstractButton* button : group->buttons()) {
    QFont font = button->font();
    font.setBold(button->isChecked());
    button->setFont(font);
  }
}

template <typename T>
T* named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

}  // namespace

// Entries with no matching widget under root are skipped. An index of -1 leaves that text
// untouched, so a caption or hint set elsewhere stays. The accessible name is the label text when
// one is given, otherwise the caption; when that is blank, the hint is used instead.
void applyControlTexts(QWidget& root, const config::LanguageTable& language,
                       std::span<const ControlText> texts) {
  for (const ControlText& entry : texts) {
    auto* widget = root.findChild<QWidget*>(QString::fromLatin1(entry.name));
    if (!widget) continue;
    const QString caption =
        entry.caption >= 0 ? toQString(language.text(entry.caption)) : QString();
    const QString hint = entry.hint >= 0 ? toQString(language.text(entry.hint)) : QString();
    if (entry.caption >= 0) setCaption(widget, caption);
    if (entry.hint >= 0) widget->setToolTip(hint);
    QString name = caption;
    if (entry.label >= 0) name = toQString(language.text(entry.label));
    if (name.trimmed().isEmpty()) name = hint;
    widget->setAccessibleName(name.trimmed());
  }
}

QRadioButton* makeRadio(QWidget* parent, const char* name) {
  return named(new QRadioButton(parent), name);
}

QCheckBox* makeCheck(QWidget* parent, const char* name, bool checked) {
  auto* box = named(new QCheckBox(parent), name);
  box->setChecked(checked);
  return box;
}

QLineEdit* makeEdit(QWidget* parent, const char* name) {
  return named(new QLineEdit(parent), name);
}

// With no completer and NoInsert, typed text is neither completed from the item list nor added to
// it. The width is sized from 8 characters rather than from the longest item.
QComboBox* makeTextCombo(QWidget* parent, const char* name) {
  auto* box = named(new QComboBox(parent), name);
  box->setEditable(true);
  box->setCompleter(nullptr);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box->setMinimumContentsLength(8);
  return box;
}

QLabel* makeLabel(QWidget* parent, const char* name) {
  return named(new QLabel(parent), name);
}

// With autoDefault off, the button does not become the default button when it takes focus.
QPushButton* makeButton(QWidget* parent, const char* name) {
  auto* button = named(new QPushButton(parent), name);
  button->setAutoDefault(false);
  return button;
}

QGroupBox* makeGroup(QWidget* parent, const char* name) {
  return named(new QGroupBox(parent), name);
}

QWidget* makePanel(QWidget* parent, const char* name) {
  return named(new QWidget(parent), name);
}

// A line edit reports a selection by its start and length, not by its anchor, so the anchor is
// rebuilt from the caret. When the caret stands at the start, the anchor is the far end and the
// length is negative. For example, with start 2, length 3 and caret 2 the result is {5, -3}; with
// caret 5 it is {2, 3}.
EditSelection selectionOf(const QLineEdit& edit) {
  const int caret = edit.cursorPosition();
  if (!edit.hasSelectedText()) return {caret, 0};
  const int start = edit.selectionStart();
  const int length = static_cast<int>(edit.selectedText().size());
  return caret == start ? EditSelection{start + length, -length} : EditSelection{start, length};
}

// A negative length selects backwards from the anchor, so the caret returns to the side it stood
// on; for example, {5, -3} leaves the caret at 2.
void putSelection(QLineEdit& edit, EditSelection selection) {
  if (selection.length == 0) {
    edit.setCursorPosition(selection.anchor);
  } else {
    edit.setSelection(selection.anchor, selection.length);
  }
}

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

// Reporting the minimum as the preferred size keeps the label from asking for its whole text's
// width. The Ignored horizontal policy then lets the layout give it whatever width is free.
QSize ElidedLabel::sizeHint() const {
  return minimumSizeHint();
}

// Asks for room for an ellipsis plus the margins across, and one line of text plus the margins
// down.
QSize ElidedLabel::minimumSizeHint() const {
  const QMargins margins = contentsMargins();
  return {fontMetrics().horizontalAdvance(QStringLiteral("...")) + margins.left() + margins.right(),
          fontMetrics().height() + margins.top() + margins.bottom()};
}

// Only the painted copy is shortened to the contents width; text() itself stays whole.
void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = contentsRect();
  const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
  style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(),
                        shown, foregroundRole());
}

// Button ids follow the order given, starting at 0, and front() needs at least one button. The
// owner is the connection's context, so the bold updating stops when the owner is destroyed.
QButtonGroup* makeChoiceGroup(QWidget* owner, std::initializer_list<QRadioButton*> buttons) {
  auto* group = new QButtonGroup(owner);
  int id = 0;
  for (QRadioButton* button : buttons)
    group->addButton(button, id++);
  group->buttons().front()->setChecked(true);
  markBold(group);
  QObject::connect(group, &QButtonGroup::buttonToggled, owner, [group] { markBold(group); });
  return group;
}

// The label's objectName is the panel's name with "Label" appended. The left margin of 18 indents
// the row under whatever sits above it.
DirectionRow makeDirectionRow(QWidget* parent, const char* panel, const char* head,
                              const char* end) {
  DirectionRow row{makePanel(parent, panel), nullptr, nullptr};
  QLabel* label = makeLabel(row.panel, (std::string(panel) + "Label").c_str());
  row.head = makeRadio(row.panel, head);
  row.end = makeRadio(row.panel, end);
  makeChoiceGroup(row.panel, {row.head, row.end});
  auto* layout = new QHBoxLayout(row.panel);
  layout->setContentsMargins(18, 0, 0, 0);
  layout->addWidget(label);
  layout->addWidget(row.head);
  layout->addWidget(row.end);
  layout->addStretch();
  return row;
}

}  // namespace tessaline::ui
