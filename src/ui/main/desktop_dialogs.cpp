#include "ui/main/desktop_dialogs.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

#include "ui/common/qt_text.h"
#include "ui/main/folder_add_dialog.h"

namespace tessaline::ui {
namespace {

// The Files dialog's filters: a shown name and its patterns.
const char* const kFileFilters[] = {
    "All files (*)",
    "Photo (*.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.png)",
    "Document (*.txt *.doc *.xl* *.ppt *.pdf *.htm *.html *.mht)",
    "Audio (*.mp3 *.wav *.wma *.mid)",
    "Video (*.avi *.wmv *.rm *.rmvb *.mpg *.mpeg *.mov *.mp4 *.asf *.mkv)",
};

}  // namespace

DesktopDialogs::DesktopDialogs(const config::LanguageTable& language, QWidget* owner)
    : m_owner(owner), m_folderAdd(new FolderAddDialog(language, owner)) {}

DesktopDialogs::~DesktopDialogs() = default;

int DesktopDialogs::folderAddOption() {
  return m_folderAdd->ask();
}

std::optional<QString> DesktopDialogs::chooseFolder(const QString& title) {
  const QString folder = QFileDialog::getExistingDirectory(m_owner, title);
  if (folder.isEmpty()) return std::nullopt;
  return folder;
}

QStringList DesktopDialogs::chooseFiles(const QString& title, const QString& folder) {
  QStringList filters;
  for (const char* filter : kFileFilters)
    filters << QString::fromLatin1(filter);
  QFileDialog dialog(m_owner, title, folder);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setNameFilters(filters);
  dialog.setFilter(dialog.filter() | QDir::Hidden);
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

namespace {

// Asks the desktop's file manager (org.freedesktop.FileManager1); false when
// there is none on the session bus.
bool callFileManager(const QString& method, const QString& path) {
  QDBusMessage call =
      QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                     QStringLiteral("/org/freedesktop/FileManager1"),
                                     QStringLiteral("org.freedesktop.FileManager1"), method);
  call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
  const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
  return reply.type() == QDBusMessage::ReplyMessage;
}

void openFolderOf(const QString& path) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

}  // namespace

void DesktopFileActions::open(const QString& path) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void DesktopFileActions::showInFolder(const QString& path) {
  if (!callFileManager(QStringLiteral("ShowItems"), path)) openFolderOf(path);
}

void DesktopFileActions::showProperties(const QString& path) {
  if (!callFileManager(QStringLiteral("ShowItemProperties"), path)) openFolderOf(path);
}

bool DesktopFileActions::moveToTrash(const QString& path) {
  return QFile::moveToTrash(path);
}

void DesktopFileActions::startSession(const QString& mode) {
  QProcess::startDetached(QCoreApplication::applicationFilePath(), {mode});
}

void PendingEditor::showEditor(const engine::RenameJob& job) {
  const QString target = job.targetFolder.empty()
                             ? QString::number(job.selectedFiles.size()) + QStringLiteral(" items")
                             : toQString(job.targetFolder);
  QMessageBox::information(nullptr, QStringLiteral("Tessaline"),
                           toQString(engine::editModeName(job.editMode)) + QStringLiteral(": ") +
                               target + QStringLiteral("\n") + toQString(job.sampleName));
}

}  // namespace tessaline::ui
