// The desktop's trash as freedesktop.org lays it out, for a new account.
#include "ui/main/desktop_trash.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Sets an environment variable for the life of the object.
class EnvironmentChange {
 public:
  EnvironmentChange(const char* name, const QByteArray* value)
      : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
    if (value) {
      qputenv(name, *value);
    } else {
      qunsetenv(name);
    }
  }
  ~EnvironmentChange() {
    if (m_had) {
      qputenv(m_name, m_old);
    } else {
      qunsetenv(m_name);
    }
  }

 private:
  const char* m_name;
  bool m_had;
  QByteArray m_old;
};

}  // namespace

class DesktopTrashTest : public QObject {
  Q_OBJECT

 private slots:
  void aNewHomeGetsItsTrashMadeWithItsParents();
};

// A new account has no ~/.local/share yet (or names an XDG_DATA_HOME that
// was never made): an item on the home's file system goes to the home
// trash, made with the folders above it, not to a trash at the top of the
// file system.
void DesktopTrashTest::aNewHomeGetsItsTrashMadeWithItsParents() {
  struct Row {
    const char* name;
    const char* dataHome;  // under the temporary folder; null: HOME/.local/share
  };
  const Row rows[] = {{"no .local in the home", nullptr},
                      {"an XDG_DATA_HOME not made yet", "data/deep/share"}};
  for (const Row& row : rows) {
    QTemporaryDir root;
    const QString home = root.filePath(QStringLiteral("home/new"));
    QVERIFY(QDir().mkpath(home));
    const QByteArray homeBytes = QFile::encodeName(home);
    const QString dataHome =
        row.dataHome ? root.filePath(QString::fromLatin1(row.dataHome)) : home + "/.local/share";
    const QByteArray dataHomeBytes = QFile::encodeName(dataHome);
    EnvironmentChange homeChange("HOME", &homeBytes);
    EnvironmentChange dataChange("XDG_DATA_HOME", row.dataHome ? &dataHomeBytes : nullptr);
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("files"))));
    const QString item = root.filePath(QStringLiteral("files/x.txt"));
    QFile file(item);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QVERIFY2(tessaline::ui::moveToTrashBytes(QFile::encodeName(item).toStdString()), row.name);
    QVERIFY2(!QFile::exists(item), row.name);
    QVERIFY2(QFile::exists(dataHome + "/Trash/files/x.txt"), row.name);
    QVERIFY2(QFile::exists(dataHome + "/Trash/info/x.txt.trashinfo"), row.name);
  }
}

QTEST_MAIN(DesktopTrashTest)
#include "desktop_trash_test.moc"
