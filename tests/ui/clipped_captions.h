#pragma once

#include <QStringList>

class QWidget;

namespace tessaline::testing {

// The visible captions under root that do not fit their control: a label,
// button, check box or group box narrower (or, wrapped, lower) than its text.
QStringList clippedCaptions(QWidget* root);

}  // namespace tessaline::testing
