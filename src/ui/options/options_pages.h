#pragma once

#include <optional>
#include <string>

#include "ui/options/options_page.h"

class QListWidget;
class QPushButton;

// The five tabs of the options dialog.
namespace tessaline::ui {

// A read-only list of one column whose rows are chosen whole.
QListWidget* makeChoiceList(QWidget* parent, const char* name);
// Fills the list with the rows, the current choice selected.
void showChoices(QListWidget& list, const config::ChoiceList& choices);
// The text of the selected row; none when no row is selected.
std::optional<std::u16string> chosenRow(const QListWidget& list);

// "General": what happens around a rename, and the desktop.
class GeneralPage : public OptionsPage {
  Q_OBJECT

 public:
  GeneralPage(config::OptionsModel& model, QWidget* parent);
  // "Create a desktop shortcut" is no setting: it starts unchecked and keeps
  // its state for the run.
  bool createShortcut() const;

 private:
  QCheckBox* m_shortcut = nullptr;
};

// "Rename": saving names, capitals, auto-copy, the order of names and the
// preview.
class RenamePage : public OptionsPage {
  Q_OBJECT

 public:
  RenamePage(config::OptionsModel& model, QWidget* parent);
};

// "History": the new name list and the used folder list.
class HistoryPage : public OptionsPage {
  Q_OBJECT

 public:
  HistoryPage(config::OptionsModel& model, QWidget* parent);
  void applyTexts(const config::LanguageTable& language) override;

 signals:
  // "Edit" of the new names.
  void editRequested();
  // The new names were cleared.
  void newNamesCleared();

 private:
  QPushButton* m_clearNewNames = nullptr;
  QPushButton* m_clearFolders = nullptr;
};

// "Language": the languages of the Languages folder.
class LanguagePage : public OptionsPage {
  Q_OBJECT

 public:
  LanguagePage(config::OptionsModel& model, QWidget* parent);
  void showChoices(const config::ChoiceList& languages);
  std::optional<std::u16string> chosen() const;

 private:
  QListWidget* m_list = nullptr;
};

// "Display": results, the guide, what a listing shows, the icon set.
class DisplayPage : public OptionsPage {
  Q_OBJECT

 public:
  DisplayPage(config::OptionsModel& model, QWidget* parent);
  void showChoices(const config::ChoiceList& iconSets);
  std::optional<std::u16string> chosen() const;
  QListWidget* iconList() const { return m_list; }

 private:
  QListWidget* m_list = nullptr;
};

}  // namespace tessaline::ui
