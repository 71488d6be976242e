// The tabs of plain settings: General, Rename and Display.
#include "ui/options/options_pages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "config/text_ids.h"
#include "ui/common/qt_text.h"
#include "ui/options/number_box.h"

namespace tessaline::ui {
namespace {

using config::AppSettings;
namespace text = config::text;

// Each entry names a control by the object name given to it in the constructors below;
// applyControlTexts matches by that name, so the two must agree.
constexpr ControlText kGeneralTexts[] = {
    {"CheckBox12", text::CreateDesktopShortcut}, {"CheckBox1", text::ExitAfterRename},
    {"CheckBox8", text::PlaySoundAfterRename},   {"CheckBox6", text::ConfirmBeforeRename},
    {"CheckBox7", text::AddToContextMenu},       {"CheckBox10", text::UseCheckboxes},
};
constexpr ControlText kRenameTexts[] = {
    {"CheckBox2", text::DoNotOpenSavedNames},
    {"CheckBox5", text::ExcludeSmallWords},
    {"CheckBox4", text::AutoCopySelection, text::MouseSelectHint},
    {"CheckBox15", text::SortNumbersByValue},
    {"GroupBox1", text::Preview},
    {"Label1", text::PreviewFilesNumber},
    {"Edit1", -1, -1, text::PreviewFilesNumber},
    {"CheckBox9", text::PreviewMaximized},
};
constexpr ControlText kDisplayTexts[] = {
    {"CheckBox3", text::DisplayResults},   {"CheckBox11", text::ShowGuidePanel},
    {"CheckBox13", text::ShowHiddenFiles}, {"CheckBox14", text::ShowSystemFiles},
    {"Label4", text::ChooseIconSet},       {"ListView2", -1, -1, text::ChooseIconSet},
};

// Every tab's column keeps 8 pixels between its controls.
QVBoxLayout* columnOf(QWidget* page) {
  auto* column = new QVBoxLayout(page);
  column->setSpacing(8);
  return column;
}

}  // namespace

// A single-selection, read-only list for the language and icon set choices. Uniform item sizes let
// the view skip measuring each row.
QListWidget* makeChoiceList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setUniformItemSizes(true);
  return list;
}

// Rebuilds the list from the choices. selected indexes the rows, so 2 makes the third row current.
// With no selection the current row is unset and the selection cleared, and chosenRow then gives
// nullopt.
void showChoices(QListWidget& list, const config::ChoiceList& choices) {
  list.clear();
  for (const std::u16string& row : choices.rows)
    list.addItem(toQString(row));
  if (choices.selected) {
    list.setCurrentRow(static_cast<int>(*choices.selected));
  } else {
    list.setCurrentRow(-1);
    list.clearSelection();
  }
}

std::optional<std::u16string> chosenRow(const QListWidget& list) {
  const QList<QListWidgetItem*> selected = list.selectedItems();
  // With single selection at most one item is selected, so the front one is the choice.
  if (selected.isEmpty()) return std::nullopt;
  return toU16(selected.front()->text());
}

GeneralPage::GeneralPage(config::OptionsModel& model, QWidget* parent)
    : OptionsPage(model, "TabSheet1", parent) {
  setTexts(kGeneralTexts);
  // The shortcut box is not made through addFlag. showSettings never sets it, and only
  // createShortcut reads it when OK is pressed.
  m_shortcut = makeCheck(this, "CheckBox12");
  QVBoxLayout* column = columnOf(this);
  column->addWidget(m_shortcut);
  column->addWidget(addFlag("CheckBox1", &AppSettings::options1));
  column->addWidget(addFlag("CheckBox8", &AppSettings::endsound));
  column->addWidget(addFlag("CheckBox6", &AppSettings::confirm));
  column->addWidget(addFlag("CheckBox7", &AppSettings::contextmenu));
  column->addWidget(addFlag("CheckBox10", &AppSettings::checkbox));
  column->addStretch();
}

// Read by the dialog's OK and passed to the model with the other choices.
bool GeneralPage::createShortcut() const {
  return m_shortcut->isChecked();
}

RenamePage::RenamePage(config::OptionsModel& model, QWidget* parent)
    : OptionsPage(model, "TabSheet2", parent) {
  setTexts(kRenameTexts);
  QVBoxLayout* column = columnOf(this);
  column->addWidget(addFlag("CheckBox2", &AppSettings::options2));
  column->addWidget(addFlag("CheckBox5", &AppSettings::capevery));
  column->addWidget(addFlag("CheckBox4", &AppSettings::autocopy));
  column->addWidget(addFlag("CheckBox15", &AppSettings::naturalsort));
  QGroupBox* preview = makeGroup(this, "GroupBox1");
  QLabel* label = makeLabel(preview, "Label1");
  // The preview number's spinner stops at 1000, and its least value comes from the setting's
  // limits.
  NumberBox* number = addNumber("Edit1", config::OptionNumber::Prenum, 1000);
  // addNumber parents the box to the page, and it is moved into the preview group that the grid
  // below lays out.
  number->setParent(preview);
  label->setBuddy(number);
  auto* row = new QGridLayout(preview);
  row->addWidget(label, 0, 0);
  row->addWidget(number, 0, 1);
  row->setColumnStretch(2, 1);
  // The maximized flag spans three columns under the number row. Column 2 stretches, keeping the
  // label and box to the left.
  row->addWidget(addFlag("CheckBox9", &AppSettings::previewMax), 1, 0, 1, 3);
  column->addWidget(preview);
  column->addStretch();
}

DisplayPage::DisplayPage(config::OptionsModel& model, QWidget* parent)
    : OptionsPage(model, "TabSheet5", parent) {
  setTexts(kDisplayTexts);
  QVBoxLayout* column = columnOf(this);
  column->addWidget(addFlag("CheckBox3", &AppSettings::options3));
  column->addWidget(addFlag("CheckBox11", &AppSettings::showguide));
  column->addWidget(addFlag("CheckBox13", &AppSettings::showhiddenfile));
  column->addWidget(addFlag("CheckBox14", &AppSettings::showsysfile));
  QLabel* label = makeLabel(this, "Label4");
  m_list = makeChoiceList(this, "ListView2");
  // With the list as the label's buddy, the label's mnemonic moves focus to the list.
  label->setBuddy(m_list);
  column->addWidget(label);
  // Stretch 1 lets the icon list take the tab's leftover height.
  column->addWidget(m_list, 1);
}

void DisplayPage::showChoices(const config::ChoiceList& iconSets) {
  ui::showChoices(*m_list, iconSets);
}

std::optional<std::u16string> DisplayPage::chosen() const {
  return chosenRow(*m_list);
}

}  // namespace tessaline::ui
