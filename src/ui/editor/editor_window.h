#pragma once

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <string>

#include "engine/rename_job.h"
#include "session/app_session.h"
#include "ui/editor/editor_ports.h"
#include "ui/main/main_window_ports.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace tessaline::ui {

class MainWindow;
class ModePanel;
class SampleBox;

// The editor window: one edit of the main window's target, with a panel per
// EditMode, the folder options, the sample box whose selection picks a part
// of the names, and the Rename, Preview and Save commands. It lives as long
// as the program and keeps every input between its openings.
class TForm1 : public QWidget, public EditorPort {
  Q_OBJECT

 public:
  // blockWhileOpen: showEditor returns when the editor closes (a test lets
  // it return at once and drives the open editor).
  TForm1(session::AppSession& session, MainWindow& main, platform::Messages& messages,
         EditorDialogs& dialogs, bool blockWhileOpen = true, QWidget* parent = nullptr);
  ~TForm1() override;

  void showEditor(const engine::RenameJob& job) override;
  int scopeBoxItem() const override;
  bool includeSubfoldersBox() const override;

  // The job as the inputs make it now.
  engine::RenameJob currentJob() const;
  int currentInputBox() const { return m_currentInputBox; }
  int cursorPosition() const { return m_cursorPosition; }

 signals:
  // The editor has closed and handed back to the main window.
  void editorClosed();
  // F1: the help topic of the EditMode.
  void helpRequested(const QString& topic);

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  class RunHost;

  // Building (editor_window.cpp).
  void createWidgets();
  QWidget* createTargetLines();
  QWidget* createFolderGroup();
  QWidget* createCommandRow();
  QToolButton* makeCommandButton(const char* name, const char* picture);
  void createLayout();
  void createConnections();
  void connectPanel(ModePanel* panel);
  void connectEnterKeys();
  void applyTexts();
  void applyPictures();
  void fitSize();
  void scheduleFit();

  // Set-up and choices (editor_window_setup.cpp).
  void setUpMode();
  void setUpTarget();
  void showSample(const std::u16string& sample);
  void updateTitle();
  void onModeButton(engine::EditMode mode);
  void onScopeChosen(int item);
  void onToggleOptions();
  void loadNewNames();
  void showNewNames();
  std::u16string sampleDisplay(const std::u16string& path) const;

  // Mouse picking (editor_window_pick.cpp).
  void onSamplePressed();
  void onInputBoxChosen(int box);
  void autoCopy();
  void onSpecial(QComboBox* box);
  void onAutoCopySwitched(bool on);
  void onShowOn(const QString& shown, const QString& hint);

  // Commands and closing (editor_window_commands.cpp).
  run::RunContext commandContext();
  void runCommand(bool preview);
  void onRename() { runCommand(false); }
  void onPreview() { runCommand(true); }
  void closeEditor();
  void finishClosing();
  void updateLiveSample();

  session::AppSession& m_session;
  MainWindow& m_main;
  platform::Messages& m_messages;
  EditorDialogs& m_dialogs;
  const bool m_blockWhileOpen;
  std::unique_ptr<run::RunHost> m_runHost;  // a RunHost

  engine::RenameJob m_job;  // the target, mode and sample of this visit
  int m_currentInputBox = 0;
  int m_cursorPosition = 0;
  bool m_open = false;
  bool m_textsApplied = false;
  bool m_picturesApplied = false;
  QPointer<QEventLoop> m_loop;
  QTimer m_firstFocusTimer;

  QLabel* m_targetCaption = nullptr;  // Label2
  QLabel* m_target = nullptr;         // Label1
  SampleBox* m_sample = nullptr;      // RichEdit2
  QLabel* m_liveSample = nullptr;
  QGroupBox* m_folderGroup = nullptr;      // GroupBox16
  QComboBox* m_scopeBox = nullptr;         // ComboBox1
  QCheckBox* m_subfolders = nullptr;       // CheckBox33
  QPushButton* m_optionsButton = nullptr;  // Button2
  QWidget* m_optionsRow = nullptr;         // Panel12
  QCheckBox* m_typeFilter = nullptr;       // CheckBox31
  QComboBox* m_typeList = nullptr;         // ComboBox3
  QStackedWidget* m_panels = nullptr;
  std::array<ModePanel*, 6> m_modePanels = {};  // Remove ... Save
  QToolButton* m_rename = nullptr;              // SpeedButton15
  QToolButton* m_save = nullptr;                // SpeedButton9
  QToolButton* m_preview = nullptr;             // SpeedButton21
  QToolButton* m_back = nullptr;                // SpeedButton17
  std::array<QToolButton*, 5> m_modeButtons = {};
};

}  // namespace tessaline::ui
