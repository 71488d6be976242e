// The editor window driven as a user would: open it from the main window's
// mode buttons over a temporary folder, fill a panel, rename, undo; pick a
// part of the sample with the keyboard and the mouse; see every refusal of
// the Rename command with its focus; watch the live sample line.
#include "ui/editor/editor_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "clipped_captions.h"
#include "config/language_table.h"
#include "help_recorder.h"
#include "platform/posix_folder_lock.h"
#include "ui/common/qt_text.h"
#include "ui/editor/editor_dialogs.h"
#include "ui/editor/preview_window.h"
#include "ui/editor/sample_box.h"
#include "ui/editor/symbol_dialog.h"
#include "ui/main/file_list_model.h"
#include "ui_test_world.h"

using tessaline::testing::clippedCaptions;
using tessaline::testing::UiWorld;
using tessaline::ui::toQString;
using tessaline::ui::toU16;

namespace {

// A main window listing a temporary folder, with the editor over it.
struct EditorWorld {
  // Builds the world in a fixed order. The files exist before the folder is listed. The editor is
  // made over the same session and main window the tests drive, with the plain dialogs that record
  // previews and answer special-text and save requests from fields set in advance.
  explicit EditorWorld(const QStringList& files) {
    for (const QString& file : files)
      world.make(file);
    editor = std::make_unique<tessaline::ui::TForm1>(*world.session, *world.window, world.messages,
                                                     dialogs, false);
    world.window->show();
    // The spy is attached before listFolder starts, so a listingFinished emitted while listFolder
    // still runs is counted too.
    QSignalSpy finished(world.window.get(), &tessaline::ui::MainWindow::listingFinished);
    world.window->setFolderBoxText(world.filesDir.path());
    world.window->listFolder();
    // The wait happens only when nothing has arrived yet, so a listing that already finished does
    // not block for the whole 5000 ms.
    if (finished.count() == 0) finished.wait(5000);
  }

  // Clicks a mode button of the main window and opens the editor with the
  // edit it prepared (the main window's editor port only records it).
  void open(const char* mainButton) {
    // The main window's mode button prepares a rename job and hands it to its editor port. In this
    // world the port only appends the job to world.editor.jobs, so nothing opens yet.
    QTest::mouseClick(main<QToolButton>(mainButton), Qt::LeftButton);
    // A failing QVERIFY returns from this helper only; QTest still records the failure for the
    // calling test.
    QVERIFY(!world.editor.jobs.empty());
    // Jobs pile up across openings within one world, so back() is the one the click just made.
    editor->showEditor(world.editor.jobs.back());
    // Waiting for the exposed window lets the following mouse and key events reach a mapped
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
  }

  template <typename T>
  T* get(const char* name) {
    // Searches every descendant of the editor by object name. A control whose object name changes
    // breaks the lookup here.
    T* found = editor->findChild<T*>(QString::fromLatin1(name));
    // qFatal ends the whole run at once, so callers may use the result with no null check.
    if (!found) qFatal("no control %s", name);
    return found;
  }
  template <typename T>
  T* main(const char* name) {
    // The same lookup, among the main window's descendants. A mode button name such as
    // SpeedButton2 exists in both windows with a different mode in each, so the helper picks the
    // window.
    T* found = world.window->findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
  }

  void type(const char* box, const QString& text) {
    QWidget* widget = get<QWidget>(box);
    // An editable combo box is typed into through its line edit. Any other name must be a
    // QLineEdit, as the static_cast below takes that for granted.
    if (auto* combo = qobject_cast<QComboBox*>(widget)) widget = combo->lineEdit();
    // Clearing first makes the typed text replace the old value instead of adding to it.
    static_cast<QLineEdit*>(widget)->clear();
    // keyClicks sends real key events, so handlers tied to typing, such as the live sample line,
    // run as they would for a user. No mouse click is made here.
    QTest::keyClicks(widget, text);
  }
  // QAbstractButton::click() toggles a checkable button and emits clicked without any mouse event,
  // so the focus stays where it was. choose() is the mouse-driven variant.
  void click(const char* button) { get<QAbstractButton>(button)->click(); }
  // Brings the editor in front, so that clicks and keys move the focus.
  void activate() {
    editor->activateWindow();
    // Focus checks after this rest on an editor the window system has really activated.
    QVERIFY(QTest::qWaitForWindowActive(editor.get()));
  }
  // Clicks a choice or a check box with the mouse, on its mark.
  void choose(const char* name) {
    auto* button = get<QAbstractButton>(name);
    // The point is 6 pixels from the left edge at half height, for example (6, 10) on a 20 pixel
    // tall button. Unlike click(), this goes through mouse events as a user's click does.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }
  // Clicks into a box (a new-text box: its line) and types text there.
  void clickAndType(const char* box, const QString& text) {
    QWidget* widget = get<QWidget>(box);
    // As in type(), an editable combo box takes the text through its line edit.
    if (auto* combo = qobject_cast<QComboBox*>(widget)) widget = combo->lineEdit();
    // A click with no position lands in the widget's centre and places the caret by that point.
    // The text is not cleared, so the typed characters go in at that caret.
    QTest::mouseClick(widget, Qt::LeftButton);
    QTest::keyClicks(widget, text);
  }
  // Presses the editor's Rename command, SpeedButton15, with a mouse click. A refused run leaves
  // the editor open; a finished one hides it.
  void rename() { QTest::mouseClick(get<QToolButton>("SpeedButton15"), Qt::LeftButton); }

  tessaline::ui::SampleBox* sample() { return get<tessaline::ui::SampleBox>("RichEdit2"); }
  // Selects count characters after the first start ones with the keyboard.
  void selectInSample(int start, int count) {
    tessaline::ui::SampleBox* box = sample();
    // The click near the left edge gives the box the focus before any key is sent.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, box->height() / 2));
    // Home puts the caret at 0 whatever an earlier selection left, so start counts from the first
    // character.
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < start; ++i)
      QTest::keyClick(box, Qt::Key_Right);
    // Each Shift+Right extends the selection by one. For example, selectInSample(3, 2) on abcdef
    // moves the caret to 3 and selects de.
    for (int i = 0; i < count; ++i)
      QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
  }

  QStringList names() const {
    // Files and folders both count, so a renamed subfolder shows too.
    QStringList list =
        QDir(world.filesDir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    // Sorting makes the result independent of the file system's order. QString sorting is
    // case-sensitive by code point, so IMG_0001.jpg and Photo 0001.jpg both come before notes.txt,
    // the order the expected lists are written in.
    list.sort();
    return list;
  }
  // The UI is compared with row n of the session's current language table rather than with literal
  // words, so the checks follow any table assigned to the session.
  QString lang(int n) const { return toQString(world.session->language().text(n)); }
  QString lastMessage() const {
    const auto& boxes = world.messages.boxes();
    // Only the newest message box is read. With none recorded the result is an empty string, which
    // fails any startsWith check against a non-empty row.
    return boxes.empty() ? QString() : toQString(boxes.back().text);
  }
  bool focusIn(const char* name) {
    QWidget* focus = QApplication::focusWidget();
    QWidget* box = get<QWidget>(name);
    // The focus may sit in a child of the named control, such as the line edit inside an editable
    // combo box, so descendants count as well.
    return focus && (focus == box || box->isAncestorOf(focus));
  }

  // Builds the editor again over the program's own special string dialog
  // and preview window, as the program makes them.
  void useWindowDialogs() {
    const tessaline::config::LanguageTable& language = world.session->language();
    // The special dialog and the window dialogs are kept in members, so they outlive the editor
    // built over them.
    special = std::make_unique<tessaline::ui::SpecialStringDialog>(language, world.messages,
                                                                   world.session->clock());
    // The preview window starts without a parent and is handed to the editor once the new editor
    // exists.
    auto* preview = new tessaline::ui::PreviewWindow(language);
    windowDialogs =
        std::make_unique<tessaline::ui::WindowEditorDialogs>(language, *special, *preview);
    // Assigning the new editor destroys the one made in the constructor. Any pointer taken to the
    // old editor's controls is no longer valid, so this must run before open().
    editor = std::make_unique<tessaline::ui::TForm1>(*world.session, *world.window, world.messages,
                                                     *windowDialogs, false);
    // Parented to the editor, the preview is deleted with it. The Qt::Window flag keeps it a
    // window of its own rather than a child drawn inside the editor.
    preview->setParent(editor.get(), preview->windowFlags() | Qt::Window);
  }

  // Holds the session, the main window, the recorded messages and editor jobs, and the temporary
  // files and data folders the tests act on.
  UiWorld world;
  // Tests read previewTitle and previewRows from these dialogs, and set nextSpecialText and
  // nextSaveName before pressing the buttons that ask for them.
  tessaline::ui::PlainEditorDialogs dialogs;
  // Stays empty unless useWindowDialogs built the program's own dialogs.
  std::unique_ptr<tessaline::ui::SpecialStringDialog> special;
  std::unique_ptr<tessaline::ui::WindowEditorDialogs> windowDialogs;
  // Declared last, so it is destroyed first, before the dialogs and the world it was built over.
  std::unique_ptr<tessaline::ui::TForm1> editor;
};

// Two names share the IMG_ prefix and one does not, so each mode's result shows which names a rule
// touched. The list is already in the sorted order names() returns.
const QStringList kPhotos = {"IMG_0001.jpg", "IMG_0002.jpg", "notes.txt"};

// Clicks a button through its window, as the window system delivers a
// click, so that a modal window's blocking applies.
void clickThroughWindow(QAbstractButton* button) {
  QWidget* window = button->window();
  // The button's rect().center() is mapped into window coordinates. For example, a 30 by 20 button
  // at (10, 20) has centre (14, 9) and is clicked at (24, 29).
  const QPoint at = button->mapTo(window, button->rect().center());
  // The click goes to the QWindow rather than to the widget. Qt's own delivery, including the
  // blocking of windows behind a modal one, then decides which widget gets it.
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
}

// A language file of the built-in texts with every word made about 60%
// longer, as in a language with long compound words. Row n stands on line
// n + 5, as rows of language files stand at least four lines down.
std::vector<std::u16string> longTexts() {
  std::vector<std::u16string> lines(5);
  for (const std::u16string& line : tessaline::config::builtinEnglishLines()) {
    // Lines that are too short or do not start with '[' are skipped. Each row read here has a
    // five-character [nnn] prefix followed by the text.
    if (line.size() < 6 || line[0] != u'[') continue;
    QStringList words = toQString(line.substr(5)).split(QLatin1Char(' '));
    // (3n + 4) / 5 is 3n / 5 rounded up. A six-letter word gains (18 + 4) / 5 = 4 letters, so
    // Rename becomes Renamerena; an empty word from two spaces gains nothing.
    for (QString& word : words)
      word += word.left((word.size() * 3 + 4) / 5).toLower();
    const std::size_t at = toQString(line.substr(1, 3)).toUInt() + 5;
    // The vector grows as rows come in, so rows missing from the built-in texts stay empty lines.
    if (lines.size() <= at) lines.resize(at + 1);
    // The original [nnn] prefix is kept in front of the lengthened text.
    lines[at] = line.substr(0, 5) + toU16(words.join(QLatin1Char(' ')));
  }
  return lines;
}

}  // namespace

// QTEST_MAIN runs every private slot below as a test case, in declaration order. Each case builds
// its own windows and temporary folders.
class EditorWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithTheTargetTheSampleAndTheModePanel();
  void renamesInEachModeAndUndoes();
  void removesThePartPickedOnTheSampleFromHeadOrEnd();
  void aClickInTheSampleSetsTheInsertPoint();
  void copiesTheSelectionIntoTheBoxPressedLast();
  void theMenuSwitchesAutoCopyOff();
  void everyRefusalShowsItsMessageAndFocusesItsBox();
  void aForbiddenNewNameIsRefusedAndNothingRenamed();
  void liveSampleFollowsTheInputs();
  void theRegularExpressionBoxReplacesByPattern();
  void keepsEveryInputBetweenOpeningsAndModes();
  void scopeBoxRefusesWhatTheModeCannotDo();
  void saveModeShowsSaveAndDisablesPreview();
  void f1ShowsThePageOfTheModeShowing();
  void previewFillsThePreviewAndRenamesNothing();
  void theSampleKeepsItsSelectionWhileTheFocusMoves();
  void showOnTakesAnotherOldNameToPickFrom();
  void liveSampleSpeaksTheLanguageAndKeepsTheWidth();
  void newTextsOfAnotherProgramAndOfARunShowAtOnce();
  void specialButtonsPutTheTextAtTheCaretOrOverTheSelection();
  void showsTheTargetLineForFoldersAndFiles();
  void focusesTheModesFirstBoxAfterOpening();
  void choicesShowAndHideTheirInputs();
  void theMainWindowOpensTheEditorAndKeepsItsScope();
  void thePreviewWindowTakesInputOverTheModalEditor();
  void savesTheNamesOfTheFolderAndCloses();
  void noCaptionIsClippedWithLongTexts();
  void enterRenamesFromANewTextBoxAndEscGoesBack();
  void tabFollowsThePanelTopDown();
  void badInputRenamesOnlyWhatThePreviewShowed();
  void renameInThePreviewMakesTheRandomNamesShown();
  void aCancelledRunSaysSoWithItsCounts();
  void aRunWaitsForAnotherProgramWithCancelAtHand();
};

void EditorWindowTest::opensWithTheTargetTheSampleAndTheModePanel() {
  EditorWorld w(kPhotos);
  w.open("SpeedButton2");  // Replace
  QCOMPARE(w.editor->objectName(), QStringLiteral("TForm1"));
  QCOMPARE(w.get<QLabel>("Label2")->text(), w.lang(37));
  // The hint holds the listed folder with a trailing slash.
  QCOMPARE(w.get<QLabel>("Label1")->toolTip(), w.world.filesDir.path() + QLatin1Char('/'));
  // The sample is IMG_0001.jpg without its extension; Save mode, tested below, keeps the
  // extension.
  QCOMPARE(w.sample()->text(), QStringLiteral("IMG_0001"));
  QVERIFY(w.get<QGroupBox>("GroupBox16")->isVisible());
  QVERIFY(w.get<QWidget>("ReplacePanel")->isVisible());
  QVERIFY(!w.get<QWidget>("RemovePanel")->isVisible());
  QCOMPARE(w.editor->windowTitle(), w.lang(1) + QStringLiteral(" - Tessaline"));
  // In the rename modes Rename (SpeedButton15) is shown and Save (SpeedButton9) is hidden; the
  // Save mode test checks the reverse.
  QVERIFY(w.get<QToolButton>("SpeedButton15")->isVisible());
  QVERIFY(!w.get<QToolButton>("SpeedButton9")->isVisible());
  // The scope box offers the four scopes; the options row starts hidden.
  QCOMPARE(w.get<QComboBox>("ComboBox1")->itemText(3), w.lang(71));
  QVERIFY(!w.get<QWidget>("Panel12")->isVisible());
  // Button2 shows the options row, Panel12.
  w.click("Button2");
  QVERIFY(w.get<QWidget>("Panel12")->isVisible());
  QCOMPARE(w.get<QWidget>("Button2")->toolTip(), w.lang(395));
  // Every control of every panel has an accessible name (its caption or
  // its label's text).
  QList<QWidget*> controls;
  // Buttons, combo boxes and stand-alone line edits are collected. A combo box's own line edit is
  // left out, since the combo box carries the name.
  for (QAbstractButton* button : w.editor->findChildren<QAbstractButton*>())
    controls << button;
  for (QComboBox* box : w.editor->findChildren<QComboBox*>())
    controls << box;
  for (QLineEdit* edit : w.editor->findChildren<QLineEdit*>()) {
    if (!qobject_cast<QComboBox*>(edit->parentWidget())) controls << edit;
  }
  for (QWidget* control : controls) {
    // A button with a non-blank caption counts as named even with no accessible name; any other
    // control needs an accessible name.
    const bool named = !control->accessibleName().isEmpty() ||
                       (qobject_cast<QAbstractButton*>(control) &&
                        !static_cast<QAbstractButton*>(control)->text().trimmed().isEmpty());
    QVERIFY2(named, qPrintable(control->objectName()));
  }
}

void EditorWindowTest::renamesInEachModeAndUndoes() {
  // Row fields are a label for failure messages, the main window's mode button, the inputs to
  // fill, the sorted names expected afterwards, and the renamed count the status line reports.
  struct Row {
    const char* name;
    const char* mainButton;
    std::function<void(EditorWorld&)> fill;
    QStringList want;
    int renamed;
  };
  const Row rows[] = {
      {"replace a string",
       "SpeedButton2",
       [](EditorWorld& w) {
         // Replacing IMG_ by "Photo " turns IMG_0001.jpg into Photo 0001.jpg. notes.txt has no
         // IMG_, so 2 items are renamed.
         w.type("Edit20", "IMG_");
         w.type("ComboBoxEx4", "Photo ");
       },
       {"Photo 0001.jpg", "Photo 0002.jpg", "notes.txt"},
       2},
      {"remove a string",
       "SpeedButton1",
       [](EditorWorld& w) { w.type("Edit1", "000"); },
       {"IMG_1.jpg", "IMG_2.jpg", "notes.txt"},
       2},
      {"insert at the head",
       "SpeedButton6",
       [](EditorWorld& w) {
         // CheckBox2 turns insertion at the head on. Every name, notes.txt too, gets x- in front,
         // so all 3 count.
         w.click("CheckBox2");
         w.type("ComboBoxEx1", "x-");
       },
       {"x-IMG_0001.jpg", "x-IMG_0002.jpg", "x-notes.txt"},
       3},
      {"upper case",
       "SpeedButton7",
       [](EditorWorld& w) {
         // RadioButton15 then RadioButton17 choose upper case. The extensions change too, so all 3
         // names change.
         w.click("RadioButton15");
         w.click("RadioButton17");
       },
       {"IMG_0001.JPG", "IMG_0002.JPG", "NOTES.TXT"},
       3},
      {"new extension",
       "SpeedButton8",
       [](EditorWorld& w) {
         // CheckBox1 is the all-old-extensions choice. The dots typed around png do not reach the
         // new names, which end in .png.
         w.click("CheckBox1");
         w.type("Edit19", "..png..");
       },
       {"IMG_0001.png", "IMG_0002.png", "notes.png"},
       3},
  };
  // Each row gets a fresh world, so one row's renames and undo journal cannot reach the next.
  for (const Row& row : rows) {
    EditorWorld w(kPhotos);
    w.open(row.mainButton);
    row.fill(w);
    w.rename();
    // want is written in sorted order, as names() returns it.
    QVERIFY2(w.names() == row.want, row.name);
    QVERIFY2(!w.editor->isVisible(), row.name);
    // For the replace row the status reads "2 " + row 291 + "0 " + row 292: the renamed count
    // first, then a failed count of 0.
    QCOMPARE(
        w.main<QLabel>("StatusPanel1")->text(),
        QStringLiteral("%1 ").arg(row.renamed) + w.lang(291) + QStringLiteral("0 ") + w.lang(292));
    // The folder is first among the used folders.
    QCOMPARE(w.main<QComboBox>("ComboBox1")->itemText(0),
             w.world.filesDir.path() + QLatin1Char('/'));
    // The journal is written out before the main window's undo button is used. QTRY_VERIFY then
    // runs the event loop for up to five seconds until the button is enabled.
    w.world.session->journal().writeJournal();
    auto* undo = w.main<QToolButton>("SpeedButton10");
    QTRY_VERIFY(undo->isEnabled());
    QTest::mouseClick(undo, Qt::LeftButton);
    // Undo must restore exactly the three starting names.
    QVERIFY2(w.names() == kPhotos, row.name);
  }
}

void EditorWindowTest::removesThePartPickedOnTheSampleFromHeadOrEnd() {
  struct Row {
    const char* direction;
    QStringList want;
  };
  // The sample abcdef with "de" picked: from the head the part is the 4th
  // and 5th characters of every name, from the end it ends one before the end.
  const Row rows[] = {{"RadioButton10", {"abcf.txt", "abcfgh.txt"}},
                      {"RadioButton11", {"abcdeh.txt", "abcf.txt"}}};
  for (const Row& row : rows) {
    // The second name is two characters longer, which is where head and end differ. From the head,
    // de is removed from abcdefgh, leaving abcfgh. Counted from the end, the part is fg, leaving
    // abcdeh.
    EditorWorld w({"abcdef.txt", "abcdefgh.txt"});
    w.open("SpeedButton1");
    // RadioButton7 chooses removing a picked part; row.direction then picks head or end.
    w.click("RadioButton7");
    w.click(row.direction);
    w.selectInSample(3, 2);
    QCOMPARE(w.sample()->selectedText(), QStringLiteral("de"));
    // The job records a 0-based start of 3, a length of 2 and a sample length of 6. So the
    // end-counted part sits 6 - 3 - 2 = 1 character before the end, as the second row expects.
    const tessaline::engine::RenameJob job = w.editor->currentJob();
    QCOMPARE(job.selectionStart, 3);
    QCOMPARE(job.selectionLength, 2);
    QCOMPARE(job.sampleLength, 6);
    w.rename();
    // abcdeh.txt sorts before abcf.txt, since d comes before f.
    QCOMPARE(w.names(), row.want);
  }
}

void EditorWindowTest::aClickInTheSampleSetsTheInsertPoint() {
  EditorWorld w({"abcdef.txt"});
  w.open("SpeedButton6");  // Insert, "Insert to position"
  tessaline::ui::SampleBox* box = w.sample();
  // The point lies 2 pixels past the width of abc. Margins and the font make the exact caret
  // uncertain, so only 0 < caret < 6 is required.
  const int x = box->fontMetrics().horizontalAdvance(QStringLiteral("abc")) + 2;
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, box->height() / 2));
  const int caret = box->cursorPosition();
  QVERIFY(caret > 0 && caret < 6);
  // Recorded even though CURSOR is not checked.
  QCOMPARE(w.editor->cursorPosition(), caret + 1);
  // CheckBox4 turns insertion at the cursor on.
  w.click("CheckBox4");
  w.type("ComboBoxEx3", "-");
  w.rename();
  // The expected name is built from the caret found; with caret 3 it is abc-def.txt.
  const QString want = QStringLiteral("abcdef").insert(caret, QLatin1Char('-')) + ".txt";
  QCOMPARE(w.names(), QStringList{want});
}

void EditorWindowTest::copiesTheSelectionIntoTheBoxPressedLast() {
  EditorWorld w({"Holiday Beach.jpg"});
  w.open("SpeedButton1");  // Remove, "Remove a string"
  // Clicking into Edit2 makes it the box a sample selection copies into; currentInputBox numbers
  // it 2.
  QTest::mouseClick(w.get<QLineEdit>("Edit2"), Qt::LeftButton);
  QCOMPARE(w.editor->currentInputBox(), 2);
  // Characters 8 to 12 of Holiday Beach are Beach. Only the box pressed last takes the copy, so
  // Edit1 stays empty.
  w.selectInSample(8, 5);
  QCOMPARE(w.get<QLineEdit>("Edit2")->text(), QStringLiteral("Beach"));
  QCOMPARE(w.get<QLineEdit>("Edit1")->text(), QString());
  // Choosing "Remove a string" again makes the first box the target.
  w.click("RadioButton7");
  w.click("RadioButton6");
  QCOMPARE(w.editor->currentInputBox(), 1);
  w.selectInSample(0, 7);
  QCOMPARE(w.get<QLineEdit>("Edit1")->text(), QStringLiteral("Holiday"));
  // Replace copies into the old string box.
  QTest::mouseClick(w.get<QToolButton>("SpeedButton3"), Qt::LeftButton);
  w.selectInSample(0, 4);
  QCOMPARE(w.get<QLineEdit>("Edit20")->text(), QStringLiteral("Holi"));
  // Once the pointer has left the box, a keyboard selection copies nothing.
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(w.sample(), &leave);
  // End then Shift+Left selects the last character of Holiday Beach, which is h.
  QTest::keyClick(w.sample(), Qt::Key_End);
  QTest::keyClick(w.sample(), Qt::Key_Left, Qt::ShiftModifier);
  QCOMPARE(w.sample()->selectedText(), QStringLiteral("h"));
  QCOMPARE(w.get<QLineEdit>("Edit20")->text(), QStringLiteral("Holi"));
}

void EditorWindowTest::theMenuSwitchesAutoCopyOff() {
  EditorWorld w({"Holiday Beach.jpg"});
  w.open("SpeedButton1");
  tessaline::ui::SampleBox* box = w.sample();
  // updateMenu runs before each look at the menu, since the action texts and enabled states read
  // below change through it.
  box->updateMenu();
  auto* switchCopy = box->menu()->findChild<QAction*>(QStringLiteral("Discopy1"));
  QVERIFY(switchCopy);
  QCOMPARE(switchCopy->text(), w.lang(311));
  // With nothing selected, Copy is disabled.
  QVERIFY(!box->menu()->findChild<QAction*>(QStringLiteral("CopyC1"))->isEnabled());
  // Triggering the action turns the session's autocopy setting off and switches its caption to
  // another row.
  switchCopy->trigger();
  box->updateMenu();
  QCOMPARE(switchCopy->text(), w.lang(312));
  QVERIFY(!w.world.session->settings().autocopy);
  // The selection is made as in the copy test, but with autocopy off Edit1 stays empty.
  w.selectInSample(0, 7);
  QCOMPARE(w.get<QLineEdit>("Edit1")->text(), QString());
  box->updateMenu();
  // Once text is selected, Copy and Select All are both enabled.
  QVERIFY(box->menu()->findChild<QAction*>(QStringLiteral("CopyC1"))->isEnabled());
  QVERIFY(box->menu()->findChild<QAction*>(QStringLiteral("SelectAllA1"))->isEnabled());
}

void EditorWindowTest::everyRefusalShowsItsMessageAndFocusesItsBox() {
  // Row fields are a label, the main window's mode button, the inputs that lead to the refusal,
  // the language row the message starts with, and the box that should get the focus.
  struct Row {
    const char* name;
    const char* mainButton;
    std::function<void(EditorWorld&)> fill;
    int message;
    const char* focus;  // nullptr: the focus is not moved
  };
  // Rows using nothing refuse on the mode's inputs as opened.
  const auto nothing = [](EditorWorld&) {};
  const Row rows[] = {
      {"remove strings empty", "SpeedButton1", nothing, 139, "Edit1"},
      {"remove part unpicked", "SpeedButton1", [](EditorWorld& w) { w.click("RadioButton7"); }, 141,
       nullptr},
      {"between, left empty", "SpeedButton1",
       [](EditorWorld& w) {
         w.click("RadioButton7");
         w.click("RadioButton13");
         w.type("Edit12", "x");
       },
       142, "Edit11"},
      {"between, right empty", "SpeedButton1",
       [](EditorWorld& w) {
         w.click("RadioButton7");
         w.click("RadioButton13");
         w.type("Edit11", "x");
       },
       142, "Edit12"},
      {"keep strings empty", "SpeedButton1",
       [](EditorWorld& w) {
         w.click("RadioButton25");
         w.click("RadioButton29");
       },
       142, "Edit14"},
      {"keep part unpicked", "SpeedButton1", [](EditorWorld& w) { w.click("RadioButton25"); }, 145,
       nullptr},
      {"erase symbols empty", "SpeedButton1",
       [](EditorWorld& w) {
         w.click("RadioButton23");
         w.click("CheckBox20");
       },
       143, "Edit13"},
      {"replace old empty", "SpeedButton2", nothing, 149, "Edit20"},
      {"replace part unpicked", "SpeedButton2", [](EditorWorld& w) { w.click("RadioButton19"); },
       151, nullptr},
      {"insert nowhere", "SpeedButton6", nothing, 154, nullptr},
      {"insert cursor unpicked", "SpeedButton6", [](EditorWorld& w) { w.click("CheckBox4"); }, 153,
       nullptr},
      {"insert head empty", "SpeedButton6", [](EditorWorld& w) { w.click("CheckBox2"); }, 155,
       "ComboBoxEx1"},
      {"insert anchor empty", "SpeedButton6", [](EditorWorld& w) { w.click("RadioButton3"); }, 164,
       "Edit4"},
      {"insert second anchor empty", "SpeedButton6",
       [](EditorWorld& w) {
         w.click("RadioButton3");
         w.type("Edit4", "a");
         // Index 2 of ComboBox2 shows the second anchor box, Edit17, which stays empty and is
         // refused.
         w.get<QComboBox>("ComboBox2")->setCurrentIndex(2);
       },
       162, "Edit17"},
      {"insert text empty", "SpeedButton6",
       [](EditorWorld& w) {
         w.click("RadioButton3");
         w.type("Edit4", "a");
       },
       163, "ComboBoxEx6"},
      {"new name empty", "SpeedButton7", nothing, 166, "ComboBoxEx5"},
  };
  // Each row runs in a fresh world with a single file, so a refusal shows as that name staying as
  // it was.
  for (const Row& row : rows) {
    EditorWorld w({"IMG_0001.jpg"});
    w.open(row.mainButton);
    row.fill(w);
    // Messages raised while filling are dropped, so lastMessage is the refusal's own.
    w.world.messages.clear();
    // The focus is put on the sample first. A refusal that names no box must leave it there; one
    // that names a box must move it.
    w.get<QWidget>("RichEdit2")->setFocus();
    w.rename();
    // startsWith is used because the message may carry more text after the row's own.
    QVERIFY2(w.lastMessage().startsWith(w.lang(row.message)), row.name);
    QVERIFY2(w.editor->isVisible(), row.name);
    QCOMPARE(w.names(), QStringList{"IMG_0001.jpg"});
    if (row.focus) {
      // The check polls, so a focus move that comes through the event loop is still seen.
      QTRY_VERIFY2(w.focusIn(row.focus), row.name);
    } else {
      QVERIFY2(w.focusIn("RichEdit2"), row.name);
    }
  }
}

void EditorWindowTest::aForbiddenNewNameIsRefusedAndNothingRenamed() {
  // Two new names, each with a character that is refused.
  for (const char* text : {"a/b", "x:y"}) {
    EditorWorld w({"IMG_0001.jpg"});
    w.open("SpeedButton7");
    w.type("ComboBoxEx5", QString::fromLatin1(text));
    w.world.messages.clear();
    w.rename();
    // Exactly one message box is raised and no second one follows.
    QCOMPARE(w.world.messages.boxes().size(), std::size_t{1});
    QCOMPARE(w.names(), QStringList{"IMG_0001.jpg"});
    QVERIFY(w.editor->isVisible());
  }
}

void EditorWindowTest::liveSampleFollowsTheInputs() {
  EditorWorld w({"IMG_0001.jpg"});
  w.open("SpeedButton2");
  // LiveSample is the line under the sample that shows what the current inputs would make.
  auto* live = w.get<QLabel>("LiveSample");
  w.type("Edit20", "IMG_");
  w.type("ComboBoxEx4", "Beach ");
  // endsWith is used because the line puts a mark in front of the name: an arrow, as a later test
  // shows.
  QVERIFY2(live->text().endsWith(QStringLiteral("Beach 0001.jpg")), qPrintable(live->text()));
  // A new text holding a slash makes the line name the refusal, an em dash and row 126, instead of
  // a name.
  w.type("ComboBoxEx4", "a/b");
  QVERIFY2(live->text().startsWith(QStringLiteral("\u2014 ") + w.lang(126)),
           qPrintable(live->text()));
  // No message box while typing.
  QVERIFY(w.world.messages.boxes().empty());
  // In the editor SpeedButton7 is Change; RadioButton15 then RadioButton17 choose upper case, as
  // in the rename table.
  QTest::mouseClick(w.get<QToolButton>("SpeedButton7"), Qt::LeftButton);  // Change
  w.click("RadioButton15");
  w.click("RadioButton17");
  QVERIFY2(live->text().endsWith(QStringLiteral("IMG_0001.JPG")), qPrintable(live->text()));
  // CheckBox19 leaves the extension out of the change, so .jpg stays lower case while IMG_0001 is
  // already upper case.
  w.click("CheckBox19");  // extension left out
  QVERIFY2(live->text().endsWith(QStringLiteral("IMG_0001.jpg")), qPrintable(live->text()));
}

// The box is clicked and toggled with the space key; the live line shows
// the pattern's names, a pattern that does not compile is refused with its
// offset and the focus in the old string's box, and the rename follows.
void EditorWindowTest::theRegularExpressionBoxReplacesByPattern() {
  EditorWorld w(kPhotos);
  w.open("SpeedButton2");
  w.activate();
  // CheckBox34's caption and accessible name are the same row.
  auto* box = w.get<QCheckBox>("CheckBox34");
  QCOMPARE(box->text(), w.lang(414));
  QCOMPARE(box->accessibleName(), w.lang(414));
  auto* live = w.get<QLabel>("LiveSample");
  // The C++ literals hold the pattern IMG_(\d+) and the replacement \1 photo, a back reference to
  // the digits.
  w.clickAndType("Edit20", "IMG_(\\d+)");
  w.clickAndType("ComboBoxEx4", "\\1 photo");
  // With the box still unchecked, the line shows a refusal, marked by the em dash, not a name.
  QVERIFY2(live->text().startsWith(QStringLiteral("\u2014 ")), qPrintable(live->text()));
  w.choose("CheckBox34");
  QVERIFY(box->isChecked());
  // Checked, the captured digits replace \1, so IMG_0001 becomes 0001 photo.
  QVERIFY2(live->text().endsWith(QStringLiteral("0001 photo.jpg")), qPrintable(live->text()));
  // The Tab focus reason gives the check box the focus as if reached with Tab, so the space key
  // goes to it.
  box->setFocus(Qt::TabFocusReason);
  // Space unchecks it and the line falls back to the refusal; a second Space checks it again.
  QTest::keyClick(box, Qt::Key_Space);
  QVERIFY(!box->isChecked());
  QVERIFY2(live->text().startsWith(QStringLiteral("\u2014 ")), qPrintable(live->text()));
  QTest::keyClick(box, Qt::Key_Space);
  QVERIFY(box->isChecked());

  // Appending ( leaves IMG_(\d+)(, an unclosed group that does not compile; the line shows row 416
  // at once.
  w.clickAndType("Edit20", "(");
  QVERIFY2(live->text().contains(w.lang(416)), qPrintable(live->text()));
  w.world.messages.clear();
  w.rename();
  QVERIFY2(w.lastMessage().startsWith(w.lang(416)), qPrintable(w.lastMessage()));
  // The offset is 10, the length of IMG_(\d+)(, so the error sits at the pattern's end.
  QVERIFY2(w.lastMessage().endsWith(w.lang(417) + QStringLiteral(" 10")),
           qPrintable(w.lastMessage()));
  // The refusal puts the focus in the pattern's box.
  QTRY_VERIFY(w.focusIn("Edit20"));
  QCOMPARE(w.names(), kPhotos);

  // type() clears the box first, so the pattern is whole again without the (.
  w.type("Edit20", "IMG_(\\d+)");
  w.rename();
  // Digits sort before letters, so 0001 photo.jpg and 0002 photo.jpg come before notes.txt.
  QCOMPARE(w.names(), (QStringList{"0001 photo.jpg", "0002 photo.jpg", "notes.txt"}));
}

void EditorWindowTest::keepsEveryInputBetweenOpeningsAndModes() {
  EditorWorld w(kPhotos);
  w.open("SpeedButton1");
  w.type("Edit1", "kept");
  w.click("CheckBox6");
  // In the editor, SpeedButton3 switches to Replace and SpeedButton2 switches back to Remove.
  // These differ from the main window's buttons of the same names.
  QTest::mouseClick(w.get<QToolButton>("SpeedButton3"), Qt::LeftButton);  // Replace
  w.type("Edit20", "old");
  w.click("RadioButton19");
  QTest::mouseClick(w.get<QToolButton>("SpeedButton2"), Qt::LeftButton);  // Remove again
  QCOMPARE(w.get<QLineEdit>("Edit1")->text(), QStringLiteral("kept"));
  // editorClosed must fire exactly once when Back (SpeedButton17) closes the editor.
  QSignalSpy closed(w.editor.get(), &tessaline::ui::TForm1::editorClosed);
  QTest::mouseClick(w.get<QToolButton>("SpeedButton17"), Qt::LeftButton);  // Back
  QCOMPARE(closed.count(), 1);
  QVERIFY(!w.editor->isVisible());
  // Closing empties the sample box; the next opening fills it again from the job.
  QCOMPARE(w.sample()->text(), QString());
  w.open("SpeedButton2");
  QCOMPARE(w.get<QLineEdit>("Edit20")->text(), QStringLiteral("old"));
  QVERIFY(w.get<QRadioButton>("RadioButton19")->isChecked());
  // The chosen option is shown in bold and the other of the pair is not.
  QVERIFY(w.get<QRadioButton>("RadioButton19")->font().bold());
  QVERIFY(!w.get<QRadioButton>("RadioButton18")->font().bold());
  QCOMPARE(w.sample()->text(), QStringLiteral("IMG_0001"));
  // Switching to Remove after reopening finds the Remove inputs as they were left before closing.
  QTest::mouseClick(w.get<QToolButton>("SpeedButton2"), Qt::LeftButton);
  QCOMPARE(w.get<QLineEdit>("Edit1")->text(), QStringLiteral("kept"));
  QVERIFY(w.get<QCheckBox>("CheckBox6")->isChecked());
}

void EditorWindowTest::scopeBoxRefusesWhatTheModeCannotDo() {
  // Sub/ makes a subfolder, so the scope that takes folders has an item to show.
  EditorWorld w({"IMG_0001.jpg", "Sub/"});
  w.open("SpeedButton8");  // Extension
  auto* scope = w.get<QComboBox>("ComboBox1");
  // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
  // signal is emitted by hand to run the editor's handler.
  scope->setCurrentIndex(2);
  emit scope->activated(2);
  QCOMPARE(w.lastMessage(), w.lang(212));
  // The refused scope is put back to index 0.
  QCOMPARE(scope->currentIndex(), 0);
  QTest::mouseClick(w.get<QToolButton>("SpeedButton2"), Qt::LeftButton);  // Remove
  scope->setCurrentIndex(2);
  emit scope->activated(2);
  // Remove accepts scope 2, and the sample becomes the subfolder's name, Sub.
  QCOMPARE(w.sample()->text(), QStringLiteral("Sub"));
  w.world.messages.clear();
  // Switching to Extension is refused while scope 2 stands, and the Remove panel stays.
  QTest::mouseClick(w.get<QToolButton>("SpeedButton8"), Qt::LeftButton);  // Extension refused
  QCOMPARE(w.lastMessage(), w.lang(212));
  QVERIFY(w.get<QWidget>("RemovePanel")->isVisible());
  // "Only THIS folder name" on a root folder.
  QTest::mouseClick(w.get<QToolButton>("SpeedButton17"), Qt::LeftButton);
  // The job is built by hand to target the root folder /, which a temporary folder cannot be. Its
  // sample is still a real file.
  tessaline::engine::RenameJob job;
  job.editMode = tessaline::engine::EditMode::Removpart;
  job.targetFolder = u"/";
  job.sampleName = toU16(w.world.path("IMG_0001.jpg"));
  w.editor->showEditor(job);
  scope->setCurrentIndex(3);
  emit scope->activated(3);
  // Scope 3 is refused on / with row 178 and put back to 0.
  QCOMPARE(w.lastMessage(), w.lang(178));
  QCOMPARE(scope->currentIndex(), 0);
  QVERIFY(w.get<QCheckBox>("CheckBox33")->isVisible());
}

void EditorWindowTest::saveModeShowsSaveAndDisablesPreview() {
  EditorWorld w(kPhotos);
  w.open("SpeedButton9");  // Save, with the folder listed: "Savealls"
  QVERIFY(w.get<QWidget>("SavePanel")->isVisible());
  QVERIFY(!w.get<QGroupBox>("GroupBox16")->isVisible());
  // Preview (SpeedButton21) is disabled in Save mode.
  QVERIFY(!w.get<QToolButton>("SpeedButton21")->isEnabled());
  QVERIFY(w.get<QToolButton>("SpeedButton9")->isVisible());
  QVERIFY(!w.get<QToolButton>("SpeedButton15")->isVisible());
  // Unlike the rename modes, Save mode keeps the extension in the sample.
  QCOMPARE(w.sample()->text(), QStringLiteral("IMG_0001.jpg"));
  QSignalSpy help(w.editor.get(), &tessaline::ui::TForm1::helpRequested);
  QTest::keyClick(w.editor.get(), Qt::Key_F1);
  // value(0).value(0) is the first emission's first argument. If nothing was emitted, QList::value
  // returns defaults, an empty string here, so the compare fails rather than crashing.
  QCOMPARE(help.value(0).value(0).toString(), QStringLiteral("Save.htm"));
  // Special types with no type chosen, then "Other" without types.
  w.click("RadioButton2");
  w.world.messages.clear();
  QTest::mouseClick(w.get<QToolButton>("SpeedButton9"), Qt::LeftButton);
  // Row 172 refuses a save with special types but no type chosen.
  QCOMPARE(w.lastMessage(), w.lang(172));
  // CheckBox12 shows the Edit3 box.
  w.click("CheckBox12");
  QVERIFY(w.get<QLineEdit>("Edit3")->isVisible());
  w.sample()->setFocus();
  // Return in the sample box runs Save as the button does. With Edit3 empty it is refused with row
  // 173, and the focus moves to Edit3.
  QTest::keyClick(w.sample(), Qt::Key_Return);  // Enter in the sample box saves
  QCOMPARE(w.lastMessage(), w.lang(173));
  QTRY_VERIFY(w.focusIn("Edit3"));
  // Choosing only subfolders hides GroupBox2 and CheckBox15.
  w.click("RadioButton4");  // only subfolders: the types go
  QVERIFY(!w.get<QWidget>("GroupBox2")->isVisible());
  QVERIFY(!w.get<QWidget>("CheckBox15")->isVisible());
}

void EditorWindowTest::previewFillsThePreviewAndRenamesNothing() {
  EditorWorld w(kPhotos);
  w.open("SpeedButton2");
  w.type("Edit20", "IMG_");
  w.type("ComboBoxEx4", "P");
  // SpeedButton21 is Preview; the plain dialogs only record the title and rows they are given.
  QTest::mouseClick(w.get<QToolButton>("SpeedButton21"), Qt::LeftButton);
  QCOMPARE(w.names(), kPhotos);
  QVERIFY(w.editor->isVisible());
  // The title is row 35, a dash, then row 1.
  QCOMPARE(w.dialogs.previewTitle, w.lang(35) + QStringLiteral(" - ") + w.lang(1));
  QVERIFY(w.dialogs.previewRows().size() >= 2);
  // Each row holds an old name and a new name separated by a tab; the first maps IMG_0001.jpg to
  // P0001.jpg.
  QCOMPARE(toQString(w.dialogs.previewRows().front()), QStringLiteral("IMG_0001.jpg\tP0001.jpg"));
  // The preview mode flag is clear again once the preview has been filled.
  QVERIFY(!w.world.session->state().previewMode);
  // Rename from the preview runs the command for real.
  w.dialogs.renameFromPreview();
  QCOMPARE(w.names(), (QStringList{"P0001.jpg", "P0002.jpg", "notes.txt"}));
}

// The Special button is pressed as a user does, so the focus moves to it
// from the box; the box's selection still decides where the text goes.
void EditorWindowTest::specialButtonsPutTheTextAtTheCaretOrOverTheSelection() {
  EditorWorld w({"IMG_0001.jpg"});
  w.open("SpeedButton2");
  w.activate();
  // Button4 is the Special button beside the Replace panel's new-text box, ComboBoxEx4.
  auto* special = w.get<QPushButton>("Button4");
  QLineEdit* box = w.get<QComboBox>("ComboBoxEx4")->lineEdit();
  w.clickAndType("ComboBoxEx4", "ab");
  // nextSpecialText is what the test dialog returns on the next Special press; cleared, it answers
  // as a cancelled dialog.
  w.dialogs.nextSpecialText = u"$$";
  QTest::mouseClick(special, Qt::LeftButton);
  // The caret stood after ab, so $$ goes there, giving ab$$.
  QCOMPARE(box->text(), QStringLiteral("ab$$"));
  // Over a selection made with Shift+arrows, towards the start or the end.
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, QStringLiteral("XYZ"));
  QTest::keyClick(box, Qt::Key_Left);
  QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
  QCOMPARE(box->selectedText(), QStringLiteral("Y"));
  w.dialogs.nextSpecialText = u"$$$";
  QTest::mouseClick(special, Qt::LeftButton);
  // $$$ takes the place of Y, giving X$$$Z.
  QCOMPARE(box->text(), QStringLiteral("X$$$Z"));
  QTest::keyClick(box, Qt::Key_Home);
  // Home then Shift+Right selects X, a selection made towards the end.
  QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
  // From the keyboard: Tab to the button, Space.
  QTest::keyClick(box, Qt::Key_Tab);
  // Tab from the box reaches Button4 next.
  QCOMPARE(QApplication::focusWidget(), special);
  w.dialogs.nextSpecialText = u"#";
  QTest::keyClick(special, Qt::Key_Space);
  // # replaces the selected X, giving #$$$Z.
  QCOMPARE(box->text(), QStringLiteral("#$$$Z"));
  // A cancelled dialog changes nothing.
  w.dialogs.nextSpecialText.clear();
  QTest::mouseClick(special, Qt::LeftButton);
  QCOMPARE(box->text(), QStringLiteral("#$$$Z"));
  // Each Special button works on its own box.
  w.dialogs.nextSpecialText = u"#";
  // In the editor SpeedButton6 is Insert; its Special button, Button6, writes into ComboBoxEx2
  // only.
  QTest::mouseClick(w.get<QToolButton>("SpeedButton6"), Qt::LeftButton);  // Insert
  QTest::mouseClick(w.get<QPushButton>("Button6"), Qt::LeftButton);
  QCOMPARE(w.get<QComboBox>("ComboBoxEx2")->currentText(), QStringLiteral("#"));
  QCOMPARE(w.get<QComboBox>("ComboBoxEx1")->currentText(), QString());
}

void EditorWindowTest::showsTheTargetLineForFoldersAndFiles() {
  EditorWorld w({"IMG_0001.jpg"});
  // A folder path of 83 characters shows whole, one of 84 is shortened;
  // the hint always holds it whole.
  for (int length : {83, 84}) {
    tessaline::engine::RenameJob job;
    job.editMode = tessaline::engine::EditMode::Replapart;
    // The path is / plus length - 2 letters plus /, exactly length characters: 83 or 84.
    job.targetFolder = u"/" + std::u16string(static_cast<std::size_t>(length - 2), u'a') + u"/";
    job.sampleName = toU16(w.world.path("IMG_0001.jpg"));
    w.editor->showEditor(job);
    auto* label = w.get<QLabel>("Label1");
    QCOMPARE(label->toolTip(), toQString(job.targetFolder));
    // Only the 84-character path is shortened in the label.
    QCOMPARE(label->text() == toQString(job.targetFolder), length == 83);
    if (length == 84) QVERIFY(label->text().contains(QStringLiteral(" ... ")));
    // Back closes the editor between the two openings.
    QTest::mouseClick(w.get<QToolButton>("SpeedButton17"), Qt::LeftButton);
  }
  // Files mode: no folder options, the target counted in the line.
  w.world.window->model().setCheckBoxes(false);
  tessaline::engine::RenameJob files;
  files.editMode = tessaline::engine::EditMode::Removpart;
  // The job lists two files, one real and one only named; the line counts both.
  files.selectedFiles = {toU16(w.world.path("IMG_0001.jpg")), u"/tmp/x.txt"};
  files.sampleName = files.selectedFiles.front();
  w.editor->showEditor(files);
  QCOMPARE(w.get<QLabel>("Label2")->text(), w.lang(276));
  QVERIFY(!w.get<QGroupBox>("GroupBox16")->isVisible());
  QVERIFY(w.get<QLabel>("Label1")->toolTip().isEmpty());
  // The line reads row 293, the count 2 of selected files, then row 389.
  QCOMPARE(w.get<QLabel>("Label1")->text(), w.lang(293) + QStringLiteral(" 2 ") + w.lang(389));
  // The sample comes from the first selected file, without its extension.
  QCOMPARE(w.sample()->text(), QStringLiteral("IMG_0001"));
}

// F1, wherever the focus is, shows the page of the mode the editor shows.
void EditorWindowTest::f1ShowsThePageOfTheModeShowing() {
  EditorWorld w({"IMG_0001.jpg"});
  // The recorder collects the pages the editor asks for, read back through help.pages().
  tessaline::testing::HelpRecorder help(w.world.session->language());
  // Connects the editor's help requests as the program does, over the built program's folder.
  tessaline::ui::showHelpOf(*w.editor, tessaline::testing::builtProgramDir());
  w.open("SpeedButton1");
  w.activate();
  // F1 goes to whichever widget has the focus, or to the editor when none has, so the key starts
  // where a user would press it.
  const auto pressF1 = [&w] {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : w.editor.get(), Qt::Key_F1);
  };
  QTRY_VERIFY(w.focusIn("Edit1"));
  pressF1();
  // These are the editor's Replace, Insert, Change and Change-extension buttons, in the order of
  // the expected pages after Remove.
  for (const char* mode : {"SpeedButton3", "SpeedButton6", "SpeedButton7", "SpeedButton8"}) {
    QTest::mouseClick(w.get<QToolButton>(mode), Qt::LeftButton);
    pressF1();
  }
  QCOMPARE(help.pages(), (QStringList{"Remove.htm", "Replace.htm", "Insert.htm", "Change.htm",
                                      "Change ext.htm"}));
  // No message box came from showing the pages.
  QVERIFY(help.messages.boxes().empty());
}

void EditorWindowTest::focusesTheModesFirstBoxAfterOpening() {
  // Row fields are the main window's button, an optional choice, the editor's button for that
  // mode, and the box expected to hold the focus.
  struct Row {
    const char* mainButton;
    const char* choice;      // chosen first; nullptr: the default
    const char* editorMode;  // the editor's button for the mode
    const char* focus;
  };
  const Row rows[] = {{"SpeedButton1", nullptr, "SpeedButton2", "Edit1"},
                      {"SpeedButton2", nullptr, "SpeedButton3", "Edit20"},
                      {"SpeedButton2", "RadioButton19", "SpeedButton3", "ComboBoxEx4"},
                      {"SpeedButton6", "RadioButton3", "SpeedButton6", "Edit4"},
                      {"SpeedButton7", nullptr, "SpeedButton7", "ComboBoxEx5"},
                      {"SpeedButton8", nullptr, "SpeedButton8", "Edit19"}};
  for (const Row& row : rows) {
    EditorWorld w({"IMG_0001.jpg"});
    w.open(row.mainButton);
    // For a choice row, the editor leaves for Change (SpeedButton7) and comes back, so the focus
    // comes from the mode switch rather than the opening.
    if (row.choice) {
      // The set-up of a mode switch focuses as the opening does.
      w.click(row.choice);
      QTest::mouseClick(w.get<QToolButton>("SpeedButton7"), Qt::LeftButton);
      QTest::mouseClick(w.get<QToolButton>(row.editorMode), Qt::LeftButton);
    }
    w.editor->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.editor.get()));
    // The focus is put on the sample by hand; the check then polls until it reaches the mode's
    // first box.
    w.get<QWidget>("RichEdit2")->setFocus();
    // The failure message shows the box expected and the widget holding the focus, or none.
    QTRY_VERIFY2(w.focusIn(row.focus),
                 qPrintable(QString::fromLatin1(row.focus) + QStringLiteral(" / ") +
                            (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                         : QStringLiteral("none"))));
  }
}

void EditorWindowTest::choicesShowAndHideTheirInputs() {
  // Row fields are a label, the main window's button, the buttons clicked in order, and the
  // controls that must then be visible and hidden.
  struct Row {
    const char* name;
    const char* mainButton;
    std::vector<const char*> clicks;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
  };
  const Row rows[] = {
      {"remove a string", "SpeedButton1", {}, {"GroupBox7", "Edit1"}, {"GroupBox8", "GroupBox9"}},
      {"remove between",
       "SpeedButton1",
       {"RadioButton7", "RadioButton13"},
       {"Panel15", "Edit11", "CheckBox5"},
       {"Panel5", "GroupBox7"}},
      {"remove all numbers",
       "SpeedButton1",
       {"RadioButton7", "RadioButton35"},
       {"GroupBox8"},
       {"Panel5", "Panel15"}},
      {"keep strings",
       "SpeedButton1",
       {"RadioButton25", "RadioButton29"},
       {"Panel20", "Edit14"},
       {"Panel19"}},
      {"clean symbols",
       "SpeedButton1",
       {"RadioButton23"},
       {"GroupBox9", "CheckBox22", "Edit13"},
       {"GroupBox12"}},
      {"replace by mouse",
       "SpeedButton2",
       {"RadioButton19"},
       {"Panel18", "ComboBoxEx4"},
       {"Panel17"}},
      {"insert cursor", "SpeedButton6", {"CheckBox4"}, {"Panel21"}, {"GroupBox4"}},
      {"insert between",
       "SpeedButton6",
       {"RadioButton3"},
       {"GroupBox4", "Edit4"},
       {"GroupBox3", "Edit17", "Label14"}},
      {"upper case",
       "SpeedButton7",
       {"RadioButton15", "RadioButton17"},
       {"Panel16"},
       {"CheckBox16", "ComboBoxEx5", "Button8"}},
      {"lower case", "SpeedButton7", {"RadioButton15"}, {"CheckBox16", "CheckBox19"}, {"Label6"}},
      {"all old extensions", "SpeedButton8", {"CheckBox1"}, {"Edit19"}, {"Edit18", "Label15"}},
      {"extension case", "SpeedButton8", {"RadioButton26"}, {"GroupBox14"}, {"GroupBox13"}},
      {"all layers", "SpeedButton9", {"RadioButton5"}, {"CheckBox17", "GroupBox2"}, {"Panel13"}},
      {"special types", "SpeedButton9", {"RadioButton2"}, {"Panel13"}, {"Edit3", "CheckBox17"}},
  };
  // Each row starts from a freshly opened mode, so visibility reflects only that row's clicks.
  for (const Row& row : rows) {
    EditorWorld w(kPhotos);
    w.open(row.mainButton);
    for (const char* name : row.clicks)
      w.click(name);
    for (const char* name : row.shown)
      QVERIFY2(w.get<QWidget>(name)->isVisible(), (std::string(row.name) + ": " + name).c_str());
    for (const char* name : row.hidden)
      QVERIFY2(!w.get<QWidget>(name)->isVisible(), (std::string(row.name) + ": " + name).c_str());
  }
  // A second string box hidden again keeps its text.
  EditorWorld w(kPhotos);
  w.open("SpeedButton6");
  w.click("RadioButton3");
  // Index 2 of ComboBox2 shows Edit17, and index 0 hides it again.
  w.get<QComboBox>("ComboBox2")->setCurrentIndex(2);
  w.type("Edit17", "kept");
  w.get<QComboBox>("ComboBox2")->setCurrentIndex(0);
  QVERIFY(!w.get<QWidget>("Edit17")->isVisible());
  w.get<QComboBox>("ComboBox2")->setCurrentIndex(2);
  QCOMPARE(w.get<QLineEdit>("Edit17")->text(), QStringLiteral("kept"));
}

// The program's own wiring: the main window's port reaches the editor, the
// editor's scope box is what the next edit starts with, and Ctrl+R renames.
void EditorWindowTest::theMainWindowOpensTheEditorAndKeepsItsScope() {
  // The whole wiring is built by hand here, as EditorWorld's editor port only records jobs.
  QTemporaryDir dataDir;
  QTemporaryDir filesDir;
  QDir(filesDir.path()).mkdir(QStringLiteral("Sub"));
  // Opening for writing creates the empty file; the temporary QFile closes it at the end of the
  // statement.
  QFile(filesDir.filePath(QStringLiteral("a.txt"))).open(QIODevice::WriteOnly);
  tessaline::platform::SystemServices system = tessaline::platform::makeSystemServices();
  tessaline::testing::RecordingMessages messages(true);
  tessaline::session::StartOptions options;
  options.dataDir = toU16(dataDir.path() + QLatin1Char('/'));
  tessaline::session::AppSession session(system, messages, options);
  tessaline::testing::FakeDialogs mainDialogs;
  tessaline::testing::FakeActions actions;
  // The slot serves as the main window's editor port; once attached to the editor it passes each
  // job on.
  tessaline::ui::EditorSlot slot;
  tessaline::ui::MainWindow window(session, {messages, mainDialogs, slot, actions});
  window.loadSettings();
  tessaline::ui::PlainEditorDialogs dialogs;
  // Declared after the window and the slot, the editor is destroyed before them.
  tessaline::ui::TForm1 editor(session, window, messages, dialogs, false);
  slot.attach(editor);
  window.show();
  QSignalSpy finished(&window, &tessaline::ui::MainWindow::listingFinished);
  window.setFolderBoxText(filesDir.path());
  window.listFolder();
  QTRY_VERIFY(finished.count() > 0);
  // Main SpeedButton2 is Replace; the editor opens through the slot, so its visibility is polled.
  QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("SpeedButton2")), Qt::LeftButton);
  QTRY_VERIFY(editor.isVisible());
  auto* scope = editor.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
  // Scope 2 takes the subfolder. activated is emitted by hand because setCurrentIndex sends no
  // such signal.
  scope->setCurrentIndex(2);
  emit scope->activated(2);
  QTest::mouseClick(editor.findChild<QToolButton*>(QStringLiteral("SpeedButton17")),
                    Qt::LeftButton);
  QVERIFY(!editor.isVisible());
  // Main SpeedButton1 opens Remove, and the scope set in the earlier edit carries over.
  QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
  QTRY_VERIFY(editor.isVisible());
  QCOMPARE(scope->currentIndex(), 2);
  // The sample box is reachable as a QLineEdit; it shows the subfolder Sub.
  QCOMPARE(editor.findChild<QLineEdit*>(QStringLiteral("RichEdit2"))->text(),
           QStringLiteral("Sub"));
  // Removing u from Sub gives Sb.
  QTest::keyClicks(editor.findChild<QLineEdit*>(QStringLiteral("Edit1")), QStringLiteral("u"));
  // Ctrl+R on the editor runs the rename, which hides the editor when done.
  QTest::keyClick(&editor, Qt::Key_R, Qt::ControlModifier);
  QTRY_VERIFY(!editor.isVisible());
  QVERIFY(QDir(filesDir.path()).exists(QStringLiteral("Sb")));
  // a.txt is still there under its own name.
  QVERIFY(QFile::exists(filesDir.filePath(QStringLiteral("a.txt"))));
}

// The program makes the preview window one of the editor's windows, so the
// modal editor does not block it while it blocks the main window.
void EditorWindowTest::thePreviewWindowTakesInputOverTheModalEditor() {
  EditorWorld w(kPhotos);
  // The preview is made and parented as useWindowDialogs does, here without the window dialogs.
  auto* preview = new tessaline::ui::PreviewWindow(w.world.session->language());
  preview->setParent(w.editor.get(), preview->windowFlags() | Qt::Window);
  w.open("SpeedButton2");
  preview->show();
  QVERIFY(QTest::qWaitForWindowExposed(preview));
  QSignalSpy rename(preview, &tessaline::ui::PreviewWindow::renameRequested);
  // The click through the window system reaches the preview's Rename (SpeedButton2), and its
  // signal fires once.
  clickThroughWindow(preview->findChild<QToolButton*>(QStringLiteral("SpeedButton2")));
  QCOMPARE(rename.count(), 1);
  // Jobs are cleared so that any job from the next click would show.
  w.world.editor.jobs.clear();
  // The main window's Remove button, clicked through the window system while the modal editor is
  // open, makes no job.
  clickThroughWindow(w.main<QToolButton>("SpeedButton1"));
  QVERIFY(w.world.editor.jobs.empty());
}

void EditorWindowTest::savesTheNamesOfTheFolderAndCloses() {
  EditorWorld w({"b.txt", "a.jpg", "Sub/"});
  w.world.session->settings().options2 = true;  // the list is not opened
  w.open("SpeedButton9");
  // RadioButton2 picks special types, and CheckBox11 narrows them to pictures.
  w.click("RadioButton2");
  w.click("CheckBox11");  // pictures only
  // The save name has no extension; the file is written as list.txt.
  const QString name = w.world.dataDir.filePath(QStringLiteral("list"));
  w.dialogs.nextSaveName = toU16(name);
  // The status text is taken before the save so it can be compared after.
  const QString counts = w.main<QLabel>("StatusPanel1")->text();
  QTest::mouseClick(w.get<QToolButton>("SpeedButton9"), Qt::LeftButton);
  QFile saved(name + QStringLiteral(".txt"));
  QVERIFY(saved.open(QIODevice::ReadOnly));
  // Lines end with CR LF; the final one leaves an empty string after the split.
  const QStringList lines = QString::fromUtf8(saved.readAll()).split(QStringLiteral("\r\n"));
  // The first line ends with the folder, trailing slash included.
  QVERIFY(lines.front().endsWith(w.world.filesDir.path() + QLatin1Char('/')));
  // From the third line on come the subfolder in angle brackets, then a.jpg; b.txt is not a
  // picture and is left out.
  QCOMPARE(lines.mid(2), (QStringList{"  <Sub>", "  a.jpg", ""}));
  QVERIFY(!w.editor->isVisible());
  // A save leaves the renamed counts alone.
  QCOMPARE(w.main<QLabel>("StatusPanel1")->text(), counts);
}

void EditorWindowTest::noCaptionIsClippedWithLongTexts() {
  EditorWorld w(kPhotos);
  // Every row of the session's table is replaced with the lengthened texts before any mode opens.
  w.world.session->language().assign(longTexts());
  for (const char* mode : {"SpeedButton1", "SpeedButton2", "SpeedButton6", "SpeedButton7",
                           "SpeedButton8", "SpeedButton9"}) {
    w.open(mode);
    // Pending layout events run first, so the captions are measured at their final sizes.
    QApplication::processEvents();
    // A non-empty list fails with the mode's button name and the clipped captions in the message.
    const QStringList clipped = clippedCaptions(w.editor.get());
    QVERIFY2(clipped.isEmpty(), qPrintable(mode + QStringLiteral(": ") + clipped.join(", ")));
    // Back closes the editor before the next mode opens.
    w.click("SpeedButton17");  // Back
  }
}

void EditorWindowTest::enterRenamesFromANewTextBoxAndEscGoesBack() {
  EditorWorld w(kPhotos);
  w.open("SpeedButton2");
  w.type("Edit20", "IMG_");
  // Enter in the old-text box is an ordinary key.
  QTest::keyClick(w.get<QWidget>("Edit20"), Qt::Key_Return);
  QCOMPARE(w.names(), kPhotos);
  QVERIFY(w.editor->isVisible());
  // Esc goes back; reopened, the input kept its value.
  QTest::keyClick(w.get<QWidget>("Edit20"), Qt::Key_Escape);
  QVERIFY(!w.editor->isVisible());
  QCOMPARE(w.names(), kPhotos);
  w.open("SpeedButton2");
  QCOMPARE(w.get<QLineEdit>("Edit20")->text(), QStringLiteral("IMG_"));
  // Enter in a new-text box renames.
  w.type("ComboBoxEx4", "P");
  // Return in the new-text box's line edit runs the rename, so IMG_ becomes P.
  QTest::keyClick(w.get<QComboBox>("ComboBoxEx4")->lineEdit(), Qt::Key_Return);
  QCOMPARE(w.names(), (QStringList{"P0001.jpg", "P0002.jpg", "notes.txt"}));
}

// Tab moves through each panel's controls as they stand: down a column, left
// to right along a row, and from one column on to the next at its right.
void EditorWindowTest::tabFollowsThePanelTopDown() {
  for (const char* mode : {"SpeedButton1", "SpeedButton2", "SpeedButton6", "SpeedButton7",
                           "SpeedButton8", "SpeedButton9"}) {
    EditorWorld w(kPhotos);
    w.open(mode);
    w.editor->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.editor.get()));
    // Only descendants of EditPanels, which holds the mode panels, are walked.
    auto* panels = w.get<QWidget>("EditPanels");
    QWidget* first = nullptr;
    // The start is the first descendant, in findChildren order, that is shown, enabled, reachable
    // by Tab and has no focus proxy. A widget with a proxy would pass its focus on to another
    // widget.
    for (QWidget* child : panels->findChildren<QWidget*>()) {
      if (child->isVisible() && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus) &&
          !child->focusProxy()) {
        first = child;
        break;
      }
    }
    QVERIFY(first);
    // From the panel's first control on, until the focus leaves the panel.
    first->setFocus(Qt::TabFocusReason);
    QStringList visited;
    // (-1, -1) lies above and to the left of every control, so the first one always passes.
    QPoint last(-1, -1);
    // The walk stops after 40 steps, so a Tab cycle that never leaves the panel still ends.
    for (int step = 0; step < 40; ++step) {
      QWidget* focus = QApplication::focusWidget();
      // The walk ends when the focus leaves the panel or no widget has it.
      if (!focus || !panels->isAncestorOf(focus)) break;
      // Top-left corners are taken in editor coordinates, so controls of nested panels compare on
      // one grid.
      const QPoint at = focus->mapTo(w.editor.get(), QPoint(0, 0));
      const QString where = QStringLiteral("%1 (%2,%3)")
                                .arg(focus->objectName().isEmpty()
                                         ? QString::fromLatin1(focus->metaObject()->className())
                                         : focus->objectName())
                                .arg(at.x())
                                .arg(at.y());
      // The check below passes when a control is lower or further right: (10, 50) after (200, 30)
      // passes, (5, 30) after (200, 30) fails. The failure message shows the whole path.
      visited << where;
      // A control is below the last one or to its right, never above and
      // to its left.
      QVERIFY2(at.y() > last.y() || at.x() > last.x(),
               qPrintable(QString::fromLatin1(mode) + QStringLiteral(": ") +
                          visited.join(QStringLiteral(" -> "))));
      last = at;
      // Tab goes to the focused widget itself, as a user's key would.
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    // At least two controls must be visited, so Tab moved at least once inside the panel.
    QVERIFY2(visited.size() > 1, mode);
  }
}

// Odd input in the boxes: never a crash, and the run renames exactly as the
// preview showed (an item the preview refused keeps its name).
void EditorWindowTest::badInputRenamesOnlyWhatThePreviewShowed() {
  struct Row {
    const char* name;
    const char* mainButton;
    std::function<void(EditorWorld&)> fill;
  };
  // Returns a fill that sets the text with setText in one step; typing 3000 characters would take
  // 3000 key events.
  const auto newName = [](const QString& text) {
    return [text](EditorWorld& w) { w.get<QComboBox>("ComboBoxEx5")->lineEdit()->setText(text); };
  };
  const Row rows[] = {
      {"line break pasted", "SpeedButton7",
       [](EditorWorld& w) {
         // The clipboard gets a CR LF line break, and Ctrl+V pastes it into the cleared box.
         QApplication::clipboard()->setText(QStringLiteral("Trip\r\nDay"));
         QLineEdit* box = w.get<QComboBox>("ComboBoxEx5")->lineEdit();
         box->clear();
         QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
       }},
      {"three thousand characters", "SpeedButton7", newName(QString(3000, QLatin1Char('x')))},
      {"random length too large", "SpeedButton7", newName(QStringLiteral("a%99999%b"))},
      {"random length zero", "SpeedButton7", newName(QStringLiteral("a%0%b"))},
      {"random symbol unclosed", "SpeedButton7", newName(QStringLiteral("a%6"))},
      {"picked part past a shorter name", "SpeedButton1",
       [](EditorWorld& w) {
         w.click("RadioButton7");
         // This picks characters 12 to 17 of A long holiday name, ay nam; b.jpg's name is far
         // shorter.
         w.selectInSample(12, 6);
       }},
  };
  for (const Row& row : rows) {
    // A long name and a one-letter name, so a part picked on the long one lies past the end of the
    // short one.
    EditorWorld w({"A long holiday name.jpg", "b.jpg"});
    w.open(row.mainButton);
    row.fill(w);
    QTest::mouseClick(w.get<QToolButton>("SpeedButton21"), Qt::LeftButton);
    // want starts from the names as they stand, so an item the preview left out keeps its name.
    QStringList want = w.names();
    for (const std::u16string& previewRow : w.dialogs.previewRows()) {
      const QStringList pair = toQString(previewRow).split(QLatin1Char('\t'));
      // Only rows with exactly two tab-separated fields, whose old name is present, change want.
      if (pair.size() == 2 && want.contains(pair[0])) want.replace(want.indexOf(pair[0]), pair[1]);
    }
    want.sort();
    w.rename();
    QVERIFY2(w.names() == want, qPrintable(QString::fromLatin1(row.name) + QStringLiteral(": ") +
                                           w.names().join(QLatin1Char('|')) +
                                           QStringLiteral(" / ") + want.join(QLatin1Char('|'))));
  }
}

// The preview window's Rename makes exactly the names the preview showed,
// random characters included.
void EditorWindowTest::renameInThePreviewMakesTheRandomNamesShown() {
  EditorWorld w({"a.txt", "b.txt", "c.txt"});
  // The real preview window is needed here, since its table holds the names shown.
  w.useWindowDialogs();
  w.open("SpeedButton7");
  w.type("ComboBoxEx5", "r%3%");
  QTest::mouseClick(w.get<QToolButton>("SpeedButton21"), Qt::LeftButton);
  // TForm6 is found among the editor's descendants because it is parented to the editor.
  auto* preview = w.get<tessaline::ui::PreviewWindow>("TForm6");
  QVERIFY(QTest::qWaitForWindowExposed(preview));
  const QAbstractItemModel* rows = preview->findChild<QTableView*>("ListView1")->model();
  QStringList shown;
  // Column 1 of each row holds the new name shown.
  for (int row = 0; row < rows->rowCount(); ++row)
    shown << rows->index(row, 1).data().toString();
  shown.sort();
  QCOMPARE(shown.size(), 3);
  // The preview alone renames nothing.
  QCOMPARE(w.names(), (QStringList{"a.txt", "b.txt", "c.txt"}));
  clickThroughWindow(preview->findChild<QToolButton*>(QStringLiteral("SpeedButton2")));
  // The names are polled, so a run that finishes through the event loop is still seen.
  QTRY_COMPARE(w.names(), shown);
}

// Cancel in the progress window stops the run; the status names the counts
// and says that the run was cancelled.
void EditorWindowTest::aCancelledRunSaysSoWithItsCounts() {
  // Enough files that the run lasts past the first timer ticks.
  constexpr int kFiles = 3000;
  QStringList files;
  // Names are zero-padded to four digits; 7 gives IMG_0007.jpg.
  for (int i = 0; i < kFiles; ++i)
    files << QStringLiteral("IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
  EditorWorld w(files);
  w.open("SpeedButton2");
  w.type("Edit20", "IMG_");
  w.type("ComboBoxEx4", "Photo ");
  QTimer canceller;
  // The handler runs only while the run lets events through. It waits until the progress window
  // (TForm5) is visible and at least one item is renamed, then clicks Cancel (Button25).
  QObject::connect(&canceller, &QTimer::timeout, [&w, &canceller] {
    auto* progress = w.world.window->findChild<QWidget*>(QStringLiteral("TForm5"));
    if (!progress || !progress->isVisible() || w.world.session->state().renamedCount == 0) return;
    // The timer is stopped first, so Cancel is clicked once.
    canceller.stop();
    QTest::mouseClick(progress->findChild<QAbstractButton*>(QStringLiteral("Button25")),
                      Qt::LeftButton);
  });
  canceller.start(1);
  w.rename();
  const int renamed = w.world.session->state().renamedCount;
  if (renamed == kFiles) QSKIP("the run ended before Cancel reached it");
  QCOMPARE(w.main<QLabel>("StatusPanel1")->text(),
           QStringLiteral("%1 renamed successfully,0 failed. The run was cancelled.").arg(renamed));
}

// Another program holds the data folder: the run waits in the progress
// window, which says so, keeps the windows answering and takes Cancel.
void EditorWindowTest::aRunWaitsForAnotherProgramWithCancelAtHand() {
  EditorWorld w(kPhotos);
  // A second lock on the journal's lock path acts as another program holding the data folder.
  tessaline::platform::PosixFolderLock other(w.world.session->journal().lockPath());
  // With a zero timeout the lock must be taken at once, so the run that follows finds the folder
  // locked.
  QCOMPARE(other.lock(std::chrono::milliseconds(0)), tessaline::platform::LockStatus::Locked);
  w.open("SpeedButton2");
  w.type("Edit20", "IMG_");
  w.type("ComboBoxEx4", "Photo ");
  QString shown;
  QStringList clipped;
  QTimer canceller;
  QObject::connect(&canceller, &QTimer::timeout, [&w, &canceller, &shown, &clipped] {
    auto* progress = w.world.window->findChild<QWidget*>(QStringLiteral("TForm5"));
    if (!progress || !progress->isVisible()) return;
    canceller.stop();
    // Pending events run first, so the label text and layout are final before they are read and
    // measured.
    QApplication::processEvents();
    shown = progress->findChild<QLabel*>(QStringLiteral("Label13"))->text();
    clipped = clippedCaptions(progress);
    QTest::mouseClick(progress->findChild<QAbstractButton*>(QStringLiteral("Button25")),
                      Qt::LeftButton);
  });
  canceller.start(1);
  w.rename();
  QCOMPARE(shown, QStringLiteral("Waiting for another run with the same data folder to end..."));
  QCOMPARE(clipped, QStringList());
  // Nothing was renamed while the lock was held.
  QCOMPARE(w.names(), (QStringList{"IMG_0001.jpg", "IMG_0002.jpg", "notes.txt"}));
  QVERIFY(w.editor->isVisible());  // the edit can be tried again
  // With the lock released, the same inputs rename both IMG_ names.
  other.unlock();
  w.rename();
  QCOMPARE(w.names(), (QStringList{"Photo 0001.jpg", "Photo 0002.jpg", "notes.txt"}));
}

// The part picked in the sample is what a run takes, wherever the focus
// went after the picking: into the new-text box to type, or away with Tab
// and back with Shift+Tab (which would select a whole line).
void EditorWindowTest::theSampleKeepsItsSelectionWhileTheFocusMoves() {
  struct Row {
    // Row fields are a label, the main mode button, the choices clicked on their marks, the new
    // text (or null to Tab away), and the expected new name.
    const char* name;
    const char* mainButton;
    std::vector<const char*> choices;
    const char* newText;  // typed after a click into the new-text box; nullptr: Tab away
    QString want;
  };
  // Characters 2 and 3 of abcdef, cd, are picked. Replaced by XY they give abXYef; removed from
  // the end of a name as long as the sample, they leave abef.
  const Row rows[] = {
      {"replace the part", "SpeedButton2", {"RadioButton19"}, "XY", "abXYef.txt"},
      {"remove the part from the end",
       "SpeedButton1",
       {"RadioButton7", "RadioButton11"},
       nullptr,
       "abef.txt"},
  };
  for (const Row& row : rows) {
    EditorWorld w({"abcdef.txt"});
    w.open(row.mainButton);
    w.activate();
    for (const char* choice : row.choices)
      w.choose(choice);
    w.selectInSample(2, 2);
    if (row.newText) {
      w.clickAndType("ComboBoxEx4", QString::fromLatin1(row.newText));
    } else {
      // Tab moves the focus out of the sample, and Backtab brings it back the way that would
      // select a whole line edit.
      QTest::keyClick(w.sample(), Qt::Key_Tab);
      QVERIFY2(!w.sample()->hasFocus(), row.name);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
      QVERIFY2(w.sample()->hasFocus(), row.name);
    }
    // The selection survives either path.
    QCOMPARE(w.sample()->selectedText(), QStringLiteral("cd"));
    w.world.messages.clear();
    QTest::mouseClick(w.get<QToolButton>("SpeedButton21"), Qt::LeftButton);  // Preview
    QVERIFY2(w.world.messages.boxes().empty(), qPrintable(w.lastMessage()));
    QVERIFY2(!w.dialogs.previewRows().empty(), row.name);
    // The first preview row is the only name: old and new, separated by a tab.
    QCOMPARE(toQString(w.dialogs.previewRows().front()), "abcdef.txt\t" + row.want);
  }
  // Tab into the box picks nothing by itself (a line edit would select all).
  EditorWorld w({"abcdef.txt"});
  w.open("SpeedButton2");
  w.activate();
  // A click leaves no selection, and Tab away and back must not make one.
  QTest::mouseClick(w.sample(), Qt::LeftButton);
  QTest::keyClick(w.sample(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  QVERIFY(w.sample()->hasFocus());
  QCOMPARE(w.sample()->selectedText(), QString());
}

// "Show On" in the preview puts another old name into the sample box, with
// that name as its hint; a part picked in it is what the question quotes.
void EditorWindowTest::showOnTakesAnotherOldNameToPickFrom() {
  EditorWorld w({"abcdef.txt", "report.final.txt"});
  // With confirm on, the run asks a question before renaming; it is the first message recorded.
  w.world.session->settings().confirm = true;
  w.useWindowDialogs();
  w.open("SpeedButton2");
  w.activate();
  w.choose("RadioButton19");
  w.selectInSample(0, 2);
  w.clickAndType("ComboBoxEx4", QStringLiteral("XY"));
  QTest::mouseClick(w.get<QToolButton>("SpeedButton21"), Qt::LeftButton);  // Preview
  auto* preview = w.get<tessaline::ui::PreviewWindow>("TForm6");
  QVERIFY(QTest::qWaitForWindowExposed(preview));
  QCOMPARE(preview->windowTitle(), w.lang(35) + QStringLiteral(" - ") + w.lang(1));
  auto* list = preview->findChild<QTableView*>(QStringLiteral("ListView1"));
  // match starts at row 0, column 0 and compares the display text; exactly one hit is required.
  const QModelIndexList found = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole,
                                                     QStringLiteral("report.final.txt"));
  QCOMPARE(found.size(), 1);
  // Clicking the cell selects its row.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(found[0]).center());
  // Transfer1 is triggered directly rather than through a menu.
  preview->findChild<QAction*>(QStringLiteral("Transfer1"))->trigger();
  // The sample drops only the last extension, so report.final.txt shows as report.final, with the
  // whole name in the hint.
  QCOMPARE(w.sample()->text(), QStringLiteral("report.final"));
  QCOMPARE(w.sample()->toolTip(), QStringLiteral("report.final.txt"));
  w.activate();
  // Characters 7 to 11 of report.final spell final.
  w.selectInSample(7, 5);
  w.world.messages.clear();
  w.rename();
  QVERIFY(!w.world.messages.boxes().empty());
  const QString question = toQString(w.world.messages.boxes().front().text);
  // The question starts with row 150, followed by the picked part in quotes.
  QVERIFY2(question.startsWith(w.lang(150) + QStringLiteral(" 'final' ")), qPrintable(question));
}

// The line under the sample takes its texts from the language table, never
// widens the editor, and names the refusal where Rename would refuse.
void EditorWindowTest::liveSampleSpeaksTheLanguageAndKeepsTheWidth() {
  EditorWorld w({"abcdef.txt"});
  w.open("SpeedButton2");
  auto* live = w.get<QLabel>("LiveSample");
  // Layout events run first, so the width read is the settled one.
  QApplication::processEvents();
  const int width = w.editor->width();
  // With old text c, abcdef becomes ab, then the new text, then def.
  w.type("Edit20", "c");
  // One refused name and one very long name; neither may widen the editor, and the line stays
  // narrower than it.
  for (const QString& text : {QStringLiteral("a/b"), QString(200, QLatin1Char('x'))}) {
    w.type("ComboBoxEx4", text);
    QApplication::processEvents();
    QCOMPARE(w.editor->width(), width);
    QVERIFY2(live->width() < width, qPrintable(live->text()));
  }
  // The long name is ab, 200 x's, then def.txt, and the line ends with it.
  QVERIFY2(live->text().endsWith(QString(200, QLatin1Char('x')) + QStringLiteral("def.txt")),
           qPrintable(live->text()));
  // Replace by mouse: no part picked is the refusal, a picked part the name.
  w.choose("RadioButton19");
  // With no part picked, the line is an em dash and row 151.
  QCOMPARE(live->text(), QStringLiteral("\u2014 ") + w.lang(151));
  w.selectInSample(2, 2);
  w.type("ComboBoxEx4", "XY");
  // The picked cd replaced by XY: the line is an arrow and abXYef.txt.
  QCOMPARE(live->text(), QStringLiteral("\u2192 abXYef.txt"));
  // In the active language; an empty new name says so.
  w.world.session->language().assign({u"[151]Nichts markiert.", u"[284]Der Name ist leer."});
  // Choosing the other option and back refreshes the line from the new table.
  w.choose("RadioButton18");
  w.choose("RadioButton19");
  QCOMPARE(live->text(), QStringLiteral("\u2014 Nichts markiert."));
  QTest::mouseClick(w.get<QToolButton>("SpeedButton2"), Qt::LeftButton);  // Remove
  // Removing abcdef from abcdef leaves an empty name, refused with row 284.
  w.type("Edit1", "abcdef");
  QCOMPARE(live->text(), QStringLiteral("\u2014 Der Name ist leer."));
}

// Newname.txt is read as the editor opens, so the texts another instance
// added are offered and kept; a run's new text shows in the six boxes at once.
void EditorWindowTest::newTextsOfAnotherProgramAndOfARunShowAtOnce() {
  EditorWorld w(kPhotos);
  // Newname.txt is written to the data folder before the editor opens.
  QFile file(w.world.dataDir.filePath(QStringLiteral("Newname.txt")));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("Other\r\n");
  file.close();
  w.open("SpeedButton2");
  for (int i = 1; i <= 6; ++i) {
    // The six boxes ComboBoxEx1 to ComboBoxEx6 are looked up by name; the qPrintable buffer lives
    // until get has turned it into a QString.
    auto* box = w.get<QComboBox>(qPrintable(QStringLiteral("ComboBoxEx%1").arg(i)));
    // Each box offers exactly the one text read from the file.
    QCOMPARE(box->count(), 1);
    QCOMPARE(box->itemText(0), QStringLiteral("Other"));
  }
  // A run that renames nothing leaves the editor open.
  w.type("Edit20", "zzz");
  w.type("ComboBoxEx4", "Mine");
  w.rename();
  QVERIFY(w.editor->isVisible());
  for (int i = 1; i <= 6; ++i) {
    auto* box = w.get<QComboBox>(qPrintable(QStringLiteral("ComboBoxEx%1").arg(i)));
    // Mine is added in front of Other in every box.
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->itemText(0), QStringLiteral("Mine"));
  }
  QCOMPARE(w.get<QComboBox>("ComboBoxEx4")->currentText(), QStringLiteral("Mine"));
  QVERIFY(file.open(QIODevice::ReadOnly));
  // The file now lists Mine first, then Other, each ending with CR LF.
  QCOMPARE(file.readAll(), QByteArray("Mine\r\nOther\r\n"));
}

// QTEST_MAIN creates the QApplication and runs every private slot. The moc include supplies the
// Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(EditorWindowTest)
#include "editor_window_test.moc"
