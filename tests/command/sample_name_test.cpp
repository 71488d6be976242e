/*
 * Tests how a rename job finds its sample entry: firstEntry picks the first file, subfolder, or
 * file of the first subfolder from an in-memory file system, and chooseSample and checkSample pick
 * a sample for each edit scope, telling the user through a message box when there is none. Each
 * test fills a MemoryFileSystem, wraps it in a RunWorld whose context() gives the RunContext, sets
 * up a RenameJob and compares the result. Some cases attach a SharedReading to the context, and
 * the test counts the file system's enumerate calls to show that a folder is listed once and can
 * then be taken over.
 */
#include "command/sample_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/icu_name_collator.h"
#include "platform/memory_file_system.h"
#include "run/shared_reading.h"
#include "support/fake_ports.h"
#include "support/test_text.h"

namespace tessaline::command {
using namespace run;
namespace {

using engine::EditScope;

using engine::EditMode;
using platform::MemoryFileSystem;
using platform::PathStyle;

// The rows cover both path styles and folders with and without a trailing separator, which give
// the same joined result. An empty string means a folder that holds no entry of the asked kind, or
// that does not exist.
TEST(FirstEntry, TakesEntriesInFileSystemOrder) {
  struct Row {
    PathStyle style;
    std::u16string_view folder;
    EntryKind kind;
    std::u16string_view want;
  };
  // C:\T\ lists D1 (with d1.txt), a.txt, D2, b.txt; C:\F\ has files only;
  // C:\G\ has an empty first subfolder before a file; C:\E\ is empty.
  const Row rows[] = {
      {PathStyle::Windows, u"C:\\T\\", EntryKind::FirstFile, u"C:\\T\\a.txt"},
      {PathStyle::Windows, u"C:\\T", EntryKind::FirstSubfolder, u"C:\\T\\D1"},
      {PathStyle::Windows, u"C:\\T\\", EntryKind::FirstFileOfFirstSubfolder, u"C:\\T\\D1\\d1.txt"},
      {PathStyle::Windows, u"C:\\F\\", EntryKind::FirstSubfolder, u""},
      {PathStyle::Windows, u"C:\\F\\", EntryKind::FirstFileOfFirstSubfolder, u"C:\\F\\f.txt"},
      {PathStyle::Windows, u"C:\\G\\", EntryKind::FirstFileOfFirstSubfolder, u""},
      {PathStyle::Windows, u"C:\\E\\", EntryKind::FirstFile, u""},
      {PathStyle::Windows, u"C:\\Missing\\", EntryKind::FirstFile, u""},
      {PathStyle::Posix, u"/T", EntryKind::FirstFile, u"/T/a.txt"},
      {PathStyle::Posix, u"/T/", EntryKind::FirstFileOfFirstSubfolder, u"/T/D1/d1.txt"},
  };
  // Every row builds a fresh file system with the same tree, so listing order and call counts
  // never carry over between rows.
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::utf8(row.folder));
    MemoryFileSystem fs(row.style);
    const bool windows = row.style == PathStyle::Windows;
    const std::u16string t = windows ? u"C:\\T\\" : u"/T/";
    // d1.txt is added first, so D1 is listed before a.txt. The rows expect a.txt as the first
    // file, which skips the folder, and D1 as the first subfolder rather than D2.
    fs.addFile(t + (windows ? u"D1\\d1.txt" : u"D1/d1.txt"));
    fs.addFile(t + u"a.txt");
    fs.addFolder(t + u"D2");
    fs.addFile(t + u"b.txt");
    if (windows) {
      fs.addFile(u"C:\\F\\f.txt");
      // Empty is C:\G\'s first subfolder and holds nothing, so its row expects an empty result
      // rather than falling back to g.txt.
      fs.addFolder(u"C:\\G\\Empty");
      fs.addFile(u"C:\\G\\g.txt");
      fs.addFolder(u"C:\\E");
    }
    EXPECT_EQ(firstEntry(fs, row.folder, row.kind), row.want);
  }
}

// A POSIX file system lists in an order of its own (here the order of
// creation); the first entry is the first by name, as the run takes them.
TEST(FirstEntry, TakesTheFirstNameWhereTheFileSystemHasItsOwnOrder) {
  // The paths are added out of name order. alpha coming before Zeta shows that the first-by-name
  // choice ignores letter case, since a plain code-unit order would put Z first.
  MemoryFileSystem fs(PathStyle::Posix);
  for (const char16_t* path : {u"/T/b.txt", u"/T/Zeta/z2.txt", u"/T/Zeta/z1.txt",
                               u"/T/alpha/q2.txt", u"/T/alpha/Q1.txt", u"/T/a.txt"})
    fs.addFile(path);
  EXPECT_EQ(firstEntry(fs, u"/T", EntryKind::FirstFile), u"/T/a.txt");
  EXPECT_EQ(firstEntry(fs, u"/T/", EntryKind::FirstSubfolder), u"/T/alpha");
  EXPECT_EQ(firstEntry(fs, u"/T/", EntryKind::FirstFileOfFirstSubfolder), u"/T/alpha/Q1.txt");
}

struct SampleWorld {
  SampleWorld() : world(fs, u"C:\\Data\\") {
    fs.addFolder(u"C:\\A");
    job.targetFolder = u"C:\\A\\";
    job.editMode = EditMode::Removpart;
  }
  std::u16string choose() { return chooseSampleName(context, job); }

  MemoryFileSystem fs{PathStyle::Windows};
  testing::RunWorld world;
  RunContext context = world.context();
  engine::RenameJob job;
};

TEST(ChooseSampleName, FindsASampleForEachScope) {
  struct Row {
    const char* name;
    EditScope scope;
    EditMode mode;
    bool includeSubfolders;
    std::vector<std::u16string_view> files;  // under C:\A\ ; a trailing "\" makes a folder
    std::u16string_view want;
    std::u16string_view message;
  };
  // With Removpart, AllOneLayer looks only at the folder's own files, even when subfolders are
  // included. With Savealls and subfolders left out, an empty folder gives no name and no message.
  // With subfolders included, it takes the first subfolder's first file (S before T). A tree of
  // empty folders gets the combined message. ThisFolder returns the target folder itself, with
  // nothing on disk.
  const Row rows[] = {
      {"one layer",
       EditScope::AllOneLayer,
       EditMode::Removpart,
       false,
       {u"S\\", u"x.txt"},
       u"C:\\A\\x.txt",
       u""},
      {"one layer without files",
       EditScope::AllOneLayer,
       EditMode::Removpart,
       true,
       {u"S\\s.txt"},
       u"",
       u"There is no file (one layer) now!"},
      {"save without files, subfolders left out",
       EditScope::AllOneLayer,
       EditMode::Savealls,
       false,
       {u"S\\s.txt"},
       u"",
       u""},
      {"save takes the first subfolder's file",
       EditScope::AllOneLayer,
       EditMode::Savealls,
       true,
       {u"S\\s.txt", u"T\\t.txt"},
       u"C:\\A\\S\\s.txt",
       u""},
      {"save of an empty tree",
       EditScope::AllOneLayer,
       EditMode::Savealls,
       true,
       {u"S\\"},
       u"",
       u"There is no file and subfolder now!"},
      {"folders",
       EditScope::OnlyFolders,
       EditMode::Changnew,
       false,
       {u"x.txt", u"S\\"},
       u"C:\\A\\S",
       u""},
      {"folders without one",
       EditScope::OnlyFolders,
       EditMode::Changnew,
       false,
       {u"x.txt"},
       u"",
       u"There is no subfolder now!"},
      {"this folder", EditScope::ThisFolder, EditMode::Changnew, false, {}, u"C:\\A\\", u""},
  };
  // The sample choice, the same through a shared reading, and the check that
  // needs only to know whether there is a sample.
  enum class Way { Choose, ChooseSharing, Check };
  for (const Row& row : rows) {
    // All three ways must agree on the name, the told flag and the shown messages for every row.
    for (const Way way : {Way::Choose, Way::ChooseSharing, Way::Check}) {
      SCOPED_TRACE(std::string(row.name) + ", way " + std::to_string(static_cast<int>(way)));
      // Each way gets its own world, so the messages and the file system from the previous way
      // cannot leak into the next.
      SampleWorld world;
      for (std::u16string_view file : row.files) {
        // A trailing backslash in the table marks a folder to create rather than a file.
        if (file.ends_with(u'\\')) {
          world.fs.addFolder(u"C:\\A\\" + std::u16string(file));
        } else {
          world.fs.addFile(u"C:\\A\\" + std::u16string(file));
        }
      }
      world.job.editScope = row.scope;
      world.job.editMode = row.mode;
      world.job.includeSubfolders = row.includeSubfolders;
      // The context keeps only the address of reading, so reading must outlive the call. Declaring
      // it in the loop body does that, and it is attached only for the sharing way.
      run::SharedReading reading;
      if (way == Way::ChooseSharing) world.context.sharedReading = &reading;
      const SampleChoice choice = way == Way::Check ? checkSample(world.context, world.job)
                                                    : chooseSample(world.context, world.job);
      EXPECT_EQ(choice.name, row.want);
      // told must be true exactly when a message is expected, and that message must be the only
      // text shown.
      EXPECT_EQ(choice.told, !row.message.empty());
      const std::vector<std::u16string> wantMessages =
          row.message.empty() ? std::vector<std::u16string>{}
                              : std::vector<std::u16string>{std::u16string(row.message)};
      EXPECT_EQ(world.world.messages.texts(), wantMessages);
      for (const auto& box : world.world.messages.boxes())
        EXPECT_EQ(box.caption, u"Information");
    }
  }
}

// Where the file system lists in an order of its own, the sample is the first
// file by name, read through a shared reading or not; the check takes the
// first file listed and stops there. A shared reading is read once for the
// choice, the check and the run that takes it over.
TEST(ChooseSampleName, SharedReadingReadsTheFolderOnce) {
  // POSIX listing keeps creation order here: c.txt, Sub, b.txt, a.txt. Without sharing, the choice
  // sorts and gets a.txt, while the check stops at the first listed, c.txt, each after its own
  // listing.
  MemoryFileSystem fs(PathStyle::Posix);
  for (const char16_t* path : {u"/A/c.txt", u"/A/Sub/s.txt", u"/A/b.txt", u"/A/a.txt"})
    fs.addFile(path);
  testing::RunWorld world(fs, u"/data/");
  RunContext context = world.context();
  engine::RenameJob job;
  job.editMode = EditMode::Changnew;
  job.targetFolder = u"/A";

  EXPECT_EQ(chooseSample(context, job).name, u"/A/a.txt");
  EXPECT_EQ(checkSample(context, job).name, u"/A/c.txt");
  // The count so far is kept, so that the shared part below can be measured against it.
  const int unshared = fs.enumerateCalls();
  EXPECT_EQ(unshared, 2);

  // With a shared reading, the choice lists the folder once and the check reuses that sorted
  // listing, so it also answers a.txt and adds no second enumerate call.
  SharedReading reading;
  context.sharedReading = &reading;
  EXPECT_EQ(chooseSample(context, job).name, u"/A/a.txt");
  EXPECT_EQ(checkSample(context, job).name, u"/A/a.txt");
  EXPECT_EQ(fs.enumerateCalls(), unshared + 1);
  // The entry is taken under "/A/" although the job names "/A", so the stored key carries the
  // separator. The names come back in the sorted order the choice used. Sub comes after c.txt,
  // which a code-unit order would not give.
  const std::optional<SharedReading::Taken> taken = reading.take(u"/A/");
  ASSERT_TRUE(taken);
  EXPECT_TRUE(taken->readable);
  std::vector<std::u16string> names;
  for (const Batch::Entry& entry : taken->entries)
    names.emplace_back(entry.name);
  EXPECT_EQ(names, (std::vector<std::u16string>{u"a.txt", u"b.txt", u"c.txt", u"Sub"}));
  // take hands the listing over, so a second take of the same folder gives nothing.
  EXPECT_FALSE(reading.take(u"/A/"));
}

// With Naturalsort the sample is the first file in natural order on every
// file system, read through a shared reading or not; without it the list
// order (or the file system's own) stays.
TEST(ChooseSampleName, NaturalOrderPicksTheFirstByValue) {
  struct Row {
    PathStyle style;
    bool natural;
    bool shared;
    std::u16string_view want;
  };
  // In natural order 9 < 10 < 11, so IMG_9.jpg wins. Without it, IMG_10.jpg is both first in
  // creation order and first by name, since '1' sorts before '9'.
  const Row rows[] = {
      {PathStyle::Posix, true, false, u"IMG_9.jpg"},
      {PathStyle::Posix, true, true, u"IMG_9.jpg"},
      {PathStyle::Windows, true, false, u"IMG_9.jpg"},
      {PathStyle::Windows, true, true, u"IMG_9.jpg"},
      {PathStyle::Posix, false, false, u"IMG_10.jpg"},
      {PathStyle::Posix, false, true, u"IMG_10.jpg"},
  };
  // The collator is built once outside the loop, because each world keeps only its address and
  // must not outlive it.
  const platform::IcuNameCollator collator("C");
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::utf8(row.want) + (row.shared ? " shared" : "") +
                 (row.style == PathStyle::Windows ? " windows" : ""));
    MemoryFileSystem fs(row.style);
    const std::u16string folder = row.style == PathStyle::Windows ? u"C:\\A\\" : u"/A/";
    for (const char16_t* name : {u"IMG_10.jpg", u"IMG_9.jpg", u"img_11.jpg"})
      fs.addFile(folder + name);
    testing::RunWorld world(fs, row.style == PathStyle::Windows ? u"C:\\data\\" : u"/data/");
    world.settings.naturalsort = row.natural;
    world.collator = &collator;
    RunContext context = world.context();
    SharedReading reading;
    if (row.shared) context.sharedReading = &reading;
    engine::RenameJob job;
    job.editMode = EditMode::Changnew;
    job.targetFolder = folder;
    EXPECT_EQ(chooseSample(context, job).name, folder + std::u16string(row.want));
  }
}

// The target folder does not exist in the file system, so ThisFolder cannot return it and tells
// the user instead.
TEST(ChooseSampleName, ThisFolderGoneIsTold) {
  SampleWorld world;
  world.job.editScope = EditScope::ThisFolder;
  world.job.targetFolder = u"C:\\Gone\\";
  const SampleChoice choice = chooseSample(world.context, world.job);
  EXPECT_EQ(choice.name, u"");
  EXPECT_TRUE(choice.told);
  EXPECT_EQ(world.world.messages.texts(),
            std::vector<std::u16string>{u"The targeted folder has been modified or deleted!"});
}

// Scope 1 reads the main window's rows: checked ones only while the list
// has check boxes; folders count only with subfolders included, and the
// last checked folder decides.
TEST(ChooseSampleName, CheckedRowsGiveTheSample) {
  struct Row {
    const char* name;
    bool checkBoxes;
    bool includeSubfolders;
    std::vector<testing::FakeFileList::Row> rows;
    std::u16string_view want;
  };
  // First row: unchecked a.txt and folder F1 are skipped with subfolders off, and missing.txt is
  // checked but not on disk, so the pick is b.txt. With subfolders on, F2 is the last checked
  // folder and gives f2.txt. If the last checked folder is F3, which is empty, the result is empty
  // even though F1 holds a file.
  const Row rows[] = {
      {"first checked file",
       true,
       false,
       {{u"a.txt", false}, {u"F1", true}, {u"missing.txt", true}, {u"b.txt", true}},
       u"C:\\A\\b.txt"},
      {"without check boxes every row counts",
       false,
       false,
       {{u"a.txt", false}, {u"b.txt", true}},
       u"C:\\A\\a.txt"},
      {"only folders checked", true, false, {{u"F1", true}, {u"F2", true}}, u""},
      {"last checked folder decides",
       true,
       true,
       {{u"F1", true}, {u"F2", true}, {u"a.txt", false}},
       u"C:\\A\\F2\\f2.txt"},
      {"last checked folder is empty", true, true, {{u"F1", true}, {u"F3", true}}, u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SampleWorld world;
    world.fs.addFile(u"C:\\A\\a.txt");
    world.fs.addFile(u"C:\\A\\b.txt");
    world.fs.addFile(u"C:\\A\\F1\\f1.txt");
    world.fs.addFile(u"C:\\A\\F2\\f2.txt");
    world.fs.addFolder(u"C:\\A\\F3");
    // The list rows name entries relative to the target C:\A\. The check-box flag decides whether
    // their checked state is read at all.
    world.world.list.rows = row.rows;
    world.world.list.checkBoxes = row.checkBoxes;
    world.job.editScope = EditScope::OnlyChecked;
    world.job.includeSubfolders = row.includeSubfolders;
    const SampleChoice choice = chooseSample(world.context, world.job);
    EXPECT_EQ(choice.name, row.want);
    // None of these cases tells the user anything, even when no sample is found.
    EXPECT_FALSE(choice.told);
    EXPECT_TRUE(world.world.messages.boxes().empty());
  }
}

}  // namespace
}  // namespace tessaline::command
