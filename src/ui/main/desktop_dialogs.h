#pragma once

#include "config/language_table.h"
#include "ui/main/main_window_ports.h"

class QUrl;
class QWidget;

namespace tessaline::ui {

class FolderAddDialog;

// The main window's dialogs as the desktop shows them.
class DesktopDialogs : public MainDialogs {
 public:
  DesktopDialogs(const config::LanguageTable& language, QWidget* owner);
  ~DesktopDialogs() override;

  int folderAddOption() override;
  std::optional<QString> chooseFolder(const QString& title) override;
  QStringList chooseFiles(const QString& title, const QString& folder) override;
  void runModal(QDialog& dialog) override { dialog.exec(); }

 private:
  QWidget* m_owner;
  FolderAddDialog* m_folderAdd;
};

// The file: address of a path the list holds, with its exact bytes.
QUrl fileUrl(const QString& path);

// The desktop's file manager, over its D-Bus interface where it has one.
class DesktopFileActions : public FileActions {
 public:
  void open(const QString& path) override;
  void showInFolder(const QString& path) override;
  void showProperties(const QString& path) override;
  bool moveToTrash(const QString& path) override;
  void startSession(const QString& mode) override;
};

// Until the editor window exists: says which edit would open.
class PendingEditor : public EditorPort {
 public:
  void showEditor(const engine::RenameJob& job) override;
};

}  // namespace tessaline::ui
