#pragma once

#include "ui/editor/mode_panel.h"

class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace tessaline::ui {

// The Remove panel: remove strings, a part, keep a part, clean symbols.
class RemovePanel : public ModePanel {
  Q_OBJECT

 public:
  explicit RemovePanel(QWidget* parent);
  void applyTexts(const config::LanguageTable& language) override;
  void firstFocus() override;

 private:
  QWidget* createStringsGroup();
  QWidget* createPartGroup();
  QWidget* createKeepGroup();
  QWidget* createCleanGroup();
  void createConnections();
  void showKind();
  void showPartKind();
  void showKeepKind();
  void onRemoveStrings();
  void onClearAll();

  QRadioButton* m_kinds[4] = {};  // strings, part, keep, clean
  QGroupBox* m_groups[4] = {};
  QLineEdit* m_strings[3] = {};
  QRadioButton* m_partKinds[3] = {};  // mouse part, between, all numbers
  QWidget* m_mousePanel = nullptr;
  QWidget* m_betweenPanel = nullptr;
  QRadioButton* m_keepKinds[2] = {};  // mouse part, strings
  QWidget* m_keepMousePanel = nullptr;
  QWidget* m_keepStringsPanel = nullptr;
};

}  // namespace tessaline::ui
