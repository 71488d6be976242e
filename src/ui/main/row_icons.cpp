/*
 * Gives each row of the file list its icon and caches it. There is one folder icon, made on first
 * need, and one icon per lowercased file extension, looked up once and kept in m_byExtension. So
 * "A.TXT" and "b.txt" share one entry.
 */
#include "ui/main/row_icons.h"

#include <QFileInfo>
#include <QMimeDatabase>

#include "ui/common/qt_text.h"

namespace tessaline::ui {

QIcon RowIcons::iconFor(const listing::FileRow& row) {
  if (row.folder) {
    if (m_folder.isNull()) m_folder = m_provider.icon(QAbstractFileIconProvider::Folder);
    return m_folder;
  }
  return fileIcon(toQString(row.caption));
}

QIcon RowIcons::fileIcon(const QString& name) {
  const QString extension = QFileInfo(name).suffix().toLower();
  const auto found = m_byExtension.constFind(extension);
  if (found != m_byExtension.constEnd()) return *found;
  const QMimeType type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
  const QIcon fallback = m_provider.icon(QAbstractFileIconProvider::File);
  QIcon icon =
      QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), fallback));
  m_byExtension.insert(extension, icon);
  return icon;
}

}  // namespace tessaline::ui
