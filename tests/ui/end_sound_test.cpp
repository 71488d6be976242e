// The end sound through the desktop's sound player: the run's end never
// waits for the player, and no player process is left for the program to
// reap.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <optional>

#include "help_recorder.h"
#include "ui/common/qt_text.h"
#include "ui/main/gui_run_ports.h"

namespace {

// PATH is the given folder, then the system's folders when asked (the fake
// player's shell commands need them), for the life of the object.
class PathChange {
 public:
  enum class System { Add, Leave };
  PathChange(const QString& folder, System system) : m_old(qgetenv("PATH")) {
    qputenv("PATH", QFile::encodeName(folder) + (system == System::Add ? ":/bin:/usr/bin" : ""));
  }
  ~PathChange() { qputenv("PATH", m_old); }

 private:
  QByteArray m_old;
};

// A sound player that notes its process id and its arguments, then plays
// for a long time.
bool writeSlowPlayer(const QDir& folder, const QString& name) {
  QFile script(folder.filePath(name));
  if (!script.open(QIODevice::WriteOnly)) return false;
  script.write(
      "#!/bin/sh\n"
      "echo \"$1\" > \"$(dirname \"$0\")/played.tmp\"\n"
      "echo $$ > \"$(dirname \"$0\")/pid\"\n"
      "mv \"$(dirname \"$0\")/played.tmp\" \"$(dirname \"$0\")/played\"\n"
      "exec sleep 60\n");
  script.close();
  return script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ExeOwner);
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

// The parent process id and state of a process; empty when it is gone.
struct ProcessState {
  qint64 parent = 0;
  char state = '?';
};
std::optional<ProcessState> processState(qint64 pid) {
  const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
  // "pid (name) S ppid ...": the name may hold spaces, so read after its ")".
  const qsizetype close = stat.lastIndexOf(')');
  if (close < 0) return std::nullopt;
  const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
  if (fields.size() < 2) return std::nullopt;
  return ProcessState{fields[1].toLongLong(), fields[0].isEmpty() ? '?' : fields[0][0]};
}

// The processes this one started and has not reaped, zombies included.
QList<qint64> childrenOfThisProcess() {
  QList<qint64> children;
  const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
  for (const QString& entry : entries) {
    bool number = false;
    const qint64 pid = entry.toLongLong(&number);
    if (!number) continue;
    const std::optional<ProcessState> state = processState(pid);
    if (state && state->parent == QCoreApplication::applicationPid()) children << pid;
  }
  return children;
}

}  // namespace

class EndSoundTest : public QObject {
  Q_OBJECT

 private slots:
  void theBuiltProgramHasItsEndSound();
  void aSlowPlayerNeitherHoldsUpTheRunNorStaysAChild();
  void noPlayerOrNoFileIsNoError();
};

// The build puts the sound beside the program, where the run looks for it.
void EndSoundTest::theBuiltProgramHasItsEndSound() {
  QFile sound(tessaline::testing::builtProgramDir() + QStringLiteral("end.wav"));
  QVERIFY(sound.open(QIODevice::ReadOnly));
  const QByteArray header = sound.read(12);
  QCOMPARE(header.left(4), QByteArray("RIFF"));
  QCOMPARE(header.mid(8, 4), QByteArray("WAVE"));
}

void EndSoundTest::aSlowPlayerNeitherHoldsUpTheRunNorStaysAChild() {
  QTemporaryDir players;
  QVERIFY(writeSlowPlayer(QDir(players.path()), QStringLiteral("pw-play")));
  const QString sound = tessaline::testing::builtProgramDir() + QStringLiteral("end.wav");
  const QList<qint64> before = childrenOfThisProcess();
  {
    PathChange path(players.path(), PathChange::System::Add);
    tessaline::ui::DesktopShell shell;
    QElapsedTimer timer;
    timer.start();
    shell.playSound(tessaline::ui::toU16(sound));
    QVERIFY2(timer.elapsed() < 2000, "playSound waited for the player");
  }
  const QString played = QDir(players.path()).filePath(QStringLiteral("played"));
  QTRY_VERIFY(QFile::exists(played));
  QCOMPARE(readFile(played), QFile::encodeName(sound));
  const qint64 player = readFile(QDir(players.path()).filePath(QStringLiteral("pid"))).toLongLong();
  const std::optional<ProcessState> state = processState(player);
  QVERIFY2(state.has_value(), "the player should still be playing");
  // The player belongs to no one here: when it ends, nothing of this
  // program's stays behind as a zombie.
  QVERIFY(state->parent != QCoreApplication::applicationPid());
  QTRY_COMPARE(childrenOfThisProcess(), before);
  ::kill(static_cast<pid_t>(player), SIGTERM);
}

void EndSoundTest::noPlayerOrNoFileIsNoError() {
  QTemporaryDir players;
  QVERIFY(writeSlowPlayer(QDir(players.path()), QStringLiteral("pw-play")));
  {
    // A file that is not there is not handed to the player.
    PathChange path(players.path(), PathChange::System::Add);
    tessaline::ui::DesktopShell().playSound(u"/no/such/end.wav");
  }
  {
    // No player at all: the program goes on (a beep at most).
    QTemporaryDir empty;
    PathChange path(empty.path(), PathChange::System::Leave);
    QElapsedTimer timer;
    timer.start();
    tessaline::ui::DesktopShell().playSound(
        tessaline::ui::toU16(tessaline::testing::builtProgramDir() + QStringLiteral("end.wav")));
    QVERIFY(timer.elapsed() < 2000);
  }
  QTest::qWait(200);
  QVERIFY(!QFile::exists(QDir(players.path()).filePath(QStringLiteral("played"))));
}

QTEST_MAIN(EndSoundTest)
#include "end_sound_test.moc"
