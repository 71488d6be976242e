/*
 * Adapts the editor's dialog port to the program's windows: each method forwards to the special
 * string dialog or the preview window held by reference, and the two callback setters wire preview
 * window signals to the functions they are given.
 */
#include "ui/editor/editor_dialogs.h"

#include "ui/common/qt_text.h"
#include "ui/editor/preview_window.h"
#include "ui/editor/symbol_dialog.h"

namespace tessaline::ui {
// The dialog is shown first; the kind the user chose, together with the number of selected files,
// then decides the text that is returned.
std::u16string WindowEditorDialogs::specialText(std::size_t selectedFileCount) {
  const command::SpecialKind kind = m_special.showSpecialDialog();
  return m_special.symbolText(kind, selectedFileCount);
}

void WindowEditorDialogs::applySpecialSettings(engine::RenameJob& job) const {
  m_special.applyTo(job);
}

run::PreviewSink& WindowEditorDialogs::preview() {
  return m_preview;
}

void WindowEditorDialogs::setPreviewTitle(const QString& title) {
  m_preview.setTitle(title);
}

void WindowEditorDialogs::closePreview() {
  m_preview.hide();
}

// The preview window is the connection's context object, so the callback is disconnected when that
// window is destroyed.
void WindowEditorDialogs::onRenameRequested(std::function<void()> rename) {
  QObject::connect(&m_preview, &PreviewWindow::renameRequested, &m_preview, rename);
}

void WindowEditorDialogs::onShowOn(std::function<void(const QString&, const QString&)> show) {
  QObject::connect(&m_preview, &PreviewWindow::showOnRequested, &m_preview, show);
}

}  // namespace tessaline::ui
