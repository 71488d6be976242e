#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>

#include "engine/rename_job.h"
#include "platform/messages.h"

namespace tessaline::ui {

// The dialogs the main window asks the user with; tests answer them without
// showing a window.
class MainDialogs {
 public:
  virtual ~MainDialogs() = default;
  // The folder add option dialog: 0 cancelled, 1 list the folder, 2 add its files.
  virtual int folderAddOption() = 0;
  // The folder browser; empty when cancelled.
  virtual std::optional<QString> chooseFolder(const QString& title) = 0;
  // The Files dialog, opening in folder; empty when cancelled.
  virtual QStringList chooseFiles(const QString& title, const QString& folder) = 0;
  // Shows a prepared dialog modally (the rename dialog).
  virtual void runModal(QDialog& dialog) = 0;
};

// What the desktop does with items of the list.
class FileActions {
 public:
  virtual ~FileActions() = default;
  virtual void open(const QString& path) = 0;
  // The file manager shows the item's folder with the item selected.
  virtual void showInFolder(const QString& path) = 0;
  virtual void showProperties(const QString& path) = 0;
  // Moves an item to the desktop's trash; false when it stays.
  virtual bool moveToTrash(const QString& path) = 0;
  // Starts another tessaline with a mode (the items are in the hand-over file).
  virtual void startSession(const QString& mode) = 0;
};

// Opens the editor on a prepared job (the editor window is its own part).
class EditorPort {
 public:
  virtual ~EditorPort() = default;
  virtual void showEditor(const engine::RenameJob& job) = 0;
  // The item the editor's scope box shows (the EditScope); -1 while there
  // is no editor to hold it.
  virtual int scopeBoxItem() const { return -1; }
  // Whether the editor's "Include Subfolders" box is checked; false while
  // there is no editor.
  virtual bool includeSubfoldersBox() const { return false; }
};

struct MainWindowPorts {
  platform::Messages& messages;
  MainDialogs& dialogs;
  EditorPort& editor;
  FileActions& actions;
};

}  // namespace tessaline::ui
