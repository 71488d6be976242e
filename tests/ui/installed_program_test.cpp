// The program as installed by `cmake --install` (the install_tree test makes
// the tree first): running as PREFIX/bin/tessaline it takes its language
// files and help pages from PREFIX/share/tessaline/, and its data folder is
// the user's, never the installed folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "help_recorder.h"
#include "platform/process_environment.h"
#include "ui/common/help_topics.h"
#include "ui/common/qt_text.h"
#include "ui_test_world.h"

using tessaline::ui::toQString;
using tessaline::ui::toU16;

class InstalledProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void findsItsLanguagesAndHelpInTheShareFolder();
};

void InstalledProgramTest::findsItsLanguagesAndHelpInTheShareFolder() {
  const QDir prefix(QStringLiteral(TESSALINE_INSTALL_PREFIX));
  // The trailing slash matches the form of programDir compared below.
  const QString share = prefix.filePath(QStringLiteral("share/tessaline")) + QLatin1Char('/');
  QVERIFY2(QFileInfo(prefix.filePath(QStringLiteral("bin/tessaline"))).isExecutable(),
           "no install tree: the install_tree test makes it");
  // This snapshot is compared at the end to show that the run added nothing to the installed
  // folder.
  const QStringList installed = QDir(share).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

  QTemporaryDir home;
  const QString data = home.filePath(QStringLiteral(".local/share/Brenwick/Tessaline/"));
  QVERIFY(QDir().mkpath(data));
  QFile settings(data + QStringLiteral("Settings.ini"));
  QVERIFY(settings.open(QIODevice::WriteOnly));
  // The settings choose Deutsch, and the Entfernen check below shows that the language file was
  // found under share.
  settings.write("[Option]\r\nLanguage=Deutsch\r\n");
  settings.close();

  // The executable path points into the prefix and the home folder into the temporary one, so the
  // session derives both of its folders from them.
  tessaline::platform::SystemServices system = tessaline::platform::makeSystemServices();
  auto environment = std::make_unique<tessaline::platform::FixedEnvironment>();
  environment->executable = toU16(prefix.filePath(QStringLiteral("bin/tessaline")));
  environment->homeFolder = toU16(home.path());
  system.environment = std::move(environment);
  tessaline::testing::RecordingMessages messages(true);
  tessaline::session::AppSession session(system, messages, {});
  QVERIFY(session.started());
  QCOMPARE(toQString(session.folders().programDir), share);
  // The data folder is the one under the fake home, not one under the prefix.
  QCOMPARE(toQString(session.folders().dataDir), data);

  tessaline::testing::FakeDialogs dialogs;
  tessaline::testing::FakeEditor editor;
  tessaline::testing::FakeActions actions;
  tessaline::ui::MainWindow window(session, {messages, dialogs, editor, actions});
  auto* remove = window.findChild<QToolButton*>(QStringLiteral("SpeedButton1"));
  QCOMPARE(remove->text(), QStringLiteral("Entfernen"));

  tessaline::testing::HelpRecorder help(session.language());
  // Help is attached before showing the window, and F1 is pressed only once the window is exposed.
  tessaline::ui::showHelpOf(window, toQString(session.folders().programDir));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTest::keyClick(&window, Qt::Key_F1);
  QCOMPARE(help.urls.size(), 1);
  const QString page = help.urls.front().toLocalFile();
  // The page opened comes from the installed help folder and exists.
  QVERIFY2(page.startsWith(share + QStringLiteral("help/")), qPrintable(page));
  QVERIFY(QFileInfo::exists(page));
  QVERIFY(help.messages.boxes().empty());

  window.close();
  // Closing the window leaves the installed folder as it was at the start.
  QCOMPARE(QDir(share).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), installed);
}

QTEST_MAIN(InstalledProgramTest)
#include "installed_program_test.moc"
