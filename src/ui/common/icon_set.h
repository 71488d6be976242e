#pragma once

#include <QIcon>
#include <QList>
#include <QString>

class QAbstractButton;
class QWidget;

class QAbstractButton;

namespace tessaline::ui {

// The built-in picture of a button by its picture name ("Remove", "Folder", ...).
QIcon builtinIcon(const QString& picture);

// The picture of a set's folder for picture (picture + ".bmp", ".png" or
// ".svg", the first that loads); null when the set has none that loads.
// "Undo", "Delete" and "Back" hold the normal and the disabled look side by
// side in one bitmap: their halves become the icon's normal and disabled
// pictures.
QIcon setIcon(const QString& setFolder, const QString& picture);

// Puts the set's pictures on the buttons, each by its "picture" property; a
// button whose picture the set lacks, or holds in a file that does not load,
// keeps the one it has. Returns how many buttons changed.
int applyIconSet(const QList<QAbstractButton*>& buttons, const QString& setFolder);

// The set named by the Icon setting (empty: none), from the Icons folder
// beside the program, on the tool buttons under root that carry a
// "picture"; a set that does not exist leaves the built-in pictures.
void loadIconSet(QWidget& root, const QString& programDir, const QString& set);

}  // namespace tessaline::ui
