/*
 * Binds the editor's dialog port to the program's windows. The special string dialog and the
 * preview window are borrowed by reference and must outlive this object. The name list save dialog
 * is owned by it and built from the language table.
 */
#pragma once

#include <QString>

#include "config/language_table.h"
#include "ui/common/name_list_save_dialog.h"
#include "ui/editor/editor_ports.h"

namespace tessaline::ui {

class PreviewWindow;
class SpecialStringDialog;

// The editor's dialogs as the program shows them: the special string dialog
// and the preview window.
class WindowEditorDialogs : public EditorDialogs {
 public:
  // m_save is declared after the two references, so it is built last, after both of them are
  // bound.
  WindowEditorDialogs(const config::LanguageTable& language, SpecialStringDialog& special,
                      PreviewWindow& preview)
      : m_special(special), m_preview(preview), m_save(language) {}

  std::u16string specialText(std::size_t selectedFileCount) override;
  void applySpecialSettings(engine::RenameJob& job) const override;
  run::PreviewSink& preview() override;
  void setPreviewTitle(const QString& title) override;
  void closePreview() override;
  void onRenameRequested(std::function<void()> rename) override;
  void onShowOn(std::function<void(const QString&, const QString&)> show) override;
  run::SaveDialog& saveDialog() override { return m_save; }

 private:
  SpecialStringDialog& m_special;
  PreviewWindow& m_preview;
  NameListSaveDialog m_save;
};

}  // namespace tessaline::ui
