#pragma once

#include <QString>

namespace tessaline::ui {

// The program's help: one HTML page per topic ("How to use.htm",
// "Remove.htm", ...) in the "help" folder beside the program.
QString helpTopicPath(const QString& programDir, const QString& topic);

// Opens the topic's page in the desktop's browser; false (and nothing shown)
// when the page is not installed.
bool showHelpTopic(const QString& programDir, const QString& topic);

}  // namespace tessaline::ui
