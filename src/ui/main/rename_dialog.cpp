/*
 * Asks for a new name for a single item, and a new extension when the form shows one. prepare
 * fills the fields from a form and stores the rename callback. OK passes both fields to the
 * callback and closes the dialog only when it reports success; otherwise it puts the returned
 * values back for another try.
 */
#include "ui/main/rename_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "config/text_ids.h"
#include "ui/common/qt_text.h"

namespace tessaline::ui {

RenameDialog::RenameDialog(const config::LanguageTable& language, QWidget* parent)
    : QDialog(parent), m_language(language) {
  setObjectName(QStringLiteral("TForm2"));
  m_name = new QLineEdit(this);
  m_name->setObjectName(QStringLiteral("Edit1"));
  m_extensionLabel = new QLabel(this);
  m_extensionLabel->setObjectName(QStringLiteral("Label1"));
  m_extension = new QLineEdit(this);
  m_extension->setObjectName(QStringLiteral("Edit2"));
  m_extensionLabel->setBuddy(m_extension);
  m_ok = new QPushButton(this);
  m_ok->setObjectName(QStringLiteral("Button1"));
  // As the default button, OK is pressed by Enter in either field.
  m_ok->setDefault(true);
  m_cancel = new QPushButton(this);
  m_cancel->setObjectName(QStringLiteral("Button2"));
  auto* boxes = new QGridLayout;
  boxes->addWidget(m_name, 0, 0, 1, 2);
  boxes->addWidget(m_extensionLabel, 1, 0);
  boxes->addWidget(m_extension, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_ok);
  buttons->addWidget(m_cancel);
  auto* root = new QVBoxLayout(this);
  root->addLayout(boxes);
  root->addLayout(buttons);
  setMinimumWidth(418);
  connect(m_ok, &QPushButton::clicked, this, &RenameDialog::onOk);
  connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void RenameDialog::prepare(const browse::SingleRenameForm& form, Rename rename) {
  m_form = form;
  m_rename = std::move(rename);
  setWindowTitle(toQString(m_language.text(form.title)));
  m_extensionLabel->setText(toQString(m_language.text(config::text::ExtensionPart)));
  m_ok->setText(toQString(m_language.text(config::text::Ok)));
  m_cancel->setText(toQString(m_language.text(config::text::Cancel)));
  m_name->setText(toQString(form.name));
  m_extension->setText(toQString(form.extension));
  // A hidden extension field still holds form.extension, and onOk passes it on unchanged.
  m_extension->setVisible(form.showExtension);
  m_extensionLabel->setVisible(form.showExtension);
  m_name->setAccessibleName(windowTitle());
  m_extension->setAccessibleName(m_extensionLabel->text());
  m_ok->setAccessibleName(m_ok->text());
  m_cancel->setAccessibleName(m_cancel->text());
  // With the name selected and focused, typing replaces the whole name at once.
  m_name->selectAll();
  m_name->setFocus();
}

void RenameDialog::onOk() {
  const browse::SingleRenameResult result =
      m_rename(toU16(m_name->text()), toU16(m_extension->text()));
  if (result.renamed) {
    accept();
    return;
  }
  // On failure the dialog stays open with the name the callback returned; the extension field is
  // overwritten only when a new extension comes back.
  m_name->setText(toQString(result.name));
  if (result.extension) m_extension->setText(toQString(*result.extension));
  m_name->setFocus();
}

}  // namespace tessaline::ui
