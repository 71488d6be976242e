#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>

#include "engine/rename_job.h"
#include "ui/main/main_window_ports.h"

namespace tessaline::bench {

// The main window's dialogs, editor and desktop actions for a benchmark that
// drives the window itself: nothing asks, nothing opens.
struct NoDialogs : ui::MainDialogs {
  int folderAddOption() override { return 0; }
  std::optional<QString> chooseFolder(const QString&) override { return std::nullopt; }
  QStringList chooseFiles(const QString&, const QString&) override { return {}; }
  void runModal(QDialog&) override {}
};
struct NoEditor : ui::EditorPort {
  void showEditor(const engine::RenameJob&) override {}
};
struct NoActions : ui::FileActions {
  void open(const QString&) override {}
  void showInFolder(const QString&) override {}
  void showProperties(const QString&) override {}
  bool moveToTrash(const QString&) override { return false; }
  void startSession(const QString&) override {}
};

}  // namespace tessaline::bench
