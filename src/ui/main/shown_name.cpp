/*
 * Makes a name fit for display: each U+DC80–U+DCFF unit that is not the low half of a surrogate
 * pair becomes U+FFFD. The delegate applies this only to drawn text.
 */
#include "ui/main/shown_name.h"

namespace tessaline::ui {

QString shownName(const QString& name) {
  QString shown = name;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    const char16_t c = shown[i].unicode();
    const bool pairEnd = i > 0 && shown[i - 1].isHighSurrogate();
    if (c >= 0xDC80 && c <= 0xDCFF && !pairEnd) shown[i] = QChar(QChar::ReplacementCharacter);
  }
  return shown;
}

QString ShownNameDelegate::displayText(const QVariant& value, const QLocale& locale) const {
  return shownName(QStyledItemDelegate::displayText(value, locale));
}

}  // namespace tessaline::ui
