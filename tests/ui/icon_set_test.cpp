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
};

void IconSetTest::everyBuiltInPictureIsCompiledIn() {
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
  QVERIFY(red.save(set.filePath("Remove.bmp")));
  QFile broken(set.filePath("Replace.png"));
  QVERIFY(broken.open(QIODevice::WriteOnly));
  broken.write("not a picture");
  broken.close();

  QToolButton remove, replace, insert;
  const std::pair<QToolButton*, const char*> buttons[] = {
      {&remove, "Remove"}, {&replace, "Replace"}, {&insert, "Insert"}};
  for (const auto& [button, picture] : buttons) {
    button->setProperty("picture", QString::fromLatin1(picture));
    button->setIcon(builtinIcon(QString::fromLatin1(picture)));
  }
  const qint64 replaceBefore = replace.icon().cacheKey();
  const qint64 insertBefore = insert.icon().cacheKey();

  QCOMPARE(applyIconSet({&remove, &replace, &insert}, set.path()), 1);
  QCOMPARE(remove.icon().pixmap(32, 32).toImage().pixelColor(16, 16), QColor(Qt::red));
  QCOMPARE(replace.icon().cacheKey(), replaceBefore);
  QCOMPARE(insert.icon().cacheKey(), insertBefore);
}

QTEST_MAIN(IconSetTest)
#include "icon_set_test.moc"
