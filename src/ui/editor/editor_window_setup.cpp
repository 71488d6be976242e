// The editor's set-up for its mode and target, the mode buttons, the scope
// box and the options row.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>

#include "browse/upper_folder.h"
#include "command/sample_name.h"
#include "config/text_ids.h"
#include "engine/path_parts.h"
#include "listing/row_texts.h"
#include "platform/number_text.h"
#include "ui/common/help_topics.h"
#include "ui/common/qt_text.h"
#include "ui/editor/editor_fields.h"
#include "ui/editor/editor_widgets.h"
#include "ui/editor/editor_window.h"
#include "ui/editor/mode_panel.h"
#include "ui/editor/sample_box.h"
#include "ui/main/main_window.h"

namespace tessaline::ui {
namespace {

using engine::EditMode;

// A path of 84 or more characters is shortened to its first 38, " ... " and its last 27; for
// example, a 100-character path shows as 70 characters.
constexpr int kWholeTargetBelow = 84;
constexpr int kTargetHead = 38;
constexpr int kTargetTail = 27;

// The panel of each EditMode in the stack, Save for any other mode; also
// the LangText of the main window's button for the mode (the title's start).
int panelIndex(EditMode mode) {
  // The order must match the panel stack, and updateTitle also uses these numbers as text ids.
  switch (mode) {
    case EditMode::Removpart:
      return 0;
    case EditMode::Replapart:
      return 1;
    case EditMode::Addnewnum:
      return 2;
    case EditMode::Changnew:
      return 3;
    case EditMode::Changexten:
      return 4;
    default:
      return 5;
  }
}

// A long folder path: its head, " ... " and its end.
QString targetText(const std::u16string& folder) {
  const QString text = toQString(folder);
  if (text.size() < kWholeTargetBelow) return text;
  return text.left(kTargetHead) + QStringLiteral(" ... ") + text.right(kTargetTail);
}

// Scope items 2 and 3 work on folders, which have no extension to change.
bool isScopeOfFolders(int scope) {
  return scope == 2 || scope == 3;
}

}  // namespace

// Trailing separators are removed but a lone one is kept, so "/a/b/" becomes "/a/b" and "/" stays.
// Folder scopes on a folder target, Changexten and Savealls show the whole file name; every other
// case shows the base name.
std::u16string TForm1::sampleDisplay(const std::u16string& path) const {
  const platform::FileSystem& fs = m_session.fs();
  std::u16string bare = path;
  while (bare.size() > 1 && bare.back() == platform::separatorOf(fs.style()))
    bare.pop_back();
  const engine::PathParts parts = engine::splitPath(fs, bare);
  const int scope = static_cast<int>(m_job.editScope);
  if (isScopeOfFolders(scope) && !m_job.targetFolder.empty()) return parts.fileName;
  if (m_job.editMode == EditMode::Changexten || m_job.editMode == EditMode::Savealls)
    return parts.fileName;
  return parts.baseName;
}

// sampleName keeps the full path, which also becomes the tooltip, while the box shows only the
// part to pick from.
void TForm1::showSample(const std::u16string& sample) {
  m_job.sampleName = sample;
  m_sample->setText(toQString(sampleDisplay(sample)));
  m_sample->setToolTip(toQString(sample));
  m_sample->setCursorPosition(0);
}

// A files target shows the count of selected files, unless the main list has checkboxes, a
// StatusPanel0 exists and the edit is not direct; then the status text is copied instead.
void TForm1::setUpTarget() {
  const config::LanguageTable& language = m_session.language();
  const bool files = m_job.targetFolder.empty();
  m_targetCaption->setText(
      toQString(language.text(files ? config::text::TargetFiles : config::text::TargetFolderLead)));
  if (files) {
    auto* status = m_main.findChild<QLabel*>(QStringLiteral("StatusPanel0"));
    const run::RunContext context = commandContext();
    if (m_session.state().directEdit || !context.list.hasCheckBoxes() || !status) {
      m_target->setText(
          toQString(language.text(config::text::Total) + u" " +
                    platform::decimalText(static_cast<std::int64_t>(m_job.selectedFiles.size())) +
                    u" " + language.text(config::text::Items)));
    } else {
      m_target->setText(status->text());
    }
    m_target->setToolTip(QString());
  } else {
    m_target->setText(targetText(m_job.targetFolder));
    m_target->setToolTip(toQString(m_job.targetFolder));
  }
  const int scope = static_cast<int>(m_job.editScope);
  // Scope 3 works on the target folder itself, so that folder becomes the sample.
  if (!files && scope == 3) m_job.sampleName = m_job.targetFolder;
  if (!files) m_scopeBox->setCurrentIndex(scope);
  showSample(m_job.sampleName);
}

// Esc goes back to the main window; the inputs keep their values.
void TForm1::keyPressEvent(QKeyEvent* event) {
  // Esc clicks Back so closing takes the button's path, F1 falls through to the help signal, and
  // every other key goes to QWidget.
  switch (event->key()) {
    case Qt::Key_Escape:
      m_back->click();
      return;
    case Qt::Key_F1:
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  emit helpRequested(helpTopicFile(editorHelpTopic(m_job.editMode)));
}

int TForm1::scopeBoxItem() const {
  return m_scopeBox->currentIndex();
}

bool TForm1::includeSubfoldersBox() const {
  return m_subfolders->isChecked();
}

// setUpTarget runs first, so the sample name is set before the Changexten branch reads its
// extension.
void TForm1::setUpMode() {
  const bool files = m_job.targetFolder.empty();
  const EditMode mode = m_job.editMode;
  setUpTarget();
  // The folder group is hidden for a files target and for Savealls, the subfolder box for scope 3,
  // and the type filter for files targets and Changexten.
  m_folderGroup->setVisible(!files && mode != EditMode::Savealls);
  m_subfolders->setVisible(static_cast<int>(m_job.editScope) != 3);
  m_typeFilter->setVisible(!files && mode != EditMode::Changexten);
  m_typeList->setVisible(!files && mode != EditMode::Changexten);
  m_panels->setCurrentIndex(panelIndex(mode));
  if (mode == EditMode::Changexten) {
    const engine::PathParts parts = engine::splitPath(m_session.fs(), m_job.sampleName);
    // The extension's first character is dropped before it fills the old-extension input.
    const std::u16string extension =
        parts.extension.empty() ? std::u16string() : parts.extension.substr(1);
    engine::RenameJob shown = currentJob();
    shown.oldExtension = extension;
    writeJobFields(*this, shown);
  }
  const bool saving = mode == EditMode::Savealls;
  m_preview->setEnabled(!saving);
  m_save->setVisible(saving);
  m_rename->setVisible(!saving);
  m_liveSample->setVisible(!saving);
  // The first-focus timer and the deferred fit run after the panel switch has taken effect.
  m_firstFocusTimer.start();
  scheduleFit();
  updateTitle();
  updateLiveSample();
}

void TForm1::updateTitle() {
  // panelIndex doubles as the text id, so Replapart gives text 1 followed by " - Tessaline".
  setWindowTitle(toQString(m_session.language().text(panelIndex(m_job.editMode))) +
                 QStringLiteral(" - Tessaline"));
}

// Choosing the current mode does nothing. Changexten is refused while a folder scope is chosen for
// a folder target.
void TForm1::onModeButton(EditMode mode) {
  if (m_job.editMode == mode) return;
  if (mode == EditMode::Changexten && isScopeOfFolders(m_scopeBox->currentIndex()) &&
      !m_job.targetFolder.empty()) {
    const config::LanguageTable& language = m_session.language();
    m_messages.information(language.text(config::text::Information),
                           language.text(config::text::FolderNameNoExtension));
    return;
  }
  m_job.editMode = mode;
  setUpMode();
}

// Item 1 (checked only) needs list checkboxes, and in a direct edit OK closes the editor while
// Cancel falls back to item 0. A folder scope under Changexten resets the scope and returns
// without a new sample. Item 3 needs a non-empty upper folder. The sample is then chosen again for
// the final scope.
void TForm1::onScopeChosen(int item) {
  const config::LanguageTable& language = m_session.language();
  const std::u16string caption = language.text(config::text::Information);
  run::RunContext context = commandContext();
  if (!context.list.hasCheckBoxes() && item == 1) {
    m_messages.information(caption, language.text(config::text::EnableCheckboxesFirst));
    item = 0;
  }
  if (m_session.state().directEdit && item == 1) {
    if (m_messages.okCancel(language.text(config::text::CheckFilesQuestion),
                            language.text(config::text::ClearFolderSelection))) {
      closeEditor();
      return;
    }
    item = 0;
  }
  if (m_job.editMode == EditMode::Changexten && isScopeOfFolders(item)) {
    m_messages.information(caption, language.text(config::text::FolderNameNoExtension));
    m_scopeBox->setCurrentIndex(0);
    m_job.editScope = engine::EditScope::AllOneLayer;
    return;
  }
  if (item == 3) {
    const auto upper = browse::upperFolder(m_session.fs().style(), m_job.targetFolder);
    if (!upper || upper->empty()) {
      m_messages.information(caption, language.text(config::text::CannotRenameRoot));
      item = 0;
    }
  }
  m_scopeBox->setCurrentIndex(item);
  engine::RenameJob job = currentJob();
  job.editScope = engine::editScopeOfItem(item);
  m_job.editScope = job.editScope;
  const std::u16string sample = command::chooseSampleName(context, job);
  m_subfolders->setVisible(item != 3);
  showSample(sample);
  updateLiveSample();
}

void TForm1::onToggleOptions() {
  // The tooltip follows the new state, and the fit is redone because the row changes the window's
  // height.
  const bool show = !m_optionsRow->isVisible();
  m_optionsRow->setVisible(show);
  m_optionsButton->setToolTip(toQString(m_session.language().text(
      show ? config::text::HideMoreOptions : config::text::ShowMoreOptions)));
  scheduleFit();
}

// Newname.txt as it is now: another instance may have added to it since.
void TForm1::loadNewNames() {
  m_session.newNames().load();
  showNewNames();
}

// The six new-text boxes offer the NewNameList; what is typed in them, and
// where the caret is, stays.
void TForm1::showNewNames() {
  // Each of ComboBoxEx1 to ComboBoxEx6 is refilled with its signals blocked, so clearing it sets
  // off no change handlers. The typed text and the selection are saved beforehand and put back
  // afterwards.
  QStringList entries;
  for (const std::u16string& entry : m_session.newNames().entries())
    entries << toQString(entry);
  for (int i = 1; i <= 6; ++i) {
    auto* box = findChild<QComboBox*>(QStringLiteral("ComboBoxEx%1").arg(i));
    QLineEdit* edit = box->lineEdit();
    const QString text = edit->text();
    const EditSelection selection = selectionOf(*edit);
    const QSignalBlocker quietBox(box);
    const QSignalBlocker quietEdit(edit);
    box->clear();
    box->addItems(entries);
    box->setEditText(text);
    putSelection(*edit, selection);
  }
}

}  // namespace tessaline::ui
