// A preview shows exactly what the real run then does: every preview row is
// the rename the run makes for that item, every refusal the preview shows is
// a failure of the run. Checked on collision-heavy scenarios and on random
// ones, on every kind of disk.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "run/preview_run_compare.h"
#include "run/scenario_disk.h"
#include "support/fat_volume.h"
#include "support/temp_dir.h"
#include "support/test_text.h"

namespace tessaline::run {
namespace {

using platform::PathStyle;
using testing::expectPreviewMatchesRun;
using testing::MemoryDisk;
using testing::RealDisk;
using testing::ScenarioDisk;
using testing::utf8;

struct Scenario {
  std::string name;
  std::vector<std::u16string> items;  // relative; folders end with "/" and come first
  engine::RenameJob job;              // its target folder is set per disk
};

engine::RenameJob toNew(std::u16string text) {
  engine::RenameJob job;
  job.editMode = engine::EditMode::Changnew;
  job.newNameText = std::move(text);
  return job;
}

engine::RenameJob lowerCase(bool withExtension) {
  engine::RenameJob job;
  job.editMode = engine::EditMode::Changnew;
  job.changeKind = engine::ChangeKind::ConvertCase;
  job.caseKind = engine::CaseKind::AllLower;
  job.capitalizeFirst = false;
  job.caseWithExtension = withExtension;
  return job;
}

engine::RenameJob replace(std::u16string old, std::u16string replacement) {
  engine::RenameJob job;
  job.editMode = engine::EditMode::Replapart;
  job.replaceOld = std::move(old);
  job.replaceNew = std::move(replacement);
  return job;
}

engine::RenameJob with(engine::RenameJob job, const std::function<void(engine::RenameJob&)>& set) {
  set(job);
  return job;
}

std::vector<Scenario> collisionScenarios() {
  const auto hidden = [](engine::RenameJob& j) { j.includeHidden = true; };
  const auto folders = [](engine::RenameJob& j) {
    j.editScope = engine::EditScope::OnlyFolders;
    j.includeSubfolders = true;
  };
  engine::RenameJob headDot;
  headDot.editMode = engine::EditMode::Addnewnum;
  headDot.insertHeadOn = true;
  headDot.insertHeadText = u".";
  return {
      {"many items given one name", {u"a.txt", u"b.txt", u"c.txt", u"x(1).txt"}, toNew(u"x")},
      {"numbered names already there",
       {u"x.txt", u"x(1).txt", u"x(3).txt", u"a.txt", u"b.txt"},
       toNew(u"x")},
      {"names that swap", {u"n2.txt", u"n1.txt"}, toNew(u"n$")},
      {"a chain of names", {u"n3.txt", u"n1.txt", u"n2.txt", u"n4.txt"}, toNew(u"n$")},
      {"hidden names", {u".a.txt", u".b.txt", u"a.txt", u".x.txt"}, with(toNew(u"x"), hidden)},
      {"case-only changes",
       {u"Photo.JPG", u"OTHER.txt", u"other(1).txt", u"Mixed.Case"},
       lowerCase(true)},
      {"case-only onto another spelling", {u"X.TXT", u"x.TXT", u"X(1).TXT"}, lowerCase(false)},
      {"case changes onto numbered names", {u"a.txt", u"A(1).txt", u"b.txt"}, toNew(u"A")},
      {"reserved names taken", {u"a", u"b", u"con"}, toNew(u"con")},
      {"a reserved name refused", {u"a", u"b"}, toNew(u"con")},
      {"names that come out unchanged",
       {u"notes.txt", u".hid.txt", u"x.txt"},
       with(headDot, hidden)},
      {"line breaks in old names", {u"a\nb.txt", u"ab.txt", u"a.txt"}, replace(u"a", u"z")},
      {"line breaks in new names", {u"ab.txt", u"b.txt"}, replace(u"a", u"\r")},
      {"folders after their contents",
       {u"A/", u"B/", u"A/B/", u"A/b(1)/", u"A/x.txt"},
       with(toNew(u"b"), folders)},
      {"files in subfolders",
       {u"S/", u"S/a.txt", u"S/b.txt", u"a.txt", u"x.txt"},
       with(toNew(u"x"), [](engine::RenameJob& j) { j.includeSubfolders = true; })},
      {"whole names converted onto one name",
       {u"Case.txt", u"CASE.txt", u"case.txt"},
       with(lowerCase(true), [](engine::RenameJob& j) { j.capitalizeFirst = true; })},
      {"hidden names the edit leaves",
       {u".conf1", u".conf2", u"vase.txt"},
       with(replace(u"v", u"w"), hidden)},
      {"random texts", {u"a.txt", u"b.txt", u"c.txt"}, toNew(u"r%3%")},
  };
}

// A folder big enough for the run to compute names ahead of its renames,
// with running numbers in the names: one name taken (numbered), names refused
// (too long) and names that fail (a line break the journal cannot hold), so
// the numbers after them must not skip. With later items (the ones after the
// first 63) by the thousand, some of these come after the run has reused its
// slots for names computed ahead.
Scenario bigFolderWithCounters(int later) {
  Scenario scenario{"a big folder with running numbers", {}, {}};
  const auto digits = [](int n, int count) {
    std::u16string text;
    for (int i = 0; i < count; ++i, n /= 10)
      text.insert(text.begin(), static_cast<char16_t>(u'0' + n % 10));
    return text;
  };
  for (int n = 0; n < 60; ++n)
    scenario.items.push_back(u"a" + digits(n, 2) + u".txt");
  scenario.items.push_back(u"a05_06.txt");
  scenario.items.push_back(u"a30\nx.txt");
  scenario.items.push_back(u"b" + std::u16string(249, u'x') + u".txt");
  for (int n = 0; n < later; ++n)
    scenario.items.push_back(u"c" + digits(n, 4) + u".txt");
  scenario.items.push_back(u"c1050\nx.txt");
  scenario.items.push_back(u"d" + std::u16string(249, u'x') + u".txt");
  scenario.job.editMode = engine::EditMode::Addnewnum;
  scenario.job.insertEndOn = true;
  scenario.job.insertEndText = u"_$$";
  return scenario;
}

// With shareReading, the preview and the run take the target folder from a
// reading made before them, as after a command line call's sample choice.
void checkScenario(ScenarioDisk& disk, const Scenario& scenario, bool shareReading = false) {
  engine::RenameJob job = scenario.job;
  job.targetFolder = disk.newScenario();
  for (const std::u16string& item : scenario.items)
    disk.add(item);
  expectPreviewMatchesRun(disk.world(), job, shareReading);
}

// later: the items of the big folder after its first 63. A FAT volume under
// FUSE takes a while per item, so it gets fewer.
void checkCollisionScenarios(ScenarioDisk& disk, int later = 1100) {
  std::vector<Scenario> scenarios = collisionScenarios();
  scenarios.push_back(bigFolderWithCounters(later));
  for (const Scenario& scenario : scenarios) {
    for (const bool shareReading : {false, true}) {
      SCOPED_TRACE(scenario.name + (shareReading ? ", reading shared" : ""));
      checkScenario(disk, scenario, shareReading);
    }
  }
}

TEST(PreviewMatchesRun, CollisionScenariosOnMemoryDisks) {
  MemoryDisk windows(PathStyle::Windows, false);
  MemoryDisk posix(PathStyle::Posix, true);
  MemoryDisk fatOnLinux(PathStyle::Posix, false, true);
  // Renames in the order the folder lists its items, where that is safe.
  MemoryDisk ext4(PathStyle::Posix, true, false, true);
  MemoryDisk fatListed(PathStyle::Posix, false, true, true);
  const std::pair<ScenarioDisk*, const char*> disks[] = {
      {&windows, "windows"},
      {&posix, "posix"},
      {&fatOnLinux, "fat on linux"},
      {&ext4, "posix, renames in listed order"},
      {&fatListed, "fat on linux, renames in listed order"}};
  for (const auto& [disk, name] : disks) {
    SCOPED_TRACE(name);
    checkCollisionScenarios(*disk);
  }
}

TEST(PreviewMatchesRun, CollisionScenariosInATemporaryFolder) {
  testing::TempDir dir;
  testing::TempDir data;
  RealDisk disk(dir.path(), data.path());
  checkCollisionScenarios(disk);
}

TEST(PreviewMatchesRun, CollisionScenariosOnAFatVolume) {
  testing::TempDir dir;
  std::string whyNot;
  const auto volume = testing::FatVolume::mount(dir.path(), whyNot);
  if (!volume) GTEST_SKIP() << "no FAT volume: " << whyNot;
  testing::TempDir data;
  RealDisk disk(volume->path(), data.path());
  checkCollisionScenarios(disk, 20);
}

// A folder big enough for the run to plan the order of its renames beside
// them: its first renames go in name order, the rest in the order the folder
// lists its items, once the plan is ready. An item that fails comes late.
TEST(PreviewMatchesRun, ABigFolderRenamedInTheListedOrder) {
  testing::TempDir dir;
  testing::TempDir data;
  RealDisk disk(dir.path(), data.path(), true);
  Scenario scenario{"listed order", {}, replace(u"f", u"g")};
  for (int n = 3000; n-- > 0;)
    scenario.items.push_back(u"f" + platform::fromUtf8(std::to_string(n)) + u".txt");
  scenario.items.push_back(u"z\nf.txt");  // the journal cannot hold it
  for (const bool shareReading : {false, true}) {
    SCOPED_TRACE(shareReading ? "reading shared" : "read by the run");
    checkScenario(disk, scenario, shareReading);
  }
}

// A list of paths may name an item twice: the second time the run finds it
// gone, and the preview says so.
TEST(PreviewMatchesRun, AnItemListedTwice) {
  MemoryDisk disk(PathStyle::Windows, false);
  engine::RenameJob job = toNew(u"n$");
  disk.newScenario();
  disk.add(u"a.txt");
  disk.add(u"b.txt");
  disk.world().list.setRows({u"C:\\x\\a.txt", u"C:\\x\\b.txt", u"C:\\x\\a.txt"});
  expectPreviewMatchesRun(disk.world(), job);
}

// ---------------------------------------------------------------------------
// Random scenarios

class ScenarioMaker {
 public:
  explicit ScenarioMaker(unsigned seed) : m_random(seed) {}

  // regex: the job is a regular-expression replace.
  Scenario make(bool lineBreaks, bool regex = false) {
    Scenario scenario;
    const int count = 1 + pick(7);
    const bool subfolder = pick(4) == 0;
    if (subfolder) scenario.items.push_back(u"S/");
    for (int i = 0; i < count; ++i) {
      const std::u16string folder = subfolder && pick(2) == 0 ? u"S/" : u"";
      std::u16string name = oneOf(kBases) + oneOf(kExtensions);
      if (lineBreaks && pick(12) == 0) name.insert(pick(static_cast<int>(name.size()) + 1), u"\n");
      if (pick(6) == 0) {
        scenario.items.insert(scenario.items.begin(), folder + name + u"/");
      } else {
        scenario.items.push_back(folder + name);
      }
    }
    scenario.job = regex ? regexJob() : job();
    scenario.job.includeHidden = pick(2) == 0;
    scenario.job.includeSubfolders = subfolder && pick(2) == 0;
    scenario.job.editScope =
        pick(4) == 0 ? engine::EditScope::OnlyFolders : engine::EditScope::AllOneLayer;
    scenario.name = describe(scenario);
    return scenario;
  }

 private:
  static constexpr std::u16string_view kBases[] = {
      u"a",  u"A",   u"b",  u"x",  u"X",  u"x(1)", u"X(1)", u"x(2)", u".h",
      u".H", u"con", u"n1", u"n2", u"ab", u" a",   u"a.b",  u"",     u"Ab",
  };
  static constexpr std::u16string_view kExtensions[] = {u"", u".txt", u".TXT", u".t", u".Txt"};
  static constexpr std::u16string_view kTexts[] = {
      u"x", u"X", u"n$", u"a", u"con", u".x", u" x", u"x(1)", u"b", u"A", u"",
  };

  static constexpr std::u16string_view kPatterns[] = {
      u"a", u"^", u"$", u"x*", u"(\\w)", u"^(.)(.*)$", u"[aA]", u"\\d", u"\\(\\d\\)", u"^\\.",
  };
  static constexpr std::u16string_view kRegexTexts[] = {
      u"x", u"\\1", u"\\0\\0", u"n$", u"", u"con", u".", u"\\1 a", u"X(1)",
  };

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

  template <std::size_t N>
  std::u16string oneOf(const std::u16string_view (&choices)[N]) {
    return std::u16string(choices[pick(static_cast<int>(N))]);
  }

  engine::RenameJob job() {
    switch (pick(5)) {
      case 0:
        return toNew(oneOf(kTexts));
      case 1: {
        engine::RenameJob j = lowerCase(pick(2) == 0);
        j.caseKind = static_cast<engine::CaseKind>(pick(3));
        j.capitalizeFirst = pick(2) == 0;
        return j;
      }
      case 2:
        return replace(oneOf(kTexts), oneOf(kTexts));
      case 3: {
        engine::RenameJob j;
        j.editMode = engine::EditMode::Addnewnum;
        j.insertHeadOn = pick(2) == 0;
        j.insertHeadText = oneOf(kTexts);
        j.insertEndOn = true;
        j.insertEndText = oneOf(kTexts);
        return j;
      }
      default: {
        engine::RenameJob j;
        j.editMode = engine::EditMode::Changexten;
        j.extensionKind = static_cast<engine::ExtensionKind>(pick(2));
        j.extensionUpper = pick(2) == 0;
        j.allOldExtensions = pick(2) == 0;
        j.oldExtension = oneOf(kExtensions);
        j.newExtension = oneOf(kExtensions);
        return j;
      }
    }
  }

  // Every pattern has a group; the texts refer to one at most.
  engine::RenameJob regexJob() {
    engine::RenameJob j = replace(oneOf(kPatterns), oneOf(kRegexTexts));
    j.replaceRegex = true;
    if (j.replaceOld.find(u'(') == std::u16string::npos) j.replaceOld = u"(" + j.replaceOld + u")";
    j.replaceCaseSensitive = pick(2) == 0;
    j.replaceOnlyLeftest = pick(2) == 0;
    return j;
  }

  static std::string describe(const Scenario& scenario) {
    std::string text = "items:";
    for (const std::u16string& item : scenario.items)
      text += " [" + utf8(item) + "]";
    const engine::RenameJob& j = scenario.job;
    text += " mode " + std::to_string(static_cast<int>(j.editMode)) + " new [" +
            utf8(j.newNameText) + "] replace " + (j.replaceRegex ? "regex [" : "[") +
            utf8(j.replaceOld) + "]->[" + utf8(j.replaceNew) + "] head [" + utf8(j.insertHeadText) +
            "] end [" + utf8(j.insertEndText) + "] ext [" + utf8(j.oldExtension) + "]->[" +
            utf8(j.newExtension) + "] hidden " + std::to_string(j.includeHidden) + " scope " +
            std::to_string(static_cast<int>(j.editScope)) + " subfolders " +
            std::to_string(j.includeSubfolders);
    return text;
  }

  std::mt19937 m_random;
};

void checkRandomScenarios(ScenarioDisk& disk, unsigned seed, int count, bool regex = false) {
  ScenarioMaker maker(seed);
  for (int i = 0; i < count; ++i) {
    const Scenario scenario = maker.make(true, regex);
    const bool shareReading = i % 2 == 1;
    SCOPED_TRACE(scenario.name + (shareReading ? ", reading shared" : ""));
    checkScenario(disk, scenario, shareReading);
    if (::testing::Test::HasFailure()) return;  // one failing scenario tells enough
  }
}

TEST(PreviewMatchesRun, RandomScenariosOnMemoryDisks) {
  MemoryDisk windows(PathStyle::Windows, false);
  MemoryDisk posix(PathStyle::Posix, true);
  MemoryDisk fatOnLinux(PathStyle::Posix, false, true);
  checkRandomScenarios(windows, 1, 400);
  checkRandomScenarios(posix, 2, 400);
  checkRandomScenarios(fatOnLinux, 3, 400);
  MemoryDisk ext4(PathStyle::Posix, true, false, true);
  MemoryDisk fatListed(PathStyle::Posix, false, true, true);
  checkRandomScenarios(ext4, 5, 400);
  checkRandomScenarios(fatListed, 6, 400);
}

TEST(PreviewMatchesRun, RandomRegexScenariosOnMemoryDisks) {
  MemoryDisk windows(PathStyle::Windows, false);
  MemoryDisk ext4(PathStyle::Posix, true, false, true);
  checkRandomScenarios(windows, 7, 300, true);
  checkRandomScenarios(ext4, 8, 300, true);
}

TEST(PreviewMatchesRun, RandomScenariosInATemporaryFolder) {
  testing::TempDir dir;
  testing::TempDir data;
  RealDisk disk(dir.path(), data.path());
  checkRandomScenarios(disk, 4, 100);
}

}  // namespace
}  // namespace tessaline::run
