/*
 * Shows the main window's dialogs with Qt's standard dialogs and carries out file actions through
 * the desktop: its URL handler, the file manager's D-Bus interface and the trash code of
 * desktop_trash. Every path becomes a file: URL through fileUrl, built from the path's file-system
 * bytes, so a name that is not UTF-8 reaches the desktop unchanged. Show-in-folder and properties
 * open the parent folder instead when the file manager gives no reply.
 */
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

#include "platform/utf.h"
#include "ui/common/qt_text.h"
#include "ui/main/desktop_trash.h"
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

// m_folderAdd takes owner as its Qt parent; the defaulted destructor does not delete it.
DesktopDialogs::DesktopDialogs(const config::LanguageTable& language, QWidget* owner)
    : m_owner(owner), m_folderAdd(new FolderAddDialog(language, owner)) {}

DesktopDialogs::~DesktopDialogs() = default;

int DesktopDialogs::folderAddOption() {
  return m_folderAdd->ask();
}

std::optional<QString> DesktopDialogs::chooseFolder(const QString& title) {
  const QString folder = QFileDialog::getExistingDirectory(m_owner, title);
  // An empty string is how the dialog reports a cancel, so it becomes nullopt.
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
  // Hidden is added to the dialog's default filter so dot files can be picked too; a rejected
  // dialog returns an empty list.
  dialog.setFilter(dialog.filter() | QDir::Hidden);
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

namespace {

// The file system's bytes of a path the list holds: a byte that is not UTF-8
// is held escaped and comes back as itself (Qt's own conversion would write
// a replacement character instead, naming another item).
std::string pathBytes(const QString& path) {
  return platform::toUtf8(toU16(path));
}

// Asks the desktop's file manager (org.freedesktop.FileManager1); false when
// there is none on the session bus.
bool callFileManager(const QString& method, const QString& path) {
  QDBusMessage call =
      QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                     QStringLiteral("/org/freedesktop/FileManager1"),
                                     QStringLiteral("org.freedesktop.FileManager1"), method);
  // ShowItems and ShowItemProperties take a list of URIs and a startup id, which is sent empty
  // here.
  call << QStringList{QString::fromLatin1(fileUrl(path).toEncoded())} << QString();
  // Blocks for up to 3000 ms; an error reply or a timeout is not a ReplyMessage, so either counts
  // as no file manager.
  const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
  return reply.type() == QDBusMessage::ReplyMessage;
}

void openFolderOf(const QString& path) {
  // Example: "/home/u/a.txt" opens "/home/u"; "/a" (slash at index 0) and a path with no slash
  // both open "/".
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  QDesktopServices::openUrl(fileUrl(slash > 0 ? path.left(slash) : QStringLiteral("/")));
}

}  // namespace

QUrl fileUrl(const QString& path) {
  const std::string bytes = pathBytes(path);
  const QByteArray encoded =
      QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()))
          .toPercentEncoding("/");
  return QUrl::fromEncoded("file://" + encoded, QUrl::StrictMode);
}

void DesktopFileActions::open(const QString& path) {
  QDesktopServices::openUrl(fileUrl(path));
}

void DesktopFileActions::showInFolder(const QString& path) {
  if (!callFileManager(QStringLiteral("ShowItems"), path)) openFolderOf(path);
}

void DesktopFileActions::showProperties(const QString& path) {
  if (!callFileManager(QStringLiteral("ShowItemProperties"), path)) openFolderOf(path);
}

bool DesktopFileActions::moveToTrash(const QString& path) {
  return moveToTrashBytes(pathBytes(path));
}

void DesktopFileActions::startSession(const QString& mode) {
  // Starts a second copy of this program's executable with mode as its only argument, and does not
  // wait for it.
  QProcess::startDetached(QCoreApplication::applicationFilePath(), {mode});
}

void PendingEditor::showEditor(const engine::RenameJob& job) {
  // With no target folder, the count of chosen files is shown instead; for example, 3 files show
  // "3 items".
  const QString target = job.targetFolder.empty()
                             ? QString::number(job.selectedFiles.size()) + QStringLiteral(" items")
                             : toQString(job.targetFolder);
  QMessageBox::information(nullptr, QStringLiteral("Tessaline"),
                           toQString(engine::editModeName(job.editMode)) + QStringLiteral(": ") +
                               target + QStringLiteral("\n") + toQString(job.sampleName));
}

}  // namespace tessaline::ui
