/*
 * Builds a modal dialog with two options and reports through choice() which option was accepted.
 * Texts are read again from the language table on every ask, the checked option is drawn in bold,
 * and a double click on either option picks it and accepts.
 */
#include "ui/main/folder_add_dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "config/text_ids.h"
#include "ui/common/qt_text.h"

namespace tessaline::ui {

FolderAddDialog::FolderAddDialog(const config::LanguageTable& language, QWidget* parent)
    : QDialog(parent), m_language(language) {
  setObjectName(QStringLiteral("TForm9"));
  m_listFolder = new QRadioButton(this);
  m_listFolder->setObjectName(QStringLiteral("RadioButton1"));
  // The first option starts checked, and the two radio buttons, which share a parent, keep exactly
  // one checked after that.
  m_listFolder->setChecked(true);
  m_addFiles = new QRadioButton(this);
  m_addFiles->setObjectName(QStringLiteral("RadioButton2"));
  m_note = new QLabel(this);
  m_note->setObjectName(QStringLiteral("Label1"));
  m_note->setWordWrap(true);
  m_ok = new QPushButton(this);
  m_ok->setObjectName(QStringLiteral("Button1"));
  // OK is the default button, so Enter accepts.
  m_ok->setDefault(true);
  m_cancel = new QPushButton(this);
  m_cancel->setObjectName(QStringLiteral("Button2"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_ok);
  buttons->addWidget(m_cancel);
  auto* root = new QVBoxLayout(this);
  root->addWidget(m_listFolder);
  root->addWidget(m_addFiles);
  root->addWidget(m_note);
  root->addLayout(buttons);
  // At least 480 pixels wide, and wide enough for the longer option in any
  // language: the layout, not a fixed width, sets the dialog's minimum.
  root->addStrut(480);
  connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
  for (QRadioButton* option : {m_listFolder, m_addFiles}) {
    connect(option, &QRadioButton::toggled, this, &FolderAddDialog::showChoiceInBold);
    // The filter is installed only on these two radio buttons, which lets eventFilter cast watched
    // to QRadioButton.
    option->installEventFilter(this);
  }
  applyTexts();
  // Called once here because toggled fires only on a change, not for the initial check.
  showChoiceInBold();
}

int FolderAddDialog::choice() const {
  // Any result other than Accepted, including a close from the window's own button, reads as a
  // cancel.
  if (result() != QDialog::Accepted) return 0;
  return m_listFolder->isChecked() ? 1 : 2;
}

int FolderAddDialog::ask() {
  applyTexts();
  // The result is reset so that one left by an earlier showing cannot count as this showing's
  // answer.
  setResult(QDialog::Rejected);
  exec();
  return choice();
}

// A double click on an option acts as OK.
bool FolderAddDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    static_cast<QRadioButton*>(watched)->setChecked(true);
    accept();
    // Returning true keeps the double click from reaching the radio button itself.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void FolderAddDialog::applyTexts() {
  setWindowTitle(toQString(m_language.text(config::text::AddToListOptions)));
  m_listFolder->setText(toQString(m_language.text(config::text::AddFolderWithSubfolders)));
  m_addFiles->setText(toQString(m_language.text(config::text::AddFolderWithoutSubfolders)));
  m_note->setText(toQString(m_language.text(config::text::AddOrDeselectLaterNote)));
  m_ok->setText(toQString(m_language.text(config::text::Ok)));
  m_cancel->setText(toQString(m_language.text(config::text::Cancel)));
  for (QAbstractButton* button :
       std::initializer_list<QAbstractButton*>{m_listFolder, m_addFiles, m_ok, m_cancel}) {
    // Accessible names follow the visible texts, so screen readers get the current language.
    button->setAccessibleName(button->text());
  }
}

void FolderAddDialog::showChoiceInBold() {
  // Both options are updated, since toggled fires for the one turned off as well as the one turned
  // on.
  for (QRadioButton* option : {m_listFolder, m_addFiles}) {
    QFont font = option->font();
    font.setBold(option->isChecked());
    option->setFont(font);
  }
}

}  // namespace tessaline::ui
