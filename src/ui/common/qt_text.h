#pragma once

#include <QString>
#include <string>
#include <string_view>

// The core's UTF-16 texts and Qt's strings hold the same code units, so the
// conversion is a copy. A file name with bytes that are not UTF-8 keeps its
// escape code units (U+DC80 + byte) in both.
namespace tessaline::ui {

inline QString toQString(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

inline std::u16string toU16(const QString& text) {
  return text.toStdU16String();
}

}  // namespace tessaline::ui
