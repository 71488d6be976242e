// The editor's mouse picking in the sample box: the insert point, the
// current input box, the automatic copy of the selection, and the special
// strings put into the new-text boxes.
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include "command/sample_pick.h"
#include "ui/common/qt_text.h"
#include "ui/editor/editor_fields.h"
#include "ui/editor/editor_window.h"
#include "ui/editor/sample_box.h"

namespace tessaline::ui {

void TForm1::onSamplePressed() {
  const engine::RenameJob job = currentJob();
  if (job.editMode == engine::EditMode::Addnewnum &&
      job.insertKind == engine::InsertKind::InsertAtPosition) {
    m_cursorPosition = m_sample->cursorPosition() + 1;
    updateLiveSample();
  }
}

void TForm1::onInputBoxChosen(int box) {
  m_currentInputBox = box;
}

void TForm1::autoCopy() {
  if (!m_sample->autoCopy() || !m_sample->mouseOnSample() || !m_sample->hasSelectedText()) return;
  const std::u16string_view field = command::autoCopyField(currentJob(), m_currentInputBox);
  QWidget* box = field.empty() ? nullptr : fieldControl(*this, field);
  const QString text = m_sample->selectedText();
  if (auto* edit = qobject_cast<QLineEdit*>(box)) {
    if (edit->text() != text) edit->setText(text);
  } else if (auto* combo = qobject_cast<QComboBox*>(box)) {
    if (combo->currentText() != text) combo->setEditText(text);
  }
}

void TForm1::onSpecial(QComboBox* box) {
  const std::u16string text = m_dialogs.specialText(m_job.selectedFiles.size());
  QCoreApplication::processEvents();
  if (text.empty()) return;
  QLineEdit* edit = box->lineEdit();
  // insert() replaces the selection, or inserts at the caret without one.
  edit->insert(toQString(text));
  box->setFocus(Qt::OtherFocusReason);
}

void TForm1::onAutoCopySwitched(bool on) {
  m_session.settings().autocopy = on;
}

// Another old name from the preview, to pick a part of; the SampleName
// stays, the runs take the box's text and selection.
void TForm1::onShowOn(const QString& shown, const QString& hint) {
  m_sample->setText(shown);
  m_sample->setToolTip(hint);
  m_sample->setCursorPosition(0);
  updateLiveSample();
}

}  // namespace tessaline::ui
