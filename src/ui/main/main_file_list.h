#pragma once

#include "run/run_ports.h"

namespace tessaline::ui {

class MainWindow;

// The main window's list as a rename run and an undo see it.
class MainFileList : public run::FileListView {
 public:
  explicit MainFileList(MainWindow& window) : m_window(window) {}

  int rowCount() const override;
  std::u16string caption(int row) const override;
  bool isChecked(int row) const override;
  bool hasCheckBoxes() const override;
  void setCaption(int row, std::u16string_view caption) override;
  void addListItem(std::u16string_view path) override;
  int listedFileCount() const override;
  void clear() override;
  std::u16string folderBoxText() const override;
  void refresh() override;

 private:
  MainWindow& m_window;
};

}  // namespace tessaline::ui
