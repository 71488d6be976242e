#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include "config/language_table.h"
#include "run/run_ports.h"

class QAbstractButton;
class QAction;
class QMenu;
class QTableView;
class QToolButton;

namespace tessaline::ui {

class PreviewListModel;

// The preview window: the old and the new name of every item a run would
// rename, filled by a preview run. Rename starts the real run; the list's
// menu takes an old name into the editor's sample box or the clipboard.
class PreviewWindow : public QWidget, public run::PreviewSink {
  Q_OBJECT

 public:
  explicit PreviewWindow(const config::LanguageTable& language, QWidget* parent = nullptr);

  // The list, as a preview run fills it.
  void clear() override;
  void addItemRow(std::u16string_view oldName, std::u16string_view newName) override;
  void addNoteRow(std::u16string_view text) override;
  int rowCount() const override;
  // Shows the window in front of the others.
  void show() override;
  void setMaximized(bool maximized) override;

  void setTitle(const QString& title);
  // Puts the texts of the language on the window (again after a language
  // change; the table given becomes the window's language).
  void applyTexts();
  void applyTexts(const config::LanguageTable& language);
  // Puts the pictures of an icon set on the two buttons.
  void applyIconSet(const QString& setFolder);

  // The first column's text of the first selected row (in list order);
  // empty without a selection.
  QString firstSelectedName() const;

 signals:
  // Rename was pressed; the window has hidden itself.
  void renameRequested();
  // "Show On": the first selected old name without its extension, and the
  // old name whole.
  void showOnRequested(const QString& nameWithoutExtension, const QString& oldName);
  // F1: the help topic of the window.
  void helpRequested(const QString& topic);

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void createWidgets();
  void createMenu();
  void createLayout();
  void createConnections();
  void updateMenuActions();
  void onContextMenu(const QPoint& position);
  void onRename();
  void onShowOn();
  void onCopyFileName();

  const config::LanguageTable* m_language;
  bool m_textsApplied = false;
  bool m_placed = false;
  PreviewListModel* m_model = nullptr;
  QTableView* m_list = nullptr;
  QWidget* m_buttonBar = nullptr;
  QToolButton* m_rename = nullptr;
  QToolButton* m_close = nullptr;
  QMenu* m_menu = nullptr;
  QAction* m_showOn = nullptr;
  QAction* m_copy = nullptr;
};

}  // namespace tessaline::ui
