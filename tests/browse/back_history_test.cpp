/*
 * Tests two things: the back history, which hands views back last-in first-out, and the step up
 * one folder for Posix and Windows paths. A files view comes back with its rows in reverse of the
 * pushed order, and an empty history has no view to give back.
 */
#include "browse/back_history.h"

#include <gtest/gtest.h>

#include "browse/upper_folder.h"
#include "support/test_text.h"

namespace tessaline::browse {
namespace {

using Paths = std::vector<std::u16string>;

TEST(BackHistory, ReturnsViewsLastFirstAndFilesLastRowFirst) {
  BackHistory history;
  // Nothing has been pushed yet, so there is no view to return.
  EXPECT_FALSE(history.popView());
  history.pushFolderView(u"/photos/");
  history.pushFilesView({u"/a.txt", u"/b.txt", u"/c.txt"});
  history.pushFolderView(u"/music/");

  // The folder pushed last comes back first, as a folder view rather than a files view.
  std::optional<View> view = history.popView();
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->filesView);
  EXPECT_EQ(view->folder, u"/music/");

  view = history.popView();
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->filesView);
  // Rows pushed as a, b, c come back as c, b, a.
  EXPECT_EQ(view->rows, (Paths{u"/c.txt", u"/b.txt", u"/a.txt"}));

  view = history.popView();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->folder, u"/photos/");
  // After the three pops the history is empty again.
  EXPECT_TRUE(history.empty());
}

// Paths that look like the markers never end a files view early, since real
// paths are full paths.
TEST(BackHistory, KeepsTwoFilesViewsApart) {
  BackHistory history;
  history.pushFilesView({u"/x"});
  history.pushFilesView({u"/y", u"/z"});
  // Each files view keeps only its own rows: first the later view's two rows, reversed, then the
  // earlier view's single row.
  EXPECT_EQ(history.popView()->rows, (Paths{u"/z", u"/y"}));
  EXPECT_EQ(history.popView()->rows, (Paths{u"/x"}));
  EXPECT_TRUE(history.empty());
}

TEST(UpperFolder, GoesUpOneFolderAndStopsAtTheRoot) {
  struct Row {
    platform::PathStyle style;
    std::u16string_view listed;
    std::optional<std::u16string_view> want;
  };
  using enum platform::PathStyle;
  // A doubled separator counts as one level: "/home/ann//" goes up to "/home/". The Posix root, an
  // empty path and a Windows drive root have no folder above them.
  const Row rows[] = {
      {Posix, u"/home/ann/photos/", u"/home/ann/"},
      {Posix, u"/home/ann//", u"/home/"},
      {Posix, u"/home/", u"/"},
      {Posix, u"/", std::nullopt},
      {Posix, u"", std::nullopt},
      {Windows, u"C:\\Photos\\2009\\", u"C:\\Photos\\"},
      {Windows, u"C:\\Photos\\", u"C:\\"},
      {Windows, u"C:\\", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::utf8(row.listed));
    const std::optional<std::u16string> upper = upperFolder(row.style, row.listed);
    // Presence is compared first, so a missing or unexpected value fails here and an empty
    // optional is never dereferenced.
    ASSERT_EQ(upper.has_value(), row.want.has_value());
    if (upper) {
      EXPECT_EQ(*upper, *row.want);
    }
  }
}

}  // namespace
}  // namespace tessaline::browse
