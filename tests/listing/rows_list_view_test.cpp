/*
 * Tests RowsListView, which lists a MemoryFileSystem folder or a given set of paths into a
 * FileRows shared with the test, by the filters, folder type text and sort order in ListRules.
 * Captions are read through the view's rowCount and caption. Changes made through the view
 * (setCaption, addListItem) change the shared rows until refresh lists again from the file system.
 */
#include "listing/rows_list_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/memory_file_system.h"
#include "support/test_text.h"

namespace tessaline::listing {
namespace {

using Captions = std::vector<std::u16string>;

Captions captionsOf(const run::FileListView& view) {
  Captions result;
  for (int row = 0; row < view.rowCount(); ++row)
    result.push_back(view.caption(row));
  return result;
}

// Created out of name order, with a hidden file and a hidden folder.
struct ViewWorld {
  // Entries are added out of name order and one of each kind is hidden. b.txt has size 20, which
  // addListItem reports later.
  ViewWorld() {
    fs.addFile(u"/d/b.txt", 20);
    fs.addFolder(u"/d/Zed");
    fs.addFile(u"/d/.hidden");
    fs.addFile(u"/d/a.jpg", 10);
    fs.addFolder(u"/d/.config");
    fs.addFolder(u"/d/apple");
  }
  platform::MemoryFileSystem fs{platform::PathStyle::Posix};
  FileRows rows;
};

TEST(RowsListView, ListsAFolderAsTheListShowsIt) {
  struct Row {
    const char* name;
    bool showHidden;
    SortOrder order;
    Captions want;
    int files;
  };
  const Row rows[] = {
      {"folders first, each part by name", false, {}, {u"apple", u"Zed", u"a.jpg", u"b.txt"}, 2},
      {"hidden entries where shown",
       true,
       {},
       {u".config", u"apple", u"Zed", u".hidden", u"a.jpg", u"b.txt"},
       3},
      {"the list's sort order kept, folders still first",
       false,
       {static_cast<int>(Column::Name), false},
       {u"Zed", u"apple", u"b.txt", u"a.jpg"},
       2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ViewWorld world;
    ListRules rules;
    rules.filters.showHidden = row.showHidden;
    rules.folderType = u"Folder";
    rules.order = row.order;
    RowsListView view(world.fs, world.rows, rules, true);
    EXPECT_TRUE(view.showFolder(u"/d/").readable);
    EXPECT_EQ(captionsOf(view), row.want);
    EXPECT_EQ(view.listedFileCount(), row.files);
    EXPECT_EQ(view.folderBoxText(), u"/d/");
    EXPECT_TRUE(view.hasCheckBoxes());
    EXPECT_TRUE(view.isChecked(0));
    // Row 0 is a folder in every case, and its type is the folderType text from the rules.
    EXPECT_EQ(world.rows.row(0).type, u"Folder");
  }
}

TEST(RowsListView, ARunChangesTheRowsAndARefreshListsAgain) {
  ViewWorld world;
  RowsListView view(world.fs, world.rows, {}, false);
  view.showFolder(u"/d/");
  // Only the caption of row 2 (a.jpg) changes; the file system keeps a.jpg.
  view.setCaption(2, u"n1.jpg");
  EXPECT_EQ(captionsOf(view), (Captions{u"apple", u"Zed", u"n1.jpg", u"b.txt"}));
  // An existing path is added as a new row captioned with the full path, with its size taken from
  // the file system (20).
  view.addListItem(u"/d/b.txt");
  view.addListItem(u"/d/gone.txt");  // names nothing: no row
  EXPECT_EQ(captionsOf(view), (Captions{u"apple", u"Zed", u"n1.jpg", u"b.txt", u"/d/b.txt"}));
  EXPECT_EQ(world.rows.row(4).size, 20u);

  ASSERT_EQ(world.fs.rename(u"/d/a.jpg", u"/d/c.jpg"), platform::RenameStatus::Renamed);
  // Relisting reads the folder again, so the edited caption and the added row go and the renamed
  // file appears as c.jpg.
  view.refresh();
  EXPECT_EQ(captionsOf(view), (Captions{u"apple", u"Zed", u"b.txt", u"c.jpg"}));
  view.clear();
  EXPECT_EQ(view.rowCount(), 0);
  EXPECT_EQ(view.listedFileCount(), 0);
  // clear empties the rows and the file count but leaves the folder box text as it was.
  EXPECT_EQ(view.folderBoxText(), u"/d/");
}

TEST(RowsListView, FilesModeKeepsThePathsInOrderAndDropsTheGoneOnes) {
  ViewWorld world;
  RowsListView view(world.fs, world.rows, {}, true);
  // The paths are shown as given, in their given order, including the folder /d/apple.
  view.showFiles({u"/d/b.txt", u"/d/a.jpg", u"/d/apple"});
  EXPECT_TRUE(view.filesMode());
  EXPECT_EQ(view.folderBoxText(), u"");
  EXPECT_EQ(view.listedFileCount(), 0);
  EXPECT_EQ(captionsOf(view), (Captions{u"/d/b.txt", u"/d/a.jpg", u"/d/apple"}));
  ASSERT_EQ(world.fs.rename(u"/d/a.jpg", u"/d/c.jpg"), platform::RenameStatus::Renamed);
  view.refresh();  // a refresh keeps the files that are still there
  // /d/apple still exists as a folder but is dropped too, so a refresh in files mode keeps only
  // paths that are still files.
  EXPECT_EQ(captionsOf(view), (Captions{u"/d/b.txt"}));
}

}  // namespace
}  // namespace tessaline::listing
