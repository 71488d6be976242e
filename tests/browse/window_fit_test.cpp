/*
 * Tests fitOnScreens, which brings a stored window rectangle wholly onto one of the given screens
 * and keeps it where it already fits. Equality and PrintTo are defined in the config namespace so
 * gtest finds them and prints rectangles when a check fails.
 */
#include "browse/window_fit.h"

#include <gtest/gtest.h>

#include <limits>

namespace tessaline::config {

bool operator==(const WindowRect& a, const WindowRect& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

void PrintTo(const WindowRect& r, std::ostream* os) {
  *os << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}

}  // namespace tessaline::config

namespace tessaline::browse {
namespace {

using config::WindowRect;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// A primary screen of 1920 x 1040 free (a panel below) and one of
// 1280 x 1024 to its right.
const std::vector<WindowRect> kScreens{{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};

TEST(WindowFit, BringsAStoredWindowWholeOntoAScreen) {
  struct Row {
    const char* name;
    WindowRect stored, want;
  };
  // Oversize windows shrink to the screen, and windows outside are moved in: top 1040 - 513 = 527,
  // left 1920 - 626 = 1294. A window on no screen goes to the primary one, at 1920 - 800 = 1120.
  // One lying mostly on the second screen moves there, at 1024 - 300 = 724. Sizes below 200 x 150
  // grow to it, and int limits do not overflow.
  const Row rows[] = {
      {"fits: kept", {299, 172, 626, 513}, {299, 172, 626, 513}},
      {"fits on the second screen: kept", {2000, 100, 800, 600}, {2000, 100, 800, 600}},
      {"two billion pixels", {0, 0, 2000000000, 2000000000}, {0, 0, 1920, 1040}},
      {"far to the left", {-50000, 172, 626, 513}, {0, 172, 626, 513}},
      {"below the screens", {299, 5000, 626, 513}, {299, 527, 626, 513}},
      {"on a screen unplugged since: the primary one",
       {4000, 100, 800, 600},
       {1120, 100, 800, 600}},
      {"mostly on the second screen", {1800, 900, 800, 300}, {1920, 724, 800, 300}},
      {"over the right edge", {1600, 100, 626, 513}, {1294, 100, 626, 513}},
      {"no size", {10, 10, 0, -5}, {10, 10, 200, 150}},
      {"int limits", {kMax, kMin, kMax, kMax}, {0, 0, 1920, 1040}},
      {"int limits the other way", {kMin, kMax, kMin, kMin}, {0, 890, 200, 150}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(fitOnScreens(row.stored, kScreens), row.want);
  }
}

TEST(WindowFit, AScreenSmallerThanTheMinimumGivesItsOwnSize) {
  const std::vector<WindowRect> tiny{{100, 50, 160, 120}};
  EXPECT_EQ(fitOnScreens({0, 0, 10, 10}, tiny), (WindowRect{100, 50, 160, 120}));
}

TEST(WindowFit, WithoutScreensTheStoredPlaceIsKept) {
  EXPECT_EQ(fitOnScreens({-50000, 3, 7, 9}, {}), (WindowRect{-50000, 3, 7, 9}));
}

}  // namespace
}  // namespace tessaline::browse
