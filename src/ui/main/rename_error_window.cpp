/*
 * Shows a modal notice naming the old and new names of a failed rename, with a box that silences
 * later notices. notify returns at once while the box is checked; otherwise it fills in the names
 * and texts and blocks in exec until OK or close. The box's state is the only record of that
 * choice, so it lasts as long as this window object is kept.
 */
#include "ui/main/rename_error_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "config/text_ids.h"
#include "ui/common/qt_text.h"

namespace tessaline::ui {

RenameErrorWindow::RenameErrorWindow(const config::LanguageTable& language, QWidget* parent)
    : QDialog(parent), m_language(language) {
  setObjectName(QStringLiteral("TForm11"));
  setModal(true);
  for (int i = 0; i < 5; ++i) {
    m_labels[i] = new QLabel(this);
    m_labels[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    m_labels[i]->setTextFormat(Qt::PlainText);
  }
  // Only the reasons text wraps; the names and captions each stay on one line.
  m_labels[4]->setWordWrap(true);
  m_labels[4]->setMinimumWidth(295);
  m_silence = new QCheckBox(this);
  m_silence->setObjectName(QStringLiteral("CheckBox1"));
  m_ok = new QPushButton(QStringLiteral("Ok"), this);
  m_ok->setObjectName(QStringLiteral("Button1"));
  m_ok->setDefault(true);
  auto* toLine = new QHBoxLayout;
  toLine->addWidget(m_labels[2]);
  // The new name takes the rest of the line after its caption.
  toLine->addWidget(m_labels[3], 1);
  auto* root = new QVBoxLayout(this);
  root->addWidget(m_labels[0]);
  root->addWidget(m_labels[1]);
  root->addLayout(toLine);
  root->addWidget(m_labels[4]);
  root->addWidget(m_silence);
  root->addWidget(m_ok, 0, Qt::AlignHCenter);
  connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

bool RenameErrorWindow::silenced() const {
  return m_silence->isChecked();
}

void RenameErrorWindow::notify(std::u16string_view oldName, std::u16string_view newName) {
  if (silenced()) return;
  m_labels[1]->setText(toQString(oldName));
  m_labels[3]->setText(toQString(newName));
  // Texts are set at each notice, so a language changed since the last notice is used.
  applyTexts();
  // The signal goes out once exec has started its loop, so a receiver finds the window already
  // waiting.
  QTimer::singleShot(0, this, &RenameErrorWindow::shown);
  exec();
}

void RenameErrorWindow::applyTexts() {
  setWindowTitle(toQString(m_language.text(config::text::RenameError)));
  m_labels[0]->setText(toQString(m_language.text(config::text::RenameFailed)));
  m_labels[2]->setText(toQString(m_language.text(config::text::To)));
  m_labels[4]->setText(toQString(m_language.text(config::text::RenameErrorReasons)));
  m_silence->setText(toQString(m_language.text(config::text::DoNotShowAgain)));
  m_silence->setAccessibleName(m_silence->text());
  m_ok->setAccessibleName(m_ok->text());
}

}  // namespace tessaline::ui
