// Time of computing and finishing the new names of 100,000 items per edit
// mode, on the in-memory file system. Each benchmark reports the time per
// name; "Baseline/SplitOnly" (splitting the path and asking whether it is a
// folder) is the floor the modes are compared with.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "config/language_table.h"
#include "engine/finish_name.h"
#include "engine/name_engine.h"
#include "engine/path_parts.h"
#include "platform/memory_file_system.h"
#include "platform/utf.h"

namespace {

using namespace tessaline;

// Registers one benchmark per edit-mode case plus a baseline, all over the same 100,000 paths held
// in an in-memory file system. For each case, registerAll builds a RenameJob, sets its mode and
// lets the case's setup fill the fields it needs; runJob then computes every path's new name and
// passes each one found to finishName. Each benchmark reports its time per name through a rate
// counter.
constexpr int kItems = 100'000;

// 100,000 photos in one folder, named like a camera names them.
struct Fixture {
  Fixture() {
    paths.reserve(kItems);
    for (int i = 0; i < kItems; ++i) {
      // Adding 1,000,000 and dropping the leading 1 zero-pads i to six digits: i = 42 gives
      // 000042, and with 42 % 30 = 12 the name is IMG_000042 Holiday (Paris) - day 12.JPG.
      std::string name = std::to_string(1'000'000 + i).substr(1);
      name = "IMG_" + name + " Holiday (Paris) - day " + std::to_string(i % 30) + ".JPG";
      paths.push_back(u"C:\\Photos\\" + platform::fromUtf8(name));
      // Each file gets a distinct size, 2,000,000 plus i, and the same timestamp.
      fs.addFile(paths.back(), 2'000'000 + i, {2010, 5, 27, 10, 30, 0});
    }
  }
  platform::MemoryFileSystem fs;
  std::vector<std::u16string> paths;
};

Fixture& fixture() {
  // Built on the first call and shared by every benchmark; runJob and splitOnly call it before
  // their timed loops, so making the 100,000 files is never timed.
  static Fixture instance;
  return instance;
}

void runJob(benchmark::State& state, const engine::RenameJob& job) {
  Fixture& f = fixture();
  const platform::FixedLocale locale;
  platform::SilentMessages messages(true);
  const config::LanguageTable language;
  // Made once per benchmark and reset at the top of each pass, so every pass starts the counters
  // from the same state.
  engine::SpecialStrings specials(f.fs, locale, 1);
  const std::u16string folder = u"C:\\Photos\\";
  for (auto _ : state) {
    specials.resetCounters(job);
    for (const std::u16string& path : f.paths) {
      const engine::ItemResult result = engine::computeNewName(job, path, f.fs, specials);
      // Only items given a new name are finished and advance the counters; other results cost just
      // the computation.
      if (result.kind == engine::ItemResult::Kind::NewName) {
        benchmark::DoNotOptimize(
            engine::finishName(f.fs, messages, language, path, folder, result.base, result.ext));
        specials.advanceCounters(job);
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kItems);
  // kIsRate divides the name count by the elapsed time and kInvert turns that into time per name:
  // 300,000 names in 0.06 s is 5,000,000 a second, shown as 200 ns.
  state.counters["ns_per_name"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kItems,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void splitOnly(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) {
    for (const std::u16string& path : f.paths)
      benchmark::DoNotOptimize(engine::splitPath(f.fs, path));
  }
  state.SetItemsProcessed(state.iterations() * kItems);
  state.counters["ns_per_name"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kItems,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

using Setup = std::function<void(engine::RenameJob&)>;

// One benchmark: its registered name, the edit mode, and a setup that sets only the RenameJob
// fields the case changes from a default-built job.
struct Case {
  const char* name;
  engine::EditMode mode;
  Setup setup;
};

const std::vector<Case>& cases() {
  using namespace engine;
  // Built on the first call; registerAll runs each entry's setup on a fresh job.
  static const std::vector<Case> all = {
      {"Remove/Strings", EditMode::Removpart, [](RenameJob& j) { j.removeText1 = u"holiday"; }},
      {"Remove/MousePart", EditMode::Removpart,
       [](RenameJob& j) {
         j.removeKind = RemoveKind::RemovePart;
         j.selectionStart = 0, j.selectionLength = 4, j.sampleLength = 30;
       }},
      {"Remove/Between", EditMode::Removpart,
       [](RenameJob& j) {
         j.removeKind = RemoveKind::RemovePart;
         j.removePartKind = RemovePartKind::BetweenStrings;
         j.betweenLeft = u"(", j.betweenRight = u")", j.betweenAlsoRemove = true;
       }},
      {"Remove/AllNumbers", EditMode::Removpart,
       [](RenameJob& j) {
         j.removeKind = RemoveKind::RemovePart;
         j.removePartKind = RemovePartKind::AllNumbers;
       }},
      {"Remove/KeepStrings", EditMode::Removpart,
       [](RenameJob& j) {
         j.removeKind = RemoveKind::KeepPart;
         j.keepPartKind = KeepPartKind::KeepStrings;
         j.keepText1 = u"Paris", j.keepText2 = u"IMG";
       }},
      {"Remove/CleanSymbols", EditMode::Removpart,
       [](RenameJob& j) { j.removeKind = RemoveKind::CleanSymbols; }},
      {"Replace/String", EditMode::Replapart,
       [](RenameJob& j) { j.replaceOld = u"holiday", j.replaceNew = u"Trip"; }},
      // The same replace by a regular expression, and one that moves groups.
      {"Replace/Regex", EditMode::Replapart,
       [](RenameJob& j) {
         j.replaceRegex = true, j.replaceOld = u"holiday", j.replaceNew = u"Trip";
       }},
      {"Replace/RegexGroups", EditMode::Replapart,
       [](RenameJob& j) {
         // The pattern captures the digits after IMG_ and the next word, and the replacement names
         // the two groups in reverse order.
         j.replaceRegex = true, j.replaceOld = u"^IMG_(\\d+) (\\w+)", j.replaceNew = u"\\2 \\1";
       }},
      {"Replace/MousePart", EditMode::Replapart,
       [](RenameJob& j) {
         j.replaceKind = ReplaceKind::ReplaceMousePart;
         j.selectionStart = 0, j.selectionLength = 3, j.sampleLength = 30, j.replaceNew = u"PIC";
       }},
      {"Insert/HeadEndCursor", EditMode::Addnewnum,
       [](RenameJob& j) {
         // All three inserts are on at once, so one pass inserts at the head, the end and the
         // cursor.
         j.insertHeadOn = j.insertEndOn = j.insertCursorOn = true;
         j.insertHeadText = u"2010 ", j.insertEndText = u" v2", j.insertCursorText = u"-";
         j.cursorPosition = 4;
       }},
      {"Insert/AtString", EditMode::Addnewnum,
       [](RenameJob& j) {
         j.insertKind = InsertKind::InsertAtString;
         j.insertAnchor = u"Paris", j.insertStringText = u"France ";
       }},
      {"Change/ToNew", EditMode::Changnew, [](RenameJob& j) { j.newNameText = u"Paris trip"; }},
      {"Change/Lower", EditMode::Changnew,
       [](RenameJob& j) { j.changeKind = ChangeKind::ConvertCase; }},
      {"Change/EveryWord", EditMode::Changnew,
       [](RenameJob& j) {
         j.changeKind = ChangeKind::ConvertCase, j.caseKind = CaseKind::EveryWord;
       }},
      {"Extension/Change", EditMode::Changexten,
       [](RenameJob& j) { j.oldExtension = u".jpg", j.newExtension = u".jpeg"; }},
      {"Extension/Case", EditMode::Changexten,
       [](RenameJob& j) { j.extensionKind = ExtensionKind::ConvertExtensionCase; }},
      {"Special/Replace$$", EditMode::Replapart,
       [](RenameJob& j) { j.replaceOld = u"IMG_", j.replaceNew = u"$$$$$_"; }},
      {"Special/ChangeFolder$$", EditMode::Changnew,
       [](RenameJob& j) { j.newNameText = u"%% $$$$$$"; }},
      {"Special/InsertLetter", EditMode::Addnewnum,
       [](RenameJob& j) { j.insertEndOn = true, j.insertEndText = u" {a}$$"; }},
  };
  return all;
}

void registerAll() {
  // Registered first, so it runs first unless a filter changes the set.
  benchmark::RegisterBenchmark("Baseline/SplitOnly", splitOnly)->Unit(benchmark::kMillisecond);
  for (const Case& c : cases()) {
    engine::RenameJob job;
    job.editMode = c.mode;
    c.setup(job);
    // The job is copied into the lambda, so each benchmark keeps its own configured job after the
    // loop's job is gone.
    benchmark::RegisterBenchmark(c.name, [job](benchmark::State& state) {
      runJob(state, job);
    })->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Registration comes before Initialize, which reads the library's command-line flags such as
  // filters; the exit code is 0 whatever the results.
  registerAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
