#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <string>

#include "config/language_table.h"
#include "platform/messages.h"
#include "run/run_ports.h"
#include "run/run_state.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace tessaline::ui {

// The progress window of long runs: the item just renamed, a bar and Cancel.
// The work runs inside the window's own modal loop and lets window events
// run between items, so the window repaints and Cancel can be pressed.
// The names and the bar take what the work reports a few dozen times a
// second, not for every item: setting a label and a bar costs more than
// renaming a file, and no eye follows faster.
class ProgressWindow : public QDialog, public run::Progress {
  Q_OBJECT

 public:
  ProgressWindow(const config::LanguageTable& language, platform::Messages& messages,
                 run::RunState& state, QWidget* parent = nullptr);

  void runModal(const std::function<void()>& work) override;
  void setNames(std::u16string_view oldName, std::u16string_view newName) override;
  void setRange(int range) override;
  void setPosition(int position) override;
  void advance(int steps) override;
  void showSearching(bool searching) override;
  void showWaiting(std::u16string_view text) override;

 signals:
  // The work has started inside the window (tests press Cancel from here).
  void workStarted();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void createWidgets();
  void createLayout();
  void applyTexts();
  void onCancel();
  void showIfDue();
  void showNow();

  const config::LanguageTable& m_language;
  platform::Messages& m_messages;
  run::RunState& m_state;
  bool m_working = false;
  std::u16string m_oldText;  // what the work reported last
  std::u16string m_newText;
  int m_position = 0;
  bool m_namesChanged = false;
  QElapsedTimer m_sinceShown;
  QTimer m_showLater;  // shows what came in since, when no more comes
  QLabel* m_oldLabel = nullptr;
  QLabel* m_oldName = nullptr;
  QLabel* m_newLabel = nullptr;
  QLabel* m_newName = nullptr;
  QLabel* m_searching = nullptr;
  QProgressBar* m_bar = nullptr;
  QPushButton* m_cancel = nullptr;
};

}  // namespace tessaline::ui
