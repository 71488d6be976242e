#pragma once

#include <QLineEdit>

#include "config/language_table.h"

class QMenu;

namespace tessaline::ui {

// The editor's sample box: one old name, read-only but selectable, whose
// selection or clicked point tells the edits where to work. The selection
// stays (and shows) while the focus is elsewhere: the user selects, then
// types the new text and presses Preview.
class SampleBox : public QLineEdit {
  Q_OBJECT

 public:
  SampleBox(const config::LanguageTable& language, QWidget* parent);

  // MouseOnSample: a mouse button was pressed in the box and the pointer
  // has not left it since.
  bool mouseOnSample() const { return m_mouseOnSample; }
  // Whether selected text is copied into an input box (the Autocopy setting).
  bool autoCopy() const { return m_autoCopy; }
  void setAutoCopy(bool on) { m_autoCopy = on; }

  // The selection as start and length (length 0 when nothing is selected).
  int selectionStartIndex() const;
  int selectionLengthCount() const;
  // Sets the selection's length to 0; the caret stays where it is.
  void clearSelection();

  // The right-click menu, brought up to date as it is when it opens.
  QMenu* menu() const { return m_menu; }
  void updateMenu();

 signals:
  // A mouse button was pressed; the caret has moved to the press point.
  void pressed();
  // The selection may have changed by a drag or a key (copy it where it goes).
  void selectionMoved();
  // The right-click menu switched auto-copy over.
  void autoCopySwitched(bool on);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  template <typename Handler>
  void keepingSelection(Handler handler);

  const config::LanguageTable& m_language;
  bool m_mouseOnSample = false;
  bool m_autoCopy = true;
  QMenu* m_menu = nullptr;
  QAction* m_copy = nullptr;
  QAction* m_selectAll = nullptr;
  QAction* m_switchCopy = nullptr;
};

}  // namespace tessaline::ui
