/*
 * Asks for a .txt file to save a name list to, with the dialog titled in the current language, and
 * remembers the chosen path for the next call.
 */
#include "ui/common/name_list_save_dialog.h"

#include <QApplication>
#include <QFileDialog>

#include "config/text_ids.h"
#include "ui/common/qt_text.h"

namespace tessaline::ui {

std::u16string NameListSaveDialog::askFileName() {
  QFileDialog dialog(QApplication::activeWindow(),
                     toQString(m_language.text(config::text::SelectFileSaveFilenames)), QString(),
                     QStringLiteral("text file(*.txt)"));
  dialog.setObjectName(QStringLiteral("SaveDialog1"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A typed name "list" becomes "list.txt".
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  dialog.setOption(QFileDialog::DontConfirmOverwrite);  // the export asks about a taken name
  if (!m_last.isEmpty()) dialog.selectFile(m_last);
  // Cancelling returns an empty name and keeps the path remembered before.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  m_last = dialog.selectedFiles().constFirst();
  return toU16(m_last);
}

}  // namespace tessaline::ui
