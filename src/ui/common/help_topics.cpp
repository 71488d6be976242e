#include "ui/common/help_topics.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "ui/main/desktop_dialogs.h"

namespace tessaline::ui {

QString helpTopicPath(const QString& programDir, const QString& topic) {
  QString folder = programDir;
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder + QStringLiteral("help/") + topic;
}

bool showHelpTopic(const QString& programDir, const QString& topic) {
  const QString page = helpTopicPath(programDir, topic);
  if (!QFileInfo(page).isFile()) return false;
  return QDesktopServices::openUrl(fileUrl(page));
}

}  // namespace tessaline::ui
