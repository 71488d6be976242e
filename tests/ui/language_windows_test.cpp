// The windows in each language the program ships, read from the Languages
// folder as the program reads it: every caption fits its control, however
// much longer the language's words are than the English ones.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "browse/single_rename.h"
#include "clipped_captions.h"
#include "config/text_ids.h"
#include "ui/common/qt_text.h"
#include "ui/editor/editor_dialogs.h"
#include "ui/editor/editor_window.h"
#include "ui/editor/preview_window.h"
#include "ui/editor/symbol_dialog.h"
#include "ui/main/folder_add_dialog.h"
#include "ui/main/progress_window.h"
#include "ui/main/quick_start_guide.h"
#include "ui/main/rename_dialog.h"
#include "ui/main/rename_error_window.h"
#include "ui_test_world.h"

using tessaline::testing::clippedCaptions;
using tessaline::testing::UiWorld;
using tessaline::ui::toQString;
using tessaline::ui::toU16;

namespace {

// The main window in a language, listing a small folder.
struct LanguageWorld {
  // Builds the program in the given language over a folder holding one subfolder and four files,
  // then lists that folder. The spy is made before listFolder so that a listing that finishes
  // inside the call is still counted. QSignalSpy::wait only sees a new emission, so the count
  // check skips the wait; without it a listing that had already finished would spend the full five
  // seconds and return false.
  explicit LanguageWorld(const QString& language) : world(language) {
    // The trailing slash makes a folder rather than a file, so the listing holds a folder row
    // above the file rows.
    world.make(QStringLiteral("Holiday 2009/"));
    for (const char* name : {"IMG_0001.jpg", "IMG_0002.jpg", "notes.txt", "Report final.pdf"})
      world.make(QString::fromLatin1(name), QByteArray(1500, 'x'));
    world.window->show();
    QSignalSpy finished(world.window.get(), &tessaline::ui::MainWindow::listingFinished);
    world.window->setFolderBoxText(world.filesDir.path());
    world.window->listFolder();
    if (finished.count() == 0) finished.wait(5000);
  }

  // The session's text table for the language chosen above; the tests read their expected captions
  // from it instead of writing translated words into the code.
  const tessaline::config::LanguageTable& language() const { return world.session->language(); }

  UiWorld world;
};

// What root shows clipped, under a name for the failure message.
void collectClipped(QStringList& clipped, const QString& name, QWidget* root) {
  // Pending events are handled first, so the layout and painting caused by the last show or click
  // are in place before the captions are measured.
  QApplication::processEvents();
  // Each hit is prefixed with the name given, as in "preview: " followed by the caption, so the
  // failure message says which window it came from.
  for (const QString& caption : clippedCaptions(root))
    clipped << name + QStringLiteral(": ") + caption;
}

// Every choice of the editor's panel in turn, choices within choices too.
void collectEveryChoice(QStringList& clipped, const QString& mode, QWidget* editor) {
  auto* panels = editor->findChild<QWidget*>(QStringLiteral("EditPanels"));
  // Two passes are made because clicking one choice can show or enable others. A choice that a
  // later click in the first pass reveals is skipped on that pass and reached on the second.
  for (int pass = 0; pass < 2; ++pass) {
    for (QRadioButton* choice : panels->findChildren<QRadioButton*>()) {
      // A choice the user cannot click now is left for now. It is picked up on the next pass if
      // another click has shown or enabled it by then.
      if (!choice->isVisible() || !choice->isEnabled()) continue;
      choice->click();
      // The label is the mode button's name, a slash, and the choice's object name, so each
      // clipped caption points to the exact state of the panel.
      collectClipped(clipped, mode + QLatin1Char('/') + choice->objectName(), editor);
    }
  }
}

}  // namespace

// Each test has a _data function that fills the same language rows, so every check runs once per
// shipped language.
class LanguageWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void theMainWindowSpeaksTheLanguage_data();
  void theMainWindowSpeaksTheLanguage();
  void noCaptionIsClippedInTheMainWindowAndTheEditor_data();
  void noCaptionIsClippedInTheMainWindowAndTheEditor();
  void noCaptionIsClippedInTheDialogs_data();
  void noCaptionIsClippedInTheDialogs();
};

// The languages shipped in resources/languages, by the name their file
// gives them, with their text of the Remove button.
static void addLanguages() {
  // The language column holds the name the language file gives itself. The remove column holds
  // that language's expected caption of the Remove button. A language added to the program needs a
  // row here before these tests cover it.
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("remove");
  QTest::newRow("Deutsch") << QStringLiteral("Deutsch") << QStringLiteral("Entfernen");
}

void LanguageWindowsTest::theMainWindowSpeaksTheLanguage_data() {
  addLanguages();
}

void LanguageWindowsTest::theMainWindowSpeaksTheLanguage() {
  QFETCH(QString, language);
  QFETCH(QString, remove);
  LanguageWorld w(language);
  // The first mode button on the toolbar must show the row's translation of Remove exactly.
  QCOMPARE(w.world.window->findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->text(), remove);
  // The list's menu too, which the window makes as it starts.
  const QString rename = toQString(w.language().text(tessaline::config::text::Rename));
  const QAction* item = w.world.window->findChild<QMenu*>(QStringLiteral("PopupMenu2"))
                            ->findChild<QAction*>(QStringLiteral("Edit17"));
  // startsWith is used because the menu item may carry text after the translated word; QVERIFY2
  // prints the actual text on failure.
  QVERIFY2(item->text().startsWith(rename), qPrintable(item->text()));
  // The file was found: no status says it is lost.
  for (QLabel* label : w.world.window->findChildren<QLabel*>())
    QVERIFY2(!label->text().contains(QStringLiteral("lost")), qPrintable(label->text()));
}

void LanguageWindowsTest::noCaptionIsClippedInTheMainWindowAndTheEditor_data() {
  addLanguages();
}

void LanguageWindowsTest::noCaptionIsClippedInTheMainWindowAndTheEditor() {
  QFETCH(QString, language);
  LanguageWorld w(language);
  QStringList clipped;
  // A row is selected first, so the main window is measured with a selection shown.
  w.world.window->findChild<QTableView*>(QStringLiteral("ListView1"))->selectRow(2);
  collectClipped(clipped, QStringLiteral("main window"), w.world.window.get());
  tessaline::ui::PlainEditorDialogs dialogs;
  // One editor is reused for all six modes and is shown again with each new job.
  tessaline::ui::TForm1 editor(*w.world.session, *w.world.window, w.world.messages, dialogs, false);
  for (const char* mode : {"SpeedButton1", "SpeedButton2", "SpeedButton6", "SpeedButton7",
                           "SpeedButton8", "SpeedButton9"}) {
    QTest::mouseClick(w.world.window->findChild<QToolButton*>(QString::fromLatin1(mode)),
                      Qt::LeftButton);
    // Each mode click hands a job to the fake editor. Jobs pile up, so back() is the job of this
    // click.
    QVERIFY(!w.world.editor.jobs.empty());
    editor.showEditor(w.world.editor.jobs.back());
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // With the options row shown (Toggle Options), in every choice.
    editor.findChild<QAbstractButton*>(QStringLiteral("Button2"))->click();
    collectEveryChoice(clipped, QString::fromLatin1(mode), &editor);
    editor.findChild<QAbstractButton*>(QStringLiteral("Button2"))->click();
    editor.findChild<QAbstractButton*>(QStringLiteral("SpeedButton17"))->click();  // Back
  }
  // All clipped captions from every mode are joined into one message, so a single run reports
  // every clipped control rather than stopping at the first.
  QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

void LanguageWindowsTest::noCaptionIsClippedInTheDialogs_data() {
  addLanguages();
}

void LanguageWindowsTest::noCaptionIsClippedInTheDialogs() {
  QFETCH(QString, language);
  LanguageWorld w(language);
  const tessaline::config::LanguageTable& text = w.language();
  QStringList clipped;

  tessaline::ui::SpecialStringDialog special(text, w.world.messages, w.world.session->clock());
  // prepareOpening is called before show, so the dialog is measured in the state it opens in. Each
  // radio choice is then clicked and measured.
  special.prepareOpening();
  special.show();
  QVERIFY(QTest::qWaitForWindowExposed(&special));
  for (QRadioButton* choice : special.findChildren<QRadioButton*>()) {
    choice->click();
    collectClipped(clipped, QStringLiteral("special string ") + choice->objectName(), &special);
  }
  special.reject();

  tessaline::ui::PreviewWindow preview(text);
  preview.clear();
  preview.show();
  preview.addItemRow(u"IMG_0001.jpg", u"Holiday 2009 - 001.jpg");
  // One item row and one note row are added, so a row of each kind is measured.
  preview.addNoteRow(text.text(tessaline::config::text::PreviewLimit));
  collectClipped(clipped, QStringLiteral("preview"), &preview);

  tessaline::ui::FolderAddDialog folderAdd(text);
  folderAdd.show();
  collectClipped(clipped, QStringLiteral("folder add"), &folderAdd);

  tessaline::ui::RenameDialog rename(text);
  rename.prepare(tessaline::browse::singleRenameForm(
                     w.world.session->fs(), toU16(w.world.path(QStringLiteral("notes.txt")))),
                 {});
  rename.show();
  collectClipped(clipped, QStringLiteral("rename"), &rename);

  auto* list = w.world.window->findChild<QTableView*>(QStringLiteral("ListView1"));
  tessaline::ui::QuickStartGuide guide(text);
  // The guide is placed over the list's area in global coordinates, as the main window places it.
  guide.showOver(QRect(list->mapToGlobal(QPoint(0, 0)), list->size()));
  collectClipped(clipped, QStringLiteral("quick start"), &guide);

  tessaline::ui::ProgressWindow progress(text, w.world.messages, w.world.session->state());
  // The body runs while the window is modal. QTRY_VERIFY waits until it is actually shown before
  // measuring, and the range and names give its labels text to fit.
  progress.runModal([&] {
    progress.setRange(10);
    progress.setNames(u"IMG_0001.jpg", u"Holiday 2009 - 001.jpg");
    QTRY_VERIFY(progress.isVisible());
    collectClipped(clipped, QStringLiteral("progress"), &progress);
  });

  tessaline::ui::RenameErrorWindow notice(text);
  // The handler is connected before notify, so it is in place when shown is emitted. It measures
  // the notice, then accept closes it.
  QObject::connect(&notice, &tessaline::ui::RenameErrorWindow::shown, [&] {
    collectClipped(clipped, QStringLiteral("rename error"), &notice);
    notice.accept();
  });
  notice.notify(u"IMG_0001.jpg", u"Holiday 2009 - 001.jpg");

  // The options dialog, every tab, and the new name list editor its History
  // tab opens; the tabs' names fit side by side.
  w.world.dialogs.onModal = [&](QDialog& dialog) {
    dialog.show();
    if (dialog.objectName() == QStringLiteral("TForm8")) {
      collectClipped(clipped, QStringLiteral("new name list"), &dialog);
      dialog.hide();
      return;
    }
    auto* pages = dialog.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    for (int tab = 0; tab < pages->count(); ++tab) {
      pages->setCurrentIndex(tab);
      collectClipped(clipped, QStringLiteral("options ") + pages->tabText(tab), &dialog);
    }
    // A tab bar whose preferred width is larger than the tab widget cannot show every tab name
    // side by side. For example, a hint of 640 in a widget 600 wide is reported.
    if (pages->tabBar()->sizeHint().width() > pages->width())
      clipped << QStringLiteral("options: the tabs");
    // Tab index 2 is the History tab, whose Edit button opens the new name list that the hook then
    // handles.
    pages->setCurrentIndex(2);
    dialog.findChild<QAbstractButton*>(QStringLiteral("Button5"))->click();  // Edit
    dialog.reject();
  };
  QTest::mouseClick(w.world.window->findChild<QToolButton*>(QStringLiteral("SpeedButton30")),
                    Qt::LeftButton);
  QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

QTEST_MAIN(LanguageWindowsTest)
#include "language_windows_test.moc"
