#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>

#include "config/language_files.h"
#include "platform/shell.h"
#include "run/run_ports.h"
#include "run/run_state.h"

class QStatusBar;

namespace tessaline::ui {

// Opens files with the desktop's program for them.
class DesktopShell : public platform::Shell {
 public:
  void openFile(std::u16string_view path) override;
  void playSound(std::u16string_view path) override;
  std::u16string homeFolder() const override;
};

// Lets the window repaint and take clicks during a long loop, at most every
// 10 ms so that a loop over many quick items is not slowed down.
class QtEventPump : public run::EventPump {
 public:
  QtEventPump();
  void processPendingEvents() override;

 private:
  QElapsedTimer m_sinceLast;
};

// Until the editor window exists: a preview that keeps nothing.
class EmptyPreview : public run::PreviewSink {
 public:
  void clear() override { m_rows = 0; }
  void addItemRow(std::u16string_view, std::u16string_view) override { ++m_rows; }
  void addNoteRow(std::u16string_view) override { ++m_rows; }
  int rowCount() const override { return m_rows; }
  void show() override {}
  void setMaximized(bool) override {}

 private:
  int m_rows = 0;
};

// The main window's side of a run.
class MainRunHost : public run::RunHost {
 public:
  // status(panel, text) shows a text in the main window's status bar;
  // closeProgram closes the main window.
  MainRunHost(std::function<void(int, std::u16string_view)> status,
              std::function<void()> closeProgram);
  void setBusy(bool busy) override;
  void hideEditor() override {}
  void showEditor() override {}
  void closeEditor() override {}
  void closeProgram() override { m_closeProgram(); }
  void setStatus(int panel, std::u16string_view text) override { m_status(panel, text); }

 private:
  std::function<void(int, std::u16string_view)> m_status;
  std::function<void()> m_closeProgram;
  bool m_busy = false;
};

// Where the language's choice shows itself in the main window.
class MainLanguageHost : public config::LanguageHost {
 public:
  MainLanguageHost(std::function<void(std::u16string_view)> status,
                   std::function<void()> applyTexts)
      : m_status(std::move(status)), m_applyTexts(std::move(applyTexts)) {}
  void showStatus(std::u16string_view text) override { m_status(text); }
  void applyMainWindowTexts() override { m_applyTexts(); }
  // The other windows apply their texts when they are shown.
  void applyOtherWindowTextsLater() override {}

 private:
  std::function<void(std::u16string_view)> m_status;
  std::function<void()> m_applyTexts;
};

}  // namespace tessaline::ui
