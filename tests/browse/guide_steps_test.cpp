/*
 * Checks that splitGuideStep cuts a guide line just after its first colon: the heading keeps the
 * colon, and the text keeps the rest, leading blank included.
 */
#include "browse/guide_steps.h"

#include <gtest/gtest.h>

#include "support/test_text.h"

namespace tessaline::browse {
namespace {

TEST(GuideSteps, SplitAtTheFirstColon) {
  struct Row {
    std::u16string_view step;
    std::optional<std::u16string_view> heading;
    std::u16string_view text;
  };
  // A second colon stays in the text, and U+FF1A ends a heading as ':' does. A line with no colon,
  // or one whose colon comes first, gives no heading and keeps its whole text.
  const Row rows[] = {
      {u"STEP 2: Make your favorite editing choice", u"STEP 2:",
       u" Make your favorite editing choice"},
      {u"A: b: c", u"A:", u" b: c"},
      {u"\u6B65\u9AA41\uFF1A\u9009\u62E9", u"\u6B65\u9AA41\uFF1A", u"\u9009\u62E9"},
      {u"no colon at all", std::nullopt, u"no colon at all"},
      {u":starts with one", std::nullopt, u":starts with one"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::utf8(row.step));
    const GuideStep step = splitGuideStep(row.step);
    ASSERT_EQ(step.heading.has_value(), row.heading.has_value());
    if (step.heading) {
      EXPECT_EQ(*step.heading, *row.heading);
    }
    EXPECT_EQ(step.text, row.text);
  }
}

}  // namespace
}  // namespace tessaline::browse
