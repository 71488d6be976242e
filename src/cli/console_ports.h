#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/language_table.h"
#include "listing/file_rows.h"
#include "listing/rows_list_view.h"
#include "platform/file_system.h"
#include "platform/messages.h"
#include "platform/process_environment.h"
#include "platform/shell.h"
#include "run/run_ports.h"
#include "run/run_state.h"

// The command line's side of the ports: texts go to stdout and stderr as
// UTF-8 lines, questions are answered by --yes, nothing waits for a person.
namespace tessaline::cli {

// Writes text and a line feed to a stream, UTF-8 with escaped bytes restored.
void writeLine(std::FILE* stream, std::u16string_view text);

class ConsoleMessages : public platform::Messages {
 public:
  explicit ConsoleMessages(bool answerYes) : m_answer(answerYes) {}
  void information(std::u16string_view caption, std::u16string_view text) override;
  bool okCancel(std::u16string_view caption, std::u16string_view text) override;
  bool yesNo(std::u16string_view caption, std::u16string_view text,
             bool defaultYes = true) override;
  // True once a question was answered Cancel or No.
  bool declined() const { return m_declined; }

 private:
  bool answer(std::u16string_view text);

  bool m_answer;
  bool m_declined = false;
};

class ConsolePreview : public run::PreviewSink {
 public:
  void clear() override { m_rows = 0; }
  void addItemRow(std::u16string_view oldName, std::u16string_view newName) override;
  void addNoteRow(std::u16string_view text) override;
  int rowCount() const override { return m_rows; }
  void show() override {}
  void setMaximized(bool) override {}

 private:
  int m_rows = 0;
};

class ConsoleProgress : public run::Progress {
 public:
  void runModal(const std::function<void()>& work) override { work(); }
  void setNames(std::u16string_view, std::u16string_view) override {}
  void setRange(int) override {}
  void setPosition(int) override {}
  void advance(int) override {}
  void showSearching(bool) override {}
};

// Every failed rename is told on stderr; the command line never silences it.
class ConsoleNotice : public run::RenameErrorNotice {
 public:
  explicit ConsoleNotice(const config::LanguageTable& language) : m_language(language) {}
  void notify(std::u16string_view oldName, std::u16string_view newName) override;

 private:
  const config::LanguageTable& m_language;
};

// The rows a window's file list would hold, kept by the core's list view:
// the given files (files mode), or the entries of the target folder as the
// main window lists them (hidden and system entries only where the settings
// show them, folders first, each part by name).
class ConsoleFileList : public run::FileListView {
 public:
  struct Shown {
    bool checkBoxes = true;
    bool hidden = false;
    bool system = false;
    std::u16string folderType;  // the Type column of a folder's row
    platform::NameOrder order;  // of the listed names
  };
  ConsoleFileList(const platform::FileSystem& fs, const std::u16string& folder,
                  const std::vector<std::u16string>& files, const Shown& shown);

  run::FileListView& view() { return *this; }

  // The folder is listed when the list is first looked at: a run over a
  // folder walks the folder itself and may never need the rows.
  int rowCount() const override { return listed().rowCount(); }
  std::u16string caption(int row) const override { return listed().caption(row); }
  bool isChecked(int row) const override { return listed().isChecked(row); }
  bool hasCheckBoxes() const override { return m_view.hasCheckBoxes(); }
  void setCaption(int row, std::u16string_view caption) override {
    listed().setCaption(row, caption);
  }
  void addListItem(std::u16string_view path) override { listed().addListItem(path); }
  int listedFileCount() const override;
  void clear() override { listed().clear(); }
  std::u16string folderBoxText() const override { return m_folder; }
  void refresh() override { listed().refresh(); }

 private:
  listing::RowsListView& listed() const;

  std::u16string m_folder;
  mutable bool m_listed = false;
  mutable listing::FileRows m_rows;
  mutable listing::RowsListView m_view;
};

// True once Ctrl+C (or SIGTERM) asked the program to stop.
bool interrupted();

// Lets a Ctrl+C stop a run or an undo before its next item.
class ConsolePump : public run::EventPump {
 public:
  explicit ConsolePump(run::RunState& state);
  void processPendingEvents() override;

 private:
  run::RunState& m_state;
};

// Prints a line per rename on stdout. To a terminal each line goes out at
// once; to a pipe or a file they go out in large blocks, since a run may print
// 100,000 of them.
class ConsoleHost : public run::RunHost {
 public:
  explicit ConsoleHost(bool printRenames);
  ~ConsoleHost() override;
  ConsoleHost(const ConsoleHost&) = delete;
  ConsoleHost& operator=(const ConsoleHost&) = delete;
  void setBusy(bool) override {}
  void hideEditor() override {}
  void showEditor() override {}
  void closeEditor() override {}
  void closeProgram() override {}
  void setStatus(int panel, std::u16string_view text) override;
  void itemRenamed(std::u16string_view oldPath, std::u16string_view newPath) override;

 private:
  // Writes the lines not yet written.
  void flush();

  bool m_printRenames;
  bool m_lineByLine;    // stdout is a terminal
  std::string m_lines;  // printed lines not yet written
};

// The save dialog answers once with --output; asked again (after a refused
// replace) it cancels, so a script never loops.
class ConsoleSaveDialog : public run::SaveDialog {
 public:
  explicit ConsoleSaveDialog(std::u16string output) : m_output(std::move(output)) {}
  std::u16string askFileName() override { return std::exchange(m_output, std::u16string()); }

 private:
  std::u16string m_output;
};

// No text editor opens and no sound plays from the command line.
class ConsoleShell : public platform::Shell {
 public:
  ConsoleShell(const platform::ProcessEnvironment& environment, platform::PathStyle style)
      : m_environment(environment), m_style(style) {}
  void openFile(std::u16string_view) override {}
  void playSound(std::u16string_view) override {}
  // The HOME folder, ending with the separator; the root when HOME is unset.
  std::u16string homeFolder() const override;

 private:
  const platform::ProcessEnvironment& m_environment;
  platform::PathStyle m_style;
};

}  // namespace tessaline::cli
