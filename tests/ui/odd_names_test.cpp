// Names whose bytes are not UTF-8: the list shows them with a replacement
// mark and every action reaches the item by its exact bytes.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/utf.h"
#include "ui/common/qt_text.h"
#include "ui/main/desktop_dialogs.h"
#include "ui/main/desktop_trash.h"
#include "ui/main/file_list_model.h"
#include "ui/main/shown_name.h"
#include "ui_test_world.h"

using tessaline::ui::toQString;
using tessaline::ui::toU16;

namespace {

// Qt cannot name the odd files, so QTemporaryDir cannot remove them: the
// files folder is emptied by its bytes first.
struct UiWorld : tessaline::testing::UiWorld {
  // The body runs before the base class's members are destroyed, so the folder and its odd names
  // are gone by the time QTemporaryDir tries to remove it by its Qt path.
  ~UiWorld() { std::filesystem::remove_all(filesDir.path().toStdString()); }
};

}  // namespace
namespace {

// The bytes of a path the window holds, as the file system gets them.
std::string bytesOf(const QString& path) {
  // The tests rely on toUtf8 turning an escaped unit such as U+DCFF back into the byte 0xFF, so
  // the result can be compared with the path makeBytes returned.
  return tessaline::platform::toUtf8(toU16(path));
}

// lstat takes the bytes as they are and does not follow a link, so no Qt name conversion can stand
// between the test and the file system.
bool existsBytes(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

// Makes a file by its bytes (Qt's own file names cannot hold them).
std::string makeBytes(UiWorld& world, const std::string& name) {
  const std::string path = world.filesDir.path().toStdString() + "/" + name;
  // If open fails, nothing is reported: the path is still returned, and the later existence checks
  // fail instead.
  const int fd = open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
  if (fd >= 0) close(fd);
  return path;
}

// Returns whether listingFinished came within 5000 ms; the count also covers a signal sent during
// listFolder itself, before wait started listening.
bool list(UiWorld& world) {
  QSignalSpy finished(world.window.get(), &tessaline::ui::MainWindow::listingFinished);
  world.window->setFolderBoxText(world.filesDir.path());
  world.window->listFolder();
  return finished.wait(5000) || finished.count() > 0;
}

// Null when no child has that object name; the callers use the result without checking it.
QTableView* listView(UiWorld& world) {
  return world.window->findChild<QTableView*>(QStringLiteral("ListView1"));
}

}  // namespace

// Each private slot runs as its own test with a fresh UiWorld, so files made in one never reach
// another.
class OddNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void listsWithAReplacementMarkAndKeepsTheBytes();
  void theRenameDialogRenamesByTheExactBytes();
  void aFolderOfAnOddNameListsThroughTheFolderBox();
  void actionsGetTheExactBytes();
  void theTrashTakesTheExactItem();
  void theLongestNamesGoToTheTrash();
  void aDroppedAddressKeepsItsBytes();
};

void OddNamesTest::listsWithAReplacementMarkAndKeepsTheBytes() {
  UiWorld world;
  makeBytes(world, "bad\xff.txt");
  // The decoy makes a byte-losing lookup reach the wrong file, and the row count of 2 shows the
  // two names stayed apart.
  makeBytes(world, "bad?.txt");  // what a lossy conversion would name
  QVERIFY(list(world));
  auto& model = world.window->model();
  QCOMPARE(model.rowCount(), 2);
  // The byte 0xFF is held in the model as the lone unit U+DCFF, which is how the row is found.
  const int row = model.rows().find(u"bad\xDCFF.txt");
  QVERIFY(row >= 0);
  const QVariant caption = model.data(model.index(row, 0), Qt::DisplayRole);
  auto* delegate = qobject_cast<QStyledItemDelegate*>(listView(world)->itemDelegate());
  QVERIFY(delegate);
  // The model's DisplayRole still carries U+DCFF; only the view's delegate shows it as U+FFFD.
  QCOMPARE(delegate->displayText(caption, QLocale()), QStringLiteral("bad\uFFFD.txt"));
  // A character outside the BMP whose second half looks like an escape stays whole.
  QCOMPARE(tessaline::ui::shownName(QString::fromUtf16(u"a\xD800\xDC80")),
           QString::fromUtf16(u"a\xD800\xDC80"));
}

void OddNamesTest::theRenameDialogRenamesByTheExactBytes() {
  UiWorld world;
  const std::string before = makeBytes(world, "bad\xff.txt");
  const std::string decoy = makeBytes(world, "bad?.txt");
  QVERIFY(list(world));
  const int row = world.window->model().rows().find(u"bad\xDCFF.txt");
  // Set before the action fires: it answers the rename dialog by adding "-2" to the shown name and
  // pressing Button1.
  world.dialogs.onModal = [](QDialog& dialog) {
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    name->setText(name->text() + QStringLiteral("-2"));
    dialog.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
  };
  listView(world)->selectRow(row);
  world.window->findChild<QAction*>(QStringLiteral("Edit17"))->trigger();
  const std::string after = world.filesDir.path().toStdString() + "/bad\xff-2.txt";
  // "bad\xff.txt" with "-2" added before the extension must exist by its raw bytes, the old name
  // must be gone and the decoy untouched.
  QVERIFY(existsBytes(after));
  QVERIFY(!existsBytes(before));
  QVERIFY(existsBytes(decoy));
  // The same row now shows the new name, still with the escaped unit.
  QCOMPARE(toQString(world.window->model().rows().row(row).caption),
           QString::fromUtf16(u"bad\xDCFF-2.txt"));
}

void OddNamesTest::aFolderOfAnOddNameListsThroughTheFolderBox() {
  UiWorld world;
  const std::string folder = world.filesDir.path().toStdString() + "/dir\xfe";
  QCOMPARE(mkdir(folder.c_str(), 0755), 0);
  makeBytes(world, "dir\xfe/inner.txt");
  QSignalSpy finished(world.window.get(), &tessaline::ui::MainWindow::listingFinished);
  // fromUtf8 turns the byte 0xFE of the folder's name into an escaped unit, so the folder box
  // holds a name Qt cannot show as it is.
  world.window->setFolderBoxText(toQString(tessaline::platform::fromUtf8(folder)));
  world.window->listFolder();
  QTRY_COMPARE(finished.count(), 1);
  QCOMPARE(world.window->model().rowCount(), 1);
  // The listed folder comes back with a trailing slash and the same bytes.
  QCOMPARE(world.window->listedFolder(), tessaline::platform::fromUtf8(folder + "/"));
}

void OddNamesTest::actionsGetTheExactBytes() {
  UiWorld world;
  const std::string path = makeBytes(world, "bad\xff.txt");
  QVERIFY(list(world));
  listView(world)->selectRow(world.window->model().rows().find(u"bad\xDCFF.txt"));
  auto* menu = world.window->findChild<QMenu*>(QStringLiteral("PopupMenu2"));
  menu->findChild<QAction*>(QStringLiteral("Open1"))->trigger();
  menu->findChild<QAction*>(QStringLiteral("DeleteFile1"))->trigger();
  QCOMPARE(world.actions.opened.size(), 1);
  // Both the open and the trash actions must receive the escaped path, which converts back to the
  // very bytes on disk.
  QCOMPARE(bytesOf(world.actions.opened.front()), path);
  QCOMPARE(world.actions.trashed.size(), 1);
  QCOMPARE(bytesOf(world.actions.trashed.front()), path);
  // The desktop gets the address with the byte escaped, not replaced.
  const QByteArray url = tessaline::ui::fileUrl(world.actions.opened.front()).toEncoded();
  QVERIFY2(url.endsWith("/bad%FF.txt"), url.constData());
}

void OddNamesTest::theTrashTakesTheExactItem() {
  UiWorld world;
  QTemporaryDir dataHome;
  // The trash is made under a temporary data home, so the test never touches the user's own trash.
  qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
  const std::string odd = makeBytes(world, "bad\xff.txt");
  const std::string decoy = makeBytes(world, "bad?.txt");
  QVERIFY(tessaline::ui::moveToTrashBytes(odd));
  QVERIFY(!existsBytes(odd));
  QVERIFY(existsBytes(decoy));
  const std::string trash = dataHome.path().toStdString() + "/Trash";
  QVERIFY(existsBytes(trash + "/files/bad\xff.txt"));
  std::ifstream info(trash + "/info/bad\xff.txt.trashinfo");
  const std::string text((std::istreambuf_iterator<char>(info)), std::istreambuf_iterator<char>());
  // The info file records the path with the byte percent-encoded, ending the line.
  QVERIFY2(text.find("/bad%FF.txt\n") != std::string::npos, text.c_str());
  // A second item of the same name gets a name of its own.
  const std::string again = makeBytes(world, "bad\xff.txt");
  QVERIFY(tessaline::ui::moveToTrashBytes(again));
  // The second item of the same name is stored as "bad\xff.txt.1".
  QVERIFY(existsBytes(trash + "/files/bad\xff.txt.1"));
  // The file was already moved, so a further call reports failure.
  QVERIFY(!tessaline::ui::moveToTrashBytes(again));  // gone already
  qunsetenv("XDG_DATA_HOME");
  std::filesystem::remove_all(trash);
}

// A name of 255 bytes cannot take ".trashinfo" after it: the trash holds it
// under a shorter name, and its info file keeps the whole original path.
void OddNamesTest::theLongestNamesGoToTheTrash() {
  UiWorld world;
  QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
  const std::string trash = dataHome.path().toStdString() + "/Trash";
  std::string accents;
  // 125 two-byte "é" make 250 bytes; with "a.txt" the name is 255 bytes long.
  for (int i = 0; i < 125; ++i)
    accents += "\xc3\xa9";
  struct Case {
    std::string name, start, extension;
    // When set, the shortened name must still be valid UTF-8, meaning no two-byte character was
    // cut in half.
    bool utf8 = true;
  };
  const Case cases[] = {{std::string(251, 'a') + ".txt", "aaaa", ".txt"},
                        {accents + "a.txt", "\xc3\xa9\xc3\xa9", ".txt"},
                        {std::string(255, 'b'), "bbbb", ""},
                        {std::string(255, '\x80'), "\x80\x80", "", false},
                        {std::string(251, 'a') + ".txt", "aaaa", ".txt"}};  // again
  std::set<std::string> taken;
  for (const Case& c : cases) {
    QCOMPARE(c.name.size(), size_t(255));
    const std::string item = makeBytes(world, c.name);
    QVERIFY(tessaline::ui::moveToTrashBytes(item));
    QVERIFY(!existsBytes(item));
    std::string held;
    // The one entry in files/ not seen in an earlier case is the name this item got.
    for (const auto& entry : std::filesystem::directory_iterator(trash + "/files")) {
      const std::string name = entry.path().filename().string();
      if (!taken.contains(name)) held = name;
    }
    QVERIFY2(!held.empty(), c.name.c_str());
    taken.insert(held);
    // 245 bytes at most, so that adding ".trashinfo" (10 bytes) stays within 255.
    QVERIFY(held.size() + std::string(".trashinfo").size() <= 255);
    QVERIFY2(held.starts_with(c.start) && held.ends_with(c.extension), held.c_str());
    if (c.utf8) QVERIFY2(QString::fromUtf8(held).toUtf8().toStdString() == held, held.c_str());
    std::ifstream info(trash + "/info/" + held + ".trashinfo");
    const std::string text((std::istreambuf_iterator<char>(info)),
                           std::istreambuf_iterator<char>());
    // Slashes stay as they are; every byte outside the unreserved set is percent-encoded, which is
    // how the Path= line must spell the whole original path.
    const QByteArray path = QByteArray::fromStdString(item).toPercentEncoding("/-._~");
    QVERIFY2(text.find("\nPath=" + path.toStdString() + "\n") != std::string::npos, text.c_str());
  }
  // Five cases, five distinct stored names.
  QCOMPARE(taken.size(), std::size(cases));
  qunsetenv("XDG_DATA_HOME");
  std::filesystem::remove_all(trash);
}

void OddNamesTest::aDroppedAddressKeepsItsBytes() {
  UiWorld world;
  const std::string path = makeBytes(world, "bad\xff.txt");
  makeBytes(world, "bad?.txt");
  QMimeData data;
  // The URL spells 0xFF as %FF, so QUrl receives the bytes without any text conversion.
  const QByteArray encoded = "file://" + QByteArray::fromStdString(path).toPercentEncoding("/");
  data.setUrls({QUrl::fromEncoded(encoded)});
  QWidget* target = listView(world)->viewport();
  // The enter event comes first; the drop is sent after it, as it would be in a real drag.
  QDragEnterEvent enter(QPoint(40, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &enter);
  QDropEvent dropped(QPoint(40, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &dropped);
  // A single row shows that the dropped item was added on its own: listing the folder would have
  // shown the decoy too.
  QCOMPARE(world.window->model().rowCount(), 1);
  // The caption is the full path, and its bytes must match the dropped file's.
  QCOMPARE(bytesOf(toQString(world.window->model().rows().row(0).caption)), path);
}

// Builds the application object and runs every private slot in declaration order.
QTEST_MAIN(OddNamesTest)
#include "odd_names_test.moc"
