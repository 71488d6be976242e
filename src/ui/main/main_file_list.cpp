/*
 * Answers a run's questions about the main window's list by reading the window's model rows. The
 * run's changes go back through the window's own methods, so an added item, a caption change or an
 * emptied list takes the same path as the window's commands.
 */
#include "ui/main/main_file_list.h"

#include "ui/common/qt_text.h"
#include "ui/main/file_list_model.h"
#include "ui/main/main_window.h"

namespace tessaline::ui {

int MainFileList::rowCount() const {
  return m_window.model().rows().count();
}

std::u16string MainFileList::caption(int row) const {
  return m_window.model().rows().row(row).caption;
}

bool MainFileList::isChecked(int row) const {
  return m_window.model().rows().row(row).checked;
}

bool MainFileList::hasCheckBoxes() const {
  return m_window.model().checkBoxes();
}

void MainFileList::setCaption(int row, std::u16string_view caption) {
  m_window.model().setCaption(row, std::u16string(caption));
}

void MainFileList::addListItem(std::u16string_view path) {
  m_window.addListItem(path);
}

int MainFileList::listedFileCount() const {
  // Folder rows are not counted, so a list of 3 files and 2 folders has 5 rows but 3 listed files.
  int files = 0;
  for (const listing::FileRow& row : m_window.model().rows().rows())
    files += row.folder ? 0 : 1;
  return files;
}

void MainFileList::clear() {
  m_window.emptyList();
}

std::u16string MainFileList::folderBoxText() const {
  return toU16(m_window.folderBoxText());
}

void MainFileList::refresh() {
  m_window.refreshList();
}

}  // namespace tessaline::ui
