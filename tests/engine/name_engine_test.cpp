/*
 * Checks computeNewName, which splits an item's name into base and extension, applies the job's
 * edit mode and reports a new name, an unchanged name, a skip or an empty name. It also checks
 * NameEngine, which offers computing, finishing and text checks over one file system, locale and
 * message sink. The fixture adds files and a folder and resets the special-string counters, so
 * that $$ gives 01 for the first item.
 */
#include "engine/name_engine.h"

#include <gtest/gtest.h>

#include "platform/memory_file_system.h"
#include "support/recording_messages.h"
#include "support/test_text.h"

namespace tessaline::engine {
namespace {

using Kind = ItemResult::Kind;

class ComputeNewNameTest : public ::testing::Test {
 protected:
  ComputeNewNameTest() {
    fs.addFile(u"C:\\x\\archive.tar.gz");
    fs.addFile(u"C:\\x\\.profile");
    fs.addFile(u"C:\\x\\abc");
    fs.addFile(u"C:\\x\\IMG_1.JPG");
    fs.addFile(u"C:\\x\\IMG_2.JPG");
    fs.addFolder(u"C:\\x\\Vol 1.2");
    // resetCounters has to run before any compute, because $$ takes its value from these counters.
    specials.resetCounters(job);
  }

  ItemResult compute(std::u16string_view path) { return computeNewName(job, path, fs, specials); }

  platform::MemoryFileSystem fs;
  platform::FixedLocale locale;
  RenameJob job;
  // Declared after fs and locale, since members are built in declaration order and specials is
  // constructed from both.
  SpecialStrings specials{fs, locale, 1};
};

// Only the base "archive.tar" is edited; removing "tar" leaves "archive.", and ".gz" stays as the
// extension.
TEST_F(ComputeNewNameTest, EditsTheBaseNameAndKeepsTheExtension) {
  job.editMode = EditMode::Removpart;
  job.removeText1 = u"tar";
  EXPECT_EQ(compute(u"C:\\x\\archive.tar.gz"), ItemResult::newName(u"archive.", u".gz"));
}

// ".profile" splits into an empty base and the extension ".profile", so the inserted head text
// makes up the whole base.
TEST_F(ComputeNewNameTest, ANameThatIsAllExtensionHasAnEmptyBase) {
  job.editMode = EditMode::Addnewnum;
  job.insertHeadOn = true;
  job.insertHeadText = u"x";
  EXPECT_EQ(compute(u"C:\\x\\.profile"), ItemResult::newName(u"x", u".profile"));
}

// A folder is not split, so every "1" in "Vol 1.2" is replaced. A path that names nothing is split
// as a file into "Gone 1" and ".2". Changing the extension skips the folder and adds ".txt" to the
// extensionless abc.
TEST_F(ComputeNewNameTest, AFolderIsEditedAsItsWholeName) {
  job.editMode = EditMode::Replapart;
  job.replaceOld = u"1";
  job.replaceNew = u"2";
  EXPECT_EQ(compute(u"C:\\x\\Vol 1.2"), ItemResult::newName(u"Vol 2.2", u""));
  // A path that names nothing is split like a file.
  EXPECT_EQ(compute(u"C:\\x\\Gone 1.2"), ItemResult::newName(u"Gone 2", u".2"));

  job.editMode = EditMode::Changexten;
  job.allOldExtensions = true;
  job.newExtension = u".txt";
  EXPECT_EQ(compute(u"C:\\x\\Vol 1.2").kind, Kind::Skipped);
  EXPECT_EQ(compute(u"C:\\x\\abc"), ItemResult::newName(u"abc", u".txt"));
}

// The whole name is converted, but the result is still split at the last dot. ".profile" becomes a
// base of ".PROFILE" with no extension. Lowercase without capitalising leaves "abc" as it is, so
// the result is Unchanged.
TEST_F(ComputeNewNameTest, ACaseChangeAloneIsANewName) {
  job.editMode = EditMode::Changnew;
  job.changeKind = ChangeKind::ConvertCase;
  job.caseKind = CaseKind::AllUpper;
  EXPECT_EQ(compute(u"C:\\x\\abc"), ItemResult::newName(u"ABC", u""));
  // With the extension included the whole file name is converted; the
  // extension stays apart, so a number for a taken name goes before it.
  EXPECT_EQ(compute(u"C:\\x\\archive.tar.gz"), ItemResult::newName(u"ARCHIVE.TAR", u".GZ"));
  // A name that is all extension stays one text: its dot begins no extension.
  EXPECT_EQ(compute(u"C:\\x\\.profile"), ItemResult::newName(u".PROFILE", u""));

  job.caseKind = CaseKind::AllLower;
  job.capitalizeFirst = false;
  EXPECT_EQ(compute(u"C:\\x\\abc").kind, Kind::Unchanged);
}

// Removal ignores case by default, so "ABC" removes all of "abc" and the result is EmptyName; a
// string that is not found gives Unchanged.
TEST_F(ComputeNewNameTest, RemovingEveryCodeUnitGivesAnEmptyName) {
  job.editMode = EditMode::Removpart;
  job.removeText1 = u"ABC";
  EXPECT_EQ(compute(u"C:\\x\\abc").kind, Kind::EmptyName);
  job.removeText1 = u"zzz";
  EXPECT_EQ(compute(u"C:\\x\\abc").kind, Kind::Unchanged);
}

// An edit that leaves the name as it was is no rename, so it is never an
// empty name, whatever the base name holds.
TEST_F(ComputeNewNameTest, ANameTheEditLeavesIsUnchangedEvenWithAnEmptyBase) {
  // The base of .profile is empty, yet neither edit changes anything, so the result is Unchanged
  // rather than EmptyName.
  job.editMode = EditMode::Replapart;
  job.replaceOld = u"v";
  job.replaceNew = u"w";
  EXPECT_EQ(compute(u"C:\\x\\.profile").kind, Kind::Unchanged);
  job.editMode = EditMode::Removpart;
  job.removeText1 = u"zzz";
  EXPECT_EQ(compute(u"C:\\x\\.profile").kind, Kind::Unchanged);
}

// $$ gives the counter as two digits; advanceCounters moves it from 01 to 02.
TEST_F(ComputeNewNameTest, SpecialStringsTakeTheRunsCounters) {
  job.editMode = EditMode::Changnew;
  job.newNameText = u"Photo $$";
  EXPECT_EQ(compute(u"C:\\x\\IMG_1.JPG"), ItemResult::newName(u"Photo 01", u".JPG"));
  specials.advanceCounters(job);
  EXPECT_EQ(compute(u"C:\\x\\IMG_2.JPG"), ItemResult::newName(u"Photo 02", u".JPG"));

  // One item's occurrences share its counter value.
  job.editMode = EditMode::Replapart;
  // Only the base "IMG_1" is edited, so the G in ".JPG" stays, and the counter is still 02 because
  // it was not advanced.
  job.replaceOld = u"G";
  job.replaceNew = u"$$";
  EXPECT_EQ(compute(u"C:\\x\\IMG_1.JPG"), ItemResult::newName(u"IM02_1", u".JPG"));
}

// a.txt becomes b, which is taken, so finishing gives b(1). checkRandomSpecs refuses "%zz%" and
// records the only box.
TEST(NameEngine, ComputesFinishesAndChecks) {
  platform::MemoryFileSystem fs;
  fs.addFile(u"C:\\x\\a.txt");
  fs.addFile(u"C:\\x\\b.txt");
  platform::FixedLocale locale;
  testing::RecordingMessages messages;
  const config::LanguageTable language;
  NameEngine engine(fs, locale, messages, language, 7);

  RenameJob job;
  job.editMode = EditMode::Replapart;
  job.replaceOld = u"a";
  job.replaceNew = u"b";
  const ItemResult result = engine.computeNewName(job, u"C:\\x\\a.txt");
  ASSERT_EQ(result.kind, Kind::NewName);
  const FinishResult finished =
      engine.finishName(u"C:\\x\\a.txt", u"C:\\x\\", result.base, result.ext);
  EXPECT_EQ(finished.newPath, u"C:\\x\\b(1).txt");

  EXPECT_TRUE(engine.checkNameText(u"b%3%", true));
  EXPECT_FALSE(engine.checkRandomSpecs(u"%zz%"));
  EXPECT_EQ(messages.boxes().size(), 1u);
}

}  // namespace
}  // namespace tessaline::engine
