// Saves pictures of the windows over a small sample folder, for looking at
// the layout: tessaline-screenshots [--language NAME] OUTPUT_FOLDER (see
// scripts/screenshots). NAME chooses a file of the Languages folder beside
// the tool, as the Language setting does; without it the windows speak the
// built-in English.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "config/text_ids.h"
#include "ui/common/qt_text.h"
#include "ui/editor/editor_window.h"
#include "ui/editor/preview_window.h"
#include "ui/editor/symbol_dialog.h"
#include "ui/main/folder_add_dialog.h"
#include "ui/main/progress_window.h"
#include "ui/main/quick_start_guide.h"
#include "ui/main/rename_dialog.h"
#include "ui/main/rename_error_window.h"
#include "ui_test_world.h"

namespace {

// Runs a nested event loop for the given time so that pending paints, layouts and queued signals
// are handled before a picture is taken. A blocking sleep would leave the widget unpainted.
void settle(int milliseconds = 300) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

// Renders the widget as it is now into FOLDER/NAME.png. For example, name "preview" becomes
// preview.png in the output folder.
void save(QWidget& widget, const QString& folder, const QString& name) {
  widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

}  // namespace

// The special string dialog and a filled preview window.
static void saveEditorDialogs(tessaline::testing::UiWorld& world, const QString& out) {
  tessaline::session::AppSession& session = *world.session;
  tessaline::ui::SpecialStringDialog special(session.language(), world.messages, session.clock());
  special.prepareOpening();
  special.show();
  settle();
  save(special, out, QStringLiteral("symbol-dialog"));
  // Choosing the third radio button changes the dialog's contents, which get a second picture of
  // their own.
  special.findChild<QAbstractButton*>(QStringLiteral("RadioButton3"))->click();
  settle();
  save(special, out, QStringLiteral("symbol-dialog-random"));
  // Closes the dialog before the preview window is shown, so the two never overlap.
  special.reject();

  tessaline::ui::PreviewWindow preview(session.language());
  namespace text = tessaline::config::text;
  // The title joins the Preview and Replace texts with " - ", in the chosen language.
  preview.setTitle(tessaline::ui::toQString(session.language().text(text::Preview) + u" - " +
                                            session.language().text(text::Replace)));
  // Starts from an empty list, so only the rows below appear in the picture.
  preview.clear();
  preview.show();
  preview.addItemRow(u"IMG_0001.jpg", u"Holiday 2009 - 001.jpg");
  preview.addItemRow(u"IMG_0002.jpg", u"Holiday 2009 - 002.jpg");
  preview.addItemRow(u"Report final.pdf", u"Report final.pdf (1)");
  // A note row follows the item rows, with the language's text 175.
  preview.addNoteRow(session.language().text(175));
  settle();
  save(preview, out, QStringLiteral("preview"));
  // As the help shows it: the preview of the replace in help-editor-replace.
  preview.clear();
  // These rows match the help example of the replace panel, where IMG_ becomes "Trip $$ ".
  preview.addItemRow(u"IMG_0001.jpg", u"Trip 01 0001.jpg");
  preview.addItemRow(u"IMG_0002.jpg", u"Trip 02 0002.jpg");
  settle();
  save(preview, out, QStringLiteral("help-preview"));
}

// The replace panel filled in as the help's example: IMG_ becomes "Trip $$ ".
static void saveFilledReplace(tessaline::ui::TForm1& editor, const QString& out) {
  // Edit20 takes the text to find, and the editable ComboBoxEx4 takes its replacement.
  auto* oldString = editor.findChild<QLineEdit*>(QStringLiteral("Edit20"));
  auto* newString = editor.findChild<QComboBox*>(QStringLiteral("ComboBoxEx4"));
  oldString->setText(QStringLiteral("IMG_"));
  newString->setEditText(QStringLiteral("Trip $$ "));
  settle();
  save(editor, out, QStringLiteral("help-editor-replace"));
  // Both fields are emptied again so that the later pictures of this mode's choices show them
  // blank.
  oldString->clear();
  newString->clearEditText();
}

// Gathers the radio buttons under the panels that can be seen right now. Buttons on hidden panels
// report isVisible() false, so the list grows or shrinks as choices show or hide panels.
static QList<QRadioButton*> visibleChoices(QWidget* panels) {
  QList<QRadioButton*> visible;
  for (QRadioButton* choice : panels->findChildren<QRadioButton*>()) {
    if (choice->isVisible()) visible << choice;
  }
  return visible;
}

// Each of choices that is not chosen yet, in a picture of its own (name +
// "-" + the choice's object name), each followed by the choices it shows.
static void saveEditorChoices(tessaline::ui::TForm1& editor, const QString& out,
                              const QString& name, const QList<QRadioButton*>& choices,
                              QStringList& saved) {
  auto* panels = editor.findChild<QWidget*>(QStringLiteral("EditPanels"));
  for (QRadioButton* choice : choices) {
    // Skips a choice that is hidden, already chosen (clicking it would change nothing) or already
    // pictured. The saved list outlives the recursion, which keeps each object name to one picture
    // and stops two choices that show each other from looping.
    if (!choice->isVisible() || choice->isChecked() || saved.contains(choice->objectName()))
      continue;
    // The list taken before the click, compared with the one after it, gives just the choices this
    // click revealed.
    const QList<QRadioButton*> before = visibleChoices(panels);
    choice->click();
    settle(100);
    save(editor, out, name + QLatin1Char('-') + choice->objectName());
    saved << choice->objectName();
    QList<QRadioButton*> shown;
    for (QRadioButton* other : visibleChoices(panels)) {
      if (!before.contains(other)) shown << other;
    }
    // Pictures the newly revealed choices before moving to the next sibling. For example, if
    // choice A shows B and C, the pictures come in the order NAME-A, NAME-B, NAME-C, then A's next
    // sibling.
    saveEditorChoices(editor, out, name, shown, saved);
  }
}

// The editor in each of its six modes, opened from the main window's buttons.
static void saveEditorModes(tessaline::testing::UiWorld& world, const QString& out) {
  tessaline::ui::PlainEditorDialogs dialogs;
  // The real editor window does the drawing, while the world's FakeEditor only records the jobs
  // the main window asks for.
  tessaline::ui::TForm1 editor(*world.session, *world.window, world.messages, dialogs, false);
  // Each entry pairs a main-window button with the base name of its picture.
  const std::pair<const char*, const char*> modes[] = {
      {"SpeedButton1", "editor-remove"},    {"SpeedButton2", "editor-replace"},
      {"SpeedButton6", "editor-insert"},    {"SpeedButton7", "editor-change"},
      {"SpeedButton8", "editor-extension"}, {"SpeedButton9", "editor-save"}};
  for (const auto& [button, name] : modes) {
    // The main window answers the click by handing a job to its editor port, and FakeEditor stores
    // that job.
    world.window->findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
    // Skips the mode when no job has been recorded at all.
    if (world.editor.jobs.empty()) continue;
    editor.showEditor(world.editor.jobs.back());
    settle();
    save(editor, out, QString::fromLatin1(name));
    // Only the replace mode gets the extra picture with the help example filled in.
    if (QString::fromLatin1(button) == QStringLiteral("SpeedButton2"))
      saveFilledReplace(editor, out);
    if (QString::fromLatin1(button) == QStringLiteral("SpeedButton1")) {
      // The tallest choice, with the options row shown.
      editor.findChild<QAbstractButton*>(QStringLiteral("RadioButton23"))->click();
      // Button2 is clicked once to show the options row for the picture, then clicked again to
      // restore it before the choice pass.
      editor.findChild<QAbstractButton*>(QStringLiteral("Button2"))->click();
      settle();
      save(editor, out, QStringLiteral("editor-remove-clean"));
      editor.findChild<QAbstractButton*>(QStringLiteral("Button2"))->click();
      editor.findChild<QAbstractButton*>(QStringLiteral("RadioButton6"))->click();
    }
    // Twice: a choice may hide one that the second pass then finds shown.
    QStringList saved;
    auto* panels = editor.findChild<QWidget*>(QStringLiteral("EditPanels"));
    for (int pass = 0; pass < 2; ++pass)
      saveEditorChoices(editor, out, QString::fromLatin1(name), visibleChoices(panels), saved);
    editor.findChild<QAbstractButton*>(QStringLiteral("SpeedButton17"))->click();
  }
}

// The options dialog's five tabs and the new name list editor, opened from
// the main window's Options button and the History tab's Edit button.
static void saveOptions(tessaline::testing::UiWorld& world, const QString& out) {
  // Writes three entries to Newname.txt, separated by CRLF, so the new name list editor opened
  // below has something to show.
  QFile names(world.dataDir.filePath(QStringLiteral("Newname.txt")));
  if (names.open(QIODevice::WriteOnly)) names.write("Holiday \r\nTrip $$ \r\nScan_%3%\r\n");
  names.close();
  // Picture names indexed by the tab's position in PageControl1.
  const char* const tabs[] = {"general", "rename", "history", "language", "display"};
  // FakeDialogs::runModal calls this handler from inside the main window's button click. The
  // handler takes the pictures and closes each dialog itself.
  world.dialogs.onModal = [&](QDialog& dialog) {
    dialog.show();
    settle();
    // TForm8 is the new name list editor, reached again through this same handler by the Button5
    // click below. Hiding it lets that nested runModal return.
    if (dialog.objectName() == QStringLiteral("TForm8")) {
      save(dialog, out, QStringLiteral("newname-editor"));
      dialog.hide();
      return;
    }
    auto* pages = dialog.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    for (int tab = 0; tab < pages->count(); ++tab) {
      pages->setCurrentIndex(tab);
      settle(100);
      save(dialog, out, QStringLiteral("options-") + QString::fromLatin1(tabs[tab]));
    }
    // Index 2 is the History tab (tabs[2] is "history"), which holds Button5.
    pages->setCurrentIndex(2);
    dialog.findChild<QAbstractButton*>(QStringLiteral("Button5"))->click();
    dialog.reject();
  };
  // The whole handler runs within this click.
  world.window->findChild<QAbstractButton*>(QStringLiteral("SpeedButton30"))->click();
  // Cleared because the handler captures local variables by reference, and those end with this
  // function.
  world.dialogs.onModal = nullptr;
}

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Drops the program's own path.
  QStringList arguments = QApplication::arguments().mid(1);
  QString language;
  // The option is read only when it comes first and has a value. For example, "--language X shots"
  // sets the language to X and the output folder to shots. A lone "--language" is taken as the
  // output folder instead.
  if (arguments.size() > 1 && arguments.front() == QStringLiteral("--language")) {
    language = arguments.at(1);
    arguments = arguments.mid(2);
  }
  // Without a folder argument, pictures go to the current directory.
  const QString out = arguments.isEmpty() ? QDir::currentPath() : arguments.front();
  QDir().mkpath(out);
  // A non-empty language is written into Settings.ini before the session starts.
  tessaline::testing::UiWorld world(language);
  // A trailing "/" makes a folder rather than a file.
  world.make("Holiday 2009/");
  world.make("Scans/");
  for (const char* name : {"IMG_0001.jpg", "IMG_0002.jpg", "notes.txt", "Report final.pdf"})
    world.make(QString::fromLatin1(name), QByteArray(1500, 'x'));
  world.window->show();
  settle();
  save(*world.window, out, QStringLiteral("main-empty"));
  // The spy is attached before listing starts so the signal cannot be missed. After 5000 ms the
  // program goes on even if listing has not finished.
  QSignalSpy finished(world.window.get(), &tessaline::ui::MainWindow::listingFinished);
  world.window->setFolderBoxText(world.filesDir.path());
  world.window->listFolder();
  finished.wait(5000);
  world.window->findChild<QTableView*>(QStringLiteral("ListView1"))->selectRow(3);
  settle();
  save(*world.window, out, QStringLiteral("main-folder"));

  // The list's context menu over the selected row, and the Path button's
  // quick-access menu (made on its first click).
  auto* listMenu = world.window->findChild<QMenu*>(QStringLiteral("PopupMenu2"));
  listMenu->popup(world.window->mapToGlobal(QPoint(120, 160)));
  settle();
  save(*listMenu, out, QStringLiteral("context-menu"));
  listMenu->close();
  QTest::mouseClick(world.window->findChild<QToolButton*>(QStringLiteral("SpeedButton17")),
                    Qt::LeftButton);
  settle();
  // Looked up only after the click, because the menu is made on its first click.
  auto* pathMenu = world.window->findChild<QMenu*>(QStringLiteral("PopupMenu3"));
  save(*pathMenu, out, QStringLiteral("quick-access-menu"));
  pathMenu->close();

  tessaline::ui::QuickStartGuide guide(world.session->language());
  guide.showOver(QRect(0, 0, 400, 300));
  settle();
  save(guide, out, QStringLiteral("quick-start"));

  tessaline::ui::RenameDialog rename(world.session->language());
  rename.prepare(tessaline::browse::singleRenameForm(world.session->fs(),
                                                     tessaline::ui::toU16(world.path("notes.txt"))),
                 {});
  rename.show();
  settle();
  save(rename, out, QStringLiteral("rename"));

  tessaline::ui::FolderAddDialog folderAdd(world.session->language());
  folderAdd.show();
  settle();
  save(folderAdd, out, QStringLiteral("folder-add"));

  tessaline::ui::ProgressWindow progress(world.session->language(), world.messages,
                                         world.session->state());
  // The picture is taken inside the callback, while the progress window is open, after setting
  // range 10, position 4 and one pair of names.
  progress.runModal([&] {
    progress.setRange(10);
    progress.setPosition(4);
    progress.setNames(u"IMG_0001.jpg", u"Holiday 2009 - 001.jpg");
    settle();
    save(progress, out, QStringLiteral("progress"));
  });
  tessaline::ui::RenameErrorWindow notice(world.session->language());
  // Connected before notify() so that the shown signal reaches this handler. The handler pictures
  // the window and then accepts it.
  QObject::connect(&notice, &tessaline::ui::RenameErrorWindow::shown, [&] {
    settle();
    save(notice, out, QStringLiteral("rename-error"));
    notice.accept();
  });
  notice.notify(u"IMG_0001.jpg", u"Holiday 2009 - 001.jpg");
  saveEditorDialogs(world, out);
  saveEditorModes(world, out);
  saveOptions(world, out);
  return 0;
}
