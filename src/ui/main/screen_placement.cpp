#include "ui/main/screen_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <vector>

#include "browse/window_fit.h"

namespace tessaline::ui {
namespace {

config::WindowRect rectOf(const QRect& rect) {
  return {rect.left(), rect.top(), rect.width(), rect.height()};
}

// The screens' areas free of panels and docks, the primary screen first.
std::vector<config::WindowRect> availableScreenAreas() {
  std::vector<config::WindowRect> areas;
  for (const QScreen* screen : QGuiApplication::screens())
    areas.push_back(rectOf(screen->availableGeometry()));
  return areas;
}

// Brings the frame onto a screen, the window keeping its place inside it.
// Nothing while the frame is not known (the window manager places it).
void fitFrame(QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  if (frame == client) return;
  const config::WindowRect fitted = browse::fitOnScreens(rectOf(frame), availableScreenAreas());
  const QRect fittedFrame(fitted.left, fitted.top, fitted.width, fitted.height);
  if (fittedFrame == frame) return;
  window.setGeometry(fittedFrame.adjusted(client.left() - frame.left(), client.top() - frame.top(),
                                          client.right() - frame.right(),
                                          client.bottom() - frame.bottom()));
}

// Fits the window's frame when the window first shows, then goes.
class FrameFit : public QObject {
 public:
  explicit FrameFit(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched == parent()) {
      fitFrame(*static_cast<QWidget*>(watched));
      watched->removeEventFilter(this);
      deleteLater();
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void placeOnScreens(QWidget& window, const config::WindowRect& stored) {
  const config::WindowRect rect = browse::fitOnScreens(stored, availableScreenAreas());
  window.setGeometry(rect.left, rect.top, rect.width, rect.height);
  new FrameFit(window);
}

}  // namespace tessaline::ui
