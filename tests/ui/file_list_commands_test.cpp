// The file list's context menu and keys, driven on a listed folder.
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <chrono>

#include "browse/hand_over.h"
#include "platform/posix_folder_lock.h"
#include "ui/common/qt_text.h"
#include "ui/main/file_list_model.h"
#include "ui_test_world.h"

using tessaline::testing::UiWorld;
using tessaline::ui::toQString;
using tessaline::ui::toU16;

namespace {

// Collects the caption of every model row in model order, so a test can compare the whole listing
// with one QStringList.
QStringList captions(UiWorld& world) {
  QStringList list;
  for (const auto& row : world.window->model().rows().rows())
    list << toQString(row.caption);
  return list;
}

// Looks the table up by its object name on each call instead of keeping a pointer.
QTableView* list(UiWorld& world) {
  return world.window->findChild<QTableView*>(QStringLiteral("ListView1"));
}

bool listFiles(UiWorld& world) {
  // The spy exists before listFolder runs, so a listingFinished emitted during that call is still
  // counted. In that case wait times out and returns false, and the count check still reports
  // success.
  QSignalSpy finished(world.window.get(), &tessaline::ui::MainWindow::listingFinished);
  world.window->setFolderBoxText(world.filesDir.path());
  world.window->listFolder();
  return finished.wait(5000) || finished.count() > 0;
}

// Clears first, so the given rows become the whole selection. The Rows flag selects full rows,
// which is what selectedRows() reports later. Indexes are rows of the sorted model: in the
// hand-over test, {1, 2} picks a.txt and b.txt behind the folder sub.
void select(UiWorld& world, const QList<int>& rows) {
  list(world)->clearSelection();
  for (int row : rows) {
    list(world)->selectionModel()->select(world.window->model().index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
}

QAction* menuItem(UiWorld& world, const char* name) {
  // findChild searches recursively, so actions of submenus that sit under PopupMenu2 are found
  // too; Replace1 is both triggered here directly and clicked inside the session submenu.
  auto* menu = world.window->findChild<QMenu*>(QStringLiteral("PopupMenu2"));
  return menu->findChild<QAction*>(QString::fromLatin1(name));
}

// Clicks a row of the list in its date column, away from the check box.
void clickRow(UiWorld& world, int row) {
  // visualRect gives viewport coordinates, which is why the click goes to the viewport and not to
  // the view.
  const QRect cell = list(world)->visualRect(world.window->model().index(row, 1));
  QTest::mouseClick(list(world)->viewport(), Qt::LeftButton, {}, cell.center());
}

// Opens the list's context menu with the menu key and clicks an item of it.
void chooseFromMenu(UiWorld& world, const char* name) {
  QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(20, 5), QPoint(20, 5));
  // sendEvent delivers the keyboard-reason event at once, but the popup may show only afterwards,
  // so visibility is polled.
  QCoreApplication::sendEvent(list(world)->viewport(), &menuKey);
  auto* menu = world.window->findChild<QMenu*>(QStringLiteral("PopupMenu2"));
  QTRY_VERIFY(menu->isVisible());
  QAction* item = menuItem(world, name);
  // A failed check inside this helper returns only from the helper. The failure is still recorded,
  // and the calling test runs on.
  QVERIFY(item->isEnabled());
  // Clicking the item's rectangle lets the menu trigger the action itself and close, as a user's
  // click would, unlike calling trigger().
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
  QTRY_VERIFY(!menu->isVisible());
}

// Types into the rename dialog and presses one of its buttons.
void answerRename(UiWorld& world, QString name, QString extension, const char* button = "Button1") {
  // The hook is installed before the key or item that opens the dialog, and it answers every later
  // modal dialog too. It captures copies because it runs after this function returns. The name is
  // typed key by key, while the extension is only set.
  world.dialogs.onModal = [name, extension, button](QDialog& dialog) {
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    edit->clear();
    QTest::keyClicks(edit, name);
    auto* extensionBox = dialog.findChild<QLineEdit*>(QStringLiteral("Edit2"));
    extensionBox->setText(extension);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
  };
}

}  // namespace

class FileListCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void f2RenamesTheSelectedFileAndEnablesUndo();
  void renameIsOnlyForOneSelectedRow();
  void f2NeverWaitsForAnotherRunOfTheDataFolder();
  void newFolderTakesTheNextFreeName();
  void deleteToTrashKeepsTheRowsThatStay();
  void deleteToTrashTakesTheRowsTheViewSelects();
  void f2FailureShowsTheOldNameAgain();
  void anotherSessionKeepsTheRowsWhenTheFileCannotBeWritten();
  void anotherSessionGetsTheItemsAndTheSaveMode();
  void anotherSessionRefusesANameWithALineBreak();
};

void FileListCommandsTest::f2RenamesTheSelectedFileAndEnablesUndo() {
  UiWorld world;
  world.make("photo.jpeg");
  world.window->show();
  QVERIFY(listFiles(world));
  select(world, {0});
  // The name has leading spaces and the extension has no dot; the caption check below expects
  // Beach.jpg, so both are normalised.
  answerRename(world, QStringLiteral("  Beach"), QStringLiteral("jpg"));
  list(world)->setFocus();
  QTest::keyClick(list(world), Qt::Key_F2);
  QCOMPARE(captions(world), QStringList{"Beach.jpg"});
  QVERIFY(QFile::exists(world.path("Beach.jpg")));
  // The rename leaves a journal behind and enables the undo button.
  QVERIFY(world.session->journal().exists());
  auto* undo = world.window->findChild<QToolButton*>(QStringLiteral("SpeedButton10"));
  QVERIFY(undo->isEnabled());
}

// Another program holds the data folder (it renames or undoes): F2 says so
// at once instead of freezing the window and then blaming the file.
void FileListCommandsTest::f2NeverWaitsForAnotherRunOfTheDataFolder() {
  UiWorld world;
  world.make("photo.jpeg");
  world.window->show();
  QVERIFY(listFiles(world));
  // The lock is taken in this process with a zero wait, so it must succeed at once. While it is
  // held, the window finds the journal's lock path taken.
  tessaline::platform::PosixFolderLock other(world.session->journal().lockPath());
  QCOMPARE(other.lock(std::chrono::milliseconds(0)), tessaline::platform::LockStatus::Locked);
  select(world, {0});
  answerRename(world, QStringLiteral("Beach"), QStringLiteral("jpeg"));
  list(world)->setFocus();
  QTest::keyClick(list(world), Qt::Key_F2);
  // Exactly one message is shown, and nothing on disk or in the list changes.
  QCOMPARE(world.messages.texts().size(), size_t(1));
  QVERIFY(world.messages.texts()[0].starts_with(u"Another run or undo with the same data folder"));
  QCOMPARE(captions(world), QStringList{"photo.jpeg"});
  QVERIFY(QFile::exists(world.path("photo.jpeg")));

  // After the unlock, the same F2 succeeds. The hook is still installed and answers Beach and jpeg
  // again, and row 0 stays selected.
  other.unlock();
  QTest::keyClick(list(world), Qt::Key_F2);
  QCOMPARE(captions(world), QStringList{"Beach.jpeg"});
}

void FileListCommandsTest::renameIsOnlyForOneSelectedRow() {
  UiWorld world;
  world.make("a.txt");
  world.make("b.txt");
  world.window->show();
  QVERIFY(listFiles(world));
  select(world, {0, 1});
  bool asked = false;
  // The flag stays false only if F2 opens no dialog with two rows selected.
  world.dialogs.onModal = [&asked](QDialog&) { asked = true; };
  QTest::keyClick(list(world), Qt::Key_F2);
  QVERIFY(!asked);
  QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(20, 5), QPoint(20, 5));
  QCoreApplication::sendEvent(list(world)->viewport(), &menuKey);
  auto* menu = world.window->findChild<QMenu*>(QStringLiteral("PopupMenu2"));
  QTRY_VERIFY(menu->isVisible());
  // With two rows selected, Edit17 and Add1 are disabled and Remove1 stays enabled.
  QVERIFY(!menuItem(world, "Edit17")->isEnabled());
  QVERIFY(menuItem(world, "Remove1")->isEnabled());
  QVERIFY(!menuItem(world, "Add1")->isEnabled());        // folder mode
  QVERIFY(!menuItem(world, "SelectAll1")->isVisible());  // the list has check boxes
  // Closes the popup that the menu key opened before the world is torn down.
  menu->close();
}

void FileListCommandsTest::newFolderTakesTheNextFreeName() {
  UiWorld world;
  // A trailing slash makes a folder, as sub/ becomes the folder row sub in the hand-over test.
  world.make("New Folder/");
  world.window->show();
  QVERIFY(listFiles(world));
  // This one hook answers both new-folder dialogs with Button2. Even with the boxes cleared, the
  // folders get numbered names: the first trigger makes New Folder 1 because New Folder is taken,
  // and the second makes New Folder 2.
  answerRename(world, QString(), QString(), "Button2");
  menuItem(world, "Createnewfolder1")->trigger();
  menuItem(world, "Createnewfolder1")->trigger();
  QCOMPARE(captions(world), (QStringList{"New Folder", "New Folder 1", "New Folder 2"}));
  QVERIFY(QFileInfo(world.path("New Folder 2")).isDir());
  // Only the newest folder ends up selected.
  QCOMPARE(list(world)->selectionModel()->selectedRows().size(), 1);
  QCOMPARE(list(world)->selectionModel()->selectedRows().front().row(), 2);
}

void FileListCommandsTest::deleteToTrashKeepsTheRowsThatStay() {
  UiWorld world;
  for (const char* name : {"1.txt", "2.txt", "3.txt", "4.txt"})
    world.make(QString::fromLatin1(name));
  world.window->show();
  QVERIFY(listFiles(world));
  // Each path in refuse is declined by the fake actions, so its item stays.
  world.actions.refuse << world.path("2.txt");
  select(world, {0, 1, 2});
  menuItem(world, "DeleteFile1")->trigger();
  // The items are handled from the last selected row to the first. Row 2 (3.txt) is trashed, row 1
  // (2.txt) is refused, and row 0 (1.txt) is trashed, which gives this order.
  QCOMPARE(world.actions.trashed, (QStringList{world.path("3.txt"), world.path("1.txt")}));
  QCOMPARE(captions(world), (QStringList{"2.txt", "4.txt"}));
  // The question, No its default button, then a notice naming the item
  // that stayed.
  QCOMPARE(world.messages.boxes().size(), size_t(2));
  QVERIFY(!world.messages.boxes().front().defaultYes);
  const QString told = toQString(world.messages.boxes().back().text);
  QVERIFY2(told.contains(world.path("2.txt")), qPrintable(told));
  QVERIFY2(!told.contains(world.path("1.txt")), qPrintable(told));
}

// A click selects f13, Down moves the selection to f15: only f15 is asked
// about, goes to the trash and leaves the list.
void FileListCommandsTest::deleteToTrashTakesTheRowsTheViewSelects() {
  UiWorld world;
  for (const char* name : {"f13", "f22", "f15", "f12"})
    world.make(QString::fromLatin1(name));
  world.window->show();
  QVERIFY(listFiles(world));
  // The names are created out of order, but the listing is sorted by name.
  QCOMPARE(captions(world), (QStringList{"f12", "f13", "f15", "f22"}));
  clickRow(world, 1);
  QTest::keyClick(list(world), Qt::Key_Down);
  chooseFromMenu(world, "DeleteFile1");
  QCOMPARE(world.actions.trashed, QStringList{world.path("f15")});
  QCOMPARE(captions(world), (QStringList{"f12", "f13", "f22"}));
  // Nothing was refused, so no notice follows the question.
  QCOMPARE(world.messages.boxes().size(), size_t(1));  // the question only
  // A refused item keeps its row, still selected for another try.
  world.actions.refuse << world.path("f22");
  // After f15 left, the rows are f12, f13, f22. A click on f12 and two Shift+Down presses select
  // all three; f12 and f13 go, and the refused f22 stays.
  clickRow(world, 0);
  QTest::keyClick(list(world), Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(list(world), Qt::Key_Down, Qt::ShiftModifier);
  chooseFromMenu(world, "DeleteFile1");
  QCOMPARE(captions(world), QStringList{"f22"});
  QCOMPARE(list(world)->selectionModel()->selectedRows().size(), 1);
}

// The item went missing while the dialog was open: the boxes show the
// row's name again, not the typed one.
void FileListCommandsTest::f2FailureShowsTheOldNameAgain() {
  UiWorld world;
  const QString photo = world.make("photo.jpeg");
  world.window->show();
  QVERIFY(listFiles(world));
  clickRow(world, 0);
  // These are captured by reference and filled inside the hook, after the button press, while the
  // dialog is still open.
  QString name, extension;
  world.dialogs.onModal = [&](QDialog& dialog) {
    // Removing the file before the answer makes the rename fail while the dialog is still up.
    QFile::remove(photo);
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("Beach"));
    auto* extensionBox = dialog.findChild<QLineEdit*>(QStringLiteral("Edit2"));
    extensionBox->clear();
    QTest::keyClicks(extensionBox, QStringLiteral("jpg"));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    // Read after the click, so the values show what the boxes hold once the failure is handled:
    // the row's photo and .jpeg, the extension now with its dot.
    name = edit->text();
    extension = extensionBox->text();
  };
  QTest::keyClick(list(world), Qt::Key_F2);
  // The only message is the language table's text 286.
  QCOMPARE(world.messages.texts(),
           std::vector<std::u16string>{world.session->language().text(286)});
  QCOMPARE(name, QStringLiteral("photo"));
  QCOMPARE(extension, QStringLiteral(".jpeg"));
  QCOMPARE(captions(world), QStringList{"photo.jpeg"});
  // A failed rename writes no journal.
  QVERIFY(!world.session->journal().exists());
}

// Something that is not a file holds the hand-over file's name: no second
// program starts, the rows stay and the user is told which file it was.
void FileListCommandsTest::anotherSessionKeepsTheRowsWhenTheFileCannotBeWritten() {
  UiWorld world;
  world.make("a.txt");
  world.make("b.txt");
  // A directory takes the file name fn000.tmp in the data folder, so the hand-over file cannot be
  // written there.
  QVERIFY(QDir().mkpath(world.dataDir.filePath(QStringLiteral("fn000.tmp"))));
  world.window->show();
  QVERIFY(listFiles(world));
  clickRow(world, 0);
  // Row 0 and Shift+Down select a.txt and b.txt.
  QTest::keyClick(list(world), Qt::Key_Down, Qt::ShiftModifier);
  // The menu and its item are looked up before the menu opens; both exist already.
  auto* menu = world.window->findChild<QMenu*>(QStringLiteral("PopupMenu2"));
  QAction* sessionItem = menuItem(world, "anothersession1");
  QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(20, 5), QPoint(20, 5));
  QCoreApplication::sendEvent(list(world)->viewport(), &menuKey);
  QTRY_VERIFY(menu->isVisible());
  QVERIFY(sessionItem->isEnabled());
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(sessionItem).center());
  // Clicking an item that has a submenu opens that submenu instead of triggering a command.
  QMenu* modes = sessionItem->menu();
  QTRY_VERIFY(modes->isVisible());
  QAction* replace = menuItem(world, "Replace1");
  QTest::mouseClick(modes, Qt::LeftButton, {}, modes->actionGeometry(replace).center());
  // Choosing in the submenu closes the whole popup, parent menu included.
  QTRY_VERIFY(!menu->isVisible());
  // The rows stay only because no session started.
  QVERIFY(world.actions.sessions.isEmpty());
  QCOMPARE(captions(world), (QStringList{"a.txt", "b.txt"}));
  QCOMPARE(world.messages.boxes().size(), size_t(1));
  const QString told = toQString(world.messages.boxes().front().text);
  QVERIFY2(told.contains(world.dataDir.filePath(QStringLiteral("fn000.tmp"))), qPrintable(told));
}

void FileListCommandsTest::anotherSessionGetsTheItemsAndTheSaveMode() {
  UiWorld world;
  world.make("a.txt");
  world.make("b.txt");
  world.make("sub/");
  world.window->show();
  QVERIFY(listFiles(world));  // sub, a.txt, b.txt
  // The rows are sub, a.txt, b.txt, so {1, 2} picks the two files.
  select(world, {1, 2});
  menuItem(world, "Save1")->trigger();
  QCOMPARE(world.actions.sessions, QStringList{"Savesomes"});
  // Rows handed to the other session leave the list.
  QCOMPARE(captions(world), QStringList{"sub"});
  auto& fs = world.session->fs();
  // The hand-over holds the chosen paths in row order, so b.txt comes last of the two.
  const auto handedOver = tessaline::browse::takeHandOver(fs, world.session->folders().dataDir);
  QVERIFY(handedOver);
  QCOMPARE(handedOver->size(), size_t(2));
  QCOMPARE(toQString(handedOver->back()), world.path("b.txt"));
  // With sub the only row left, selecting it chooses every row, and the recorded mode becomes
  // Savealls instead of Savesomes.
  select(world, {0});
  menuItem(world, "Save1")->trigger();
  QCOMPARE(world.actions.sessions, (QStringList{"Savesomes", "Savealls"}));
}

// The hand-over file holds one path per line: "new<LF>line.txt" would reach
// the second program as "new", which it would rename instead.
void FileListCommandsTest::anotherSessionRefusesANameWithALineBreak() {
  UiWorld world;
  world.make("new\nline.txt");
  world.make("new");
  world.make("other.txt");
  world.window->show();
  QVERIFY(listFiles(world));
  // This is a reference to the model's rows, so the later find calls see the list as it is then.
  const auto& rows = world.window->model().rows();
  // find returns the model row of the caption; the file with a line break does not sort to a fixed
  // place, so its row is looked up.
  const int odd = rows.find(u"new\nline.txt");
  select(world, {odd});
  menuItem(world, "Replace1")->trigger();
  QVERIFY(world.actions.sessions.isEmpty());
  QCOMPARE(world.messages.boxes().size(), size_t(1));
  const QString told = toQString(world.messages.boxes().front().text);
  // The "\\n" in the source is a backslash and an n, so the notice shows the line break spelled as
  // those two characters.
  QVERIFY2(told.contains(world.path("new\\nline.txt")), qPrintable(told));
  QCOMPARE(captions(world).size(), 3);  // the refused row stays
  auto& fs = world.session->fs();
  const std::u16string& dataDir = world.session->folders().dataDir;
  // A refused choice writes no hand-over at all.
  QVERIFY(!tessaline::browse::takeHandOver(fs, dataDir));
  // Chosen beside another item, the other one goes on alone.
  select(world, {rows.find(u"new\nline.txt"), rows.find(u"other.txt")});
  menuItem(world, "Replace1")->trigger();
  // Only part of the list was chosen, so the Replace1 item records Replapart.
  QCOMPARE(world.actions.sessions, QStringList{"Replapart"});
  QCOMPARE(world.messages.boxes().size(), size_t(2));
  // other.txt leaves the list; the refused row and the plain new stay.
  QCOMPARE(captions(world), (QStringList{"new", "new\nline.txt"}));
  const auto handedOver = tessaline::browse::takeHandOver(fs, dataDir);
  QVERIFY(handedOver);
  QCOMPARE(*handedOver, std::vector<std::u16string>{toU16(world.path("other.txt"))});
}

QTEST_MAIN(FileListCommandsTest)
#include "file_list_commands_test.moc"
