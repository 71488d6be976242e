#include "cli/console_ports.h"

#include <unistd.h>

#include <csignal>
#include <string>

#include "config/text_ids.h"
#include "engine/path_parts.h"
#include "platform/utf.h"

namespace tessaline::cli {
namespace {

// Lines to a pipe or a file are written in blocks of about this many bytes.
constexpr std::size_t kLinesBlock = 64 * 1024;

volatile std::sig_atomic_t g_interrupted = 0;

extern "C" void onInterrupt(int) {
  g_interrupted = 1;
}

listing::ListRules rulesOf(const ConsoleFileList::Shown& shown) {
  listing::ListRules rules;
  rules.filters = {shown.hidden, shown.system};
  rules.folderType = shown.folderType;
  rules.detail = listing::ListDetail::NamesOnly;  // nothing shows sizes or dates
  rules.nameOrder = shown.order;
  return rules;
}

}  // namespace

void writeLine(std::FILE* stream, std::u16string_view text) {
  std::string bytes = platform::toUtf8(text);
  bytes.push_back('\n');
  std::fwrite(bytes.data(), 1, bytes.size(), stream);
}

void ConsoleMessages::information(std::u16string_view, std::u16string_view text) {
  writeLine(stderr, text);
}

bool ConsoleMessages::okCancel(std::u16string_view, std::u16string_view text) {
  return answer(text);
}

// --yes answers Yes whatever the default button of the question.
bool ConsoleMessages::yesNo(std::u16string_view, std::u16string_view text, bool) {
  return answer(text);
}

bool ConsoleMessages::answer(std::u16string_view text) {
  writeLine(stderr, text);
  if (!m_answer) m_declined = true;
  return m_answer;
}

void ConsolePreview::addItemRow(std::u16string_view oldName, std::u16string_view newName) {
  ++m_rows;
  writeLine(stdout, std::u16string(oldName) + u"\t" + std::u16string(newName));
}

void ConsolePreview::addNoteRow(std::u16string_view text) {
  ++m_rows;
  writeLine(stdout, text);
}

void ConsoleNotice::notify(std::u16string_view oldName, std::u16string_view newName) {
  writeLine(stderr, m_language.text(config::text::RenameFailed) + u" " + std::u16string(oldName) +
                        u" " + m_language.text(config::text::To) + u" " + std::u16string(newName));
}

ConsoleFileList::ConsoleFileList(const platform::FileSystem& fs, const std::u16string& folder,
                                 const std::vector<std::u16string>& files, const Shown& shown)
    : m_folder(folder), m_view(fs, m_rows, rulesOf(shown), shown.checkBoxes) {
  if (folder.empty()) {
    m_view.showFiles(files);
    m_listed = true;
  }
}

// The files the list counted when it last listed the folder; none before
// it is looked at. (A run asks to choose its progress window, which the
// command line does not show: the folder is not read for that.)
int ConsoleFileList::listedFileCount() const {
  return m_listed ? m_view.listedFileCount() : 0;
}

listing::RowsListView& ConsoleFileList::listed() const {
  if (!m_listed) {
    m_view.showFolder(m_folder);
    m_listed = true;
  }
  return m_view;
}

bool interrupted() {
  return g_interrupted != 0;
}

ConsolePump::ConsolePump(run::RunState& state) : m_state(state) {
  std::signal(SIGINT, onInterrupt);
  std::signal(SIGTERM, onInterrupt);
}

void ConsolePump::processPendingEvents() {
  if (g_interrupted) m_state.stopRequested = true;
}

ConsoleHost::ConsoleHost(bool printRenames)
    : m_printRenames(printRenames), m_lineByLine(isatty(fileno(stdout)) == 1) {}

ConsoleHost::~ConsoleHost() {
  flush();
}

void ConsoleHost::flush() {
  if (m_lines.empty()) return;
  std::fwrite(m_lines.data(), 1, m_lines.size(), stdout);
  m_lines.clear();
}

// An empty status has nothing to say on a terminal.
void ConsoleHost::setStatus(int, std::u16string_view text) {
  if (text.empty()) return;
  flush();
  writeLine(stderr, text);
}

void ConsoleHost::itemRenamed(std::u16string_view oldPath, std::u16string_view newPath) {
  if (!m_printRenames) return;
  platform::appendUtf8(m_lines, oldPath);
  m_lines.push_back('\t');
  platform::appendUtf8(m_lines, newPath);
  m_lines.push_back('\n');
  if (m_lineByLine || m_lines.size() >= kLinesBlock) flush();
}

std::u16string ConsoleShell::homeFolder() const {
  const char16_t separator = platform::separatorOf(m_style);
  std::u16string folder = m_environment.home();
  if (folder.empty()) folder = std::u16string(1, separator);
  if (folder.back() != separator) folder.push_back(separator);
  return folder;
}

}  // namespace tessaline::cli
