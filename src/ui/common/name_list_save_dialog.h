#pragma once

#include <QString>

#include "config/language_table.h"
#include "run/run_ports.h"

namespace tessaline::ui {

// The save dialog of a name list: a text file to write, asked over the
// active window; it offers its last file name again while the program runs.
// A taken name is left for the export to ask about.
class NameListSaveDialog : public run::SaveDialog {
 public:
  explicit NameListSaveDialog(const config::LanguageTable& language) : m_language(language) {}
  std::u16string askFileName() override;

 private:
  const config::LanguageTable& m_language;
  QString m_last;
};

}  // namespace tessaline::ui
