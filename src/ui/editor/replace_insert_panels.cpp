/*
 * Builds the Replace and Insert panels of the editor. In each panel a pair of radio buttons shows
 * one set of controls and hides the other, and the focus moves into the first box of the chosen
 * set. Every new-text combo box is paired with its Special button through connectSpecial(), so its
 * selection survives the click. The Insert panel's place box shows a second anchor edit only for
 * its third entry, between two strings. Both panels call watchChanges() after all their controls
 * exist, so every input reports changed().
 */
#include "ui/editor/replace_insert_panels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "config/text_ids.h"
#include "ui/common/qt_text.h"
#include "ui/editor/editor_widgets.h"

namespace tessaline::ui {
namespace {

constexpr ControlText kReplaceTexts[] = {
    {"RadioButton18", config::text::ReplaceStringLabel},
    {"Label24", config::text::OldString},
    {"Edit20", -1, -1, config::text::OldString},
    {"CheckBox7", config::text::CaseSensitive, config::text::CaseSensitiveHint},
    {"CheckBox27", config::text::OnlyMostLeft, config::text::ReplaceOnlyMostLeftHint},
    {"CheckBox34", config::text::RegularExpression, config::text::RegularExpressionHint},
    {"RadioButton19", config::text::ReplaceMousePart},
    {"Panel18Label", config::text::Direction},
    {"RadioButton20", config::text::FromHead},
    {"RadioButton21", config::text::FromEnd},
    {"Label3", config::text::NewString},
    {"ComboBoxEx4", -1, -1, config::text::NewString},
    {"Button4", config::text::Special, config::text::SpecialStringsHint},
};

constexpr ControlText kInsertTexts[] = {
    {"RadioButton9", config::text::InsertAtPosition},
    {"GroupBox3", config::text::PositionSpecifyHeader},
    {"CheckBox2", config::text::Head, config::text::InsertHeadHint},
    {"ComboBoxEx1", -1, -1, config::text::Head},
    {"Button9", config::text::Special, config::text::SpecialStringsHint},
    {"CheckBox3", config::text::End, config::text::InsertEndHint},
    {"ComboBoxEx2", -1, -1, config::text::End},
    {"Button6", config::text::Special, config::text::SpecialStringsHint},
    {"CheckBox4", config::text::Cursor, config::text::CursorHint},
    {"ComboBoxEx3", -1, -1, config::text::Cursor},
    {"Button7", config::text::Special, config::text::SpecialStringsHint},
    {"Panel21Label", config::text::Direction},
    {"RadioButton33", config::text::FromHead},
    {"RadioButton34", config::text::FromEnd},
    {"RadioButton3", config::text::InsertAtStringHint},
    {"GroupBox4", config::text::InsertAtString},
    {"Label13", config::text::ExistingString},
    {"Edit4", -1, -1, config::text::ExistingString},
    {"Label12", config::text::PositionToInsert},
    {"ComboBox2", -1, -1, config::text::PositionToInsert},
    {"Label14", config::text::SecondString, config::text::NothingBetweenHint},
    {"Edit17", -1, config::text::NothingBetweenHint, config::text::SecondString},
    {"Label4", config::text::StringToInsert},
    {"ComboBoxEx6", -1, -1, config::text::StringToInsert},
    {"Button10", config::text::Special, config::text::SpecialStringsHint},
};

// The order matches the items of the place box, so index 2 is the between choice that showPlace()
// tests.
constexpr int kPlaceTexts[] = {config::text::BeforeExistingString,
                               config::text::BehindExistingString, config::text::BetweenTwoStrings};

QLabel* labelFor(QWidget* parent, const char* name, QWidget* box) {
  QLabel* label = makeLabel(parent, name);
  label->setBuddy(box);
  return label;
}

}  // namespace

ReplacePanel::ReplacePanel(QWidget* parent) : ModePanel("ReplacePanel", parent) {
  m_string = makeRadio(this, "RadioButton18");
  m_mousePart = makeRadio(this, "RadioButton19");
  makeChoiceGroup(this, {m_string, m_mousePart});
  m_stringPanel = makePanel(this, "Panel17");
  m_old = makeEdit(m_stringPanel, "Edit20");
  auto* stringLayout = new QGridLayout(m_stringPanel);
  stringLayout->setContentsMargins(18, 0, 0, 0);
  stringLayout->addWidget(labelFor(m_stringPanel, "Label24", m_old), 0, 0);
  stringLayout->addWidget(m_old, 0, 1, 1, 4);
  stringLayout->addWidget(makeCheck(m_stringPanel, "CheckBox7"), 1, 1);
  stringLayout->addWidget(makeCheck(m_stringPanel, "CheckBox27"), 1, 2);
  stringLayout->addWidget(makeCheck(m_stringPanel, "CheckBox34"), 1, 3);
  stringLayout->setColumnStretch(4, 1);
  m_mousePanel = makeDirectionRow(this, "Panel18", "RadioButton20", "RadioButton21").panel;
  m_new = makeTextCombo(this, "ComboBoxEx4");
  QPushButton* special = makeButton(this, "Button4");
  auto* newRow = new QHBoxLayout;
  newRow->addWidget(labelFor(this, "Label3", m_new));
  newRow->addWidget(m_new, 1);
  newRow->addWidget(special);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_string);
  layout->addWidget(m_stringPanel);
  layout->addWidget(m_mousePart);
  layout->addWidget(m_mousePanel);
  layout->addSpacing(8);
  layout->addLayout(newRow);
  layout->addStretch();
  // Fires on both switches: on is true when the string choice is picked, and then the focus goes
  // to the old string edit; otherwise it goes to the new text box.
  connect(m_string, &QRadioButton::toggled, this, [this](bool on) {
    emit selectionCleared();
    showKind();
    focusInto(on ? static_cast<QWidget*>(m_old) : m_new);
  });
  // Button4 asks for a special string for the new text box, keeping its selection.
  connectSpecial(special, m_new);
  watchChanges();
  // Sets the first visibility from the current checks.
  showKind();
}

void ReplacePanel::showKind() {
  m_stringPanel->setVisible(m_string->isChecked());
  m_mousePanel->setVisible(m_mousePart->isChecked());
}

void ReplacePanel::applyTexts(const config::LanguageTable& language) {
  applyControlTexts(*this, language, kReplaceTexts);
}

void ReplacePanel::firstFocus() {
  focusInto(m_string->isChecked() ? static_cast<QWidget*>(m_old) : m_new);
}

InsertPanel::InsertPanel(QWidget* parent) : ModePanel("InsertPanel", parent) {
  m_position = makeRadio(this, "RadioButton9");
  m_string = makeRadio(this, "RadioButton3");
  makeChoiceGroup(this, {m_position, m_string});
  auto* kinds = new QHBoxLayout;
  kinds->addWidget(m_position);
  kinds->addWidget(m_string);
  kinds->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(kinds);
  layout->addWidget(createPositionGroup());
  layout->addWidget(createStringGroup());
  layout->addStretch();
  createConnections();
  showKind();
  showPlace();
}

QWidget* InsertPanel::createPositionGroup() {
  QGroupBox* group = makeGroup(this, "GroupBox3");
  m_positionGroup = group;
  auto* grid = new QGridLayout(group);
  // Each row holds a check box, its text box and its Special button: head, end and cursor.
  const char* names[3][3] = {{"CheckBox2", "ComboBoxEx1", "Button9"},
                             {"CheckBox3", "ComboBoxEx2", "Button6"},
                             {"CheckBox4", "ComboBoxEx3", "Button7"}};
  for (int i = 0; i < 3; ++i) {
    m_places[i] = makeCheck(group, names[i][0]);
    m_texts[i] = makeTextCombo(group, names[i][1]);
    QPushButton* special = makeButton(group, names[i][2]);
    grid->addWidget(m_places[i], i, 0);
    grid->addWidget(m_texts[i], i, 1);
    grid->addWidget(special, i, 2);
    connectSpecial(special, m_texts[i]);
  }
  grid->setColumnStretch(1, 1);
  m_cursorPanel = makeDirectionRow(group, "Panel21", "RadioButton33", "RadioButton34").panel;
  // The cursor direction row spans all three columns under the cursor row.
  grid->addWidget(m_cursorPanel, 3, 0, 1, 3);
  return group;
}

QWidget* InsertPanel::createStringGroup() {
  QGroupBox* group = makeGroup(this, "GroupBox4");
  m_stringGroup = group;
  m_anchor = makeEdit(group, "Edit4");
  m_placeBox = new QComboBox(group);
  m_placeBox->setObjectName(QStringLiteral("ComboBox2"));
  for (int i = 0; i < 3; ++i)
    m_placeBox->addItem(QString());
  m_anchor2 = makeEdit(group, "Edit17");
  m_anchor2Label = labelFor(group, "Label14", m_anchor2);
  m_stringText = makeTextCombo(group, "ComboBoxEx6");
  QPushButton* special = makeButton(group, "Button10");
  auto* grid = new QGridLayout(group);
  grid->addWidget(labelFor(group, "Label13", m_anchor), 0, 0);
  grid->addWidget(m_anchor, 0, 1, 1, 2);
  grid->addWidget(labelFor(group, "Label12", m_placeBox), 1, 0);
  grid->addWidget(m_placeBox, 1, 1, 1, 2);
  grid->addWidget(m_anchor2Label, 2, 0);
  grid->addWidget(m_anchor2, 2, 1, 1, 2);
  grid->addWidget(labelFor(group, "Label4", m_stringText), 3, 0);
  grid->addWidget(m_stringText, 3, 1);
  grid->addWidget(special, 3, 2);
  grid->setColumnStretch(1, 1);
  connectSpecial(special, m_stringText);
  // The anchor edit is input box 0 and the second anchor is input box 6.
  watchPresses({{m_anchor, 0}, {m_anchor2, 6}});
  return group;
}

void InsertPanel::createConnections() {
  connect(m_position, &QRadioButton::toggled, this, [this](bool on) {
    // Clears the selection only when the position choice is switched off, that is, when the string
    // choice is picked.
    if (!on) emit selectionCleared();
    showKind();
    focusInto(on ? static_cast<QWidget*>(m_texts[0]) : m_anchor);
  });
  for (int i = 0; i < 3; ++i) {
    // clicked reports only user clicks, and a checked place moves the focus into its text box.
    connect(m_places[i], &QCheckBox::clicked, this, [this, i](bool on) {
      if (i == 2) m_cursorPanel->setVisible(on);
      if (on) focusInto(m_texts[i]);
    });
  }
  // toggled also covers checks that change without a click, so the cursor row follows the cursor
  // check box either way.
  connect(m_places[2], &QCheckBox::toggled, m_cursorPanel, &QWidget::setVisible);
  connect(m_placeBox, &QComboBox::currentIndexChanged, this, &InsertPanel::showPlace);
  // Any edit of the string to insert clears the sample selection.
  connect(m_stringText, &QComboBox::editTextChanged, this, &ModePanel::selectionCleared);
  watchChanges();
}

void InsertPanel::showKind() {
  m_positionGroup->setVisible(m_position->isChecked());
  m_stringGroup->setVisible(m_string->isChecked());
  // The cursor row's visibility follows the cursor check box.
  m_cursorPanel->setVisible(m_places[2]->isChecked());
}

void InsertPanel::showPlace() {
  // Index 2 is the between-two-strings place; for example, index 0 (before the existing string)
  // hides the second anchor and its label.
  const bool between = m_placeBox->currentIndex() == 2;
  m_anchor2Label->setVisible(between);
  m_anchor2->setVisible(between);
}

void InsertPanel::applyTexts(const config::LanguageTable& language) {
  applyControlTexts(*this, language, kInsertTexts);
  for (int i = 0; i < 3; ++i)
    m_placeBox->setItemText(i, toQString(language.text(kPlaceTexts[i])));
}

void InsertPanel::firstFocus() {
  focusInto(m_position->isChecked() ? static_cast<QWidget*>(m_texts[0]) : m_anchor);
}

}  // namespace tessaline::ui
