// Icon sets: a folder of pictures that replace the built-in ones by name.
#include "ui/common/icon_set.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using tessaline::ui::applyIconSet;
using tessaline::ui::builtinIcon;

class IconSetTest : public QObject {
  Q_OBJECT

 private slots:
  void everyBuiltInPictureIsCompiledIn();
  void aSetReplacesOnlyThePicturesItHoldsAndLoads();
  void twoPartPicturesAreSplitIntoNormalAndDisabled();
};

void IconSetTest::everyBuiltInPictureIsCompiledIn() {
  // A null 32 by 32 pixmap means the name has no compiled-in picture; the name is printed on
  // failure.
  const char* const pictures[] = {"Remove", "Replace", "Insert",  "Change",   "Extension",
                                  "Save",   "Undo",    "Exit",    "Folder",   "Files",
                                  "Delete", "Tools",   "FAQ",     "FolderUp", "FolderBack",
                                  "Access", "OK",      "Preview", "Back"};
  for (const char* picture : pictures) {
    const QIcon icon = builtinIcon(QString::fromLatin1(picture));
    QVERIFY2(!icon.pixmap(32, 32).isNull(), picture);
  }
}

void IconSetTest::aSetReplacesOnlyThePicturesItHoldsAndLoads() {
  QTemporaryDir set;
  QImage red(32, 32, QImage::Format_RGB32);
  red.fill(Qt::red);
  // Remove gets a valid picture, Replace gets a file that cannot be loaded, and Insert gets
  // nothing.
  QVERIFY(red.save(set.filePath("Remove.bmp")));
  QFile broken(set.filePath("Replace.png"));
  QVERIFY(broken.open(QIODevice::WriteOnly));
  broken.write("not a picture");
  broken.close();

  QToolButton remove, replace, insert;
  const std::pair<QToolButton*, const char*> buttons[] = {
      {&remove, "Remove"}, {&replace, "Replace"}, {&insert, "Insert"}};
  for (const auto& [button, picture] : buttons) {
    // applyIconSet finds each button's file through the picture property.
    button->setProperty("picture", QString::fromLatin1(picture));
    button->setIcon(builtinIcon(QString::fromLatin1(picture)));
  }
  // An unchanged cache key shows that the icon was not replaced.
  const qint64 replaceBefore = replace.icon().cacheKey();
  const qint64 insertBefore = insert.icon().cacheKey();

  // The result counts the replaced pictures: only Remove, because the broken Replace.png and the
  // missing Insert keep their built-in icons.
  QCOMPARE(applyIconSet({&remove, &replace, &insert}, set.path()), 1);
  QCOMPARE(remove.icon().pixmap(32, 32).toImage().pixelColor(16, 16), QColor(Qt::red));
  QCOMPARE(replace.icon().cacheKey(), replaceBefore);
  QCOMPARE(insert.icon().cacheKey(), insertBefore);
}

// Undo, Delete and Back hold the normal look on the left half of their
// bitmap and the disabled look on the right half. A picture no wider than
// it is high has no halves and is taken whole.
void IconSetTest::twoPartPicturesAreSplitIntoNormalAndDisabled() {
  QTemporaryDir set;
  // The image is 64 by 32, red on the left half and blue on the right.
  QImage halves(64, 32, QImage::Format_RGB32);
  halves.fill(Qt::red);
  for (int y = 0; y < 32; ++y)
    for (int x = 32; x < 64; ++x)
      halves.setPixelColor(x, y, Qt::blue);
  for (const char* picture : {"Undo", "Delete", "Back", "Remove"})
    QVERIFY(halves.save(set.filePath(QString::fromLatin1(picture) + ".bmp")));
  QImage square(32, 32, QImage::Format_RGB32);
  square.fill(Qt::green);
  QVERIFY(square.save(set.filePath("FolderBack.bmp")));

  struct Row {
    const char* picture;
    QColor left, right, disabled;  // normal look at x 4 and x 28; disabled look
  };
  const Row rows[] = {{"Undo", Qt::red, Qt::red, Qt::blue},
                      {"Delete", Qt::red, Qt::red, Qt::blue},
                      {"Back", Qt::red, Qt::red, Qt::blue},
                      {"FolderBack", Qt::green, Qt::green, QColor()},
                      {"Remove", Qt::red, Qt::blue, QColor()}};  // one picture, kept whole
  for (const Row& row : rows) {
    QToolButton button;
    button.setProperty("picture", QString::fromLatin1(row.picture));
    QCOMPARE(applyIconSet({&button}, set.path()), 1);
    // A 64 by 32 picture kept whole scales to 32 by 16 in this pixmap, hence the middle row is
    // taken. x 4 then falls in red and x 28 in blue, as the Remove row expects. A split half fills
    // the pixmap in one colour.
    const QImage normal = button.icon().pixmap(32, 32).toImage();
    QVERIFY2(normal.pixelColor(4, normal.height() / 2) == row.left, row.picture);
    QVERIFY2(normal.pixelColor(28, normal.height() / 2) == row.right, row.picture);
    // A default QColor is invalid and marks the rows without a disabled look to check.
    if (!row.disabled.isValid()) continue;
    const QImage disabled = button.icon().pixmap(QSize(32, 32), QIcon::Disabled).toImage();
    QVERIFY2(disabled.pixelColor(16, 16) == row.disabled, row.picture);
  }
}

QTEST_MAIN(IconSetTest)
#include "icon_set_test.moc"
