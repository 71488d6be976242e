/*
 * Tests the list's row model: sorting rows by column, header clicks, removing rows by index, check
 * and selection commands, status texts, and filling rows from a folder of a MemoryFileSystem. Rows
 * are built with fileRow and handed to the free functions sortRows, applyCheckCommand,
 * listFolderInto and listFolder, which change the FileRows in place. Results are read back as
 * captions in row order, or as one mark per row for the checked state.
 */
#include "listing/file_rows.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "config/language_table.h"
#include "listing/check_commands.h"
#include "listing/folder_listing.h"
#include "listing/row_sort.h"
#include "listing/row_texts.h"
#include "platform/icu_name_collator.h"
#include "platform/memory_file_system.h"
#include "support/test_text.h"

namespace tessaline::listing {
namespace {

using testing::utf8;

// A file row by default; a folder row gets hasSize off, so a size sort treats it as a row without
// a size.
FileRow fileRow(std::u16string caption, std::uint64_t size = 0, bool folder = false) {
  FileRow row;
  row.caption = std::move(caption);
  row.size = size;
  row.folder = folder;
  row.hasSize = !folder;
  return row;
}

// Captions in current row order, the order every sort and listing assertion compares.
std::vector<std::u16string> captions(const FileRows& rows) {
  std::vector<std::u16string> result;
  for (const FileRow& row : rows.rows())
    result.push_back(row.caption);
  return result;
}

TEST(RowSort, NamesFoldOnlyAsciiLettersAndKeepEqualRowsInOrder) {
  FileRows rows;
  for (const char16_t* name : {u"b", u"_x", u"A", u"a", u"B2", u"\u00e9", u"Z"})
    rows.add(fileRow(name));
  // Column 0, ascending, not a folder listing. "b" and "B2" compare as "B" against "B2", so the
  // shorter name, which begins the other, goes first.
  sortRows(rows, {0, true}, false, u'.');
  // "_" (0x5F) sorts after "Z" once a-z are upper case; "A" and "a" keep
  // their order.
  EXPECT_EQ(captions(rows),
            (std::vector<std::u16string>{u"A", u"a", u"b", u"B2", u"Z", u"_x", u"\u00e9"}));
  // Descending turns the whole order round, so U+00E9, the highest code unit here, comes first.
  sortRows(rows, {0, false}, false, u'.');
  EXPECT_EQ(captions(rows).front(), u"\u00e9");
}

TEST(RowSort, FoldersStayAboveFilesInAFolderListing) {
  FileRows rows;
  rows.add(fileRow(u"zeta", 0, true));
  rows.add(fileRow(u"alpha", 0, true));
  rows.add(fileRow(u"big.bin", 5u << 20));
  rows.add(fileRow(u"small.txt", 10));
  // Each of the four passes sorts rows already reordered by the pass before, yet the two folders
  // must hold rows 0 and 1 every time.
  for (const bool ascending : {true, false}) {
    for (const int column : {0, 2}) {
      // Column 2 is the size column, as in SizesCompareByUnitThenNumber.
      sortRows(rows, {column, ascending}, true, u'.');
      SCOPED_TRACE(column);
      EXPECT_TRUE(rows.row(0).folder && rows.row(1).folder);
    }
  }
}

TEST(RowSort, SizesCompareByUnitThenNumber) {
  FileRows rows;
  // 2u << 20 is 2,097,152 bytes; 100u << 10 is 102,400 and 9u << 10 is 9,216, so 9kb goes before
  // 100kb.
  rows.add(fileRow(u"2mb", 2u << 20));
  rows.add(fileRow(u"900b", 900));
  rows.add(fileRow(u"folder", 0, true));  // no size: first among files of a files list
  rows.add(fileRow(u"3gb", 3ull << 30));
  rows.add(fileRow(u"100kb", 100u << 10));
  rows.add(fileRow(u"9kb", 9u << 10));
  sortRows(rows, {2, true}, false, u'.');
  EXPECT_EQ(captions(rows),
            (std::vector<std::u16string>{u"folder", u"900b", u"9kb", u"100kb", u"2mb", u"3gb"}));
}

// Clicking a new column selects it ascending; clicking the current column only turns its
// direction.
TEST(RowSort, HeaderClicksTurnTheDirectionOrChangeTheColumn) {
  SortOrder order;
  order.clickColumn(2);
  EXPECT_EQ(order.column, 2);
  EXPECT_TRUE(order.ascending);
  order.clickColumn(2);
  EXPECT_FALSE(order.ascending);
  order.clickColumn(0);
  EXPECT_EQ(order.column, 0);
  EXPECT_TRUE(order.ascending);
}

// Rows a..d; b and c selected; a and c checked.
FileRows fourRows() {
  FileRows rows;
  for (const char16_t* name : {u"a", u"b", u"c", u"d"})
    rows.add(fileRow(name));
  rows.setSelected(1, true);
  rows.setSelected(2, true);
  // New rows start checked, so unchecking b and d leaves the marks "x.x.".
  rows.setChecked(1, false);
  rows.setChecked(3, false);
  return rows;
}

// One mark per row in row order: 'x' for checked, '.' for unchecked.
std::string checks(const FileRows& rows) {
  std::string marks;
  for (const FileRow& row : rows.rows())
    marks += row.checked ? 'x' : '.';
  return marks;
}

// Removing rows by index takes exactly those rows, whatever their selected
// flags say, and keeps the others in order.
TEST(FileRows, RemoveAtTakesExactlyTheRowsNamed) {
  struct Row {
    const char* name;
    std::vector<int> indices;
    // The captions expected to remain; the removed count is derived from its size.
    std::vector<std::u16string> left;
  };
  const Row cases[] = {
      {"none", {}, {u"a", u"b", u"c", u"d"}},
      {"one in the middle", {2}, {u"a", u"b", u"d"}},
      {"unsorted, repeated and out of range", {3, 0, 3, -1, 9}, {u"b", u"c"}},
      {"all", {0, 1, 2, 3}, {}},
  };
  for (const Row& c : cases) {
    SCOPED_TRACE(c.name);
    FileRows rows;
    for (const char16_t* name : {u"a", u"b", u"c", u"d"})
      rows.add(fileRow(name));
    // Row 1 is marked selected but is taken only when its index is named, as in the "one in the
    // middle" case where it stays.
    rows.setSelected(1, true);  // a stale flag does not count
    const int removed = rows.removeAt(c.indices);
    EXPECT_EQ(captions(rows), c.left);
    EXPECT_EQ(removed, 4 - static_cast<int>(c.left.size()));
  }
}

TEST(CheckCommands, SetRowsHeaderBoxAndCount) {
  struct Row {
    CheckCommand command;
    std::string checksAfter;
    std::optional<bool> headerBox;
    int count;
  };
  // Each case starts from fourRows, with marks "x.x." and b and c selected. For example
  // CheckSelected adds b and c to the checked a and c, giving "xxx." with a count of 3. The count
  // is the number of checked rows afterwards.
  const Row table[] = {
      {CheckCommand::HeaderChecked, "xxxx", std::nullopt, 4},
      {CheckCommand::HeaderUnchecked, "....", std::nullopt, 0},
      {CheckCommand::CheckAll, "xxxx", true, 4},
      {CheckCommand::UncheckAll, "....", false, 0},
      {CheckCommand::InverseChecks, ".x.x", std::nullopt, 2},
      {CheckCommand::OnlyCheckSelected, ".xx.", false, 2},
      {CheckCommand::OnlyUncheckSelected, "x..x", false, 2},
      {CheckCommand::CheckSelected, "xxx.", false, 3},
      {CheckCommand::UncheckSelected, "x...", false, 1},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(static_cast<int>(row.command));
    FileRows rows = fourRows();
    const CheckOutcome outcome = applyCheckCommand(rows, row.command);
    EXPECT_EQ(checks(rows), row.checksAfter);
    // std::nullopt means the outcome sets no state for the header box; the header commands report
    // none.
    EXPECT_EQ(outcome.headerBox, row.headerBox);
    EXPECT_EQ(outcome.count, row.count);
  }
}

TEST(CheckCommands, SelectionCommandsCountSelectedRows) {
  FileRows rows = fourRows();
  // Inverting the selection of b and c selects a and d, so the count is 2.
  EXPECT_EQ(applyCheckCommand(rows, CheckCommand::InverseSelection).count, 2);
  EXPECT_TRUE(rows.row(0).selected && !rows.row(1).selected);
  EXPECT_EQ(applyCheckCommand(rows, CheckCommand::SelectAll).count, 4);
  // After SelectAll every row is selected, so removeSelected takes all four and returns 4.
  EXPECT_EQ(rows.removeSelected(), 4);
  EXPECT_TRUE(rows.empty());
}

TEST(RowTexts, StatusTexts) {
  // A default-constructed LanguageTable provides the English texts checked here.
  const config::LanguageTable english;
  EXPECT_EQ(itemCountText(english, 12), u"12 Items");
  EXPECT_EQ(selectionText(english, 3, 10), u"Select 3, total 10");
}

TEST(FolderListing, FiltersSortsAndTypesTheEntries) {
  platform::MemoryFileSystem fs(platform::PathStyle::Posix);
  for (const char16_t* path :
       {u"/d/b.TXT", u"/d/A.jpg", u"/d/.hidden", u"/d/noext", u"/d/c.tar.gz"})
    fs.addFile(path, 3);
  fs.addFolder(u"/d/zfolder");
  fs.addFolder(u"/d/Afolder");
  FileRows rows;
  // Default filters leave out the hidden file, so 5 files give 4 file rows. Folders are listed
  // first, each group in list-name order.
  const ListingResult result = listFolderInto(rows, fs, u"/d/", {}, u"Folder");
  EXPECT_TRUE(result.readable);
  EXPECT_EQ(result.folders, 2);
  EXPECT_EQ(result.files, 4);
  EXPECT_EQ(captions(rows), (std::vector<std::u16string>{u"Afolder", u"zfolder", u"A.jpg", u"b.TXT",
                                                         u"c.tar.gz", u"noext"}));
  EXPECT_EQ(rows.row(0).type, u"Folder");
  EXPECT_FALSE(rows.row(0).hasSize);
  // The type is the text after the last dot, case kept: "TXT" for b.TXT, "gz" for c.tar.gz, empty
  // when there is no dot.
  EXPECT_EQ(rows.row(3).type, u"TXT");
  EXPECT_EQ(rows.row(4).type, u"gz");
  EXPECT_EQ(rows.row(5).type, u"");
  EXPECT_TRUE(rows.row(5).checked);

  // A filter set whose first member shows hidden entries, as ListRules::filters.showHidden does in
  // the list view tests. The count of 7 (2 folders and 5 files) shows that the listing replaced
  // the earlier rows instead of adding to them.
  listFolderInto(rows, fs, u"/d/", {true, false}, u"Folder");
  EXPECT_EQ(rows.count(), 7);
  // The leading dot of a hidden name begins no type.
  for (const FileRow& row : rows.rows()) {
    if (row.caption == u".hidden") {
      EXPECT_EQ(row.type, u"");
    }
  }
  // A folder that cannot be listed reports readable as false.
  EXPECT_FALSE(listFolderInto(rows, fs, u"/missing/", {}, u"Folder").readable);
}

// Natural order in the list: a folder's listing (folders first) and the Name
// column's sort, both ways, take digit runs by value; without a collator
// the order stays as it was.
TEST(FolderListing, NaturalOrderListsAndSortsNumbersByValue) {
  platform::MemoryFileSystem fs(platform::PathStyle::Posix);
  for (const char16_t* path : {u"/d/IMG_10.jpg", u"/d/img_2.jpg", u"/d/IMG_1.jpg"})
    fs.addFile(path, 3);
  fs.addFolder(u"/d/Disc 10");
  fs.addFolder(u"/d/Disc 9");
  // natural holds only the address of collator, so collator must stay alive while natural is in
  // use.
  const platform::IcuNameCollator collator("C");
  const platform::NameOrder natural{&collator};
  const std::vector<std::u16string> byValue = {u"Disc 9", u"Disc 10", u"IMG_1.jpg", u"img_2.jpg",
                                               u"IMG_10.jpg"};
  FileRows rows;
  listFolderInto(rows, fs, u"/d/", {}, u"Folder", ListDetail::Full, natural);
  EXPECT_EQ(captions(rows), byValue);

  sortRows(rows, {0, false}, true, u'.', natural);
  EXPECT_EQ(captions(rows), (std::vector<std::u16string>{u"Disc 10", u"Disc 9", u"IMG_10.jpg",
                                                         u"img_2.jpg", u"IMG_1.jpg"}));
  sortRows(rows, {0, true}, true, u'.', natural);
  EXPECT_EQ(captions(rows), byValue);

  listFolderInto(rows, fs, u"/d/", {}, u"Folder");
  // List-name order compares code units after folding a-z: "Disc 10" precedes "Disc 9" because '1'
  // < '9'; "IMG_1.jpg" precedes "IMG_10.jpg" because '.' (0x2E) < '0' (0x30); "img_2.jpg" folds to
  // "IMG_2" and follows "IMG_10" because '1' < '2'.
  EXPECT_EQ(captions(rows), (std::vector<std::u16string>{u"Disc 10", u"Disc 9", u"IMG_1.jpg",
                                                         u"IMG_10.jpg", u"img_2.jpg"}));
}

TEST(FolderListing, DeliversBatchesInOrderAndStops) {
  platform::MemoryFileSystem fs(platform::PathStyle::Posix);
  // The files are created f9 down to f0, so receiving f0 first shows that the batches arrive
  // sorted.
  for (int i = 9; i >= 0; --i)
    fs.addFile(u"/d/f" + testing::utf16(std::to_string(i)));
  std::atomic<bool> stop{false};
  std::vector<std::size_t> sizes;
  std::vector<std::u16string> names;
  listFolder(
      fs, u"/d/", {}, u"Folder", stop,
      [&](std::vector<FileRow>&& batch) {
        sizes.push_back(batch.size());
        for (FileRow& row : batch)
          names.push_back(row.caption);
      },
      ListDetail::NamesOnly, 4);
  EXPECT_EQ(sizes, (std::vector<std::size_t>{4, 4, 2}));
  EXPECT_EQ(names.front(), u"f0");
  EXPECT_EQ(names.back(), u"f9");

  int batches = 0;
  const ListingResult stopped = listFolder(
      fs, u"/d/", {}, u"Folder", stop,
      [&](std::vector<FileRow>&&) {
        ++batches;
        // Raising the stop flag inside the first callback must end the listing before a second
        // batch and mark the result aborted.
        stop = true;
      },
      ListDetail::NamesOnly, 4);
  EXPECT_TRUE(stopped.aborted);
  EXPECT_EQ(batches, 1);
}

}  // namespace
}  // namespace tessaline::listing
