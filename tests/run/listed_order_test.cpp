// Renames made in the order a folder lists its items, where that order cannot
// change the outcome (a file system like ext4 renames faster so).
#include "run/listed_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/run_bench.h"

namespace tessaline::run {
namespace {

using platform::PathStyle;
using testing::replaceJob;
using testing::RunBench;
using Paths = std::vector<std::u16string>;

// A POSIX disk with names in /x/ ("/" at the end for a folder), listed in
// the order given; preferListedOrder as on ext4.
struct ListedBench : RunBench {
  ListedBench(std::initializer_list<const char16_t*> names, bool preferListedOrder = true)
      : RunBench(PathStyle::Posix) {
    fs.preferListedOrder(preferListedOrder);
    world.list.checkBoxes = false;
    for (const std::u16string name : names) {
      if (name.ends_with(u'/')) {
        fs.addFolder(u"/x/" + name);
      } else {
        fs.addFile(u"/x/" + name);
      }
    }
  }
};

// text inserted at the head or the end of every name in /x/.
engine::RenameJob insertJob(bool atHead, std::u16string text) {
  engine::RenameJob job;
  job.editMode = engine::EditMode::Addnewnum;
  job.insertKind = engine::InsertKind::InsertAtPosition;
  (atHead ? job.insertHeadOn : job.insertEndOn) = true;
  (atHead ? job.insertHeadText : job.insertEndText) = std::move(text);
  job.targetFolder = u"/x/";
  return job;
}

TEST(ListedOrder, CollisionKeysJoinNamesAFileSystemMayTakeForOne) {
  struct Row {
    std::u16string first;
    std::u16string second;
    bool same;
  };
  const Row rows[] = {
      {u"Photo.JPG", u"photo.jpg", true},
      {u"caf\u00e9", u"cafe\u0301", true},  // composed and decomposed accent
      {u"\u00c9t\u00e9", u"\u00e9t\u00e9", true},
      {u"\u00e9.txt", u"\u00fc.txt", true},  // to be safe: accents are not told apart
      {u"Stra\u00dfe", u"STRASSE", true},    // full case folding
      {u"file\u212a", u"fileK", true},       // KELVIN SIGN
      {u"\u2260", u"=\u0338", true},         // NOT EQUAL TO, composed and not
      {u"\ufb01le", u"FILE", true},          // a ligature
      {u"a.txt", u"b.txt", false},
      {u"ab", u"ba", false},
      {u"x(1)", u"x(2)", false},
      {u"a_", u"a", false},
      {u"caf\u00e9_1", u"caf\u00e9_2", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.first.begin(), row.first.end()));
    EXPECT_EQ(collisionKey(row.first) == collisionKey(row.second), row.same);
  }
}

// The journal holds the pairs in the order the renames were made; the host
// hears of them in name order, as from a run in that order.
TEST(ListedOrder, RenamesInListedOrderAndReportsInNameOrder) {
  ListedBench bench({u"delta.txt", u"alpha.txt", u"echo.txt", u"charlie.txt", u"bravo.txt"});
  bench.run(insertJob(false, u"_1"));
  EXPECT_EQ(bench.renamedTo(), (Paths{u"/x/alpha_1.txt", u"/x/bravo_1.txt", u"/x/charlie_1.txt",
                                      u"/x/delta_1.txt", u"/x/echo_1.txt"}));
  EXPECT_EQ(bench.journalBytes(),
            "/x/delta_1.txt\r\n/x/delta.txt\r\n/x/alpha_1.txt\r\n/x/alpha.txt\r\n"
            "/x/echo_1.txt\r\n/x/echo.txt\r\n/x/charlie_1.txt\r\n/x/charlie.txt\r\n"
            "/x/bravo_1.txt\r\n/x/bravo.txt\r\n");
  EXPECT_EQ(bench.undo().restored, 5);
  EXPECT_EQ(bench.namesIn(u"/x/").size(), 5u);
  EXPECT_TRUE(bench.fs.fileExists(u"/x/delta.txt"));
}

// Where the order may change a name, the renames keep the name order, just
// as without the preference.
TEST(ListedOrder, KeepsTheNameOrderWhereTheOrderCouldMatter) {
  struct Row {
    const char* name;
    std::initializer_list<const char16_t*> files;
    engine::RenameJob job;
  };
  engine::RenameJob numbers = replaceJob(u"item", u"$$", u"/x/");
  numbers.useSpecialStrings = true;
  const Row rows[] = {
      {"running numbers", {u"item_b", u"item_a"}, numbers},
      {"a new name another item has now", {u"b", u"a"}, replaceJob(u"a", u"b", u"/x/")},
      {"two items to one new name", {u"b1", u"a1"}, replaceJob(u"b", u"a", u"/x/")},
      {"a new name only the case tells from one there",
       {u"b", u"A"},
       replaceJob(u"b", u"a", u"/x/")},
      {"a new name a folder has", {u"b", u"c/", u"a"}, replaceJob(u"b", u"c", u"/x/")},
      {"a case-only change", {u"b", u"a"}, replaceJob(u"b", u"B", u"/x/")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ListedBench listed(row.files);
    ListedBench plain(row.files, false);
    listed.run(row.job);
    plain.run(row.job);
    EXPECT_EQ(listed.world.host.renamed, plain.world.host.renamed);
    EXPECT_EQ(listed.journalBytes(), plain.journalBytes());
    EXPECT_EQ(listed.namesIn(u"/x/"), plain.namesIn(u"/x/"));
  }
}

// Another program takes a planned name after the folder was read: the item
// is numbered at its turn, from the name as the edit made it (" . b" cleans
// to " b", which would clean again to "b").
TEST(ListedOrder, ANameTakenDuringTheRunIsNumbered) {
  ListedBench bench({u"b.txt", u"a.txt"});
  bench.world.pump.onPump = [&bench] {
    if (bench.fs.enumerateCalls() > 0 && !bench.fs.exists(u"/x/ b.txt"))
      bench.fs.addFile(u"/x/ b.txt");
  };
  bench.run(insertJob(true, u" . "));
  EXPECT_EQ(bench.renamedTo(), (Paths{u"/x/ a.txt", u"/x/ b(1).txt"}));
  EXPECT_EQ(bench.journalBytes(), "/x/ b(1).txt\r\n/x/b.txt\r\n/x/ a.txt\r\n/x/a.txt\r\n");
}

}  // namespace
}  // namespace tessaline::run
