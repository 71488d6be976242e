// The main window driven as a user would: list a folder, check and sort
// rows, go Back and Up, drop files, start a mode, undo a run.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <chrono>

#include "ui/common/qt_text.h"
#include "ui/main/file_list_model.h"
#include "ui_test_world.h"

using tessaline::testing::UiWorld;
using tessaline::ui::toQString;
using tessaline::ui::toU16;

namespace {

// A control that is not found stops the whole test with its name, instead of letting a null
// pointer crash a later line.
template <typename T>
T* child(UiWorld& world, const char* name) {
  T* found = world.window->findChild<T*>(QString::fromLatin1(name));
  if (!found) qFatal("no control %s", name);
  return found;
}

// Captions are read from the model's rows in their current order, which is the order that sorting
// and listing have left.
QStringList captions(UiWorld& world) {
  QStringList list;
  for (const auto& row : world.window->model().rows().rows())
    list << toQString(row.caption);
  return list;
}

// The first status panel holds the item count or the selection count, for example "3 Items" or
// "Select 2, total 3".
QString status(UiWorld& world) {
  return child<QLabel>(world, "StatusPanel0")->text();
}

// Types a folder into the folder box and presses Enter, as a user does.
bool listByTyping(UiWorld& world, const QString& folder) {
  // The spy exists before Enter is pressed, so a listing that finishes inside the key press still
  // counts. The count check covers the case where wait saw no new emission.
  QSignalSpy finished(world.window.get(), &tessaline::ui::MainWindow::listingFinished);
  auto* box = child<QComboBox>(world, "ComboBox1");
  // The box is cleared first, so the typed folder replaces its text instead of being added to it.
  box->lineEdit()->clear();
  QTest::keyClicks(box, folder);
  QTest::keyClick(box, Qt::Key_Return);
  return finished.wait(5000) || finished.count() > 0;
}

// Drops data on the list as the desktop delivers a drag: enter, then drop.
void drop(UiWorld& world, const QMimeData& data) {
  // Drag events are sent to the list's viewport, which is the widget that handles drops in an item
  // view. The point (40, 40) lies inside it.
  QWidget* target = world.window->findChild<QTableView*>("ListView1")->viewport();
  const QPoint at(40, 40);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  // sendEvent delivers at once, so the drop has been handled when this function returns.
  QCoreApplication::sendEvent(target, &enter);
  QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &dropped);
}

void clickHeader(UiWorld& world, int section) {
  auto* header = child<QTableView>(world, "ListView1")->horizontalHeader();
  // The click goes to the middle of the section, away from its edges where a click would start a
  // resize. A section at 100 with width 80 is clicked at x = 140.
  const int x = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void listsAFolderFoldersFirstWithTheItemCount();
  void showsTheEmptyFolderPanelUntilARowIsAdded();
  void sortsOnHeaderClicksKeepingFoldersOnTop();
  void headerCheckBoxChecksAndUnchecksEveryRow();
  void upperDirectoryAndBackReturnToEarlierViews();
  void droppedFilesAskToLeaveTheFolderAndComeBackWithBack();
  void aNavigationDuringAListingShowsOnlyTheNewFolder();
  void listsManyEntriesInSeveralBatches();
  void modeButtonHandsTheEditorAPreparedJob();
  void modeButtonRefusesWithNothingChosen();
  void aRefusedEditStartLeavesTheFolderBoxAsItWas();
  void theEditorsSubfolderBoxDecidesTheSample();
  void folderAddAddsTheFilesInNameOrder();
  void delInTheFolderBoxListForgetsTheEntry();
  void undoButtonRenamesTheLastRunBack();
  void aRunKilledBeforeThisStartIsUndoable();
  void everyControlHasAnAccessibleName();
  void guideShowsOverTheEmptyListOnceAndKeepsItsChoice();
  void guideClosesWhenAnEmptyFolderIsListed();
  void closingSavesThePlacementTheNextStartReads();
};

void MainWindowTest::listsAFolderFoldersFirstWithTheItemCount() {
  UiWorld world;
  world.make("b.txt", "12345");
  world.make("A.jpg");
  world.make("zeta/");
  world.make(".hidden");
  QVERIFY(listByTyping(world, world.filesDir.path()));
  // The folder comes first and the hidden file is not listed, so the count is 3.
  QCOMPARE(captions(world), (QStringList{"zeta", "A.jpg", "b.txt"}));
  QCOMPARE(status(world), QStringLiteral("3 Items"));
  QVERIFY(!world.window->filesMode());
  QCOMPARE(child<QComboBox>(world, "ComboBox1")->currentText(), world.filesDir.path() + "/");
  const auto& model = world.window->model();
  // Column 2 is the size: "12345" gives "5 Byte". Column 3 is the extension, and column 0 carries
  // a check state that starts checked.
  QCOMPARE(model.data(model.index(2, 2), Qt::DisplayRole).toString(), QStringLiteral("5 Byte"));
  QCOMPARE(model.data(model.index(1, 3), Qt::DisplayRole).toString(), QStringLiteral("jpg"));
  QCOMPARE(model.data(model.index(0, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
  // QTRY is used because the title is updated after the listing rather than during it.
  QTRY_VERIFY(world.window->windowTitle().startsWith(QStringLiteral("Tessaline - ")));
}

void MainWindowTest::showsTheEmptyFolderPanelUntilARowIsAdded() {
  UiWorld world;
  world.make("empty/");
  world.window->show();
  QVERIFY(listByTyping(world, world.path("empty")));
  auto* panel = child<QLabel>(world, "Panel20");
  QVERIFY(panel->isVisible());
  // The empty-folder panel shows text 91 of the language table.
  QCOMPARE(panel->text(), toQString(world.session->language().text(91)));
  world.window->addListItem(toU16(world.make("empty/new.txt")));
  QVERIFY(!panel->isVisible());
}

void MainWindowTest::sortsOnHeaderClicksKeepingFoldersOnTop() {
  UiWorld world;
  world.make("small.txt", "1");
  world.make("big.txt", QByteArray(3000, 'x'));
  world.make("mid.txt", QByteArray(200, 'x'));
  world.make("dir/");
  world.window->show();
  QVERIFY(listByTyping(world, world.filesDir.path()));
  // Column 2 sorts by size: 1, 200 and 3000 bytes ascending first, then descending on the second
  // click. The folder row stays on top in every order.
  clickHeader(world, 2);
  QCOMPARE(captions(world), (QStringList{"dir", "small.txt", "mid.txt", "big.txt"}));
  clickHeader(world, 2);
  QCOMPARE(captions(world), (QStringList{"dir", "big.txt", "mid.txt", "small.txt"}));
  // Column 0 sorts by name: big, mid, small on the first click, then reversed on the second.
  clickHeader(world, 0);
  QCOMPARE(captions(world), (QStringList{"dir", "big.txt", "mid.txt", "small.txt"}));
  clickHeader(world, 0);
  QCOMPARE(captions(world), (QStringList{"dir", "small.txt", "mid.txt", "big.txt"}));
  // A new listing keeps the chosen order.
  QVERIFY(listByTyping(world, world.filesDir.path()));
  QCOMPARE(captions(world), (QStringList{"dir", "small.txt", "mid.txt", "big.txt"}));
}

void MainWindowTest::headerCheckBoxChecksAndUnchecksEveryRow() {
  UiWorld world;
  world.make("a.txt");
  world.make("b.txt");
  world.make("c.txt");
  world.window->show();
  QVERIFY(listByTyping(world, world.filesDir.path()));
  auto* headerBox = child<QCheckBox>(world, "CheckBox2");
  QVERIFY(headerBox->isVisible());
  QVERIFY(headerBox->isChecked());
  // The header box checks or unchecks every row at once, and the status shows the new count.
  QTest::mouseClick(headerBox, Qt::LeftButton);
  QCOMPARE(world.window->model().rows().checkedCount(), 0);
  QCOMPARE(status(world), QStringLiteral("Select 0, total 3"));
  QTest::mouseClick(headerBox, Qt::LeftButton);
  QCOMPARE(world.window->model().rows().checkedCount(), 3);
  // Unchecking one row from its check box clears the header box only.
  auto& model = world.window->model();
  // Changing one row through the model is enough to clear the header box, while the other two rows
  // stay checked.
  QVERIFY(model.setData(model.index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
  QVERIFY(!headerBox->isChecked());
  QCOMPARE(model.rows().checkedCount(), 2);
  QCOMPARE(status(world), QStringLiteral("Select 2, total 3"));
}

void MainWindowTest::upperDirectoryAndBackReturnToEarlierViews() {
  UiWorld world;
  world.make("top.txt");
  world.make("sub/inner.txt");
  world.window->show();
  QVERIFY(listByTyping(world, world.path("sub")));
  QCOMPARE(captions(world), QStringList{"inner.txt"});
  auto* back = child<QToolButton>(world, "SpeedButton16");
  // Back starts disabled because no earlier view has been recorded yet.
  QVERIFY(!back->isEnabled());

  QSignalSpy finished(world.window.get(), &tessaline::ui::MainWindow::listingFinished);
  // The Up button lists the parent folder. The spy counts across both steps, so it reads 1 after
  // Up and 2 after Back.
  QTest::mouseClick(child<QToolButton>(world, "SpeedButton15"), Qt::LeftButton);
  QTRY_COMPARE(finished.count(), 1);
  QCOMPARE(captions(world), (QStringList{"sub", "top.txt"}));
  QVERIFY(back->isEnabled());

  QTest::mouseClick(back, Qt::LeftButton);
  QTRY_COMPARE(finished.count(), 2);
  QCOMPARE(captions(world), QStringList{"inner.txt"});
  QVERIFY(!back->isEnabled());  // going back records no view
}

void MainWindowTest::droppedFilesAskToLeaveTheFolderAndComeBackWithBack() {
  UiWorld world;
  const QString first = world.make("one.txt");
  const QString second = world.make("two.txt");
  world.window->show();
  QVERIFY(listByTyping(world, world.filesDir.path()));

  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second),
                QUrl::fromLocalFile(world.path("gone.txt"))});
  // The missing gone.txt is left out, so two rows remain. They are shown with full paths in files
  // mode.
  drop(world, data);
  QCOMPARE(world.messages.boxes().size(), size_t(1));  // the clearing question, answered OK
  QVERIFY(world.window->filesMode());
  QCOMPARE(captions(world), (QStringList{first, second}));
  QCOMPARE(status(world), QStringLiteral("Select 2, total 2"));
  // The same drop again adds nothing.
  drop(world, data);
  QCOMPARE(captions(world).size(), 2);

  QSignalSpy finished(world.window.get(), &tessaline::ui::MainWindow::listingFinished);
  // Back leaves files mode and lists the folder again, showing short names.
  QTest::mouseClick(child<QToolButton>(world, "SpeedButton16"), Qt::LeftButton);
  QTRY_COMPARE(finished.count(), 1);
  QVERIFY(!world.window->filesMode());
  QCOMPARE(captions(world), (QStringList{"one.txt", "two.txt"}));
}

void MainWindowTest::aNavigationDuringAListingShowsOnlyTheNewFolder() {
  UiWorld world;
  for (int i = 0; i < 3000; ++i)
    world.make(QStringLiteral("big/f%1").arg(i));
  world.make("small/only.txt");
  world.window->show();
  auto* box = child<QComboBox>(world, "ComboBox1");
  QSignalSpy finished(world.window.get(), &tessaline::ui::MainWindow::listingFinished);
  // The large folder is still being listed when the small one is entered. Only the small folder's
  // rows may appear, and no listing stays busy.
  box->setEditText(world.path("big"));
  QTest::keyClick(box, Qt::Key_Return);
  box->setEditText(world.path("small"));
  QTest::keyClick(box, Qt::Key_Return);
  QTRY_COMPARE(finished.count(), 1);
  QCOMPARE(captions(world), QStringList{"only.txt"});
  QVERIFY(!world.window->listingBusy());
}

void MainWindowTest::listsManyEntriesInSeveralBatches() {
  UiWorld world;
  constexpr int kFiles = 10000;
  for (int i = 0; i < kFiles; ++i)
    world.make(QStringLiteral("many/n%1.dat").arg(i, 5, 10, QChar('0')));
  world.window->show();
  QSignalSpy inserted(&world.window->model(), &QAbstractItemModel::rowsInserted);
  QVERIFY(listByTyping(world, world.path("many")));
  QCOMPARE(world.window->model().rowCount(), kFiles);
  // More than one rowsInserted signal shows that the rows arrived in several batches rather than
  // one.
  QVERIFY(inserted.count() > 1);
  QCOMPARE(captions(world).front(), QStringLiteral("n00000.dat"));
  QCOMPARE(captions(world).back(), QStringLiteral("n09999.dat"));
  QCOMPARE(status(world), QStringLiteral("10000 Items"));
}

void MainWindowTest::modeButtonHandsTheEditorAPreparedJob() {
  UiWorld world;
  world.make("a.txt");
  world.make("b.txt");
  world.window->show();
  QVERIFY(listByTyping(world, world.filesDir.path()));
  auto* list = child<QTableView>(world, "ListView1");
  // With a.txt and b.txt listed, row 1 is b.txt, which becomes the job's sample. The target folder
  // carries a trailing slash.
  list->selectRow(1);
  QTest::mouseClick(child<QToolButton>(world, "SpeedButton2"), Qt::LeftButton);
  QCOMPARE(world.editor.jobs.size(), size_t(1));
  const auto& job = world.editor.jobs.front();
  QCOMPARE(job.editMode, tessaline::engine::EditMode::Replapart);
  QCOMPARE(toQString(job.targetFolder), world.filesDir.path() + "/");
  QCOMPARE(toQString(job.sampleName), world.path("b.txt"));
  QVERIFY(world.messages.boxes().empty());
}

void MainWindowTest::modeButtonRefusesWithNothingChosen() {
  UiWorld world;
  QTest::mouseClick(child<QToolButton>(world, "SpeedButton1"), Qt::LeftButton);
  QVERIFY(world.editor.jobs.empty());
  // With nothing listed, the mode button shows message 27 and hands over no job.
  QCOMPARE(world.messages.texts(), std::vector<std::u16string>{world.session->language().text(27)});
}

// A mode button pressed while a folder is still being listed is refused
// with a message; the folder box keeps the folder, so that the next press
// edits it.
void MainWindowTest::aRefusedEditStartLeavesTheFolderBoxAsItWas() {
  UiWorld world;
  for (int i = 0; i < 3000; ++i)
    world.make(QStringLiteral("big/f%1").arg(i));
  world.window->show();
  auto* box = child<QComboBox>(world, "ComboBox1");
  QSignalSpy finished(world.window.get(), &tessaline::ui::MainWindow::listingFinished);
  box->lineEdit()->clear();
  QTest::keyClicks(box, world.path("big"));
  QTest::keyClick(box, Qt::Key_Return);
  // The 3000-file listing is still running when the mode button is pressed, which is what makes it
  // refuse.
  QVERIFY(world.window->listingBusy());
  const QString listed = box->currentText();
  QTest::mouseClick(child<QToolButton>(world, "SpeedButton1"), Qt::LeftButton);
  QCOMPARE(world.messages.texts(),
           std::vector<std::u16string>{u"Please wait for finish load files."});
  QCOMPARE(box->currentText(), listed);
  QVERIFY(world.editor.jobs.empty());
  QTRY_COMPARE(finished.count(), 1);
  QTest::mouseClick(child<QToolButton>(world, "SpeedButton9"), Qt::LeftButton);  // Save
  // There is still only the one earlier box, so the save after the listing finished raised no new
  // message.
  QCOMPARE(world.messages.boxes().size(), size_t(1));
  QCOMPARE(world.editor.jobs.size(), size_t(1));
  QCOMPARE(world.editor.jobs.front().editMode, tessaline::engine::EditMode::Savealls);
  QCOMPARE(toQString(world.editor.jobs.front().targetFolder), world.path("big/"));
  QCOMPARE(world.window->model().rowCount(), 3000);
}

// With the editor's "Include Subfolders" box checked, the sample may come
// from a subfolder: the first file of the first subfolder when a folder's
// names are saved, the first file of the last checked folder row when only
// checked rows are edited.
void MainWindowTest::theEditorsSubfolderBoxDecidesTheSample() {
  // Each row describes one case: the items to make, an optional row to uncheck, the button to
  // press, the editor's subfolder box setting, the sample expected, and the message expected.
  struct Row {
    const char* name;
    QStringList items;
    int uncheckRow;  // clicked and unchecked with Space; -1: none
    const char* button;
    bool subfolders;
    const char* sample;  // under the listed folder; empty: none
    int text;            // the message shown; 0: none
  };
  const Row rows[] = {
      {"save, a file of a subfolder", {"sub/a.txt"}, -1, "SpeedButton9", true, "sub/a.txt", 0},
      {"save, subfolders not included", {"sub/a.txt"}, -1, "SpeedButton9", false, "", 0},
      {"save, no file anywhere", {"sub/"}, -1, "SpeedButton9", true, "", 131},
      {"checked rows, a file of a folder row",
       {"other/", "sub/a.txt"},
       0,
       "SpeedButton1",
       true,
       "sub/a.txt",
       0},
      {"checked rows, subfolders not included",
       {"other/", "sub/a.txt"},
       0,
       "SpeedButton1",
       false,
       "",
       0},
  };
  for (const Row& row : rows) {
    UiWorld world;
    for (const QString& item : row.items)
      world.make(item);
    world.editor.includeSubfolders = row.subfolders;
    world.window->show();
    QVERIFY2(listByTyping(world, world.filesDir.path()), row.name);
    // Folders are listed first, so row 0 is "other". Unchecking it leaves "sub" as the last
    // checked folder row, whose first file is sub/a.txt.
    if (row.uncheckRow >= 0) {
      auto* list = child<QTableView>(world, "ListView1");
      const QRect cell = list->visualRect(world.window->model().index(row.uncheckRow, 0));
      // The click selects the row, and Space then toggles that row's check box.
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
      QTest::keyClick(list, Qt::Key_Space);
      QVERIFY2(!world.window->model().rows().row(row.uncheckRow).checked, row.name);
    }
    QTest::mouseClick(child<QToolButton>(world, row.button), Qt::LeftButton);
    QVERIFY2(world.editor.jobs.size() == 1, row.name);
    const QString sample = toQString(world.editor.jobs.front().sampleName);
    // An empty sample string in the table means the job's sample must be empty.
    const QString want = *row.sample ? world.path(QString::fromLatin1(row.sample)) : QString();
    QVERIFY2(sample == want, qPrintable(QStringLiteral("%1: %2").arg(row.name, sample)));
    // A row with text 0 expects no message at all. Case 131 expects exactly that one message.
    const std::vector<std::u16string> told =
        row.text ? std::vector<std::u16string>{world.session->language().text(row.text)}
                 : std::vector<std::u16string>{};
    QVERIFY2(world.messages.texts() == told, row.name);
  }
}

// The Folder button's second option adds a folder's files (hidden ones too,
// not its subfolders) in the list's name order, whatever order the file
// system keeps them in; a second add of the same folder adds nothing.
void MainWindowTest::folderAddAddsTheFilesInNameOrder() {
  UiWorld world;
  const QStringList made = {"f13", "f22", "f15", "f12", "m5", "B3",     "a7",
                            "Z9",  "c1",  "x8",  "e4",  "k2", ".hidden"};
  for (const QString& name : made)
    world.make(name);
  world.make("sub/inner.txt");
  // Option 2 of the Folder button adds the chosen folder's files. The folder chosen is the test's
  // files folder.
  world.dialogs.option = 2;
  world.dialogs.folder = world.filesDir.path();
  world.window->show();
  auto* folderButton = child<QToolButton>(world, "SpeedButton3");
  QTest::mouseClick(folderButton, Qt::LeftButton);
  QStringList want;
  // The expected order ignores case and puts ".hidden" first, f12 before f13, and B3 between a7
  // and c1. sub/inner.txt is not included.
  for (const char* name :
       {".hidden", "a7", "B3", "c1", "e4", "f12", "f13", "f15", "f22", "k2", "m5", "x8", "Z9"})
    want << world.path(QString::fromLatin1(name));
  QCOMPARE(captions(world), want);
  QVERIFY(world.window->filesMode());
  // A second add of the same folder leaves the list unchanged.
  QTest::mouseClick(folderButton, Qt::LeftButton);
  QCOMPARE(captions(world), want);
}

// Del while the folder box's list is open forgets the highlighted folder,
// in the box and in the folders stored at exit.
void MainWindowTest::delInTheFolderBoxListForgetsTheEntry() {
  UiWorld world;
  for (const char16_t* folder : {u"/x/three/", u"/x/two/", u"/x/one/"})
    world.session->usedFolders().promote(folder);
  world.window->showUsedFolders();
  world.window->show();
  auto* box = child<QComboBox>(world, "ComboBox1");
  QCOMPARE(box->count(), 3);
  box->setFocus();
  // Alt+Down opens the box's list. Down then moves the highlight by exactly one row, which is the
  // entry that Del removes.
  QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
  QTRY_VERIFY(box->view()->isVisible());
  const int highlighted = box->view()->currentIndex().row();
  QTest::keyClick(box->view(), Qt::Key_Down);
  QCOMPARE(box->view()->currentIndex().row(), highlighted + 1);
  const QString forgotten = box->itemText(highlighted + 1);
  QTest::keyClick(box->view(), Qt::Key_Delete);
  QCOMPARE(box->count(), 2);
  QCOMPARE(box->findText(forgotten), -1);
  const auto& entries = world.session->usedFolders().entries();
  QCOMPARE(entries.size(), size_t(2));
  // The entry is gone from the session's stored folders too, not only from the box.
  QVERIFY(std::find(entries.begin(), entries.end(), toU16(forgotten)) == entries.end());
  QTest::keyClick(box->view(), Qt::Key_Escape);
  QTRY_VERIFY(!box->view()->isVisible());
}

void MainWindowTest::undoButtonRenamesTheLastRunBack() {
  UiWorld world;
  const QString before = world.make("old.txt");
  const QString after = world.path("new.txt");
  auto& journal = world.session->journal();
  // A run recorded one rename while it held the journal.
  QCOMPARE(journal.beginUse(std::chrono::milliseconds(0)), tessaline::platform::LockStatus::Locked);
  QVERIFY(journal.recordPending(toU16(after), toU16(before)));
  QVERIFY(QFile::rename(before, after));
  QVERIFY(journal.writeJournal());
  journal.endUse();
  world.window->show();
  auto* undo = child<QToolButton>(world, "SpeedButton10");
  // QTRY waits until the window has read the journal and enabled Undo.
  QTRY_VERIFY(undo->isEnabled());
  QTest::mouseClick(undo, Qt::LeftButton);
  QVERIFY(QFile::exists(before));
  QVERIFY(!QFile::exists(after));
  // After the run is undone there is nothing left to undo, so the button is disabled.
  QVERIFY(!undo->isEnabled());
  QCOMPARE(world.messages.boxes().front().kind, tessaline::testing::RecordingMessages::Kind::YesNo);
}

// A program killed in the middle of a run left its renames in the pending
// file: the window takes them into the journal as it starts, offers Undo, and
// its question says what Undo will do.
void MainWindowTest::aRunKilledBeforeThisStartIsUndoable() {
  UiWorld world;
  {
    // A second journal over the same Undos folder records the pending renames and performs them.
    // It never writes the journal, just as a run killed partway would leave it.
    tessaline::run::UndoJournal killed(*world.system.fileSystem,
                                       world.session->folders().dataDir + u"Undos/");
    for (const char* name : {"img_1.jpg", "img_2.jpg"}) {
      const QString before = world.make(QString::fromLatin1(name));
      const QString after = world.path(QString::fromLatin1(name).replace("img_", "photo_"));
      QVERIFY(killed.recordPending(toU16(after), toU16(before)));
      QVERIFY(QFile::rename(before, after));
    }
  }  // killed: no journal was written
  QVERIFY(!world.session->journal().exists());
  world.window->show();
  auto* undo = child<QToolButton>(world, "SpeedButton10");
  QTRY_VERIFY(undo->isEnabled());
  QTest::mouseClick(undo, Qt::LeftButton);
  QVERIFY(QFile::exists(world.path("img_1.jpg")));
  QVERIFY(QFile::exists(world.path("img_2.jpg")));
  QCOMPARE(world.messages.boxes().size(), size_t(1));
  // The question counts the two pending renames and names the folder they were made in.
  QCOMPARE(
      toQString(world.messages.boxes().front().text),
      QStringLiteral("Do you want to UNDO the last rename operation?\n\nThis gives 2 items in ") +
          world.filesDir.path() + QStringLiteral(" their old names back."));
  QVERIFY(!undo->isEnabled());
}

void MainWindowTest::everyControlHasAnAccessibleName() {
  UiWorld world;
  for (QWidget* widget : world.window->findChildren<QWidget*>()) {
    if (!qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QComboBox*>(widget) &&
        !qobject_cast<QTableView*>(widget)) {
      continue;
    }
    // Only controls of the main window itself are checked, not those in other top-level windows.
    if (widget->window() != world.window.get()) continue;
    if (widget->objectName().isEmpty()) continue;  // parts of Qt's own widgets
    QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
  }
}

void MainWindowTest::guideShowsOverTheEmptyListOnceAndKeepsItsChoice() {
  UiWorld world;
  world.make("a.txt");
  world.window->show();
  auto* guide = world.window->findChild<QWidget*>(QStringLiteral("TForm12"));
  QTRY_VERIFY(guide->isVisible());
  // The guide opens over the empty list at its second step.
  QCOMPARE(guide->findChild<QLabel*>(QStringLiteral("Label6"))->text(), QStringLiteral("STEP 2:"));
  QVERIFY(listByTyping(world, world.filesDir.path()));
  QVERIFY(!guide->isVisible());
  // An empty list later does not bring it back.
  world.window->model().clearRows();
  // A tick of Timer2 passes with the list empty again, and the guide still does not come back.
  QSignalSpy tick(world.window->findChild<QTimer*>(QStringLiteral("Timer2")), &QTimer::timeout);
  QVERIFY(tick.wait(3000));
  QVERIFY(!guide->isVisible());
  // "Show next time" is stored at once.
  QTest::mouseClick(guide->findChild<QCheckBox*>(QStringLiteral("CheckBox1")), Qt::LeftButton);
  QFile settings(world.dataDir.filePath(QStringLiteral("Settings.ini")));
  QVERIFY(settings.open(QIODevice::ReadOnly));
  // Clearing "Show next time" writes Showguide=0 to Settings.ini at once, without waiting for the
  // program to close.
  QVERIFY(settings.readAll().contains("Showguide=0"));
}

// Listing a folder closes the guide, even a folder with nothing to list.
void MainWindowTest::guideClosesWhenAnEmptyFolderIsListed() {
  UiWorld world;
  world.make("empty/");
  world.window->show();
  auto* guide = world.window->findChild<QWidget*>(QStringLiteral("TForm12"));
  QTRY_VERIFY(guide->isVisible());
  QVERIFY(listByTyping(world, world.path("empty")));
  // The empty-folder panel shows while the guide closes.
  QVERIFY(child<QLabel>(world, "Panel20")->isVisible());
  QVERIFY(!guide->isVisible());
}

void MainWindowTest::closingSavesThePlacementTheNextStartReads() {
  UiWorld world;
  world.window->show();
  world.window->setGeometry(40, 50, 700, 500);
  world.window->close();
  // A new session over the same data folder reads what closing the window wrote.
  tessaline::session::AppSession next(world.system, world.messages,
                                      {world.session->folders().dataDir, false, 1 << 30, 0});
  const auto& placement = next.placement();
  QVERIFY(placement.rect.has_value());
  // Only the size is compared, because a window manager may place a window somewhere other than
  // the position asked for.
  QCOMPARE(placement.rect->width, 700);
  QCOMPARE(placement.rect->height, 500);
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
