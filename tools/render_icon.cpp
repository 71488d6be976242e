// Renders the program's SVG icon into a square PNG of the given size, for the
// icon theme's fixed-size folders (the build runs it for each size):
//   tessaline-render-icon ICON.svg SIZE OUT.png
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fputs("usage: tessaline-render-icon ICON.svg SIZE OUT.png\n", stderr);
    return 2;
  }
  // No window is shown; the offscreen platform needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  bool sizeOk = false;
  const int size = QByteArray(argv[2]).toInt(&sizeOk);
  if (!svg.isValid() || !sizeOk || size <= 0) {
    std::fprintf(stderr, "tessaline-render-icon: cannot render %s at size %s\n", argv[1], argv[2]);
    return 1;
  }
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  svg.render(&painter);
  painter.end();
  if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "tessaline-render-icon: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
