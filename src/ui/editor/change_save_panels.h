#pragma once

#include "ui/editor/mode_panel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tessaline::ui {

// The Change panel: a new full name, or the name's case.
class ChangePanel : public ModePanel {
  Q_OBJECT

 public:
  explicit ChangePanel(QWidget* parent);
  void applyTexts(const config::LanguageTable& language) override;
  void firstFocus() override;

 private:
  void showKind();

  QRadioButton* m_newName = nullptr;
  QWidget* m_newNameRow[3] = {};  // Label6, ComboBoxEx5, Button8
  QComboBox* m_newNameBox = nullptr;
  QWidget* m_casePanel = nullptr;
  QRadioButton* m_lower = nullptr;
  QCheckBox* m_capitalizeFirst = nullptr;
};

// The Extension panel: a new extension, or the extension's case.
class ExtensionPanel : public ModePanel {
  Q_OBJECT

 public:
  explicit ExtensionPanel(QWidget* parent);
  void applyTexts(const config::LanguageTable& language) override;
  void firstFocus() override;

 private:
  QRadioButton* m_change = nullptr;
  QWidget* m_changeGroup = nullptr;
  QWidget* m_caseGroup = nullptr;
  QLabel* m_oldLabel = nullptr;
  QLineEdit* m_old = nullptr;
  QLineEdit* m_new = nullptr;
  QCheckBox* m_allOld = nullptr;
};

// The Save panel: which names a saved list holds.
class SavePanel : public ModePanel {
  Q_OBJECT

 public:
  explicit SavePanel(QWidget* parent);
  void applyTexts(const config::LanguageTable& language) override;

 private:
  QWidget* createContentGroup();
  QWidget* createTypesGroup();
  void showChoices();

  QRadioButton* m_contents[3] = {};  // one layer, all layers, only subfolders
  QCheckBox* m_webpage = nullptr;
  QCheckBox* m_size = nullptr;
  QCheckBox* m_date = nullptr;
  QWidget* m_typesGroup = nullptr;
  QRadioButton* m_specialTypes = nullptr;
  QWidget* m_typesPanel = nullptr;
  QCheckBox* m_other = nullptr;
  QLineEdit* m_otherText = nullptr;
};

}  // namespace tessaline::ui
