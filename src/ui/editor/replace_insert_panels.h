#pragma once

#include "ui/editor/mode_panel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tessaline::ui {

// The Replace panel: a string, or the part selected with the mouse, by a new text.
class ReplacePanel : public ModePanel {
  Q_OBJECT

 public:
  explicit ReplacePanel(QWidget* parent);
  void applyTexts(const config::LanguageTable& language) override;
  void firstFocus() override;

 private:
  void showKind();

  QRadioButton* m_string = nullptr;
  QRadioButton* m_mousePart = nullptr;
  QWidget* m_stringPanel = nullptr;
  QWidget* m_mousePanel = nullptr;
  QLineEdit* m_old = nullptr;
  QComboBox* m_new = nullptr;
};

// The Insert panel: texts at the head, end or a picked point, or at a string.
class InsertPanel : public ModePanel {
  Q_OBJECT

 public:
  explicit InsertPanel(QWidget* parent);
  void applyTexts(const config::LanguageTable& language) override;
  void firstFocus() override;

 private:
  QWidget* createPositionGroup();
  QWidget* createStringGroup();
  void createConnections();
  void showKind();
  void showPlace();

  QRadioButton* m_position = nullptr;
  QRadioButton* m_string = nullptr;
  QWidget* m_positionGroup = nullptr;
  QWidget* m_stringGroup = nullptr;
  QCheckBox* m_places[3] = {};  // head, end, cursor
  QComboBox* m_texts[3] = {};
  QWidget* m_cursorPanel = nullptr;
  QLineEdit* m_anchor = nullptr;
  QComboBox* m_placeBox = nullptr;
  QLabel* m_anchor2Label = nullptr;
  QLineEdit* m_anchor2 = nullptr;
  QComboBox* m_stringText = nullptr;
};

}  // namespace tessaline::ui
