/*
 * Splits a guide step at its first colon and keeps the colon with the heading; "STEP 1: Click"
 * gives "STEP 1:" and " Click".
 */
#include "browse/guide_steps.h"

namespace tessaline::browse {

GuideStep splitGuideStep(std::u16string_view step) {
  std::size_t colon = step.find(u':');
  if (colon == std::u16string_view::npos) colon = step.find(u'\uFF1A');
  if (colon == std::u16string_view::npos || colon == 0) return {std::nullopt, std::u16string(step)};
  return {std::u16string(step.substr(0, colon + 1)), std::u16string(step.substr(colon + 1))};
}

}  // namespace tessaline::browse
