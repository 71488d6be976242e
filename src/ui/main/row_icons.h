#pragma once

#include <QFileIconProvider>
#include <QHash>
#include <QIcon>

#include "listing/file_rows.h"

namespace tessaline::ui {

// The small pictures of the file list's rows, one per kind of item: every
// folder shares one, every file of an extension shares one. Asked only for
// rows that are drawn, and looked up once per kind, since the desktop's icon
// lookup is slow.
class RowIcons {
 public:
  QIcon iconFor(const listing::FileRow& row);

 private:
  QIcon fileIcon(const QString& name);

  QFileIconProvider m_provider;
  QIcon m_folder;
  QHash<QString, QIcon> m_byExtension;
};

}  // namespace tessaline::ui
