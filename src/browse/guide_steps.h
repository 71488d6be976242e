#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaline::browse {

// One step of the quick start guide: "STEP 1: Click ..." shows "STEP 1:" in
// bold above the rest.
struct GuideStep {
  std::optional<std::u16string> heading;  // empty: the heading stays as it was
  std::u16string text;
};

// Splits at the first colon (or, without one, the first full-width colon);
// a text without one, or beginning with one, is all text.
GuideStep splitGuideStep(std::u16string_view step);

}  // namespace tessaline::browse
