#pragma once

#include <QWidget>

#include "config/language_table.h"

class QCheckBox;
class QLabel;

namespace tessaline::ui {

// A small, slightly transparent window with three steps that tells a new
// user how to start; it floats over the empty file list.
class QuickStartGuide : public QWidget {
  Q_OBJECT

 public:
  QuickStartGuide(const config::LanguageTable& language, QWidget* parent = nullptr);

  void setShowNextTime(bool show);
  // Shows the guide; the first time centred over area (global coordinates).
  void showOver(const QRect& area);
  bool shownOnce() const { return m_shownOnce; }
  bool closedByUser() const { return m_closedByUser; }

 signals:
  // The user changed "Show next time".
  void showNextTimeChanged(bool show);

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void applyTexts();

  const config::LanguageTable& m_language;
  QLabel* m_headings[3] = {};
  QLabel* m_texts[3] = {};
  QCheckBox* m_showNextTime = nullptr;
  bool m_shownOnce = false;
  bool m_closedByUser = false;
};

}  // namespace tessaline::ui
