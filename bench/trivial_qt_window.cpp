// The start-up floor of bench/startup_bench: an empty Qt window that says
// "painted" on stdout at its first paint and ends, as tessaline does with
// TESSALINE_PAINT_PROBE set.
#include <QApplication>
#include <QWidget>
#include <cstdio>

namespace {

class Window : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    if (m_painted) return;
    m_painted = true;
    std::fputs("painted\n", stdout);
    std::fflush(stdout);
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
  }

 private:
  bool m_painted = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Window window;
  window.resize(729, 578);
  window.show();
  return QApplication::exec();
}
