/*
 * A modal dialog in which the user picks one of seven kinds of special string and sets their
 * options: counter start, date format, random character classes and letter case. The constructor
 * builds the widgets, radio buttons, layout and connections in that order, then runs onKindChosen
 * so the default choice is bold and the right controls are enabled. Texts go on lazily:
 * prepareOpening applies them when the flag is false, and changeEvent clears the flag on a
 * language change. prepareOpening records the switch and begin value, onOk stores the result, and
 * done puts both back when no result was stored. settings, symbolText and applyTo read the widgets
 * directly, so the choices last from one opening to the next.
 */
#include "ui/editor/symbol_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "config/text_ids.h"
#include "ui/common/help_topics.h"
#include "ui/common/qt_text.h"

namespace tessaline::ui {
namespace {

using command::SpecialKind;

// The begin value: its arrows stop at the maximum, while a typed number
// above it is let through so that the dialog can set it back and say why.
class BeginValueBox : public QSpinBox {
 public:
  explicit BeginValueBox(QWidget* parent) : QSpinBox(parent) {
    // The range reaches past the maximum so a typed number above it gets through to
    // onBeginValueChanged, which warns and sets it back.
    setRange(0, 99999);
    // The inner line edit is named so createWidgets can find it with findChild and give it an
    // accessible name.
    lineEdit()->setObjectName(QStringLiteral("Edit1"));
  }

 protected:
  StepEnabled stepEnabled() const override {
    StepEnabled enabled = QSpinBox::stepEnabled();
    // The up arrow is turned off once the value reaches the maximum.
    if (value() >= command::kMaxCounterStart) enabled &= ~StepUpEnabled;
    return enabled;
  }
  void stepBy(int steps) override {
    // A step is cut to the room left below the maximum: three below it, a page step of 10 becomes
    // 3 and the value lands on the maximum.
    QSpinBox::stepBy(std::min(steps, command::kMaxCounterStart - value()));
  }
};

QLabel* numberLabel(const char* text, QWidget* parent) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  // The accessible name repeats the number text so screen readers announce it.
  label->setAccessibleName(label->text());
  return label;
}

}  // namespace

SpecialStringDialog::SpecialStringDialog(const config::LanguageTable& language,
                                         platform::Messages& messages, const platform::Clock& clock,
                                         QWidget* parent)
    : QDialog(parent), m_language(&language), m_messages(messages), m_clock(clock) {
  setObjectName(QStringLiteral("TForm3"));
  // The window gets only a title bar and a close button; no minimise or maximise buttons are
  // shown.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  createWidgets();
  createLayout();
  createConnections();
  // Runs once here so the default choice is bold and its controls are enabled before any toggle
  // happens.
  onKindChosen();
}

void SpecialStringDialog::createWidgets() {
  const auto label = [this](const char* name) {
    auto* created = new QLabel(this);
    created->setObjectName(QString::fromLatin1(name));
    return created;
  };
  const auto checkBox = [this](const char* name, QWidget* parent) {
    auto* created = new QCheckBox(parent);
    created->setObjectName(QString::fromLatin1(name));
    // Every box made by this helper starts checked; the letter-case box is unchecked straight
    // after it is created.
    created->setChecked(true);
    return created;
  };
  m_useSymbols = checkBox("CheckBox8", this);
  createRadioButtons();
  m_beginLabel = label("Label8");
  m_beginValue = new BeginValueBox(this);
  m_beginValue->setObjectName(QStringLiteral("UpDown1"));
  m_beginValue->setValue(1);
  // Found by the object name that BeginValueBox gives its line edit, so applyTexts can name it for
  // accessibility.
  m_beginEdit = m_beginValue->findChild<QLineEdit*>(QStringLiteral("Edit1"));
  m_beginLabel->setBuddy(m_beginValue);
  m_numbersExample = label("Label45");
  m_todayLabel = label("Label6");
  m_dates = new QComboBox(this);
  m_dates->setObjectName(QStringLiteral("ComboBox1"));
  m_dates->setEditable(false);
  m_fileTimeLabel = label("Label3");
  m_fileSizeLabel = label("Label5");
  m_folderNameLabel = label("Label7");
  m_classFrame = new QFrame(this);
  m_classFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  m_upper = checkBox("CheckBox1", m_classFrame);
  m_lower = checkBox("CheckBox2", m_classFrame);
  m_digits = checkBox("CheckBox3", m_classFrame);
  m_randomExample = label("Label1");
  m_letterUpper = checkBox("CheckBox4", this);
  m_letterUpper->setChecked(false);
  m_lettersExample = label("Label4");
  m_ok = new QPushButton(this);
  m_ok->setObjectName(QStringLiteral("Button1"));
  m_ok->setDefault(true);
  m_cancel = new QPushButton(this);
  m_cancel->setObjectName(QStringLiteral("Button2"));
}

void SpecialStringDialog::createRadioButtons() {
  m_kinds = new QButtonGroup(this);
  const auto radio = [this](const char* name, SpecialKind kind) {
    auto* created = new QRadioButton(this);
    created->setObjectName(QString::fromLatin1(name));
    // The button's id is its SpecialKind value, so checkedId can be cast straight back in
    // chosenKind.
    m_kinds->addButton(created, static_cast<int>(kind));
    return created;
  };
  m_numbers = radio("RadioButton1", SpecialKind::Numbers);
  m_today = radio("RadioButton2", SpecialKind::Today);
  m_fileTime = radio("RadioButton4", SpecialKind::FileTime);
  m_fileSize = radio("RadioButton5", SpecialKind::FileSizeKind);
  m_folderName = radio("RadioButton6", SpecialKind::FolderName);
  m_random = radio("RadioButton3", SpecialKind::RandomChars);
  m_letters = radio("RadioButton13", SpecialKind::Letters);
  // The group is exclusive and one button is now checked, so checkedId always returns one of the
  // kind values.
  m_numbers->setChecked(true);
}

void SpecialStringDialog::createLayout() {
  auto* root = new QVBoxLayout(this);
  root->setSpacing(8);
  root->addWidget(m_useSymbols);
  root->addLayout(createChoicesLayout());
  root->addStretch(1);
  root->addLayout(createButtonLayout());
}

// Seven numbered choices; each radio button with its control beside it and
// its explanation below it.
QLayout* SpecialStringDialog::createChoicesLayout() {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(3);
  grid->setColumnStretch(2, 1);
  int row = 0;
  const auto choice = [&](const char* number, QRadioButton* radio, QWidget* beside) {
    // Every choice after the first is preceded by a 6-pixel spacer row that uses up a row index:
    // choice 1 on row 0, its example on row 1, spacer on row 2, choice 2 on row 3.
    if (row > 0) grid->setRowMinimumHeight(row++, 6);
    grid->addWidget(numberLabel(number, this), row, 0);
    grid->addWidget(radio, row, 1, Qt::AlignLeft);
    if (beside) grid->addWidget(beside, row, 2, Qt::AlignLeft);
    ++row;
  };
  const auto below = [&](QWidget* widget, Qt::Alignment alignment = {}) {
    // Spans columns 1 and 2, under the radio button and its control, leaving the number column
    // empty.
    grid->addWidget(widget, row++, 1, 1, 2, alignment);
  };
  auto* begin = new QWidget(this);
  auto* beginLayout = new QHBoxLayout(begin);
  beginLayout->setContentsMargins(0, 0, 0, 0);
  beginLayout->addWidget(m_beginLabel);
  beginLayout->addWidget(m_beginValue);
  beginLayout->addStretch(1);
  choice("1.", m_numbers, begin);
  below(m_numbersExample);
  choice("2.", m_today, nullptr);
  below(m_todayLabel);
  below(m_dates, Qt::AlignLeft);
  choice("3.", m_fileTime, m_fileTimeLabel);
  choice("4.", m_fileSize, m_fileSizeLabel);
  choice("5.", m_folderName, m_folderNameLabel);
  choice("6.", m_random, nullptr);
  auto* classes = new QHBoxLayout(m_classFrame);
  classes->setContentsMargins(8, 4, 8, 4);
  classes->setSpacing(16);
  for (QCheckBox* box : {m_upper, m_lower, m_digits})
    classes->addWidget(box);
  below(m_classFrame, Qt::AlignLeft);
  below(m_randomExample);
  choice("7.", m_letters, m_letterUpper);
  below(m_lettersExample);
  return grid;
}

QLayout* SpecialStringDialog::createButtonLayout() {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (QPushButton* button : {m_ok, m_cancel}) {
    button->setMinimumWidth(90);
    buttons->addWidget(button);
  }
  return buttons;
}

void SpecialStringDialog::createConnections() {
  // idToggled fires for the button turned off as well as the one turned on; only the checked one
  // runs onKindChosen, so it runs once per change.
  connect(m_kinds, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked) onKindChosen();
  });
  for (QCheckBox* box : {m_upper, m_lower, m_digits})
    connect(box, &QCheckBox::clicked, this, [this, box] { onClassBoxClicked(box); });
  // valueChanged also fires for typed values, so numbers over the maximum are caught here too.
  connect(m_beginValue, &QSpinBox::valueChanged, this, &SpecialStringDialog::onBeginValueChanged);
  connect(m_ok, &QPushButton::clicked, this, &SpecialStringDialog::onOk);
  // reject ends in done(), which puts the opening values back.
  connect(m_cancel, &QPushButton::clicked, this, &SpecialStringDialog::reject);
}

void SpecialStringDialog::applyTexts(const config::LanguageTable& language) {
  // Only the pointer is stored; this and later text updates read the new table.
  m_language = &language;
  applyTexts();
}

// Another language: the texts go on now when the window shows, otherwise at
// its next showing.
void SpecialStringDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    m_textsApplied = false;
    // While hidden, the cleared flag makes prepareOpening apply the texts at the next opening.
    if (isVisible()) applyTexts();
  }
  QDialog::changeEvent(event);
}

void SpecialStringDialog::applyTexts() {
  const auto text = [this](int n) { return toQString(m_language->text(n)); };
  setWindowTitle(text(config::text::SpecialString));
  const std::pair<QAbstractButton*, int> captions[] = {
      {m_useSymbols, config::text::UseSpecialStrings},
      {m_numbers, config::text::SequentialNumbers},
      {m_today, config::text::Today},
      {m_fileTime, config::text::FileTime},
      {m_fileSize, config::text::FileSize},
      {m_folderName, config::text::FolderName},
      {m_random, config::text::NonSequentialNames},
      {m_upper, config::text::UpperCase},
      {m_lower, config::text::LowerCase},
      {m_digits, config::text::Numbers},
      {m_letters, config::text::SequentialLetters},
      {m_letterUpper, config::text::UpperCase},
      {m_ok, config::text::Ok},
      {m_cancel, config::text::Cancel},
  };
  for (const auto& [button, n] : captions) {
    button->setText(text(n));
    button->setAccessibleName(button->text());
  }
  const std::pair<QLabel*, int> labels[] = {
      {m_beginLabel, config::text::BeginWith},
      {m_numbersExample, config::text::NumbersExample},
      {m_fileTimeLabel, config::text::ModifyDateHint},
      {m_fileSizeLabel, config::text::SizeHint},
      {m_folderNameLabel, config::text::FolderNameHint},
      {m_randomExample, config::text::RandomExample},
      {m_lettersExample, config::text::LettersExample},
  };
  for (const auto& [label, n] : labels) {
    label->setText(text(n));
    label->setAccessibleName(label->text());
  }
  // Two lines in one label; its accessible name below carries only the first.
  m_todayLabel->setText(text(config::text::AddDateFormats) + QLatin1Char('\n') +
                        text(config::text::ChooseFormatHint));
  m_todayLabel->setAccessibleName(text(config::text::AddDateFormats));
  m_beginValue->setAccessibleName(m_beginLabel->text());
  m_beginEdit->setAccessibleName(m_beginLabel->text());
  m_dates->setAccessibleName(text(config::text::AddDateFormats));
  m_classFrame->setAccessibleName(m_random->text());
  m_textsApplied = true;
  // Sizing comes after the texts, because the widths depend on the translated captions.
  fitSize();
}

// The designed size, or more where the texts need it; the chosen radio
// button is drawn bold, so the room is measured with all of them bold.
void SpecialStringDialog::fitSize() {
  const QList<QAbstractButton*> radios = m_kinds->buttons();
  for (QAbstractButton* radio : radios) {
    QFont font = radio->font();
    font.setBold(true);
    radio->setFont(font);
    // Choosing another kind then moves nothing beside the radio buttons.
    radio->setMinimumWidth(radio->sizeHint().width());
  }
  // The layout is recomputed so sizeHint takes in the bold fonts and the new minimum widths.
  layout()->invalidate();
  layout()->activate();
  // The size grows where the texts need more room but never goes below the fixed floor in either
  // direction.
  const QSize size = sizeHint().expandedTo(QSize(439, 408));
  // Sets the unchecked radios back to normal weight; their minimum widths keep the room measured
  // in bold.
  onKindChosen();
  // The window cannot be resized; the size is worked out again on each applyTexts.
  setFixedSize(size);
}

SpecialKind SpecialStringDialog::chosenKind() const {
  return static_cast<SpecialKind>(m_kinds->checkedId());
}

void SpecialStringDialog::onKindChosen() {
  for (QAbstractButton* radio : m_kinds->buttons()) {
    QFont font = radio->font();
    font.setBold(radio->isChecked());
    radio->setFont(font);
  }
  // The command helper decides which controls belong to the chosen kind; the rest are disabled.
  const command::SpecialEnabling enabling = command::enablingFor(chosenKind());
  m_dates->setEnabled(enabling.dateList);
  for (QCheckBox* box : {m_upper, m_lower, m_digits})
    box->setEnabled(enabling.classBoxes);
  m_letterUpper->setEnabled(enabling.letterCase);
}

void SpecialStringDialog::onClassBoxClicked(QCheckBox* box) {
  // When the helper accepts the three states the click stands; otherwise the clicked box is
  // checked again and a message explains why.
  if (command::hasRandomClass(m_upper->isChecked(), m_lower->isChecked(), m_digits->isChecked()))
    return;
  box->setChecked(true);
  m_messages.information(m_language->text(config::text::Information),
                         m_language->text(config::text::SelectOneChoice));
}

void SpecialStringDialog::onBeginValueChanged(int value) {
  const command::BeginValue begin = command::beginValue(value);
  // setValue emits valueChanged, so this slot runs again with the corrected value.
  if (!begin.overMaximum) return;
  m_beginValue->setValue(begin.value);
  m_messages.warning(m_language->text(config::text::Information),
                     m_language->text(config::text::MaximumIs) + u" 10000.");
}

void SpecialStringDialog::prepareOpening() {
  // Cleared so that done() can tell whether OK stored a result during this opening.
  m_result = SpecialKind::None;
  m_openingUseSymbols = m_useSymbols->isChecked();
  m_openingBeginValue = m_beginValue->value();
  // The date list is filled only at the first opening, from the clock at that moment; later
  // openings keep those items and the chosen entry.
  if (m_dates->count() == 0) {
    for (const std::u16string& date : command::todayTexts(m_clock.now()))
      m_dates->addItem(toQString(date));
    m_dates->setCurrentIndex(0);
  }
  if (!m_textsApplied) applyTexts();
}

SpecialKind SpecialStringDialog::showSpecialDialog() {
  prepareOpening();
  // exec ends through done(); the stored result is returned whatever code exec returns.
  exec();
  return m_result;
}

void SpecialStringDialog::onOk() {
  // Set before accept(), so done() sees the result and keeps the changed settings.
  m_result = command::okResult(m_useSymbols->isChecked(), chosenKind());
  accept();
}

// However the dialog closes without OK, the switch and the begin value go
// back to what they were at opening.
void SpecialStringDialog::done(int code) {
  // Any close that leaves the result at None, whether by Cancel, Esc or the close button, restores
  // the switch and the begin value.
  if (m_result == SpecialKind::None) {
    m_useSymbols->setChecked(m_openingUseSymbols);
    m_beginValue->setValue(m_openingBeginValue);
  }
  QDialog::done(code);
}

void SpecialStringDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    // F1 is taken here and not passed on to the base handler.
    emit helpRequested(helpTopicFile(HelpTopic::SpecialString));
    return;
  }
  QDialog::keyPressEvent(event);
}

std::u16string SpecialStringDialog::symbolText(SpecialKind kind,
                                               std::size_t selectedFileCount) const {
  // The date text is whichever format entry is selected in the list at the time of the call.
  const std::u16string today = toU16(m_dates->currentText());
  return command::symbolText(
      kind, {m_useSymbols->isChecked(), selectedFileCount, m_letterUpper->isChecked(), today});
}

command::SpecialSettings SpecialStringDialog::settings() const {
  // A snapshot of the current widget states, taken when called; the counter start is the spin box
  // value.
  command::SpecialSettings settings;
  settings.useSpecialStrings = m_useSymbols->isChecked();
  settings.counterStart = m_beginValue->value();
  settings.letterUpper = m_letterUpper->isChecked();
  settings.randomUpper = m_upper->isChecked();
  settings.randomLower = m_lower->isChecked();
  settings.randomDigits = m_digits->isChecked();
  return settings;
}

void SpecialStringDialog::applyTo(engine::RenameJob& job) const {
  // Goes through settings(), so the job gets exactly what settings() reports.
  command::applySpecialSettings(settings(), job);
}

}  // namespace tessaline::ui
