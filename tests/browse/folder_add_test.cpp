#include "browse/folder_add.h"

#include <gtest/gtest.h>

#include "platform/memory_file_system.h"

namespace tessaline::browse {
namespace {

using platform::MemoryFileSystem;
using platform::PathStyle;
using Paths = std::vector<std::u16string>;

listing::FileRow rowOf(std::u16string caption) {
  listing::FileRow row;
  row.caption = std::move(caption);
  return row;
}

// The files come in the list's name order (a to z taken as A to Z), hidden
// ones too, subfolders and rows the list holds already left out.
TEST(FolderFilesToAdd, TakesTheFilesInNameOrderOnce) {
  MemoryFileSystem fs(PathStyle::Posix);
  for (const char16_t* name :
       {u"/p/f13", u"/p/f22", u"/p/f15", u"/p/f12", u"/p/.hidden", u"/p/B.txt", u"/p/a.txt"})
    fs.addFile(name);
  fs.addFolder(u"/p/sub");
  listing::FileRows rows;
  EXPECT_EQ(
      folderFilesToAdd(fs, u"/p/", rows),
      (Paths{u"/p/.hidden", u"/p/a.txt", u"/p/B.txt", u"/p/f12", u"/p/f13", u"/p/f15", u"/p/f22"}));
  rows.add(rowOf(u"/p/f15"));
  rows.add(rowOf(u"/p/A.txt"));  // another item: names compare exactly
  EXPECT_EQ(folderFilesToAdd(fs, u"/p/", rows),
            (Paths{u"/p/.hidden", u"/p/a.txt", u"/p/B.txt", u"/p/f12", u"/p/f13", u"/p/f22"}));
  EXPECT_TRUE(folderFilesToAdd(fs, u"/gone/", rows).empty());
}

}  // namespace
}  // namespace tessaline::browse
