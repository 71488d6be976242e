#pragma once

#include <QIcon>
#include <QList>
#include <QString>

class QAbstractButton;

namespace tessaline::ui {

// The built-in picture of a button by its picture name ("Remove", "Folder", ...).
QIcon builtinIcon(const QString& picture);

// The picture of a set's folder for picture (picture + ".bmp", ".png" or
// ".svg", the first that loads); null when the set has none that loads.
QIcon setIcon(const QString& setFolder, const QString& picture);

// Puts the set's pictures on the buttons, each by its "picture" property; a
// button whose picture the set lacks, or holds in a file that does not load,
// keeps the one it has. Returns how many buttons changed.
int applyIconSet(const QList<QAbstractButton*>& buttons, const QString& setFolder);

}  // namespace tessaline::ui
