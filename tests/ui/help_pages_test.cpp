// The help pages: one for every topic a window can ask for, beside the built
// program as in the source tree, every link of every page leading somewhere,
// and a page opened through the desktop's URL handler or its absence told.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "config/language_table.h"
#include "help_recorder.h"
#include "ui/common/help_topics.h"
#include "ui/common/qt_text.h"

using tessaline::testing::builtProgramDir;
using tessaline::testing::HelpRecorder;
using tessaline::ui::HelpTopic;
using tessaline::ui::helpTopicFile;

namespace {

QString sourceHelpDir() {
  // The macro is set by the build and names the help folder of the source tree.
  return QStringLiteral(TESSALINE_HELP_SOURCE);
}

QByteArray read(const QString& path) {
  QFile file(path);
  // A missing file and an empty file both give an empty array, and callers treat empty as missing.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pages of the help folder, by their paths.
QStringList pages() {
  QStringList found;
  // Without the Subdirectories flag only the top level is listed; sorting keeps failure messages
  // in a stable order.
  QDirIterator it(sourceHelpDir(), {QStringLiteral("*.htm")}, QDir::Files);
  while (it.hasNext())
    found << it.next();
  found.sort();
  return found;
}

// The link targets of a page: every href and src, as written.
QStringList linksOf(const QString& text) {
  // Only double-quoted values are matched, after href or src with optional spaces around the '=';
  // case does not matter. Single-quoted or unquoted attributes are not seen. The expression is
  // static, so it is compiled once.
  static const QRegularExpression link(QStringLiteral(R"re(\b(?:href|src)\s*=\s*"([^"]*)")re"),
                                       QRegularExpression::CaseInsensitiveOption);
  QStringList found;
  for (auto it = link.globalMatch(text); it.hasNext();)
    found << it.next().captured(1);
  return found;
}

bool hasAnchor(const QString& pagePath, const QString& anchor) {
  const QString text = QString::fromUtf8(read(pagePath));
  // A plain text search for id="anchor"; name= anchors or single-quoted ids do not count.
  return text.contains(QStringLiteral("id=\"") + anchor + QLatin1Char('"'));
}

// Why a link of the page at pagePath leads nowhere; empty when it leads to
// a file of the help folder (and to an anchor of it, when it names one).
QString brokenLink(const QString& pagePath, const QString& link) {
  if (link.isEmpty()) return QStringLiteral("empty link");
  // Any colon rejects a scheme such as http: or mailto:, and a leading slash rejects an absolute
  // path.
  if (link.contains(QLatin1Char(':')) || link.startsWith(QLatin1Char('/')))
    return QStringLiteral("not a file of the help folder");
  const qsizetype hash = link.indexOf(QLatin1Char('#'));
  // For "Change%20ext.htm#top" the hash is at 16, the file decodes to "Change ext.htm" and the
  // anchor is "top". Without a hash, indexOf gives -1 and left(-1) keeps the whole link.
  const QString file = QUrl::fromPercentEncoding(link.left(hash).toUtf8());
  const QString anchor = hash < 0 ? QString() : link.mid(hash + 1);
  const QString target =
      file.isEmpty() ? pagePath : QFileInfo(pagePath).dir().absoluteFilePath(file);
  if (!QFileInfo(target).isFile()) return QStringLiteral("no such file");
  // The check runs on cleaned paths after the file is known to exist, so an existing "../x.htm" is
  // reported as outside. The added '/' stops a sibling folder that shares the prefix from passing.
  if (!QDir::cleanPath(target).startsWith(QDir::cleanPath(sourceHelpDir()) + QLatin1Char('/')))
    return QStringLiteral("outside the help folder");
  if (!anchor.isEmpty() && !hasAnchor(target, anchor)) return QStringLiteral("no such anchor");
  return {};
}

}  // namespace

class HelpPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyTopicHasItsPageBesideTheProgram();
  void everyLinkLeadsToAFileOfTheHelp();
  void theContentsLinkEveryTopic();
  void theEditorAsksForTheTopicOfItsMode();
  void aPageOpensAtItsFileAddress();
  void aMissingPageIsTold();
};

void HelpPagesTest::everyTopicHasItsPageBesideTheProgram() {
  QSet<QString> files;
  for (const HelpTopic topic : tessaline::ui::kHelpTopics) {
    const QString file = helpTopicFile(topic);
    files << file;
    const QByteArray page = read(QDir(sourceHelpDir()).filePath(file));
    QVERIFY2(!page.isEmpty(), qPrintable(file));
    // The build copied the current page where the program looks for it.
    QCOMPARE(read(tessaline::ui::helpTopicPath(builtProgramDir(), file)), page);
  }
  // If the set is as large as the topic list, no two topics share one page.
  QCOMPARE(files.size(), static_cast<qsizetype>(tessaline::ui::kHelpTopics.size()));
}

void HelpPagesTest::everyLinkLeadsToAFileOfTheHelp() {
  QStringList broken;
  int links = 0;
  for (const QString& page : pages()) {
    const QString text = QString::fromUtf8(read(page));
    // A page with a script fails at once, before its links are checked.
    QVERIFY2(!text.contains(QStringLiteral("<script"), Qt::CaseInsensitive), qPrintable(page));
    for (const QString& link : linksOf(text)) {
      ++links;
      const QString why = brokenLink(page, link);
      if (!why.isEmpty()) broken << QFileInfo(page).fileName() + ": " + link + " (" + why + ")";
    }
  }
  // Every broken link is gathered first, so one failure lists them all.
  QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
  // This guards against a pattern that matches nothing and would let the test pass empty.
  QVERIFY(links > 0);
}

void HelpPagesTest::theContentsLinkEveryTopic() {
  const QString contents = QDir(sourceHelpDir()).filePath(helpTopicFile(HelpTopic::Contents));
  QSet<QString> linked;
  for (const QString& link : linksOf(QString::fromUtf8(read(contents))))
    linked << QUrl::fromPercentEncoding(link.section(QLatin1Char('#'), 0, 0).toUtf8());
  for (const HelpTopic topic : tessaline::ui::kHelpTopics) {
    if (topic != HelpTopic::Contents)
      QVERIFY2(linked.contains(helpTopicFile(topic)), qPrintable(helpTopicFile(topic)));
  }
}

void HelpPagesTest::theEditorAsksForTheTopicOfItsMode() {
  using tessaline::engine::EditMode;
  // Savesomes and Browsefile share the general page How to use.htm.
  const std::pair<EditMode, const char*> rows[] = {
      {EditMode::Removpart, "Remove.htm"},      {EditMode::Replapart, "Replace.htm"},
      {EditMode::Addnewnum, "Insert.htm"},      {EditMode::Changnew, "Change.htm"},
      {EditMode::Changexten, "Change ext.htm"}, {EditMode::Savealls, "Save.htm"},
      {EditMode::Savesomes, "How to use.htm"},  {EditMode::Browsefile, "How to use.htm"},
  };
  for (const auto& [mode, page] : rows)
    QCOMPARE(helpTopicFile(tessaline::ui::editorHelpTopic(mode)), QString::fromLatin1(page));
}

void HelpPagesTest::aPageOpensAtItsFileAddress() {
  const tessaline::config::LanguageTable language;
  // While the recorder lives, opened pages are recorded instead of handed to a browser.
  HelpRecorder help(language);
  QVERIFY(tessaline::ui::showHelpTopic(builtProgramDir(), QStringLiteral("Change ext.htm")));
  QCOMPARE(help.urls.size(), 1);
  const QUrl url = help.urls.front();
  QVERIFY(url.isLocalFile());
  // Canonical paths make the comparison hold through symlinks and relative parts.
  QCOMPARE(QFileInfo(url.toLocalFile()).canonicalFilePath(),
           QFileInfo(QDir(builtProgramDir()).filePath(QStringLiteral("help/Change ext.htm")))
               .canonicalFilePath());
  QVERIFY(help.messages.boxes().empty());
}

void HelpPagesTest::aMissingPageIsTold() {
  const tessaline::config::LanguageTable language;
  HelpRecorder help(language);
  // The empty temporary folder has no help folder, so the page cannot be found.
  QTemporaryDir programDir;  // a program without its help folder
  QVERIFY(!tessaline::ui::showHelpTopic(programDir.path(), QStringLiteral("Remove.htm")));
  QVERIFY(help.urls.isEmpty());
  QCOMPARE(help.messages.boxes().size(), 1u);
  const auto& box = help.messages.boxes().front();
  QCOMPARE(tessaline::ui::toQString(box.caption), QStringLiteral("Information"));
  // The message names the full path the program looked for.
  QCOMPARE(tessaline::ui::toQString(box.text), QStringLiteral("Can not find ") + programDir.path() +
                                                   QStringLiteral("/help/Remove.htm"));
}

QTEST_MAIN(HelpPagesTest)
#include "help_pages_test.moc"
