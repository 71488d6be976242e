#include "ui/common/icon_set.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QToolButton>

namespace tessaline::ui {

QIcon builtinIcon(const QString& picture) {
  return QIcon(QStringLiteral(":/icons/%1.svg").arg(picture));
}

namespace {

// The pictures whose bitmap holds two looks side by side: normal on the
// left half, disabled on the right.
bool isTwoPart(const QString& picture) {
  return picture == QLatin1String("Undo") || picture == QLatin1String("Delete") ||
         picture == QLatin1String("Back");
}

// The icon of a set's picture; a two-part picture is split in its halves
// when it has them (at least twice as wide as high), else taken whole.
QIcon iconOf(const QImage& image, bool twoPart) {
  if (!twoPart || image.width() < 2 * image.height()) return QIcon(QPixmap::fromImage(image));
  const int half = image.width() / 2;
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(image.copy(0, 0, half, image.height())), QIcon::Normal);
  icon.addPixmap(QPixmap::fromImage(image.copy(half, 0, half, image.height())), QIcon::Disabled);
  return icon;
}

}  // namespace

QIcon setIcon(const QString& setFolder, const QString& picture) {
  for (const char* extension : {".bmp", ".png", ".svg"}) {
    const QString path = QDir(setFolder).filePath(picture + QLatin1String(extension));
    if (!QFileInfo::exists(path)) continue;
    QImageReader reader(path);
    const QImage image = reader.read();
    if (!image.isNull()) return iconOf(image, isTwoPart(picture));
  }
  return {};
}

int applyIconSet(const QList<QAbstractButton*>& buttons, const QString& setFolder) {
  int changed = 0;
  for (QAbstractButton* button : buttons) {
    const QIcon icon = setIcon(setFolder, button->property("picture").toString());
    if (icon.isNull()) continue;
    button->setIcon(icon);
    ++changed;
  }
  return changed;
}

void loadIconSet(QWidget& root, const QString& programDir, const QString& set) {
  if (set.isEmpty()) return;
  const QString folder = programDir + QStringLiteral("Icons/") + set + QLatin1Char('/');
  if (!QFileInfo(folder).isDir()) return;
  QList<QAbstractButton*> buttons;
  for (QToolButton* button : root.findChildren<QToolButton*>()) {
    if (button->property("picture").isValid()) buttons << button;
  }
  applyIconSet(buttons, folder);
}

}  // namespace tessaline::ui
