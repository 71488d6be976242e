/*
 * A dialog that edits the new name list as plain lines in a text box, with Save and Close on a
 * fixed bar below it. prepare fills the box without counting as an edit. Each later edit sets
 * m_changed and clears m_saved. save drops empty lines, writes through the model, and marks the
 * text saved only when the model accepts it. reject asks about unsaved changes, and the dialog
 * closes only after No, or after Yes with a successful save.
 */
#include "ui/options/new_name_list_editor.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

#include "config/text_ids.h"
#include "ui/common/qt_text.h"

namespace tessaline::ui {
namespace {

namespace text = config::text;

constexpr int kBarHeight = 40;

QToolButton* barButton(QWidget* parent, const char* name) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setMinimumWidth(72);
  return button;
}

}  // namespace

TForm8::TForm8(config::OptionsModel& model, const config::LanguageTable& language,
               platform::Messages& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_model(model),
      m_language(language),
      m_messages(messages) {
  setObjectName(QStringLiteral("TForm8"));
  setSizeGripEnabled(true);
  createWidgets();
  createLayout();
  createConnections();
  resize(260, 300);
}

void TForm8::createWidgets() {
  m_memo = new QPlainTextEdit(this);
  m_memo->setObjectName(QStringLiteral("Memo1"));
  // One name per line: long names scroll rather than wrap.
  m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab moves focus on to the buttons instead of putting a tab character into a name.
  m_memo->setTabChangesFocus(true);
  m_save = barButton(this, "SpeedButton1");
  m_close = barButton(this, "SpeedButton2");
}

void TForm8::createLayout() {
  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(4, 0, 1, 0);
  bar->addWidget(m_save);
  bar->addStretch();
  bar->addWidget(m_close);
  auto* barPanel = new QWidget(this);
  barPanel->setObjectName(QStringLiteral("Panel1"));
  barPanel->setFixedHeight(kBarHeight);
  barPanel->setLayout(bar);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  // Stretch 1 lets the text box take all the height that the fixed 40-pixel bar leaves.
  root->addWidget(m_memo, 1);
  root->addWidget(barPanel);
}

void TForm8::createConnections() {
  connect(m_save, &QToolButton::clicked, this, &TForm8::save);
  connect(m_close, &QToolButton::clicked, this, &TForm8::reject);
  connect(m_memo, &QPlainTextEdit::textChanged, this, &TForm8::onTextChanged);
}

void TForm8::applyTexts() {
  setWindowTitle(toQString(m_language.text(text::NewNameListLower)));
  m_save->setText(toQString(m_language.text(text::Save)));
  m_close->setText(toQString(m_language.text(text::Close)));
  // The box has no caption of its own, so screen readers get the window title as its name.
  m_memo->setAccessibleName(windowTitle());
  m_save->setAccessibleName(m_save->text());
  m_close->setAccessibleName(m_close->text());
}

void TForm8::prepare(const std::optional<std::vector<std::u16string>>& lines) {
  applyTexts();
  if (lines) setLines(*lines);
  // Changes from an earlier showing are forgotten here; m_saved keeps whatever value it had.
  m_changed = false;
  m_memo->setFocus();
}

void TForm8::clearText() {
  // Signals are blocked, so emptying the box does not run onTextChanged and does not count as an
  // edit.
  const QSignalBlocker quiet(m_memo);
  m_memo->clear();
}

void TForm8::setLines(const std::vector<std::u16string>& lines) {
  QStringList texts;
  for (const std::u16string& line : lines)
    texts << toQString(line);
  // Blocked for the same reason: putting lines in is not the user's edit, so m_changed and m_saved
  // stay as they are.
  const QSignalBlocker quiet(m_memo);
  m_memo->setPlainText(texts.join(QLatin1Char('\n')));
}

// The blocks' own text: the document's plain text would turn no-break
// spaces into spaces. A line break typed with Shift+Enter ends a line too.
std::vector<std::u16string> TForm8::lines() const {
  std::vector<std::u16string> result;
  // A document always has at least one block, so an empty box gives one empty line. A box holding
  // "a", "", "b" gives three lines, the empty one included.
  for (QTextBlock block = m_memo->document()->begin(); block.isValid(); block = block.next()) {
    for (const QString& line : block.text().split(QChar::LineSeparator))
      result.push_back(toU16(line));
  }
  return result;
}

void TForm8::onTextChanged() {
  m_changed = true;
  m_saved = false;
}

// Empty lines go, from the text too; the rest becomes the new name list.
bool TForm8::save() {
  std::vector<std::u16string> kept = lines();
  // erase_if returns how many lines it removed. The box is rewritten only when one went, for
  // example "a", "", "b" becoming "a", "b".
  if (std::erase_if(kept, [](const std::u16string& line) { return line.empty(); }) > 0)
    setLines(kept);
  // On failure m_saved stays false, so closing still asks about the changes.
  if (!m_model.saveEditedNewNames(kept)) return false;
  m_saved = true;
  return true;
}

void TForm8::reject() {
  if (m_changed && !m_saved) {
    const std::u16string caption =
        m_language.text(text::Save) + u" " + m_language.text(text::Confirmation);
    switch (m_messages.yesNoCancel(caption, m_language.text(text::SaveChangesQuestion))) {
      case platform::Messages::Answer::Yes:
        // Yes with a failed save keeps the dialog open and the text as typed.
        if (!save()) return;
        break;
      case platform::Messages::Answer::No:
        // No empties the box without writing anything to the stored list.
        clearText();
        break;
      case platform::Messages::Answer::Cancel:
        // Cancel keeps the dialog open with its text.
        return;
    }
  }
  QDialog::reject();
}

}  // namespace tessaline::ui
