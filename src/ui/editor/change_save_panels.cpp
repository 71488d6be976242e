/*
 * Builds three editor mode panels from widgets made by object name: one that sets a new full name
 * or converts its case, one that changes or converts the extension, and one that saves a name
 * list. Each constructor lays out its widgets, then ties radio and check toggles to a function
 * that shows or hides the dependent controls, and calls that function once for the starting state.
 * The panels get their texts later through applyTexts, from tables keyed by the same object names,
 * so renaming a widget means renaming its table entry too.
 */
#include "ui/editor/change_save_panels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "config/text_ids.h"
#include "ui/editor/editor_widgets.h"

namespace tessaline::ui {
namespace {

// applyControlTexts finds each widget by the name in its entry, so every name here must match one
// passed to a make* call in ChangePanel's constructor.
constexpr ControlText kChangeTexts[] = {
    {"RadioButton14", config::text::ChangeFullNameTo},
    {"Label6", config::text::NewNameLabel},
    {"ComboBoxEx5", -1, -1, config::text::NewNameLabel},
    {"Button8", config::text::SpecialString, config::text::SpecialStringsHint},
    {"RadioButton15", config::text::ConvertFullNameCaseTo},
    {"RadioButton16", config::text::LowerCase},
    {"CheckBox16", config::text::CapitalizeFirstLetter},
    {"RadioButton17", config::text::UpperCase},
    {"RadioButton22", config::text::CapitalizeEveryWord},
    {"CheckBox19", config::text::IncludeExtensionPart},
};

constexpr ControlText kExtensionTexts[] = {
    {"RadioButton24", config::text::ChangeExtension},
    {"GroupBox13", config::text::ChangeExtension},
    {"Label15", config::text::OldExtension},
    {"Edit18", -1, -1, config::text::OldExtension},
    {"Label17", config::text::NewExtension},
    {"Edit19", -1, -1, config::text::NewExtension},
    {"CheckBox1", config::text::AllOldExtensions},
    {"RadioButton26", config::text::ConvertExtensionCase},
    {"GroupBox14", config::text::ConvertExtensionCase},
    {"RadioButton31", config::text::LowerCase},
    {"RadioButton32", config::text::UpperCase},
};

// Texts of the save panel. CheckBox12 gets its hint from here, since kTypeBoxes gives it no fixed
// list.
constexpr ControlText kSaveTexts[] = {
    {"GroupBox1", config::text::SaveContainedNames},
    {"RadioButton8", config::text::SaveNamesOneLayer},
    {"Label9", config::text::OneLayerNote},
    {"RadioButton5", config::text::SaveNamesAllLayers},
    {"Label10", config::text::AllLayersNote},
    {"CheckBox17", config::text::IncludeWebpageFolder},
    {"RadioButton4", config::text::SaveOnlySubfolders},
    {"Label11", config::text::WithoutFilesNote},
    {"CheckBox15", config::text::FileSize, config::text::AddFileSize},
    {"CheckBox14", config::text::FileTime, config::text::AddFileDate},
    {"GroupBox2", config::text::FileTypes},
    {"RadioButton1", config::text::AllTypes, config::text::SaveAllTypes},
    {"RadioButton2", config::text::SpecialTypes, config::text::SaveSpecialTypes},
    {"CheckBox8", config::text::Music},
    {"CheckBox10", config::text::Film},
    {"CheckBox9", config::text::Document},
    {"CheckBox11", config::text::Picture},
    {"CheckBox13", config::text::Program},
    {"CheckBox12", config::text::Other, config::text::SpecifyTypeHint},
    {"Edit3", -1, config::text::TypeListHint, config::text::Other},
};

// The save panel's type boxes with their fixed extension lists as hints.
struct TypeBox {
  const char* name;
  const char* hint;
};
// The order sets the grid place (row index/2, column index%2), so the six boxes fill rows 0 to 2,
// with CheckBox12 at row 2, column 1.
constexpr TypeBox kTypeBoxes[] = {
    {"CheckBox8", "mp3,wma,wav,swf"},
    {"CheckBox10", "avi,wmv,rm,rmvb,mpg,mpeg,mp4"},
    {"CheckBox9", "doc,txt,ppt,pdf,xls,htm,mht"},
    {"CheckBox11", "bmp,jpg,jpeg,gif,tif,tiff,png,psd"},
    {"CheckBox13", "exe,rar,zip,iso,chm"},
    {"CheckBox12", nullptr},
};

// As the label's buddy, the box takes focus when the label's shortcut is pressed.
QLabel* labelFor(QWidget* parent, const char* name, QWidget* box) {
  QLabel* label = makeLabel(parent, name);
  label->setBuddy(box);
  return label;
}

}  // namespace

ChangePanel::ChangePanel(QWidget* parent) : ModePanel("ChangePanel", parent) {
  m_newName = makeRadio(this, "RadioButton14");
  QRadioButton* convert = makeRadio(this, "RadioButton15");
  makeChoiceGroup(this, {m_newName, convert});
  m_newNameBox = makeTextCombo(this, "ComboBoxEx5");
  QPushButton* special = makeButton(this, "Button8");
  // The label, combo box and button of this row are shown and hidden together by showKind.
  m_newNameRow[0] = labelFor(this, "Label6", m_newNameBox);
  m_newNameRow[1] = m_newNameBox;
  m_newNameRow[2] = special;
  auto* newRow = new QHBoxLayout;
  // The left margin of 18 indents the row under its radio button; the case grid uses the same
  // indent.
  newRow->setContentsMargins(18, 0, 0, 0);
  // Only the combo box gets stretch 1, so it takes the row's spare width while the label and
  // button keep their sizes.
  for (QWidget* widget : m_newNameRow)
    newRow->addWidget(widget, widget == m_newNameBox ? 1 : 0);
  m_casePanel = makePanel(this, "Panel16");
  m_lower = makeRadio(m_casePanel, "RadioButton16");
  QRadioButton* upper = makeRadio(m_casePanel, "RadioButton17");
  QRadioButton* everyWord = makeRadio(m_casePanel, "RadioButton22");
  makeChoiceGroup(m_casePanel, {m_lower, upper, everyWord});
  m_capitalizeFirst = makeCheck(m_casePanel, "CheckBox16", true);
  auto* caseLayout = new QGridLayout(m_casePanel);
  caseLayout->setContentsMargins(18, 0, 0, 0);
  caseLayout->addWidget(m_lower, 0, 0);
  caseLayout->addWidget(m_capitalizeFirst, 0, 1);
  caseLayout->addWidget(upper, 1, 0);
  caseLayout->addWidget(everyWord, 2, 0);
  caseLayout->addWidget(makeCheck(m_casePanel, "CheckBox19", true), 3, 0, 1, 2);
  caseLayout->setColumnStretch(2, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_newName);
  layout->addLayout(newRow);
  layout->addWidget(convert);
  layout->addWidget(m_casePanel);
  layout->addStretch();
  // toggled fires on uncheck as well, so showKind runs for both choices. The row is shown before
  // focusInto, so the box is visible when it gets focus.
  connect(m_newName, &QRadioButton::toggled, this, [this](bool on) {
    if (on) emit selectionCleared();
    showKind();
    if (on) focusInto(m_newNameBox);
  });
  // This covers later changes only; showKind sets the starting visibility, because no toggle has
  // fired yet.
  connect(m_lower, &QRadioButton::toggled, m_capitalizeFirst, &QWidget::setVisible);
  connectSpecial(special, m_newNameBox);
  watchPresses({{m_newNameBox->lineEdit(), -1}});
  watchChanges();
  // Sets the panel to match the radios' starting state.
  showKind();
}

// With the new-name radio checked, the name row shows and the case panel hides; otherwise the
// reverse, and then capitalize-first shows only under lower case.
void ChangePanel::showKind() {
  for (QWidget* widget : m_newNameRow)
    widget->setVisible(m_newName->isChecked());
  m_casePanel->setVisible(!m_newName->isChecked());
  m_capitalizeFirst->setVisible(m_lower->isChecked());
}

void ChangePanel::applyTexts(const config::LanguageTable& language) {
  applyControlTexts(*this, language, kChangeTexts);
}

// Only the new-name choice has a field to focus; in case mode the focus is left as it is.
void ChangePanel::firstFocus() {
  if (m_newName->isChecked()) focusInto(m_newNameBox);
}

ExtensionPanel::ExtensionPanel(QWidget* parent) : ModePanel("ExtensionPanel", parent) {
  m_change = makeRadio(this, "RadioButton24");
  QRadioButton* convert = makeRadio(this, "RadioButton26");
  makeChoiceGroup(this, {m_change, convert});
  QGroupBox* change = makeGroup(this, "GroupBox13");
  m_changeGroup = change;
  m_old = makeEdit(change, "Edit18");
  m_new = makeEdit(change, "Edit19");
  m_oldLabel = labelFor(change, "Label15", m_old);
  m_allOld = makeCheck(change, "CheckBox1");
  auto* grid = new QGridLayout(change);
  grid->addWidget(m_oldLabel, 0, 0);
  grid->addWidget(m_old, 0, 1);
  grid->addWidget(labelFor(change, "Label17", m_new), 1, 0);
  grid->addWidget(m_new, 1, 1);
  grid->addWidget(m_allOld, 2, 0, 1, 2);
  QGroupBox* caseGroup = makeGroup(this, "GroupBox14");
  m_caseGroup = caseGroup;
  QRadioButton* lower = makeRadio(caseGroup, "RadioButton31");
  QRadioButton* upper = makeRadio(caseGroup, "RadioButton32");
  makeChoiceGroup(caseGroup, {lower, upper});
  auto* caseLayout = new QHBoxLayout(caseGroup);
  caseLayout->addWidget(lower);
  caseLayout->addWidget(upper);
  caseLayout->addStretch();
  auto* kinds = new QHBoxLayout;
  kinds->addWidget(m_change);
  kinds->addWidget(convert);
  kinds->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(kinds);
  layout->addWidget(change);
  layout->addWidget(caseGroup);
  layout->addStretch();
  // The two groups swap visibility, so exactly one of them shows after each toggle; switching to
  // change focuses the new extension.
  connect(m_change, &QRadioButton::toggled, this, [this](bool on) {
    m_changeGroup->setVisible(on);
    m_caseGroup->setVisible(!on);
    if (on) focusInto(m_new);
  });
  // The old extension shows while "all old extensions" is off.
  connect(m_allOld, &QCheckBox::toggled, this, [this](bool all) {
    m_oldLabel->setVisible(!all);
    m_old->setVisible(!all);
  });
  watchChanges();
  // The case group starts hidden; the change group shows until m_change is toggled off.
  m_caseGroup->hide();
}

void ExtensionPanel::applyTexts(const config::LanguageTable& language) {
  applyControlTexts(*this, language, kExtensionTexts);
}

void ExtensionPanel::firstFocus() {
  // Focus goes to the new extension, as in the toggle handler, not to the old one.
  if (m_change->isChecked()) focusInto(m_new);
}

SavePanel::SavePanel(QWidget* parent) : ModePanel("SavePanel", parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Both groups are built before the connects below, because they fill m_contents, m_specialTypes
  // and m_other; each group has stretch 1, so they share the width equally.
  layout->addWidget(createContentGroup(), 1);
  layout->addWidget(createTypesGroup(), 1);
  for (QRadioButton* content : m_contents)
    connect(content, &QRadioButton::toggled, this, &SavePanel::showChoices);
  connect(m_specialTypes, &QRadioButton::toggled, this, &SavePanel::showChoices);
  connect(m_other, &QCheckBox::toggled, this, &SavePanel::showChoices);
  watchChanges();
  showChoices();
}

QWidget* SavePanel::createContentGroup() {
  QGroupBox* group = makeGroup(this, "GroupBox1");
  auto* grid = new QGridLayout(group);
  const char* names[3][2] = {
      {"RadioButton8", "Label9"}, {"RadioButton5", "Label10"}, {"RadioButton4", "Label11"}};
  // Each radio goes on an even row with its note below it, which fills rows 0 to 5; the three
  // checks take rows 6 to 8, and row 9 stretches to push everything up.
  for (int i = 0; i < 3; ++i) {
    m_contents[i] = makeRadio(group, names[i][0]);
    grid->addWidget(m_contents[i], i * 2, 0);
    QLabel* note = labelFor(group, names[i][1], m_contents[i]);
    // Indents the note by 22 under its radio button.
    note->setContentsMargins(22, 0, 0, 0);
    grid->addWidget(note, i * 2 + 1, 0);
  }
  makeChoiceGroup(group, {m_contents[0], m_contents[1], m_contents[2]});
  m_webpage = makeCheck(group, "CheckBox17");
  m_size = makeCheck(group, "CheckBox15");
  m_date = makeCheck(group, "CheckBox14");
  grid->addWidget(m_webpage, 6, 0);
  grid->addWidget(m_size, 7, 0);
  grid->addWidget(m_date, 8, 0);
  grid->setRowStretch(9, 1);
  return group;
}

QWidget* SavePanel::createTypesGroup() {
  QGroupBox* group = makeGroup(this, "GroupBox2");
  m_typesGroup = group;
  QRadioButton* allTypes = makeRadio(group, "RadioButton1");
  m_specialTypes = makeRadio(group, "RadioButton2");
  makeChoiceGroup(group, {allTypes, m_specialTypes});
  m_typesPanel = makePanel(group, "Panel13");
  auto* types = new QGridLayout(m_typesPanel);
  types->setContentsMargins(18, 0, 0, 0);
  int index = 0;
  for (const TypeBox& type : kTypeBoxes) {
    QCheckBox* box = makeCheck(m_typesPanel, type.name);
    types->addWidget(box, index / 2, index % 2);
    ++index;
    if (type.hint) box->setToolTip(QString::fromLatin1(type.hint));
  }
  // The loop keeps no pointers, so the box is found by name; CheckBox12 must stay in kTypeBoxes or
  // findChild returns null.
  m_other = m_typesPanel->findChild<QCheckBox*>(QStringLiteral("CheckBox12"));
  m_otherText = makeEdit(m_typesPanel, "Edit3");
  // The other-types field spans both columns of row 3, under the last row of boxes.
  types->addWidget(m_otherText, 3, 0, 1, 2);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(allTypes);
  layout->addWidget(m_specialTypes);
  layout->addWidget(m_typesPanel);
  layout->addStretch();
  return group;
}

void SavePanel::showChoices() {
  // m_contents[2] is the subfolders-only choice: it hides size, date and the whole types group.
  // The webpage check shows only with m_contents[1], the all-layers choice.
  const bool onlyFolders = m_contents[2]->isChecked();
  m_webpage->setVisible(m_contents[1]->isChecked());
  m_size->setVisible(!onlyFolders);
  m_date->setVisible(!onlyFolders);
  m_typesGroup->setVisible(!onlyFolders);
  // The type boxes show only under special types, and the text field only while "Other" is
  // checked.
  m_typesPanel->setVisible(m_specialTypes->isChecked());
  m_otherText->setVisible(m_other->isChecked());
}

void SavePanel::applyTexts(const config::LanguageTable& language) {
  // The table is applied first, so the loop below writes the fixed type lists as the last
  // tooltips.
  applyControlTexts(*this, language, kSaveTexts);
  // The fixed type lists stay the hints of the first five boxes.
  for (const TypeBox& type : kTypeBoxes) {
    // Finds the boxes made in createTypesGroup under these names; CheckBox12 is skipped and keeps
    // the hint from the table.
    if (type.hint)
      findChild<QWidget*>(QString::fromLatin1(type.name))
          ->setToolTip(QString::fromLatin1(type.hint));
  }
}

}  // namespace tessaline::ui
