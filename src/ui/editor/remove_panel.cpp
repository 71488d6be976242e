/*
 * Builds the Remove panel, in which four radio buttons choose one of four group boxes: remove
 * strings, remove a part, keep a part, or clean symbols. Only the chosen group shows. Inside the
 * part and keep groups, further radio buttons show or hide their sub-panels. Edit boxes are
 * registered with watchPresses() under fixed input box numbers, so a click in one reports that
 * number through inputBoxChosen(). The constructor first builds every group and then makes the
 * connections. It ends by calling the show functions so that the initial visibility matches the
 * check states.
 */
#include "ui/editor/remove_panel.h"

#include <QCheckBox>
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

// Each entry names a control by the object name given to it below, so a renamed control must be
// renamed here as well.
constexpr ControlText kTexts[] = {
    {"RadioButton6", config::text::RemoveStrings},
    {"RadioButton7", config::text::RemovePart},
    {"RadioButton25", config::text::KeepPart},
    {"RadioButton23", config::text::ClearSymbols},
    {"GroupBox7", config::text::RemoveStrings},
    {"Edit1Label", config::text::RemoveString1},
    {"Edit1", -1, -1, config::text::RemoveString1},
    {"Edit2Label", config::text::RemoveString2},
    {"Edit2", -1, -1, config::text::RemoveString2},
    {"Edit10Label", config::text::RemoveString3},
    {"Edit10", -1, -1, config::text::RemoveString3},
    {"CheckBox6", config::text::CaseSensitive, config::text::CaseSensitiveHint},
    {"CheckBox21", config::text::OnlyMostLeft, config::text::ReplaceOnlyLeftestHint},
    {"Button1", config::text::ClearAll},
    {"GroupBox8", config::text::RemovePart},
    {"RadioButton12", config::text::RemoveMouseSelectedPart},
    {"Panel5Label", config::text::Direction},
    {"RadioButton10", config::text::FromHead},
    {"RadioButton11", config::text::FromEnd},
    {"RadioButton13", config::text::RemoveBetweenStrings},
    {"Edit11Label", config::text::Left},
    {"Edit11", -1, -1, config::text::Left},
    {"Edit12Label", config::text::Right},
    {"Edit12", -1, -1, config::text::Right},
    {"CheckBox5", config::text::AlsoRemoveStrings, config::text::AlsoRemoveStringsHint},
    {"RadioButton35", config::text::WillRemoveAllNumbers},
    {"GroupBox12", config::text::KeepPartRemoveRest},
    {"RadioButton30", config::text::KeepMouseSelectedPart},
    {"Panel19Label", config::text::Direction},
    {"RadioButton27", config::text::FromHead},
    {"RadioButton28", config::text::FromEnd},
    {"RadioButton29", config::text::KeepPartCaption},
    {"Edit14Label", config::text::String1},
    {"Edit14", -1, -1, config::text::String1},
    {"Edit16Label", config::text::String2},
    {"Edit16", -1, -1, config::text::String2},
    {"CheckBox28", config::text::OnlyMostLeft, config::text::KeepOnlyLeftestHint},
    {"GroupBox9", config::text::ClearUselessSymbols},
    {"GroupBox11", config::text::DoNotErase},
    {"CheckBox26", config::text::DoNotEraseOthers},
    {"Edit15", -1, -1, config::text::DoNotEraseOthers},
    {"GroupBox10", config::text::Option},
    {"CheckBox18", config::text::ErasedToSpace},
    {"CheckBox20", config::text::AlsoEraseOthers},
    {"Edit13", -1, -1, config::text::AlsoEraseOthers},
};

// A label and its box in one grid row.
void addLabelled(QGridLayout* grid, int row, QWidget* parent, QLineEdit* edit) {
  // The label's object name is the edit's name plus "Label", for example "Edit1Label", which
  // matches its entry in kTexts.
  QLabel* label = makeLabel(parent, (edit->objectName() + QStringLiteral("Label")).toLatin1());
  label->setBuddy(edit);
  grid->addWidget(label, row, 0);
  grid->addWidget(edit, row, 1);
}

}  // namespace

RemovePanel::RemovePanel(QWidget* parent) : ModePanel("RemovePanel", parent) {
  const char* kindNames[] = {"RadioButton6", "RadioButton7", "RadioButton25", "RadioButton23"};
  auto* kindRow = new QHBoxLayout;
  for (int i = 0; i < 4; ++i) {
    m_kinds[i] = makeRadio(this, kindNames[i]);
    kindRow->addWidget(m_kinds[i]);
  }
  kindRow->addStretch();
  // The four kind buttons form one choice group.
  makeChoiceGroup(this, {m_kinds[0], m_kinds[1], m_kinds[2], m_kinds[3]});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(kindRow);
  // The group order matches m_kinds, so showKind() pairs m_groups[i] with m_kinds[i].
  QWidget* groups[] = {createStringsGroup(), createPartGroup(), createKeepGroup(),
                       createCleanGroup()};
  for (QWidget* group : groups)
    layout->addWidget(group);
  layout->addStretch();
  // Connections come after every group exists, because createConnections() looks up Button1 by
  // name and watchChanges() only sees children that already exist.
  createConnections();
  showKind();
  showPartKind();
  showKeepKind();
}

QWidget* RemovePanel::createStringsGroup() {
  QGroupBox* group = m_groups[0] = makeGroup(this, "GroupBox7");
  auto* grid = new QGridLayout(group);
  const char* names[] = {"Edit1", "Edit2", "Edit10"};
  for (int i = 0; i < 3; ++i) {
    m_strings[i] = makeEdit(group, names[i]);
    addLabelled(grid, i, group, m_strings[i]);
  }
  auto* options = new QHBoxLayout;
  options->addWidget(makeCheck(group, "CheckBox6"));
  options->addWidget(makeCheck(group, "CheckBox21"));
  options->addStretch();
  options->addWidget(makeButton(group, "Button1"));
  grid->addLayout(options, 3, 0, 1, 2);
  // The three string boxes become input boxes 1, 2 and 3.
  watchPresses({{m_strings[0], 1}, {m_strings[1], 2}, {m_strings[2], 3}});
  return group;
}

QWidget* RemovePanel::createPartGroup() {
  QGroupBox* group = m_groups[1] = makeGroup(this, "GroupBox8");
  auto* layout = new QVBoxLayout(group);
  m_partKinds[0] = makeRadio(group, "RadioButton12");
  m_partKinds[1] = makeRadio(group, "RadioButton13");
  m_partKinds[2] = makeRadio(group, "RadioButton35");
  makeChoiceGroup(group, {m_partKinds[0], m_partKinds[1], m_partKinds[2]});
  m_mousePanel = makeDirectionRow(group, "Panel5", "RadioButton10", "RadioButton11").panel;
  m_betweenPanel = makePanel(group, "Panel15");
  auto* grid = new QGridLayout(m_betweenPanel);
  grid->setContentsMargins(18, 0, 0, 0);
  QLineEdit* left = makeEdit(m_betweenPanel, "Edit11");
  QLineEdit* right = makeEdit(m_betweenPanel, "Edit12");
  addLabelled(grid, 0, m_betweenPanel, left);
  addLabelled(grid, 1, m_betweenPanel, right);
  grid->addWidget(makeCheck(m_betweenPanel, "CheckBox5"), 2, 0, 1, 2);
  // The left and right boxes of the between choice are input boxes 4 and 5.
  watchPresses({{left, 4}, {right, 5}});
  layout->addWidget(m_partKinds[0]);
  layout->addWidget(m_mousePanel);
  layout->addWidget(m_partKinds[1]);
  layout->addWidget(m_betweenPanel);
  layout->addWidget(m_partKinds[2]);
  return group;
}

QWidget* RemovePanel::createKeepGroup() {
  QGroupBox* group = m_groups[2] = makeGroup(this, "GroupBox12");
  auto* layout = new QVBoxLayout(group);
  m_keepKinds[0] = makeRadio(group, "RadioButton30");
  m_keepKinds[1] = makeRadio(group, "RadioButton29");
  makeChoiceGroup(group, {m_keepKinds[0], m_keepKinds[1]});
  m_keepMousePanel = makeDirectionRow(group, "Panel19", "RadioButton27", "RadioButton28").panel;
  m_keepStringsPanel = makePanel(group, "Panel20");
  auto* grid = new QGridLayout(m_keepStringsPanel);
  grid->setContentsMargins(18, 0, 0, 0);
  QLineEdit* first = makeEdit(m_keepStringsPanel, "Edit14");
  QLineEdit* second = makeEdit(m_keepStringsPanel, "Edit16");
  addLabelled(grid, 0, m_keepStringsPanel, first);
  addLabelled(grid, 1, m_keepStringsPanel, second);
  grid->addWidget(makeCheck(m_keepStringsPanel, "CheckBox28"), 2, 0, 1, 2);
  // The keep strings are input boxes 9 and 10.
  watchPresses({{first, 9}, {second, 10}});
  layout->addWidget(m_keepKinds[0]);
  layout->addWidget(m_keepMousePanel);
  layout->addWidget(m_keepKinds[1]);
  layout->addWidget(m_keepStringsPanel);
  return group;
}

QWidget* RemovePanel::createCleanGroup() {
  QGroupBox* group = m_groups[3] = makeGroup(this, "GroupBox9");
  QGroupBox* keep = makeGroup(group, "GroupBox11");
  auto* keepLayout = new QGridLayout(keep);
  const std::pair<const char*, const char*> symbols[] = {{"CheckBox22", " - "},
                                                         {"CheckBox25", " _ "},
                                                         {"CheckBox23", " ( ) "},
                                                         {"CheckBox24", " [ ] "}};
  int column = 0;
  for (const auto& [name, caption] : symbols) {
    QCheckBox* box = makeCheck(keep, name, column == 0);
    box->setText(QString::fromLatin1(caption));
    keepLayout->addWidget(box, 0, column++);
  }
  QLineEdit* keepOthers = makeEdit(keep, "Edit15");
  keepLayout->addWidget(makeCheck(keep, "CheckBox26"), 1, 0, 1, 2);
  keepLayout->addWidget(keepOthers, 1, 2, 1, 2);
  QGroupBox* option = makeGroup(group, "GroupBox10");
  auto* optionLayout = new QGridLayout(option);
  QLineEdit* erase = makeEdit(option, "Edit13");
  optionLayout->addWidget(makeCheck(option, "CheckBox18"), 0, 0, 1, 2);
  optionLayout->addWidget(makeCheck(option, "CheckBox20"), 1, 0);
  optionLayout->addWidget(erase, 1, 1);
  // The erase box is number 7 and the do-not-erase box is number 8.
  watchPresses({{erase, 7}, {keepOthers, 8}});
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(keep);
  layout->addWidget(option);
  return group;
}

void RemovePanel::createConnections() {
  for (int i = 0; i < 4; ++i) {
    // toggled fires for the radio being unchecked and for the one being checked, so showKind()
    // runs on both and only the newly checked one acts.
    connect(m_kinds[i], &QRadioButton::toggled, this, [this, i](bool on) {
      // Choosing strings also clears the selection, picks input box 1 and focuses the first string
      // box.
      if (on && i == 0) onRemoveStrings();
      if (on && i > 0) emit selectionCleared();
      showKind();
    });
  }
  for (QRadioButton* kind : m_partKinds) {
    connect(kind, &QRadioButton::toggled, this, [this](bool on) {
      if (on) emit selectionCleared();
      showPartKind();
    });
  }
  // With two radios in one group, the first one toggles on every switch, so this single connection
  // refreshes the keep panels both ways.
  connect(m_keepKinds[0], &QRadioButton::toggled, this, [this](bool on) {
    if (on) emit selectionCleared();
    showKeepKind();
  });
  connect(findChild<QPushButton*>(QStringLiteral("Button1")), &QPushButton::clicked, this,
          &RemovePanel::onClearAll);
  watchChanges();
}

void RemovePanel::showKind() {
  // Only the checked kind's group is visible.
  for (int i = 0; i < 4; ++i)
    m_groups[i]->setVisible(m_kinds[i]->isChecked());
}

void RemovePanel::showPartKind() {
  m_mousePanel->setVisible(m_partKinds[0]->isChecked());
  // The third part kind, all numbers, has no sub-panel, so choosing it hides both panels.
  m_betweenPanel->setVisible(m_partKinds[1]->isChecked());
}

void RemovePanel::showKeepKind() {
  m_keepMousePanel->setVisible(m_keepKinds[0]->isChecked());
  m_keepStringsPanel->setVisible(m_keepKinds[1]->isChecked());
}

void RemovePanel::onRemoveStrings() {
  emit selectionCleared();
  emit inputBoxChosen(1);
  m_strings[0]->setFocus(Qt::OtherFocusReason);
}

void RemovePanel::onClearAll() {
  // All three string boxes are cleared, then the focus and the current input box go back to the
  // first one.
  for (QLineEdit* edit : m_strings)
    edit->clear();
  m_strings[0]->setFocus(Qt::OtherFocusReason);
  emit inputBoxChosen(1);
  emit selectionCleared();
}

void RemovePanel::applyTexts(const config::LanguageTable& language) {
  applyControlTexts(*this, language, kTexts);
}

void RemovePanel::firstFocus() {
  // Does nothing unless the strings group shows.
  if (!m_groups[0]->isVisible()) return;
  emit inputBoxChosen(1);
  m_strings[0]->setFocus(Qt::OtherFocusReason);
}

}  // namespace tessaline::ui
