// The special string dialog and the preview window, driven as a user would.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "config/language_table.h"
#include "help_recorder.h"
#include "platform/clock.h"
#include "support/recording_messages.h"
#include "ui/common/qt_text.h"
#include "ui/editor/preview_window.h"
#include "ui/editor/symbol_dialog.h"

using tessaline::command::SpecialKind;
using tessaline::testing::RecordingMessages;
using tessaline::ui::PreviewWindow;
using tessaline::ui::SpecialStringDialog;
using tessaline::ui::toQString;

namespace {

// Aborts the whole run with qFatal when no control has that object name, so a renamed control
// fails loudly instead of as a null dereference.
template <typename T>
T* child(QWidget& window, const char* name) {
  T* found = window.findChild<T*>(QString::fromLatin1(name));
  if (!found) qFatal("no control %s", name);
  return found;
}

// The dialog over 27 May 2010, with recorded message boxes.
struct SpecialWorld {
  tessaline::config::LanguageTable language;
  RecordingMessages messages;
  tessaline::platform::FixedClock clock{{2010, 5, 27, 10, 0, 0}};
  // Declared last so it is built after the table, the messages and the clock, which it is handed
  // by reference; reordering the members would pass unbuilt objects.
  SpecialStringDialog dialog{language, messages, clock};

  // Opens the dialog as the editor does, without a modal loop.
  void open() {
    // prepareOpening comes before show, as in the editor; the cancel tests rely on the state taken
    // at each opening.
    dialog.prepareOpening();
    dialog.show();
    // QVERIFY returns only from open(), not from the test, though the failure is still recorded.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  }
  void click(const char* name) {
    QTest::mouseClick(child<QAbstractButton>(dialog, name), Qt::LeftButton);
  }
  QLineEdit* beginEdit() { return child<QLineEdit>(dialog, "Edit1"); }
  // Replaces the begin value's text by typing.
  void typeBeginValue(const QString& text) {
    QLineEdit* edit = beginEdit();
    edit->setFocus();
    // Selecting all and deleting first makes the typed text replace the old value, and each key
    // then passes through the edit's own checks one at a time.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }
  std::u16string text(int n) const { return language.text(n); }
};

}  // namespace

class EditorDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void specialDialogHasTheDesignedControls();
  void cancelRestoresTheSwitchAndTheBeginValue();
  void okWithTheSwitchClearGivesSymbolsOff();
  void okGivesTheChosenKindAndItsText_data();
  void okGivesTheChosenKindAndItsText();
  void chosenKindIsBoldAndEnablesItsControls();
  void lastClassBoxCannotBeCleared();
  void beginValueStopsAtTenThousand();
  void todayInsertsTheChosenDateOfTheFirstOpening();
  void enterActsAsOkAndEscapeAsCancel();
  void settingsReachTheJob();
  void textsFollowTheLanguage();

  void previewListsItemAndNoteRows();
  void renameHidesThenAsksCloseOnlyHides();
  void previewMenuNeedsASelectionAndUsesTheFirstRow();
  void previewOpensMaximisedWhenAsked();
  void f1ShowsThePagesOfTheDialogAndThePreview();
};

void EditorDialogsTest::specialDialogHasTheDesignedControls() {
  SpecialWorld world;
  world.open();
  QCOMPARE(world.dialog.objectName(), QStringLiteral("TForm3"));
  QCOMPARE(world.dialog.windowTitle(), QStringLiteral("Special string"));
  for (const char* name :
       {"CheckBox8", "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5",
        "RadioButton6", "RadioButton13", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4",
        "Button1", "Button2", "ComboBox1", "UpDown1", "Edit1"}) {
    QWidget* control = child<QWidget>(world.dialog, name);
    QVERIFY2(!control->accessibleName().isEmpty(), name);
    QVERIFY2(control->isVisible(), name);
  }
  QVERIFY(child<QPushButton>(world.dialog, "Button1")->isDefault());
  QVERIFY(child<QRadioButton>(world.dialog, "RadioButton1")->isChecked());
  QCOMPARE(world.beginEdit()->text(), QStringLiteral("1"));
  QVERIFY(world.dialog.width() >= 439 && world.dialog.height() >= 408);
}

void EditorDialogsTest::cancelRestoresTheSwitchAndTheBeginValue() {
  SpecialWorld world;
  world.open();
  // CheckBox8 starts checked, so this click clears it.
  world.click("CheckBox8");
  world.typeBeginValue(QStringLiteral("50"));
  world.click("RadioButton4");
  // Button2 cancels: the dialog hides and its result is None.
  world.click("Button2");
  QVERIFY(!world.dialog.isVisible());
  QCOMPARE(world.dialog.result(), SpecialKind::None);
  QVERIFY(child<QCheckBox>(world.dialog, "CheckBox8")->isChecked());
  QCOMPARE(child<QSpinBox>(world.dialog, "UpDown1")->value(), 1);
  // With result None the text is empty whatever the file count.
  QCOMPARE(world.dialog.symbolText(world.dialog.result(), 3), std::u16string());
  // The chosen kind is not restored.
  QVERIFY(child<QRadioButton>(world.dialog, "RadioButton4")->isChecked());

  // The close box cancels too, back to the state of this opening.
  world.open();
  // OK with 70 makes 70 the state of the next opening, so the later cancel returns to 70, not to
  // the first 1.
  world.typeBeginValue(QStringLiteral("70"));
  world.click("Button1");
  world.open();
  world.typeBeginValue(QStringLiteral("9"));
  // The close box counts as cancel and undoes the typed 9.
  world.dialog.close();
  QCOMPARE(world.dialog.result(), SpecialKind::None);
  QCOMPARE(child<QSpinBox>(world.dialog, "UpDown1")->value(), 70);
}

void EditorDialogsTest::okWithTheSwitchClearGivesSymbolsOff() {
  SpecialWorld world;
  world.open();
  world.click("CheckBox8");
  world.click("Button1");
  QVERIFY(!world.dialog.isVisible());
  QCOMPARE(world.dialog.result(), SpecialKind::SymbolsOff);
  QCOMPARE(world.dialog.symbolText(SpecialKind::SymbolsOff, 5), std::u16string());
  // With the switch off even Numbers, which normally gives dollar signs, yields empty text.
  QCOMPARE(world.dialog.symbolText(SpecialKind::Numbers, 5), std::u16string());
  tessaline::engine::RenameJob job;
  world.dialog.applyTo(job);
  QVERIFY(!job.useSpecialStrings);
  // It stays off at the next opening until checked again.
  world.open();
  QVERIFY(!child<QCheckBox>(world.dialog, "CheckBox8")->isChecked());
}

void EditorDialogsTest::okGivesTheChosenKindAndItsText_data() {
  QTest::addColumn<QString>("radio");
  QTest::addColumn<bool>("upperLetters");
  QTest::addColumn<int>("selectedFiles");
  QTest::addColumn<int>("kindNumber");
  QTest::addColumn<QString>("text");
  // Columns: radio to click, whether CheckBox4 is clicked, selected file count, expected kind as
  // an int, expected text. The number of $ follows the count: 150 files give three, 12 give two,
  // and 0, the folder case, gives three.
  QTest::newRow("numbers, 150 files")
      << "RadioButton1" << false << 150 << int(SpecialKind::Numbers) << "$$$";
  QTest::newRow("numbers, 12 files")
      << "RadioButton1" << false << 12 << int(SpecialKind::Numbers) << "$$";
  QTest::newRow("numbers, folder")
      << "RadioButton1" << false << 0 << int(SpecialKind::Numbers) << "$$$";
  QTest::newRow("random") << "RadioButton3" << false << 1 << int(SpecialKind::RandomChars) << "%6%";
  QTest::newRow("file time") << "RadioButton4" << false << 1 << int(SpecialKind::FileTime) << "@@";
  QTest::newRow("file size") << "RadioButton5" << false << 1 << int(SpecialKind::FileSizeKind)
                             << "##";
  QTest::newRow("folder name") << "RadioButton6" << false << 1 << int(SpecialKind::FolderName)
                               << "%%";
  QTest::newRow("letters") << "RadioButton13" << false << 1 << int(SpecialKind::Letters) << "{a}";
  // Same radio as the row above; only CheckBox4 turns the letters to upper case.
  QTest::newRow("upper letters") << "RadioButton13" << true << 1 << int(SpecialKind::Letters)
                                 << "{A}";
}

void EditorDialogsTest::okGivesTheChosenKindAndItsText() {
  QFETCH(QString, radio);
  QFETCH(bool, upperLetters);
  QFETCH(int, selectedFiles);
  QFETCH(int, kindNumber);
  // The kind travels as an int through the data table and is cast back here.
  const auto kind = static_cast<SpecialKind>(kindNumber);
  QFETCH(QString, text);
  SpecialWorld world;
  world.open();
  // click takes a const char*, so the row's name is converted to Latin-1.
  world.click(radio.toLatin1().constData());
  if (upperLetters) world.click("CheckBox4");
  world.click("Button1");
  QCOMPARE(world.dialog.result(), kind);
  // The file count is what decides the width of the Numbers rows.
  QCOMPARE(toQString(world.dialog.symbolText(kind, static_cast<std::size_t>(selectedFiles))), text);
}

void EditorDialogsTest::chosenKindIsBoldAndEnablesItsControls() {
  struct Row {
    const char* radio;
    bool dates, classes, letterCase;
  };
  // Each row names a radio and whether it enables the date list, the three class boxes and the
  // case box; all rows run on one open dialog, so each also checks that the previous choice's bold
  // and enabled state was undone.
  const Row rows[] = {
      {"RadioButton2", true, false, false},  {"RadioButton3", false, true, false},
      {"RadioButton13", false, false, true}, {"RadioButton5", false, false, false},
      {"RadioButton1", false, false, false},
  };
  const char* const radios[] = {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4",
                                "RadioButton5", "RadioButton6", "RadioButton13"};
  SpecialWorld world;
  world.open();
  for (const Row& row : rows) {
    world.click(row.radio);
    for (const char* radio : radios) {
      const bool bold = child<QRadioButton>(world.dialog, radio)->font().bold();
      // Exactly the clicked radio is bold, including RadioButton4 and RadioButton6, which no row
      // clicks.
      QVERIFY2(bold == (qstrcmp(radio, row.radio) == 0), radio);
    }
    QCOMPARE(child<QComboBox>(world.dialog, "ComboBox1")->isEnabled(), row.dates);
    for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3"})
      QCOMPARE(child<QCheckBox>(world.dialog, box)->isEnabled(), row.classes);
    QCOMPARE(child<QCheckBox>(world.dialog, "CheckBox4")->isEnabled(), row.letterCase);
  }
}

void EditorDialogsTest::lastClassBoxCannotBeCleared() {
  SpecialWorld world;
  world.open();
  world.click("RadioButton3");
  // Clearing CheckBox1 and CheckBox3 leaves CheckBox2 as the only class, still without any
  // message.
  world.click("CheckBox1");
  world.click("CheckBox3");
  QVERIFY(world.messages.boxes().empty());
  // Clearing the last class is refused: it stays checked and exactly one message box appears.
  world.click("CheckBox2");
  QVERIFY(child<QCheckBox>(world.dialog, "CheckBox2")->isChecked());
  QCOMPARE(world.messages.boxes().size(), 1u);
  QCOMPARE(world.messages.boxes()[0].caption, world.text(295));
  QCOMPARE(world.messages.boxes()[0].text, world.text(283));
  world.click("Button1");
  tessaline::engine::RenameJob job;
  world.dialog.applyTo(job);
  // Boxes 1 and 3 turned off upper letters and digits; box 2 kept lower letters on.
  QVERIFY(!job.randomUpper);
  QVERIFY(job.randomLower);
  QVERIFY(!job.randomDigits);
}

void EditorDialogsTest::beginValueStopsAtTenThousand() {
  SpecialWorld world;
  world.open();
  // Typed key by key, only the fifth digit makes 20000, so the value is held at 10000 with exactly
  // one warning.
  world.typeBeginValue(QStringLiteral("20000"));
  QCOMPARE(world.beginEdit()->text(), QStringLiteral("10000"));
  QCOMPARE(child<QSpinBox>(world.dialog, "UpDown1")->value(), 10000);
  QCOMPARE(world.messages.texts(), std::vector<std::u16string>{u"Sorry! Maximum is 10000."});
  QCOMPARE(world.messages.boxes()[0].kind, RecordingMessages::Kind::Warning);
  QCOMPARE(world.messages.boxes()[0].caption, world.text(295));
  // The arrows stop at the maximum without a message.
  QTest::keyClick(world.beginEdit(), Qt::Key_Up);
  QCOMPARE(child<QSpinBox>(world.dialog, "UpDown1")->value(), 10000);
  world.typeBeginValue(QStringLiteral("9995"));
  // PageUp steps by ten, so 9995 would reach 10005; it is held at 10000, still with only the one
  // box from before.
  QTest::keyClick(world.beginEdit(), Qt::Key_PageUp);
  QCOMPARE(child<QSpinBox>(world.dialog, "UpDown1")->value(), 10000);
  QCOMPARE(world.messages.boxes().size(), 1u);
  world.click("Button1");
  tessaline::engine::RenameJob job;
  world.dialog.applyTo(job);
  QCOMPARE(job.counterStart, 10000);

  // An emptied box leaves the last value for the run.
  world.open();
  world.typeBeginValue(QStringLiteral("42"));
  world.beginEdit()->selectAll();
  QTest::keyClick(world.beginEdit(), Qt::Key_Backspace);
  world.dialog.applyTo(job);
  QCOMPARE(job.counterStart, 42);
}

void EditorDialogsTest::todayInsertsTheChosenDateOfTheFirstOpening() {
  SpecialWorld world;
  world.open();
  auto* dates = child<QComboBox>(world.dialog, "ComboBox1");
  // Nine date forms of the clock's day; the first is the compact form.
  QCOMPARE(dates->count(), 9);
  QCOMPARE(dates->currentText(), QStringLiteral("20100527"));
  world.click("RadioButton2");
  // Index 1 is the dashed form, which symbolText then returns for Today.
  dates->setCurrentIndex(1);
  world.click("Button1");
  QCOMPARE(world.dialog.result(), SpecialKind::Today);
  QCOMPARE(world.dialog.symbolText(SpecialKind::Today, 1), std::u16string(u"2010-05-27"));

  // Opened again on another day: the list keeps the first day's dates.
  world.clock = tessaline::platform::FixedClock({2011, 1, 2, 0, 0, 0});
  world.open();
  QCOMPARE(dates->count(), 9);
  // Still nine entries of the first day, and the choice of the dashed entry is kept.
  QCOMPARE(dates->currentText(), QStringLiteral("2010-05-27"));
}

void EditorDialogsTest::enterActsAsOkAndEscapeAsCancel() {
  SpecialWorld world;
  world.open();
  world.click("RadioButton5");
  // Return on a radio acts as the default button, OK.
  QTest::keyClick(child<QRadioButton>(world.dialog, "RadioButton5"), Qt::Key_Return);
  QVERIFY(!world.dialog.isVisible());
  QCOMPARE(world.dialog.result(), SpecialKind::FileSizeKind);

  world.open();
  world.click("RadioButton3");
  // The keypad Enter key on a check box accepts too.
  QTest::keyClick(child<QCheckBox>(world.dialog, "CheckBox2"), Qt::Key_Enter);
  QCOMPARE(world.dialog.result(), SpecialKind::RandomChars);

  world.open();
  world.click("CheckBox8");
  // Escape cancels and brings back the switch cleared at this opening.
  QTest::keyClick(child<QRadioButton>(world.dialog, "RadioButton3"), Qt::Key_Escape);
  QVERIFY(!world.dialog.isVisible());
  QCOMPARE(world.dialog.result(), SpecialKind::None);
  QVERIFY(child<QCheckBox>(world.dialog, "CheckBox8")->isChecked());

  // The spy is made before the opening so it catches the one helpRequested emitted on F1.
  QSignalSpy help(&world.dialog, &SpecialStringDialog::helpRequested);
  world.open();
  QTest::keyClick(child<QRadioButton>(world.dialog, "RadioButton3"), Qt::Key_F1);
  QCOMPARE(help.size(), 1);
  QCOMPARE(help[0][0].toString(), QStringLiteral("Special string.htm"));
}

void EditorDialogsTest::settingsReachTheJob() {
  SpecialWorld world;
  tessaline::engine::RenameJob job;
  job.useSpecialStrings = false;
  job.counterStart = 99;
  job.letterUpper = true;
  // Called before any opening, applyTo overwrites all three preset fields with the defaults:
  // switch on, counter 1, lower letters, every random class on.
  world.dialog.applyTo(job);  // the defaults, before the first opening
  QVERIFY(job.useSpecialStrings);
  QCOMPARE(job.counterStart, 1);
  QVERIFY(!job.letterUpper);
  QVERIFY(job.randomUpper && job.randomLower && job.randomDigits);

  world.open();
  world.typeBeginValue(QStringLiteral("7"));
  world.click("RadioButton13");
  world.click("CheckBox4");
  world.click("Button1");
  world.dialog.applyTo(job);
  QCOMPARE(job.counterStart, 7);
  QVERIFY(job.letterUpper);
}

void EditorDialogsTest::textsFollowTheLanguage() {
  SpecialWorld world;
  world.open();
  // A table with a Language line and numbered entries; Button2 has no entry here, so it keeps its
  // English caption.
  const tessaline::config::LanguageTable german(
      {u"Language=Deutsch", u"[041]Sonderzeichen", u"[034]Gut", u"[202]Alte Namen"});
  world.dialog.applyTexts(german);
  QCOMPARE(world.dialog.windowTitle(), QStringLiteral("Sonderzeichen"));
  QCOMPARE(child<QPushButton>(world.dialog, "Button1")->text(), QStringLiteral("Gut"));
  // The accessible name follows the new caption along with the text.
  QCOMPARE(child<QPushButton>(world.dialog, "Button1")->accessibleName(), QStringLiteral("Gut"));
  QCOMPARE(child<QPushButton>(world.dialog, "Button2")->text(), QStringLiteral("Cancel"));

  // The preview starts with the English table and is switched afterwards, so the header must
  // change on applyTexts and not only at construction.
  PreviewWindow preview(world.language);
  preview.show();
  preview.applyTexts(german);
  QCOMPARE(preview.findChild<QTableView*>()->model()->headerData(0, Qt::Horizontal).toString(),
           QStringLiteral("Alte Namen"));
}

namespace {

struct PreviewWorld {
  tessaline::config::LanguageTable language;
  // Built after language, which it is handed by reference.
  PreviewWindow window{language};

  QTableView* list() { return child<QTableView>(window, "ListView1"); }
  QAction* action(const char* name) {
    QAction* found = window.findChild<QAction*>(QString::fromLatin1(name));
    if (!found) qFatal("no action %s", name);
    return found;
  }
  QString cell(int row, int column) {
    return list()->model()->index(row, column).data().toString();
  }
  // Fills the list as a preview run does.
  void fill() {
    window.clear();
    window.show();
    window.addItemRow(u"IMG_0001.jpg", u"Trip 01.jpg");
    window.addItemRow(u"report.final.txt", u"Trip 02.txt");
    window.addItemRow(u"notes.txt", u"Trip 03.txt");
    window.addNoteRow(language.text(175));
  }
  // Selects rows with the mouse, each later one with Ctrl held.
  void select(std::initializer_list<int> rows) {
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    for (int row : rows) {
      const QRect cell = list()->visualRect(list()->model()->index(row, 0));
      QTest::mouseClick(list()->viewport(), Qt::LeftButton, modifiers, cell.center());
      modifiers = Qt::ControlModifier;
    }
  }
};

}  // namespace

void EditorDialogsTest::previewListsItemAndNoteRows() {
  PreviewWorld world;
  world.window.setTitle(QStringLiteral("Preview - Remove"));
  world.fill();
  QVERIFY(QTest::qWaitForWindowExposed(&world.window));
  QCOMPARE(world.window.objectName(), QStringLiteral("TForm6"));
  QCOMPARE(world.window.windowTitle(), QStringLiteral("Preview - Remove"));
  // Three items and the note.
  QCOMPARE(world.window.rowCount(), 4);
  QCOMPARE(world.cell(1, 0), QStringLiteral("report.final.txt"));
  QCOMPARE(world.cell(1, 1), QStringLiteral("Trip 02.txt"));
  QCOMPARE(world.cell(3, 0), toQString(world.language.text(175)));
  // A note row leaves the new-name column empty.
  QCOMPARE(world.cell(3, 1), QString());
  QHeaderView* header = world.list()->horizontalHeader();
  QCOMPARE(world.list()->model()->headerData(0, Qt::Horizontal).toString(),
           QStringLiteral("Old filenames"));
  QCOMPARE(world.list()->model()->headerData(1, Qt::Horizontal).toString(),
           QStringLiteral("New filenames preview"));
  QVERIFY(!header->sectionsClickable());
  // The two columns share the list's width.
  QVERIFY(qAbs(header->sectionSize(0) + header->sectionSize(1) -
               world.list()->viewport()->width()) <= 2);
  const int before = header->sectionSize(0);
  world.window.resize(world.window.width() + 200, world.window.height());
  // QTRY_VERIFY retries, since the columns are resized only once the layout reacts to the new
  // width.
  QTRY_VERIFY(header->sectionSize(0) > before);

  // The next preview starts empty; an empty run leaves one note.
  world.window.clear();
  QCOMPARE(world.window.rowCount(), 0);
  world.window.addNoteRow(world.language.text(174));
  QCOMPARE(world.cell(0, 0), QStringLiteral("No filename will be edited"));
}

void EditorDialogsTest::renameHidesThenAsksCloseOnlyHides() {
  PreviewWorld world;
  world.fill();
  QVERIFY(QTest::qWaitForWindowExposed(&world.window));
  auto* rename = child<QToolButton>(world.window, "SpeedButton2");
  auto* close = child<QToolButton>(world.window, "SpeedButton1");
  QCOMPARE(rename->text(), QStringLiteral("Rename"));
  QCOMPARE(close->text(), QStringLiteral("Close"));
  QCOMPARE(close->toolTip(), QStringLiteral("Close Preview"));
  QVERIFY(!rename->accessibleName().isEmpty() && !close->accessibleName().isEmpty());
  // Close stays at the right end of the bar.
  QWidget* bar = close->parentWidget();
  // Close ends within 20 px of the bar's right edge and Rename starts within 20 px of its left.
  QVERIFY(close->geometry().right() > bar->width() - 20);
  QVERIFY(rename->geometry().left() < 20);

  bool hiddenWhenAsked = false;
  QSignalSpy renameSpy(&world.window, &PreviewWindow::renameRequested);
  // The lambda records visibility at the moment the signal arrives, proving the window is hidden
  // before it asks to rename.
  connect(&world.window, &PreviewWindow::renameRequested, this,
          [&] { hiddenWhenAsked = !world.window.isVisible(); });
  QTest::mouseClick(rename, Qt::LeftButton);
  QCOMPARE(renameSpy.size(), 1);
  QVERIFY(hiddenWhenAsked);

  world.window.show();
  // Close hides without emitting renameRequested and keeps the rows.
  QTest::mouseClick(close, Qt::LeftButton);
  QVERIFY(!world.window.isVisible());
  QCOMPARE(renameSpy.size(), 1);
  QCOMPARE(world.window.rowCount(), 4);  // the rows stay until the next preview

  // The keys: Enter in the list renames, Esc closes.
  world.window.show();
  // Return in the list asks to rename again, making two emissions.
  QTest::keyClick(world.list(), Qt::Key_Return);
  QCOMPARE(renameSpy.size(), 2);
  world.window.show();
  // Escape hides without a third rename request.
  QTest::keyClick(world.list(), Qt::Key_Escape);
  QVERIFY(!world.window.isVisible());
  QCOMPARE(renameSpy.size(), 2);
}

void EditorDialogsTest::previewMenuNeedsASelectionAndUsesTheFirstRow() {
  PreviewWorld world;
  world.fill();
  QVERIFY(QTest::qWaitForWindowExposed(&world.window));
  QAction* showOn = world.action("Transfer1");
  QAction* copy = world.action("Copy2");
  QCOMPARE(showOn->text(), QStringLiteral("Show On"));
  QCOMPARE(copy->text(), QStringLiteral("Copy Filename"));
  // Both actions stay disabled with nothing selected.
  QVERIFY(!showOn->isEnabled());
  QVERIFY(!copy->isEnabled());

  // Three rows, picked from the bottom up: the first in the list counts.
  world.select({3, 1, 2});
  QCOMPARE(world.list()->selectionModel()->selectedRows().size(), 3);
  QVERIFY(showOn->isEnabled());
  QVERIFY(copy->isEnabled());
  QSignalSpy shown(&world.window, &PreviewWindow::showOnRequested);
  showOn->trigger();
  QCOMPARE(shown.size(), 1);
  // Row 1 is the first selected in list order, whatever the click order, and Show On gets its name
  // without the last extension, report.final from report.final.txt.
  QCOMPARE(shown[0][0].toString(), QStringLiteral("report.final"));
  QCOMPARE(world.window.firstSelectedName(), QStringLiteral("report.final.txt"));
  copy->trigger();
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("report.final.txt"));

  // A new preview empties the list and the selection with it.
  world.fill();
  QVERIFY(!showOn->isEnabled());
  QVERIFY(!copy->isEnabled());
}

void EditorDialogsTest::previewOpensMaximisedWhenAsked() {
  PreviewWorld world;
  world.fill();
  // The window is maximised each time it is asked, even after the user restored it and it was
  // hidden and refilled.
  world.window.setMaximized(true);
  QVERIFY(world.window.windowState() & Qt::WindowMaximized);
  world.window.setMaximized(false);  // the user restores it
  world.window.hide();
  world.fill();
  world.window.setMaximized(true);
  QVERIFY(world.window.windowState() & Qt::WindowMaximized);
  world.window.setMaximized(false);
  QVERIFY(!(world.window.windowState() & Qt::WindowMaximized));
}

// F1 in the special string dialog and in the preview window shows each one's
// page.
void EditorDialogsTest::f1ShowsThePagesOfTheDialogAndThePreview() {
  SpecialWorld special;
  PreviewWorld preview;
  tessaline::testing::HelpRecorder help(special.language);
  // Both windows are hooked for help against the built program's folder; HelpRecorder captures the
  // pages shown.
  tessaline::ui::showHelpOf(special.dialog, tessaline::testing::builtProgramDir());
  tessaline::ui::showHelpOf(preview.window, tessaline::testing::builtProgramDir());
  special.open();
  special.click("RadioButton6");
  QTest::keyClick(child<QRadioButton>(special.dialog, "RadioButton6"), Qt::Key_F1);
  // The dialog is closed before the preview takes the keys.
  special.dialog.reject();
  preview.fill();
  QVERIFY(QTest::qWaitForWindowExposed(&preview.window));
  preview.select({1});
  QTest::keyClick(preview.list(), Qt::Key_F1);
  // The pages come in order, one per window, and no message box was shown.
  QCOMPARE(help.pages(), (QStringList{"Special string.htm", "Preview.htm"}));
  QVERIFY(help.messages.boxes().empty());
}

// Creates the application object and runs each private slot as a test function.
QTEST_MAIN(EditorDialogsTest)
#include "editor_dialogs_test.moc"
