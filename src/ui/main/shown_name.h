#pragma once

#include <QStyledItemDelegate>

namespace tessaline::ui {

// A name as the list shows it: each byte of a file name that is not UTF-8
// (held as the escape U+DC80 + byte, so the item keeps its exact name) is
// shown as the replacement mark U+FFFD.
QString shownName(const QString& name);

// Draws the list's texts by shownName; the model keeps the exact names.
class ShownNameDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QString displayText(const QVariant& value, const QLocale& locale) const override;
};

}  // namespace tessaline::ui
