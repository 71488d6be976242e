/*
 * Builds a throwaway setup for UI tests: two temporary folders (data and files), a session and a
 * main window wired to the fake ports declared in the header. The constructor must finish before
 * make() or path() is useful, because both resolve against filesDir.
 */
#include "ui_test_world.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ui/common/qt_text.h"

namespace tessaline::testing {

// Settings.ini is written before the session exists, so the session reads the Language entry when
// it starts.
UiWorld::UiWorld(const QString& language) : system(platform::makeSystemServices()) {
  if (!language.isEmpty()) {
    QFile settings(dataDir.filePath(QStringLiteral("Settings.ini")));
    if (settings.open(QIODevice::WriteOnly))
      settings.write("[Option]\r\nLanguage=" + language.toUtf8() + "\r\n");
  }
  session::StartOptions options;
  // The data folder is passed with a trailing "/".
  options.dataDir = ui::toU16(dataDir.path() + QLatin1Char('/'));
  session = std::make_unique<session::AppSession>(system, messages, options);
  window = std::make_unique<ui::MainWindow>(
      *session, ui::MainWindowPorts{messages, dialogs, editor, actions});
  window->loadSettings();
}

UiWorld::~UiWorld() = default;

QString UiWorld::path(const QString& relative) const {
  // Joins without cleaning, so "a/b.txt" becomes FILES/a/b.txt.
  return filesDir.path() + QLatin1Char('/') + relative;
}

QString UiWorld::make(const QString& relative, const QByteArray& content) {
  const QString full = path(relative);
  // A trailing "/" makes the whole path as folders and writes no file.
  if (relative.endsWith(QLatin1Char('/'))) {
    QDir().mkpath(full);
    return full;
  }
  // Creates any missing parent folders first. If the file cannot be opened, the path is still
  // returned.
  QDir().mkpath(QFileInfo(full).absolutePath());
  QFile file(full);
  if (file.open(QIODevice::WriteOnly)) file.write(content);
  return full;
}

}  // namespace tessaline::testing
