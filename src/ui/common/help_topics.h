#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <array>
#include <functional>

#include "engine/rename_job.h"

namespace tessaline::config {
class LanguageTable;
}
namespace tessaline::platform {
class Messages;
}

namespace tessaline::ui {

// The program's help: one HTML page per topic in the "help" folder beside
// the program. These are all the topics a window can ask for.
enum class HelpTopic {
  HowToUse,  // the main window, and the editor without a mode of its own
  Remove,    // the editor's modes
  Replace,
  Insert,
  Change,
  ChangeExt,
  Save,
  SpecialString,  // the special string dialog
  Preview,        // the preview window
  Options,        // the options dialog
  Contents,       // the index of all pages (the quick-access menu's maker item); last
};

// Every topic, in the order above: the pages the help folder must hold.

inline constexpr std::array kHelpTopics = {
    HelpTopic::HowToUse, HelpTopic::Remove,    HelpTopic::Replace,  HelpTopic::Insert,
    HelpTopic::Change,   HelpTopic::ChangeExt, HelpTopic::Save,     HelpTopic::SpecialString,
    HelpTopic::Preview,  HelpTopic::Options,   HelpTopic::Contents,
};

// The file name of a topic's page, "How to use.htm", "Remove.htm", ...
QString helpTopicFile(HelpTopic topic);

// The editor's topic for the mode it shows.
HelpTopic editorHelpTopic(engine::EditMode mode);

// ProgramDir + "help/" + topic.
QString helpTopicPath(const QString& programDir, const QString& topic);

// How help pages reach the user. The program opens them through the
// desktop's URL handler and tells about a missing page in a message box; a
// test records both instead.
struct HelpDesk {
  std::function<bool(const QUrl&)> openUrl;         // empty: QDesktopServices::openUrl
  platform::Messages* messages = nullptr;           // told about a missing page
  const config::LanguageTable* language = nullptr;  // the words of that message
};

// Makes desk the program's help desk; returns the one before it.
HelpDesk setHelpDesk(HelpDesk desk);

// Opens the topic's page in the desktop's browser. A page that is not
// installed is told through the help desk's messages; false then, and when
// the desktop could not open it.
bool showHelpTopic(const QString& programDir, const QString& topic);

// Shows the page of every topic the window asks for (its helpRequested
// signal).
template <class Window>
void showHelpOf(Window& window, const QString& programDir) {
  QObject::connect(&window, &Window::helpRequested, &window,
                   [programDir](const QString& topic) { showHelpTopic(programDir, topic); });
}

}  // namespace tessaline::ui
