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

#include "ui/editor/editor_widgets.h"

namespace tessaline::ui {
namespace {

constexpr ControlText kChangeTexts[] = {
    {"RadioButton14", 39},       {"Label6", 40},
    {"ComboBoxEx5", -1, -1, 40}, {"Button8", 41, kTextSpecialHint},
    {"RadioButton15", 42},       {"RadioButton16", 43},
    {"CheckBox16", 45},          {"RadioButton17", 44},
    {"RadioButton22", 47},       {"CheckBox19", 46},
};

constexpr ControlText kExtensionTexts[] = {
    {"RadioButton24", 72}, {"GroupBox13", 72},     {"Label15", 74},       {"Edit18", -1, -1, 74},
    {"Label17", 75},       {"Edit19", -1, -1, 75}, {"CheckBox1", 76},     {"RadioButton26", 73},
    {"GroupBox14", 73},    {"RadioButton31", 43},  {"RadioButton32", 44},
};

constexpr ControlText kSaveTexts[] = {
    {"GroupBox1", 48},         {"RadioButton8", 49},   {"Label9", 50},
    {"RadioButton5", 51},      {"Label10", 52},        {"CheckBox17", 53},
    {"RadioButton4", 54},      {"Label11", 55},        {"CheckBox15", 56, 353},
    {"CheckBox14", 57, 354},   {"GroupBox2", 58},      {"RadioButton1", 59, 355},
    {"RadioButton2", 60, 356}, {"CheckBox8", 61},      {"CheckBox10", 62},
    {"CheckBox9", 63},         {"CheckBox11", 64},     {"CheckBox13", 65},
    {"CheckBox12", 66, 357},   {"Edit3", -1, 358, 66},
};

// The save panel's type boxes with their fixed extension lists as hints.
struct TypeBox {
  const char* name;
  const char* hint;
};
constexpr TypeBox kTypeBoxes[] = {
    {"CheckBox8", "mp3,wma,wav,swf"},
    {"CheckBox10", "avi,wmv,rm,rmvb,mpg,mpeg,mp4"},
    {"CheckBox9", "doc,txt,ppt,pdf,xls,htm,mht"},
    {"CheckBox11", "bmp,jpg,jpeg,gif,tif,tiff,png,psd"},
    {"CheckBox13", "exe,rar,zip,iso,chm"},
    {"CheckBox12", nullptr},
};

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
  m_newNameRow[0] = labelFor(this, "Label6", m_newNameBox);
  m_newNameRow[1] = m_newNameBox;
  m_newNameRow[2] = special;
  auto* newRow = new QHBoxLayout;
  newRow->setContentsMargins(18, 0, 0, 0);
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
  connect(m_newName, &QRadioButton::toggled, this, [this](bool on) {
    if (on) emit selectionCleared();
    showKind();
    if (on) focusInto(m_newNameBox);
  });
  connect(m_lower, &QRadioButton::toggled, m_capitalizeFirst, &QWidget::setVisible);
  connect(special, &QPushButton::clicked, this, [this] { emit specialRequested(m_newNameBox); });
  watchPresses({{m_newNameBox->lineEdit(), -1}});
  watchChanges();
  showKind();
}

void ChangePanel::showKind() {
  for (QWidget* widget : m_newNameRow)
    widget->setVisible(m_newName->isChecked());
  m_casePanel->setVisible(!m_newName->isChecked());
  m_capitalizeFirst->setVisible(m_lower->isChecked());
}

void ChangePanel::applyTexts(const config::LanguageTable& language) {
  applyControlTexts(*this, language, kChangeTexts);
}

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
  m_caseGroup->hide();
}

void ExtensionPanel::applyTexts(const config::LanguageTable& language) {
  applyControlTexts(*this, language, kExtensionTexts);
}

void ExtensionPanel::firstFocus() {
  if (m_change->isChecked()) focusInto(m_new);
}

SavePanel::SavePanel(QWidget* parent) : ModePanel("SavePanel", parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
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
  for (int i = 0; i < 3; ++i) {
    m_contents[i] = makeRadio(group, names[i][0]);
    grid->addWidget(m_contents[i], i * 2, 0);
    QLabel* note = labelFor(group, names[i][1], m_contents[i]);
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
  m_other = m_typesPanel->findChild<QCheckBox*>(QStringLiteral("CheckBox12"));
  m_otherText = makeEdit(m_typesPanel, "Edit3");
  types->addWidget(m_otherText, 3, 0, 1, 2);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(allTypes);
  layout->addWidget(m_specialTypes);
  layout->addWidget(m_typesPanel);
  layout->addStretch();
  return group;
}

void SavePanel::showChoices() {
  const bool onlyFolders = m_contents[2]->isChecked();
  m_webpage->setVisible(m_contents[1]->isChecked());
  m_size->setVisible(!onlyFolders);
  m_date->setVisible(!onlyFolders);
  m_typesGroup->setVisible(!onlyFolders);
  m_typesPanel->setVisible(m_specialTypes->isChecked());
  m_otherText->setVisible(m_other->isChecked());
}

void SavePanel::applyTexts(const config::LanguageTable& language) {
  applyControlTexts(*this, language, kSaveTexts);
  // The fixed type lists stay the hints of the first five boxes.
  for (const TypeBox& type : kTypeBoxes) {
    if (type.hint)
      findChild<QWidget*>(QString::fromLatin1(type.name))
          ->setToolTip(QString::fromLatin1(type.hint));
  }
}

}  // namespace tessaline::ui
