/*
 * Checks itemsNoticeText: a heading line, then one line per item with line breaks shown as \n and
 * \r, and a count line once the list passes a screenful.
 */
#include "browse/items_notice.h"

#include <gtest/gtest.h>

#include "support/test_text.h"

namespace tessaline::browse {
namespace {

TEST(ItemsNotice, NamesEachItemOnALineOfItsOwn) {
  EXPECT_EQ(itemsNoticeText(u"Left alone:", {u"/p/a\nb", u"/p/c\r\n.txt", u"/p/d"}),
            u"Left alone:\n/p/a\\nb\n/p/c\\r\\n.txt\n/p/d");
}

TEST(ItemsNotice, CountsWhatPassesAScreenful) {
  std::vector<std::u16string> paths;
  for (int i = 0; i < 25; ++i)
    paths.push_back(u"/p/" + testing::utf16(std::to_string(i)));
  const std::u16string text = itemsNoticeText(u"Left alone:", paths);
  // Twenty items are listed, 0 to 19, and the other five of the 25 become "(5 more)".
  EXPECT_NE(text.find(u"\n/p/19\n(5 more)"), std::u16string::npos) << testing::utf8(text);
  EXPECT_EQ(text.find(u"/p/20"), std::u16string::npos);
}

}  // namespace
}  // namespace tessaline::browse
