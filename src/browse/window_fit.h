#pragma once

#include <vector>

#include "config/settings_store.h"

// Where a window stored in Settings.ini opens: on the screens there are now.
namespace tessaline::browse {

// The smallest window a stored size gives (a smaller screen gives its own size).
inline constexpr int kMinimumWindowWidth = 200;
inline constexpr int kMinimumWindowHeight = 150;

// The stored rectangle brought whole onto one of the screens' available
// areas (the primary screen first): the screen it overlaps most, else the
// primary one. Its size is cut to that area and raised to the minimum, then
// it is moved in as little as it takes; a rectangle that fits is kept as it
// is. Any values, negative or near the int limits, give a rectangle on a
// screen. Without screens the stored rectangle is kept.
config::WindowRect fitOnScreens(const config::WindowRect& stored,
                                const std::vector<config::WindowRect>& screens);

}  // namespace tessaline::browse
