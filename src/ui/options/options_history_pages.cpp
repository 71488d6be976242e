// The tabs of lists: History (the new names and the used folders) and Language.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "config/text_ids.h"
#include "ui/common/qt_text.h"
#include "ui/options/number_box.h"
#include "ui/options/options_pages.h"

namespace tessaline::ui {
namespace {

namespace text = config::text;

constexpr ControlText kHistoryTexts[] = {
    {"GroupBox2", text::NewNameDropdownHistory},
    {"Label2", text::NewNameNumber},
    {"Edit2", -1, -1, text::NewNameNumber},
    {"Button5", text::Edit},
    {"Button4", text::Clear},
    {"GroupBox3", text::UsedFolderHistory},
    {"Label3", text::MaxListNumber},
    {"Edit3", -1, -1, text::MaxListNumber},
    {"Button8", text::Clear},
};
constexpr ControlText kLanguageTexts[] = {
    {"ListView1", -1, -1, text::Language},
};

// A history group: its number box with its label on the first row, the
// buttons on the second.
QGroupBox* historyGroup(QWidget* page, const char* name, QLabel* label, NumberBox* number,
                        std::initializer_list<QPushButton*> buttons) {
  QGroupBox* group = makeGroup(page, name);
  label->setParent(group);
  number->setParent(group);
  label->setBuddy(number);
  auto* grid = new QGridLayout(group);
  grid->addWidget(label, 0, 0);
  grid->addWidget(number, 0, 1);
  auto* row = new QHBoxLayout;
  for (QPushButton* button : buttons) {
    button->setParent(group);
    row->addWidget(button);
  }
  row->addStretch();
  grid->addLayout(row, 1, 0, 1, 3);
  grid->setColumnStretch(2, 1);
  return group;
}

}  // namespace

HistoryPage::HistoryPage(config::OptionsModel& model, QWidget* parent)
    : OptionsPage(model, "TabSheet3", parent) {
  setTexts(kHistoryTexts);
  // Made in the order of the tab, which is the order Tab moves in.
  QLabel* newNamesLabel = makeLabel(this, "Label2");
  NumberBox* newNamesNumber = addNumber("Edit2", config::OptionNumber::Listnum, 100);
  auto* edit = makeButton(this, "Button5");
  m_clearNewNames = makeButton(this, "Button4");
  QLabel* foldersLabel = makeLabel(this, "Label3");
  // The box holds at most 30 folders: its spinner stops there.
  NumberBox* foldersNumber = addNumber("Edit3", config::OptionNumber::Foldernum, 30);
  m_clearFolders = makeButton(this, "Button8");
  auto* column = new QVBoxLayout(this);
  column->setSpacing(8);
  column->addWidget(
      historyGroup(this, "GroupBox2", newNamesLabel, newNamesNumber, {edit, m_clearNewNames}));
  column->addWidget(historyGroup(this, "GroupBox3", foldersLabel, foldersNumber, {m_clearFolders}));
  column->addStretch();
  connect(edit, &QPushButton::clicked, this, &HistoryPage::editRequested);
  connect(m_clearNewNames, &QPushButton::clicked, this, [this] {
    if (m_model.clearNewNames()) emit newNamesCleared();
  });
  connect(m_clearFolders, &QPushButton::clicked, this, [this] { m_model.clearUsedFolders(); });
}

// The two Clear buttons read alike; their groups tell them apart.
void HistoryPage::applyTexts(const config::LanguageTable& language) {
  OptionsPage::applyTexts(language);
  m_clearNewNames->setAccessibleDescription(toQString(language.text(text::NewNameDropdownHistory)));
  m_clearFolders->setAccessibleDescription(toQString(language.text(text::UsedFolderHistory)));
}

LanguagePage::LanguagePage(config::OptionsModel& model, QWidget* parent)
    : OptionsPage(model, "TabSheet4", parent) {
  setTexts(kLanguageTexts);
  m_list = makeChoiceList(this, "ListView1");
  auto* column = new QVBoxLayout(this);
  column->addWidget(m_list);
}

void LanguagePage::showChoices(const config::ChoiceList& languages) {
  ui::showChoices(*m_list, languages);
}

std::optional<std::u16string> LanguagePage::chosen() const {
  return chosenRow(*m_list);
}

}  // namespace tessaline::ui
