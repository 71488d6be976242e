#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/system_services.h"
#include "session/app_session.h"
#include "support/recording_messages.h"
#include "ui/main/main_window.h"
#include "ui/main/main_window_ports.h"

namespace tessaline::testing {

// The main window's dialogs, answered by the test.
class FakeDialogs : public ui::MainDialogs {
 public:
  int folderAddOption() override { return option; }
  std::optional<QString> chooseFolder(const QString&) override { return folder; }
  QStringList chooseFiles(const QString&, const QString&) override { return files; }
  // The test acts in the dialog as the user would, then it closes.
  void runModal(QDialog& dialog) override {
    if (onModal) onModal(dialog);
  }
  std::function<void(QDialog&)> onModal;

  int option = 0;
  std::optional<QString> folder;
  QStringList files;
};

// Keeps the jobs the editor would have opened with.
class FakeEditor : public ui::EditorPort {
 public:
  void showEditor(const engine::RenameJob& job) override { jobs.push_back(job); }
  bool includeSubfoldersBox() const override { return includeSubfolders; }
  std::vector<engine::RenameJob> jobs;
  bool includeSubfolders = false;  // the editor's "Include Subfolders" box
};

// Records what the desktop was asked to do; the trash refuses paths in refuse.
class FakeActions : public ui::FileActions {
 public:
  void open(const QString& path) override { opened << path; }
  void showInFolder(const QString& path) override { shown << path; }
  void showProperties(const QString& path) override { shown << path; }
  bool moveToTrash(const QString& path) override {
    if (refuse.contains(path)) return false;
    trashed << path;
    return true;
  }
  void startSession(const QString& mode) override { sessions << mode; }

  QStringList opened, shown, trashed, refuse, sessions;
};

// A main window over a temporary data folder and a temporary folder of
// files, with fake dialogs and recorded message boxes. With a language, the
// Language setting names it before the program starts, so that the program
// reads its file from the Languages folder beside the test.
class UiWorld {
 public:
  explicit UiWorld(const QString& language = {});
  ~UiWorld();

  // A file (or, with a trailing "/", a folder) under the files folder.
  QString make(const QString& relative, const QByteArray& content = {});
  QString path(const QString& relative) const;

  QTemporaryDir dataDir;
  QTemporaryDir filesDir;
  platform::SystemServices system;
  RecordingMessages messages{true};
  std::unique_ptr<session::AppSession> session;
  FakeDialogs dialogs;
  FakeEditor editor;
  FakeActions actions;
  std::unique_ptr<ui::MainWindow> window;
};

}  // namespace tessaline::testing
