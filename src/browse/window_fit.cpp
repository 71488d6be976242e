#include "browse/window_fit.h"

#include <algorithm>
#include <cstdint>

namespace tessaline::browse {
namespace {

using config::WindowRect;

// The length of [start, start + length) inside [from, from + span), counted
// in 64 bits so that values near the int limits do not overflow.
std::int64_t overlap(std::int64_t start, std::int64_t length, std::int64_t from,
                     std::int64_t span) {
  const std::int64_t begin = std::max(start, from);
  const std::int64_t end = std::min(start + std::max<std::int64_t>(length, 0), from + span);
  return std::max<std::int64_t>(end - begin, 0);
}

std::int64_t sharedArea(const WindowRect& a, const WindowRect& b) {
  return overlap(a.left, a.width, b.left, b.width) * overlap(a.top, a.height, b.top, b.height);
}

const WindowRect& screenFor(const WindowRect& stored, const std::vector<WindowRect>& screens) {
  const WindowRect* best = &screens.front();
  std::int64_t bestArea = sharedArea(stored, *best);
  for (const WindowRect& screen : screens) {
    const std::int64_t area = sharedArea(stored, screen);
    if (area > bestArea) {
      best = &screen;
      bestArea = area;
    }
  }
  return *best;
}

// One side: the length cut to the area and raised to the minimum (at most
// the area), the start moved so the whole length lies in the area.
void fitSide(int& start, int& length, int from, int span, int minimum) {
  length = std::clamp(length, std::min(minimum, span), span);
  const std::int64_t last = static_cast<std::int64_t>(from) + span - length;
  start = static_cast<int>(std::clamp<std::int64_t>(start, from, last));
}

}  // namespace

WindowRect fitOnScreens(const WindowRect& stored, const std::vector<WindowRect>& screens) {
  if (screens.empty()) return stored;
  const WindowRect& screen = screenFor(stored, screens);
  WindowRect fitted = stored;
  fitSide(fitted.left, fitted.width, screen.left, std::max(screen.width, 1), kMinimumWindowWidth);
  fitSide(fitted.top, fitted.height, screen.top, std::max(screen.height, 1), kMinimumWindowHeight);
  return fitted;
}

}  // namespace tessaline::browse
