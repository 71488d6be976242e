#pragma once

#include <QString>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/rename_job.h"
#include "run/run_ports.h"
#include "ui/main/main_window_ports.h"

namespace tessaline::ui {

// The editor's dialogs: the special string dialog and the preview window.
// The windows plug in here; tests answer without showing anything.
class EditorDialogs {
 public:
  virtual ~EditorDialogs() = default;
  // Shows the special string dialog modally; the text of the user's choice,
  // empty when it was cancelled.
  virtual std::u16string specialText(std::size_t selectedFileCount) = 0;
  // Copies the dialog's settings (special strings on, counter start, letter
  // and random classes) into a job.
  virtual void applySpecialSettings(engine::RenameJob& job) const = 0;
  // The preview window's list, its title, and closing it.
  virtual run::PreviewSink& preview() = 0;
  virtual void setPreviewTitle(const QString& title) = 0;
  virtual void closePreview() = 0;
  // Called when the user asks the preview window to rename.
  virtual void onRenameRequested(std::function<void()> rename) = 0;
  // Called when the preview window shows another old name in the sample
  // box: the text the box shows, and the old name as the list has it (the
  // box's hint).
  virtual void onShowOn(std::function<void(const QString&, const QString&)> show) = 0;
  // The save dialog of the editor's Save (the name list export).
  virtual run::SaveDialog& saveDialog() = 0;
};

// Until the dialogs are built: no special strings to choose, and a preview
// that counts its rows without showing them.
class PlainEditorDialogs : public EditorDialogs {
 public:
  std::u16string specialText(std::size_t) override { return nextSpecialText; }
  void applySpecialSettings(engine::RenameJob&) const override {}
  run::PreviewSink& preview() override { return m_preview; }
  void setPreviewTitle(const QString& title) override { previewTitle = title; }
  void closePreview() override {}
  void onRenameRequested(std::function<void()> rename) override { renameFromPreview = rename; }
  void onShowOn(std::function<void(const QString&, const QString&)> show) override {
    showOn = show;
  }
  run::SaveDialog& saveDialog() override { return m_save; }

  // What specialText returns (a test's answer).
  std::u16string nextSpecialText;
  QString previewTitle;
  std::function<void()> renameFromPreview;
  std::function<void(const QString&, const QString&)> showOn;
  // The file name the save dialog answers (empty: cancelled).
  std::u16string nextSaveName;

 private:
  class CountingPreview : public run::PreviewSink {
   public:
    void clear() override { rows.clear(); }
    void addItemRow(std::u16string_view oldName, std::u16string_view newName) override {
      rows.push_back(std::u16string(oldName) + u"\t" + std::u16string(newName));
    }
    void addNoteRow(std::u16string_view text) override { rows.emplace_back(text); }
    int rowCount() const override { return static_cast<int>(rows.size()); }
    void show() override {}
    void setMaximized(bool) override {}
    std::vector<std::u16string> rows;
  };

 public:
  // The rows a preview put in the list: "OLD<TAB>NEW" or a note.
  const std::vector<std::u16string>& previewRows() const { return m_preview.rows; }

 private:
  class ScriptedSave : public run::SaveDialog {
   public:
    explicit ScriptedSave(const PlainEditorDialogs& owner) : m_owner(owner) {}
    std::u16string askFileName() override { return m_owner.nextSaveName; }

   private:
    const PlainEditorDialogs& m_owner;
  };

  CountingPreview m_preview;
  ScriptedSave m_save{*this};
};

// The main window's editor port until the editor window exists (the main
// window is made first, and the editor works with it).
class EditorSlot : public EditorPort {
 public:
  void attach(EditorPort& editor) { m_editor = &editor; }
  void showEditor(const engine::RenameJob& job) override {
    if (m_editor) m_editor->showEditor(job);
  }
  int scopeBoxItem() const override { return m_editor ? m_editor->scopeBoxItem() : -1; }
  bool includeSubfoldersBox() const override {
    return m_editor && m_editor->includeSubfoldersBox();
  }

 private:
  EditorPort* m_editor = nullptr;
};

}  // namespace tessaline::ui
