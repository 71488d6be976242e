/*
 * Walks every label, button and group box under root, works out the size each caption needs, and
 * returns one line per visible, non-empty caption whose widget is smaller in either dimension, as
 * name, text, actual size and needed size.
 */
#include "clipped_captions.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace tessaline::testing {

QStringList clippedCaptions(QWidget* root) {
  QStringList clipped;
  const auto check = [&](QWidget* widget, const QString& text, QSize needed) {
    if (text.isEmpty() || !widget->isVisible()) return;
    if (widget->width() < needed.width() || widget->height() < needed.height())
      clipped << QStringLiteral("%1 \"%2\" %3x%4 < %5x%6")
                     .arg(widget->objectName(), text)
                     .arg(widget->width())
                     .arg(widget->height())
                     .arg(needed.width())
                     .arg(needed.height());
  };
  for (QLabel* label : root->findChildren<QLabel*>()) {
    const QSize hint = label->sizeHint();
    // A wrapped label needs only the height its text takes at its present width (width 0 never
    // fails); others need the hint width less margins, and one line of font height.
    const QSize needed = label->wordWrap()
                             ? QSize(0, label->heightForWidth(label->width()))
                             : QSize(hint.width() - label->contentsMargins().left() -
                                         label->contentsMargins().right() - label->margin() * 2,
                                     label->fontMetrics().height());
    check(label, label->text(), needed);
  }
  for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
    check(button, button->text(), button->minimumSizeHint().boundedTo(button->sizeHint()));
  for (QGroupBox* group : root->findChildren<QGroupBox*>())
    check(group, group->title(), QSize(group->fontMetrics().horizontalAdvance(group->title()), 0));
  return clipped;
}

}  // namespace tessaline::testing
