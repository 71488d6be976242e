// Takes the input as an undo journal, and then as a pending file left by a
// program that ended early, on an in-memory file system holding a few items:
// reads it, undoes it, recovers it and undoes again. Nothing may crash, an
// undo never leaves the journal longer than it found it, and what it leaves
// (like what a recovery writes) is whole pairs.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "config/app_settings.h"
#include "config/language_table.h"
#include "config/new_name_list.h"
#include "engine/name_engine.h"
#include "platform/clock.h"
#include "platform/locale.h"
#include "platform/memory_file_system.h"
#include "run/run_context.h"
#include "run/undo.h"
#include "run/undo_journal.h"

namespace {

using namespace tessaline;

// Every okCancel and yesNo answers yes, so any question the undo asks is accepted and the run goes
// on without a user.
class YesMessages : public platform::Messages {
 public:
  void information(std::u16string_view, std::u16string_view) override {}
  bool okCancel(std::u16string_view, std::u16string_view) override { return true; }
  bool yesNo(std::u16string_view, std::u16string_view, bool = true) override { return true; }
};

class QuietShell : public platform::Shell {
 public:
  void openFile(std::u16string_view) override {}
  void playSound(std::u16string_view) override {}
  // The same home folder is given for both path styles.
  std::u16string homeFolder() const override { return u"/"; }
};

class NoPreview : public run::PreviewSink {
 public:
  void clear() override {}
  void addItemRow(std::u16string_view, std::u16string_view) override {}
  void addNoteRow(std::u16string_view) override {}
  int rowCount() const override { return 0; }
  void show() override {}
  void setMaximized(bool) override {}
};

class InlineProgress : public run::Progress {
 public:
  // Runs the work at once on the caller's thread, so the undo has finished by the time undoLastRun
  // returns.
  void runModal(const std::function<void()>& work) override { work(); }
  void setNames(std::u16string_view, std::u16string_view) override {}
  void setRange(int) override {}
  void setPosition(int) override {}
  void advance(int) override {}
  void showSearching(bool) override {}
};

class QuietNotice : public run::RenameErrorNotice {
 public:
  void notify(std::u16string_view, std::u16string_view) override {}
};

// Keeps the list's captions in rows, with every row checked. Reading or setting a row past the end
// throws, because at() is used.
class RowList : public run::FileListView {
 public:
  int rowCount() const override { return static_cast<int>(rows.size()); }
  std::u16string caption(int row) const override { return rows.at(row); }
  bool isChecked(int) const override { return true; }
  bool hasCheckBoxes() const override { return true; }
  void setCaption(int row, std::u16string_view text) override { rows.at(row) = text; }
  void addListItem(std::u16string_view path) override { rows.emplace_back(path); }
  int listedFileCount() const override { return 0; }
  void clear() override { rows.clear(); }
  std::u16string folderBoxText() const override { return folderBox; }
  void refresh() override {}

  std::vector<std::u16string> rows;
  std::u16string folderBox;
};

// Presses Cancel after a number of pairs, when asked to.
class CancellingPump : public run::EventPump {
 public:
  explicit CancellingPump(run::RunState& state) : m_state(state) {}
  void processPendingEvents() override {
    // Counts calls down from cancelAfter and sets the stop request on the call that reaches zero.
    // With cancelAfter 3, the third call stops the run. At 0 the test fails first, so the count
    // never goes negative and Cancel is never pressed.
    if (cancelAfter > 0 && --cancelAfter == 0) m_state.stopRequested = true;
  }
  int cancelAfter = 0;

 private:
  run::RunState& m_state;
};

class QuietHost : public run::RunHost {
 public:
  void setBusy(bool) override {}
  void hideEditor() override {}
  void showEditor() override {}
  void closeEditor() override {}
  void closeProgram() override {}
  void setStatus(int, std::u16string_view) override {}
};

class NoSaveDialog : public run::SaveDialog {
 public:
  std::u16string askFileName() override { return {}; }
};

struct World {
  // The members are built in the order they are declared. messages, locale and language come
  // before engine, and state comes before pump, so each exists before the member that takes it.
  explicit World(platform::MemoryFileSystem& memory, std::u16string undos)
      : fs(memory),
        newNames(memory, undos),
        engine(memory, locale, messages, language, 1),
        journal(memory, undos),
        pump(state) {}

  // The context holds references into this World, so the World must outlive it.
  run::RunContext context() {
    return run::RunContext{fs,     messages, shell,      clock,      language, settings, newNames,
                           engine, journal,  state,      preview,    progress, notice,   list,
                           pump,   host,     saveDialog, u"end.wav", &locale};
  }

  platform::MemoryFileSystem& fs;
  YesMessages messages;
  QuietShell shell;
  platform::FixedClock clock;
  platform::FixedLocale locale;
  config::LanguageTable language;
  config::AppSettings settings;
  config::NewNameList newNames;
  engine::NameEngine engine;
  run::UndoJournal journal;
  run::RunState state;
  NoPreview preview;
  InlineProgress progress;
  QuietNotice notice;
  RowList list;
  CancellingPump pump;
  QuietHost host;
  NoSaveDialog saveDialog;
};

// Each style gets a pair of names that differ only in case, plus an item in a subfolder. Journal
// lines that name these give the undo real items to rename.
void addItems(platform::MemoryFileSystem& fs, bool posix) {
  const std::vector<std::u16string_view> items =
      posix ? std::vector<std::u16string_view>{u"/x/a.txt", u"/x/b.txt", u"/x/Sub/c", u"/x/A.TXT"}
            : std::vector<std::u16string_view>{u"C:\\x\\a.txt", u"C:\\x\\b.txt", u"C:\\x\\Sub\\c",
                                               u"C:\\x\\B.TXT"};
  for (std::u16string_view item : items)
    fs.addFile(item);
}

// Aborting makes the fuzzer record the input as a crash.
void check(bool condition) {
  if (!condition) std::abort();
}

// The journal never grows: an undo keeps at most the pairs it was given.
void undoAndCheck(World& world) {
  // The journal is read before the undo, which rewrites it.
  const auto before = world.journal.readLines();
  run::RunContext context = world.context();
  const run::UndoOutcome outcome = run::undoLastRun(context, true);
  // A journal that cannot be read is only required not to crash the undo.
  if (!before) return;
  check(outcome.ran);
  // Each pair is two lines, so a 5-line journal allows at most 2 pairs restored or failed.
  check(outcome.restored + outcome.failed <= static_cast<int>(before->size() / 2));
  const auto after = world.journal.readLines();
  if (after) {
    check(after->size() % 2 == 0);
    // With 6 lines and 2 pairs restored, at most 2 lines may remain.
    check(after->size() <= before->size() - 2 * static_cast<std::size_t>(outcome.restored));
  }
  // Even when the pump pressed Cancel, the state must come back with no stop request.
  check(!world.state.stopRequested);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first two bytes are settings, so inputs shorter than that are skipped.
  if (size < 2) return 0;
  const bool posix = (data[0] & 1) != 0;
  const bool folderMode = (data[0] & 2) != 0;
  // The count of pump calls before Cancel runs from 0 to 7, and 0 never cancels.
  const int cancelAfter = data[1] % 8;
  const std::string bytes(reinterpret_cast<const char*>(data + 2), size - 2);

  platform::MemoryFileSystem fs(posix ? platform::PathStyle::Posix : platform::PathStyle::Windows);
  // Case-only renames are refused only with Windows paths and bit 2 set.
  fs.refuseCaseOnlyRenames((data[0] & 4) != 0 && !posix);
  const std::u16string undos = posix ? u"/data/Undos/" : u"C:\\data\\Undos\\";
  fs.addFolder(undos);
  addItems(fs, posix);
  World world(fs, undos);
  // In folder mode the folder box holds the folder and the rows hold bare names. Otherwise the box
  // is empty and the single row holds a full path.
  world.list.folderBox = folderMode ? (posix ? u"/x/" : u"C:\\x\\") : u"";
  world.list.rows = folderMode ? std::vector<std::u16string>{u"a.txt", u"b.txt"}
                               : std::vector<std::u16string>{posix ? u"/x/a.txt" : u"C:\\x\\a.txt"};

  // As a journal.
  fs.addFileWithContent(world.journal.journalPath(), bytes);
  // Only this first undo can be cancelled.
  world.pump.cancelAfter = cancelAfter;
  undoAndCheck(world);

  // As a pending file left behind, then its journal undone.
  fs.addFileWithContent(world.journal.pendingPath(), bytes);
  // A recovery must remove the pending file and leave a journal of whole pairs, or none.
  world.journal.recoverLeftovers();
  check(!fs.exists(world.journal.pendingPath()));
  const auto recovered = world.journal.readLines();
  check(!recovered || recovered->size() % 2 == 0);
  // The second undo runs without a cancel.
  world.pump.cancelAfter = 0;
  undoAndCheck(world);

  // As the progress of an undo that was killed, over the journal of the
  // same bytes: the pairs it names leave the journal.
  fs.addFileWithContent(world.journal.journalPath(), bytes);
  // The same bytes serve as both the journal and the progress file, so the progress names pairs
  // that the journal really holds.
  fs.addFileWithContent(world.journal.progressPath(), bytes);
  world.journal.recoverLeftovers();
  check(!fs.exists(world.journal.progressPath()));
  const auto left = world.journal.readLines();
  check(!left || left->size() % 2 == 0);

  // The same bytes continued as this program's own pending file.
  fs.addFileWithContent(world.journal.pendingPath(), bytes);
  // A pair is dropped only if it was recorded, since recordPending may fail.
  if (world.journal.recordPending(posix ? u"/x/n" : u"C:\\x\\n", posix ? u"/x/o" : u"C:\\x\\o")) {
    world.journal.dropLastPending();
  }
  // The results are not checked; these calls only must not crash on what the earlier phases left.
  world.journal.writeJournal();
  world.journal.readLines();
  return 0;
}
