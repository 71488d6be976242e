#pragma once

#include <QDialog>
#include <QString>

#include "config/options_model.h"
#include "session/app_session.h"
#include "ui/main/main_window_ports.h"

class QPushButton;
class QTabWidget;

namespace tessaline::ui {

class DisplayPage;
class GeneralPage;
class HistoryPage;
class LanguagePage;
class OptionsPage;
class RenamePage;
class TForm8;

// The options dialog: five tabs over the settings, the language, the icon
// set and the two histories. A change in a control reaches the settings at
// once; OK saves and applies everything, every other close (Cancel, Esc, the
// close box) loads the stored settings again.
class TForm7 : public QDialog {
  Q_OBJECT

 public:
  // dialogs runs the new name list editor; host is the windows' side of OK.
  TForm7(session::AppSession& session, config::OptionsHost& host, MainDialogs& dialogs,
         platform::Messages& messages, QWidget* parent = nullptr);
  ~TForm7() override;

  // Before each showing: Listnum remembered, both lists read again, the
  // language's texts when they are not on yet, the controls set from the
  // settings.
  void prepare();

  // Every close but OK drops the edits.
  void done(int result) override;

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void createWidgets();
  void createLayout();
  void createConnections();
  void applyTexts();
  void showSettings();
  void onOk();
  void onDefault();
  void onEditNewNames();

  config::OptionsModel m_model;
  const config::LanguageTable& m_language;
  MainDialogs& m_dialogs;
  QString m_programDir;
  bool m_textsApplied = false;

  QTabWidget* m_tabs = nullptr;  // PageControl1
  GeneralPage* m_general = nullptr;
  RenamePage* m_rename = nullptr;
  HistoryPage* m_history = nullptr;
  LanguagePage* m_languages = nullptr;
  DisplayPage* m_display = nullptr;
  QPushButton* m_default = nullptr;  // Button6
  QPushButton* m_ok = nullptr;       // Button1
  QPushButton* m_cancel = nullptr;   // Button2
  TForm8* m_editor = nullptr;
};

}  // namespace tessaline::ui
