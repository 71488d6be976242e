/*
 * Builds a small floating tool window with three bold headings, each over a wrapped text, and a
 * box for showing the guide next time. showOver refreshes the texts and sizes the window before
 * showing it, centring it over the given area only the first time. closeEvent records whether the
 * user closed it with the window's close box. Texts follow a language change at once only while
 * the guide is visible.
 */
#include "ui/main/quick_start_guide.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "browse/guide_steps.h"
#include "config/text_ids.h"
#include "ui/common/qt_text.h"

namespace tessaline::ui {
namespace {

constexpr double kOpacity = 200.0 / 255.0;
constexpr const char* kHeadingNames[] = {"Label5", "Label6", "Label7"};
constexpr const char* kTextNames[] = {"Label1", "Label3", "Label4"};

}  // namespace

QuickStartGuide::QuickStartGuide(const config::LanguageTable& language, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      m_language(language) {
  setObjectName(QStringLiteral("TForm12"));
  setWindowOpacity(kOpacity);
  auto* root = new QVBoxLayout(this);
  for (int step = 0; step < 3; ++step) {
    m_headings[step] = new QLabel(this);
    m_headings[step]->setObjectName(QString::fromLatin1(kHeadingNames[step]));
    QFont bold = m_headings[step]->font();
    bold.setBold(true);
    m_headings[step]->setFont(bold);
    m_texts[step] = new QLabel(this);
    m_texts[step]->setObjectName(QString::fromLatin1(kTextNames[step]));
    m_texts[step]->setWordWrap(true);
    for (QLabel* label : {m_headings[step], m_texts[step]}) {
      label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      label->setTextFormat(Qt::PlainText);
      root->addWidget(label);
    }
  }
  m_showNextTime = new QCheckBox(this);
  m_showNextTime->setObjectName(QStringLiteral("CheckBox1"));
  m_showNextTime->setChecked(true);
  root->addWidget(m_showNextTime, 0, Qt::AlignHCenter);
  // Qt emits clicked only for a click, not for setChecked, so setShowNextTime does not send
  // showNextTimeChanged back out.
  connect(m_showNextTime, &QCheckBox::clicked, this, &QuickStartGuide::showNextTimeChanged);
  setFixedWidth(343);
  applyTexts();
}

void QuickStartGuide::setShowNextTime(bool show) {
  m_showNextTime->setChecked(show);
}

void QuickStartGuide::showOver(const QRect& area) {
  applyTexts();
  // The size must fit the current texts before it is used for centring.
  adjustSize();
  // Later showings keep the window where it was last, including where the user moved it.
  if (!m_shownOnce) move(area.center() - rect().center());
  m_shownOnce = true;
  show();
}

void QuickStartGuide::closeEvent(QCloseEvent* event) {
  // Only a close from the window system sets the flag; close() called by the program leaves it as
  // it is.
  if (event->spontaneous()) m_closedByUser = true;
  QWidget::closeEvent(event);
}

// Another language: a guide on the screen takes its texts now; a hidden one
// takes them when it is shown.
void QuickStartGuide::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange && isVisible()) applyTexts();
  QWidget::changeEvent(event);
}

void QuickStartGuide::applyTexts() {
  setWindowTitle(toQString(m_language.text(config::text::QuickStart)));
  for (int step = 0; step < 3; ++step) {
    const browse::GuideStep parts =
        browse::splitGuideStep(m_language.text(config::text::GuideStep1 + step));
    // Without a heading part, the heading label keeps its earlier text.
    if (parts.heading) m_headings[step]->setText(toQString(*parts.heading));
    m_texts[step]->setText(toQString(parts.text));
    m_texts[step]->setAccessibleName(m_headings[step]->text());
  }
  m_showNextTime->setText(toQString(m_language.text(config::text::ShowNextTime)));
  m_showNextTime->setAccessibleName(m_showNextTime->text());
}

}  // namespace tessaline::ui
