// What the main window starts with and remembers: the start with a mode and
// the hand-over file, the icon set of Settings.ini, the Files dialog's
// folder, and the quick-access menu of the Path button.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "help_recorder.h"
#include "platform/posix_file_system.h"
#include "platform/process_environment.h"
#include "ui/common/help_topics.h"
#include "ui/common/icon_set.h"
#include "ui/common/qt_text.h"
#include "ui/editor/editor_ports.h"
#include "ui/editor/editor_window.h"
#include "ui/main/file_list_model.h"
#include "ui_test_world.h"

using tessaline::engine::EditMode;
using tessaline::testing::FakeActions;
using tessaline::testing::FakeEditor;
using tessaline::testing::RecordingMessages;
using tessaline::ui::toQString;
using tessaline::ui::toU16;

namespace {

// The Files dialog's answers, keeping the folders it was opened in.
class RecordingDialogs : public tessaline::ui::MainDialogs {
 public:
  int folderAddOption() override { return 0; }
  std::optional<QString> chooseFolder(const QString&) override { return std::nullopt; }
  QStringList chooseFiles(const QString&, const QString& folder) override {
    openedIn << folder;
    return files;
  }
  void runModal(QDialog&) override {}

  QStringList files;
  QStringList openedIn;
};

// A main window whose program folder and data folder are temporary folders;
// the test prepares them, then opens the window.
class StartWorld {
 public:
  StartWorld() : system(tessaline::platform::makeSystemServices()) {
    auto environment = std::make_unique<tessaline::platform::FixedEnvironment>();
    environment->executable = toU16(programDir.filePath(QStringLiteral("tessaline")));
    system.environment = std::move(environment);
  }

  QString data(const QString& name) const { return dataDir.filePath(name); }
  QString file(const QString& relative, const QByteArray& content = {}) {
    const QString path = filesDir.filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    if (out.open(QIODevice::WriteOnly)) out.write(content);
    return path;
  }
  static void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    if (out.open(QIODevice::WriteOnly)) out.write(bytes);
  }
  static QByteArray read(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  }
  // The window over the fake editor, or over editorPort.
  void open(tessaline::ui::EditorPort* editorPort = nullptr) {
    window.reset();
    tessaline::session::StartOptions options;
    options.dataDir = toU16(dataDir.path() + QLatin1Char('/'));
    session = std::make_unique<tessaline::session::AppSession>(system, messages, options);
    window = std::make_unique<tessaline::ui::MainWindow>(
        *session, tessaline::ui::MainWindowPorts{messages, dialogs,
                                                 editorPort ? *editorPort : editor, actions});
  }
  QStringList captions() const {
    QStringList list;
    for (const auto& row : window->model().rows().rows())
      list << toQString(row.caption);
    return list;
  }

  QTemporaryDir programDir, dataDir, filesDir;
  tessaline::platform::SystemServices system;
  RecordingMessages messages{true};
  RecordingDialogs dialogs;
  FakeEditor editor;
  FakeActions actions;
  std::unique_ptr<tessaline::session::AppSession> session;
  std::unique_ptr<tessaline::ui::MainWindow> window;
};

QImage pictureOf(const QIcon& icon) {
  return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A desktop over a temporary folder; launchers are renamed as the system
// renames them, never over an item of the new name.
class FolderDesktop : public tessaline::platform::NoDesktopIntegration {
 public:
  explicit FolderDesktop(const QString& folder) : m_folder(folder) {}
  std::optional<std::u16string> desktopFolder() const override {
    return toU16(m_folder + QLatin1Char('/'));
  }
  bool renameLauncher(std::u16string_view from, std::u16string_view to) override {
    return tessaline::platform::PosixFileSystem().rename(from, to) ==
           tessaline::platform::RenameStatus::Renamed;
  }

 private:
  QString m_folder;
};

}  // namespace

class MainWindowStartTest : public QObject {
  Q_OBJECT

 private slots:
  void aModeStartEditsTheHandedOverItemsOnly();
  void aModeStartOnOneFolderEditsItsContents();
  void aModeStartWithNothingUsableClosesWithoutAnEditor();
  void aModeStartShowsTheRunsCountsWhenTheWindowReturns();
  void anIconSetBesideTheProgramChangesTheButtons();
  void theFilesDialogOpensWhereTheLastFilesCameFrom();
  void thePathMenuEndsWithTheCleanerAndTheMaker();
  void theShortcutCleanerAsksThenTidiesTheLaunchers();
  void f1AsksForTheMainWindowsHelpPage();
  void aStoredPlacementIsBroughtOntoTheScreen();
};

void MainWindowStartTest::aModeStartEditsTheHandedOverItemsOnly() {
  StartWorld world;
  const QString a = world.file(QStringLiteral("a.txt"));
  const QString b = world.file(QStringLiteral("b.txt"));
  world.file(QStringLiteral("c.txt"));  // in the folder, not handed over
  // CR LF and lone CR line ends, a missing path, a relative one, bytes that
  // are not UTF-8, a repeated path and a line with a NUL.
  QByteArray handOver = b.toUtf8() + "\r\n" + world.filesDir.path().toUtf8() + "/gone.txt\r" +
                        "a.txt\n" + world.filesDir.path().toUtf8() + "/\xff\xfe.txt\r\n" +
                        a.toUtf8() + "\n" + b.toUtf8() + "\n" + a.toUtf8() + QByteArray("\0x", 2) +
                        "\n";
  world.write(world.data(QStringLiteral("fn000.tmp")), handOver);
  world.open();
  world.window->startWithMode(EditMode::Removpart);
  QVERIFY(!world.window->isVisible());
  QTRY_COMPARE(world.editor.jobs.size(), size_t(1));
  const auto& job = world.editor.jobs.front();
  QCOMPARE(job.editMode, EditMode::Removpart);
  QVERIFY(job.targetFolder.empty());
  QCOMPARE(job.selectedFiles, (std::vector<std::u16string>{toU16(b), toU16(a)}));
  QCOMPARE(toQString(job.sampleName), b);
  QVERIFY(!QFile::exists(world.data(QStringLiteral("fn000.tmp"))));
  QVERIFY(world.messages.boxes().empty());
  // The editor has closed: the window shows the edited files.
  QVERIFY(world.window->isVisible());
  QVERIFY(world.window->filesMode());
  QCOMPARE(world.captions(), (QStringList{b, a}));
  QVERIFY(!world.session->state().directEdit);
}

void MainWindowStartTest::aModeStartOnOneFolderEditsItsContents() {
  StartWorld world;
  const QString first = world.file(QStringLiteral("dir/first.txt"));
  const QString folder = QFileInfo(first).absolutePath();
  world.write(world.data(QStringLiteral("fn000.tmp")), "\xEF\xBB\xBF" + folder.toUtf8() + "\r\n");
  world.open();
  QSignalSpy listed(world.window.get(), &tessaline::ui::MainWindow::listingFinished);
  world.window->startWithMode(EditMode::Changexten);
  QTRY_COMPARE(world.editor.jobs.size(), size_t(1));
  const auto& job = world.editor.jobs.front();
  QCOMPARE(toQString(job.targetFolder), folder + QLatin1Char('/'));
  QVERIFY(job.selectedFiles.empty());
  QCOMPARE(toQString(job.sampleName), first);
  QTRY_COMPARE(listed.count(), 1);
  QVERIFY(!world.window->filesMode());
  QCOMPARE(world.captions(), QStringList{QStringLiteral("first.txt")});
}

void MainWindowStartTest::aModeStartWithNothingUsableClosesWithoutAnEditor() {
  const QByteArray files[] = {QByteArray(), QByteArray("\r\n\r\n"),
                              QByteArray("relative/path\n/no/such/item\n"),
                              QByteArray("\xFF\xFE\x00\xD8\x0A\x00", 6)};
  for (const QByteArray& bytes : files) {
    StartWorld world;
    const QByteArray stored("[Form]\nTotalfiles=12\n[Folder]\nFolder0=/kept/\n");
    world.write(world.data(QStringLiteral("Settings.ini")), stored);
    world.write(world.data(QStringLiteral("fn000.tmp")), bytes);
    world.open();
    QSignalSpy closed(world.window.get(), &tessaline::ui::MainWindow::closed);
    world.window->startWithMode(EditMode::Replapart);
    QVERIFY(closed.wait(3000));
    QVERIFY(world.editor.jobs.empty());
    QVERIFY(!world.window->isVisible());
    // Closing before the settings were loaded keeps the stored ones.
    QCOMPARE(world.read(world.data(QStringLiteral("Settings.ini"))), stored);
  }
}

// The editor opened by a start with a mode renames; when the window comes
// back its status bar shows that run's counts, which the window's first
// refresh keeps (the renamed-files total belongs to a start without a mode).
void MainWindowStartTest::aModeStartShowsTheRunsCountsWhenTheWindowReturns() {
  StartWorld world;
  world.file(QStringLiteral("dir/IMG_1.jpg"));
  world.file(QStringLiteral("dir/IMG_2.jpg"));
  const QString folder = world.filesDir.filePath(QStringLiteral("dir"));
  world.write(world.data(QStringLiteral("Settings.ini")), "[Form]\nTotalfiles=12\n");
  world.write(world.data(QStringLiteral("fn000.tmp")), folder.toUtf8() + "\r\n");
  tessaline::ui::EditorSlot slot;
  world.open(&slot);
  tessaline::ui::PlainEditorDialogs dialogs;
  tessaline::ui::TForm1 editor(*world.session, *world.window, world.messages, dialogs);
  slot.attach(editor);
  // Once the editor shows, the user fills the Replace panel and renames.
  const auto type = [&editor](const char* name, const QString& text) {
    QWidget* box = editor.findChild<QWidget*>(QString::fromLatin1(name));
    if (auto* combo = qobject_cast<QComboBox*>(box)) box = combo->lineEdit();
    static_cast<QLineEdit*>(box)->clear();
    QTest::keyClicks(box, text);
  };
  QTimer user;
  user.setInterval(20);
  connect(&user, &QTimer::timeout, &editor, [&] {
    if (!editor.isVisible()) return;
    user.stop();
    type("Edit20", QStringLiteral("IMG_"));
    type("ComboBoxEx4", QStringLiteral("Photo "));
    QTest::mouseClick(editor.findChild<QToolButton*>(QStringLiteral("SpeedButton15")),
                      Qt::LeftButton);
  });
  user.start();
  world.window->startWithMode(EditMode::Replapart);
  QTRY_VERIFY(world.window->isVisible());
  QCOMPARE(QDir(folder).entryList(QDir::Files),
           (QStringList{QStringLiteral("Photo 1.jpg"), QStringLiteral("Photo 2.jpg")}));
  auto* counts = world.window->findChild<QLabel*>(QStringLiteral("StatusPanel1"));
  const QString want = QStringLiteral("2 renamed successfully,0 failed.");
  QCOMPARE(counts->text(), want);
  QSignalSpy tick(world.window->findChild<QTimer*>(QStringLiteral("Timer2")), &QTimer::timeout);
  QVERIFY(tick.wait(3000));
  QCOMPARE(counts->text(), want);
}

void MainWindowStartTest::anIconSetBesideTheProgramChangesTheButtons() {
  StartWorld world;
  QImage red(32, 32, QImage::Format_RGB32);
  red.fill(Qt::red);
  QDir().mkpath(world.programDir.filePath(QStringLiteral("Icons/Mine")));
  QVERIFY(red.save(world.programDir.filePath(QStringLiteral("Icons/Mine/Remove.bmp"))));
  world.write(world.programDir.filePath(QStringLiteral("Icons/Mine/Replace.png")), "broken");
  world.write(world.data(QStringLiteral("Settings.ini")), "[Option]\nIcon=Mine\n");
  world.open();
  auto* remove = world.window->findChild<QToolButton*>(QStringLiteral("SpeedButton1"));
  auto* replace = world.window->findChild<QToolButton*>(QStringLiteral("SpeedButton2"));
  QCOMPARE(pictureOf(remove->icon()).pixelColor(16, 16), QColor(Qt::red));
  QCOMPARE(pictureOf(replace->icon()),
           pictureOf(tessaline::ui::builtinIcon(QStringLiteral("Replace"))));

  // A set that is not there leaves every built-in picture.
  StartWorld other;
  other.write(other.data(QStringLiteral("Settings.ini")), "[Option]\nIcon=Missing\n");
  other.open();
  auto* otherRemove = other.window->findChild<QToolButton*>(QStringLiteral("SpeedButton1"));
  QCOMPARE(pictureOf(otherRemove->icon()),
           pictureOf(tessaline::ui::builtinIcon(QStringLiteral("Remove"))));
}

void MainWindowStartTest::theFilesDialogOpensWhereTheLastFilesCameFrom() {
  StartWorld world;
  const QString a = world.file(QStringLiteral("pics/a.jpg"));
  const QString b = world.file(QStringLiteral("pics/b.jpg"));
  const QString pics = QFileInfo(a).absolutePath() + QLatin1Char('/');
  world.open();
  world.window->loadSettings();
  auto* files = world.window->findChild<QToolButton*>(QStringLiteral("SpeedButton4"));
  world.dialogs.files = {a, b};
  QTest::mouseClick(files, Qt::LeftButton);
  QCOMPARE(world.captions(), (QStringList{a, b}));
  QCOMPARE(toQString(world.session->settingsStore().readLastDir()), pics);
  // Cancelled: the next one opens there too, and nothing changes.
  world.dialogs.files.clear();
  QTest::mouseClick(files, Qt::LeftButton);
  QTest::mouseClick(files, Qt::LeftButton);
  QCOMPARE(world.dialogs.openedIn.mid(1), (QStringList{pics, pics}));
  // The next start opens it there as well.
  world.window->close();
  world.open();
  world.window->loadSettings();
  QTest::mouseClick(world.window->findChild<QToolButton*>(QStringLiteral("SpeedButton4")),
                    Qt::LeftButton);
  QCOMPARE(world.dialogs.openedIn.last(), pics);
}

void MainWindowStartTest::thePathMenuEndsWithTheCleanerAndTheMaker() {
  StartWorld world;
  world.open();
  world.window->show();
  auto* path = world.window->findChild<QToolButton*>(QStringLiteral("SpeedButton17"));
  auto* menu = world.window->findChild<QMenu*>(QStringLiteral("PopupMenu3"));
  QTest::mouseClick(path, Qt::LeftButton);
  menu->close();
  QTest::mouseClick(path, Qt::LeftButton);  // built once
  menu->close();
  const QList<QAction*> items = menu->actions();
  const auto& language = world.session->language();
  QStringList firsts;
  for (int i = 0; i < 4; ++i)
    firsts << items[i]->text();
  QCOMPARE(firsts, (QStringList{toQString(language.text(15)), toQString(language.text(320)),
                                toQString(language.text(16)), toQString(language.text(321))}));
  QVERIFY(items[4]->isSeparator());
  const int count = static_cast<int>(items.size());
  QVERIFY(items[count - 4]->isSeparator());
  QCOMPARE(items[count - 3]->text(), QStringLiteral("Shortcut Cleaner"));
  QVERIFY(items[count - 3]->isEnabled());
  QVERIFY(items[count - 2]->isSeparator());
  QCOMPARE(items[count - 1]->text(), QStringLiteral("Brenwick"));
  // No product web site is known: the maker's item opens the help's contents.
  QVERIFY(items[count - 1]->isEnabled());
  tessaline::testing::HelpRecorder help(world.session->language());
  tessaline::ui::showHelpOf(*world.window, tessaline::testing::builtProgramDir());
  items[count - 1]->trigger();
  QCOMPARE(help.pages(), QStringList{QStringLiteral("index.htm")});
  int cleaners = 0;
  for (QAction* item : items)
    cleaners += item->text() == QStringLiteral("Shortcut Cleaner");
  QCOMPARE(cleaners, 1);
}

// The cleaner asks first; after Yes the launchers of the desktop lose an
// inner program extension, and one whose new name is taken keeps its own.
void MainWindowStartTest::theShortcutCleanerAsksThenTidiesTheLaunchers() {
  StartWorld world;
  QTemporaryDir desk;
  world.system.desktop = std::make_unique<FolderDesktop>(desk.path());
  for (const char* name : {"Editor.exe.desktop", "Tool.sh.DESKTOP", "Taken.bin.desktop",
                           "Taken.desktop", "notes.txt.md"})
    StartWorld::write(desk.filePath(QString::fromLatin1(name)), {});
  world.open();
  world.window->show();
  auto* path = world.window->findChild<QToolButton*>(QStringLiteral("SpeedButton17"));
  auto* menu = world.window->findChild<QMenu*>(QStringLiteral("PopupMenu3"));
  const auto names = [&desk] { return QDir(desk.path()).entryList(QDir::Files, QDir::Name); };
  const QStringList before = names();
  for (const bool yes : {false, true}) {
    world.messages.clear();
    world.messages.setAnswer(yes);
    QTest::mouseClick(path, Qt::LeftButton);
    QTRY_VERIFY(menu->isVisible());
    auto* cleaner = menu->findChild<QAction*>(QStringLiteral("ShortcutCleaner1"));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(cleaner).center());
    QTRY_COMPARE(world.messages.boxes().size(), 1u);
    const auto& box = world.messages.boxes()[0];
    QCOMPARE(box.kind, RecordingMessages::Kind::YesNo);
    QCOMPARE(toQString(box.caption), QStringLiteral("Confirmation"));
    QVERIFY(toQString(box.text).startsWith(QStringLiteral("Do you want to remove useless")));
    if (!yes) QCOMPARE(names(), before);
  }
  QCOMPARE(names(),
           (QStringList{QStringLiteral("Editor.desktop"), QStringLiteral("Taken.bin.desktop"),
                        QStringLiteral("Taken.desktop"), QStringLiteral("Tool.DESKTOP"),
                        QStringLiteral("notes.txt.md")}));
}

// F1 asks for the main window's topic; a page is shown only when it is
// installed in the help folder beside the program, and its absence is told.
void MainWindowStartTest::f1AsksForTheMainWindowsHelpPage() {
  StartWorld world;
  world.open();
  world.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(world.window.get()));
  QSignalSpy asked(world.window.get(), &tessaline::ui::MainWindow::helpRequested);
  QTest::keyClick(world.window.get(), Qt::Key_F1);
  QCOMPARE(asked.count(), 1);
  QCOMPARE(asked.front().front().toString(), QStringLiteral("How to use.htm"));

  const QString programDir = world.programDir.path();
  QCOMPARE(tessaline::ui::helpTopicPath(programDir, QStringLiteral("Remove.htm")),
           programDir + QStringLiteral("/help/Remove.htm"));
  tessaline::testing::HelpRecorder help(world.session->language());
  tessaline::ui::showHelpOf(*world.window, programDir);  // no help folder there
  QTest::keyClick(world.window->findChild<QWidget*>(QStringLiteral("ListView1")), Qt::Key_F1);
  QVERIFY(help.urls.isEmpty());
  QCOMPARE(help.messages.texts(),
           std::vector<std::u16string>{u"Can not find " +
                                       toU16(programDir + QStringLiteral("/help/How to use.htm"))});
  // Beside the built program the page is there and opens.
  tessaline::ui::showHelpOf(*world.window, tessaline::testing::builtProgramDir());
  QTest::keyClick(world.window->findChild<QWidget*>(QStringLiteral("ComboBox1")), Qt::Key_F1);
  QCOMPARE(help.pages(), QStringList{QStringLiteral("How to use.htm")});
}

// A Settings.ini written for a screen that is gone, or damaged: a window of
// two billion pixels froze the program, one at -50000 opened out of sight.
void MainWindowStartTest::aStoredPlacementIsBroughtOntoTheScreen() {
  const char* const forms[] = {
      "[Form]\r\nLeft=0\r\nTop=0\r\nWidth=2000000000\r\nHeight=2000000000\r\n",
      "[Form]\r\nLeft=-50000\r\nTop=172\r\nWidth=626\r\nHeight=513\r\n",
      "[Form]\r\nLeft=2147483647\r\nTop=-2147483648\r\nWidth=-5\r\nHeight=0\r\n",
  };
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  for (const char* form : forms) {
    StartWorld world;
    world.write(world.data(QStringLiteral("Settings.ini")), form);
    world.open();
    QVERIFY2(area.contains(world.window->geometry()), form);
    world.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(world.window.get()));
    QVERIFY2(area.contains(world.window->frameGeometry()), form);
  }
  // A placement that fits is kept as it was stored.
  StartWorld world;
  world.write(world.data(QStringLiteral("Settings.ini")),
              "[Form]\r\nLeft=10\r\nTop=20\r\nWidth=700\r\nHeight=550\r\n");
  world.open();
  QCOMPARE(world.window->geometry(), QRect(10, 20, 700, 550));
}

QTEST_MAIN(MainWindowStartTest)
#include "main_window_start_test.moc"
