#pragma once

#include <QWidget>

#include "config/settings_store.h"

namespace tessaline::ui {

// Places a window by a rectangle stored in Settings.ini, brought whole onto
// one of the screens there are now (a screen may have gone since, and the
// file may be damaged). The frame the desktop draws around the window is
// known only once the window shows; the frame is then brought onto the
// screen as well.
void placeOnScreens(QWidget& window, const config::WindowRect& stored);

}  // namespace tessaline::ui
