// Saves pictures of the windows over a small sample folder, for looking at
// the layout: tessaline-screenshots OUTPUT_FOLDER (see scripts/screenshots).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>

#include "ui/common/qt_text.h"
#include "ui/main/folder_add_dialog.h"
#include "ui/main/progress_window.h"
#include "ui/main/quick_start_guide.h"
#include "ui/main/rename_dialog.h"
#include "ui/main/rename_error_window.h"
#include "ui_test_world.h"

namespace {

void settle(int milliseconds = 300) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

void save(QWidget& widget, const QString& folder, const QString& name) {
  widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
  QDir().mkpath(out);
  tessaline::testing::UiWorld world;
  world.make("Holiday 2009/");
  world.make("Scans/");
  for (const char* name : {"IMG_0001.jpg", "IMG_0002.jpg", "notes.txt", "Report final.pdf"})
    world.make(QString::fromLatin1(name), QByteArray(1500, 'x'));
  world.window->show();
  settle();
  save(*world.window, out, QStringLiteral("main-empty"));
  QSignalSpy finished(world.window.get(), &tessaline::ui::MainWindow::listingFinished);
  world.window->setFolderBoxText(world.filesDir.path());
  world.window->listFolder();
  finished.wait(5000);
  world.window->findChild<QTableView*>(QStringLiteral("ListView1"))->selectRow(3);
  settle();
  save(*world.window, out, QStringLiteral("main-folder"));

  tessaline::ui::QuickStartGuide guide(world.session->language());
  guide.showOver(QRect(0, 0, 400, 300));
  settle();
  save(guide, out, QStringLiteral("quick-start"));

  tessaline::ui::RenameDialog rename(world.session->language());
  rename.prepare(tessaline::browse::singleRenameForm(world.session->fs(),
                                                     tessaline::ui::toU16(world.path("notes.txt"))),
                 {});
  rename.show();
  settle();
  save(rename, out, QStringLiteral("rename"));

  tessaline::ui::FolderAddDialog folderAdd(world.session->language());
  folderAdd.show();
  settle();
  save(folderAdd, out, QStringLiteral("folder-add"));

  tessaline::ui::ProgressWindow progress(world.session->language(), world.messages,
                                         world.session->state());
  progress.runModal([&] {
    progress.setRange(10);
    progress.setPosition(4);
    progress.setNames(u"IMG_0001.jpg", u"Holiday 2009 - 001.jpg");
    settle();
    save(progress, out, QStringLiteral("progress"));
  });
  tessaline::ui::RenameErrorWindow notice(world.session->language());
  QObject::connect(&notice, &tessaline::ui::RenameErrorWindow::shown, [&] {
    settle();
    save(notice, out, QStringLiteral("rename-error"));
    notice.accept();
  });
  notice.notify(u"IMG_0001.jpg", u"Holiday 2009 - 001.jpg");
  return 0;
}
