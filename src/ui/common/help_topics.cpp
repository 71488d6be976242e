/*
 * Maps help topics and editor modes to page files in the program's help folder, and opens those
 * pages through one program-wide HelpDesk. setHelpDesk swaps in the page opener and the message
 * sink. showHelpTopic checks that the page exists and warns through the desk when it does not;
 * otherwise it opens the page's file URL.
 */
#include "ui/common/help_topics.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <utility>

#include "config/language_table.h"
#include "config/text_ids.h"
#include "platform/messages.h"
#include "ui/common/qt_text.h"
#include "ui/main/desktop_dialogs.h"

namespace tessaline::ui {
namespace {

// kHelpTopics holds every topic once, in the order of the enumeration.
constexpr bool listsEveryTopicInOrder() {
  // The build fails if any topic sits at a position other than its enumerator's value, so a new
  // topic must go into both lists at the same place, with Contents kept last.
  for (std::size_t i = 0; i < kHelpTopics.size(); ++i) {
    if (kHelpTopics[i] != static_cast<HelpTopic>(i)) return false;
  }
  return kHelpTopics.back() == HelpTopic::Contents;
}
static_assert(listsEveryTopicInOrder());

HelpDesk& programDesk() {
  // A function-local static, made at first use and shared by setHelpDesk, tellMissing and
  // showHelpTopic; until a desk is set its pointers are null, so a missing page is not told.
  static HelpDesk desk;
  return desk;
}

// Tells that the page is not installed: "Can not find" and its path.
void tellMissing(const QString& page) {
  const HelpDesk& desk = programDesk();
  if (!desk.messages || !desk.language) return;
  desk.messages->warning(
      desk.language->text(config::text::Information),
      desk.language->text(config::text::CannotFind) + u" " + toU16(QDir::toNativeSeparators(page)));
}

}  // namespace

QString helpTopicFile(HelpTopic topic) {
  switch (topic) {
    case HelpTopic::HowToUse:
      return QStringLiteral("How to use.htm");
    case HelpTopic::Remove:
      return QStringLiteral("Remove.htm");
    case HelpTopic::Replace:
      return QStringLiteral("Replace.htm");
    case HelpTopic::Insert:
      return QStringLiteral("Insert.htm");
    case HelpTopic::Change:
      return QStringLiteral("Change.htm");
    case HelpTopic::ChangeExt:
      return QStringLiteral("Change ext.htm");
    case HelpTopic::Save:
      return QStringLiteral("Save.htm");
    case HelpTopic::SpecialString:
      return QStringLiteral("Special string.htm");
    case HelpTopic::Preview:
      return QStringLiteral("Preview.htm");
    case HelpTopic::Options:
      return QStringLiteral("Options.htm");
    case HelpTopic::Contents:
      return QStringLiteral("index.htm");
  }
  // Reached only by a value outside the enumerators; it falls back to the index page.
  return QStringLiteral("index.htm");
}

HelpTopic editorHelpTopic(engine::EditMode mode) {
  switch (mode) {
    case engine::EditMode::Removpart:
      return HelpTopic::Remove;
    case engine::EditMode::Replapart:
      return HelpTopic::Replace;
    case engine::EditMode::Addnewnum:
      return HelpTopic::Insert;
    case engine::EditMode::Changnew:
      return HelpTopic::Change;
    case engine::EditMode::Changexten:
      return HelpTopic::ChangeExt;
    case engine::EditMode::Savealls:
      return HelpTopic::Save;
    default:
      return HelpTopic::HowToUse;
  }
}

QString helpTopicPath(const QString& programDir, const QString& topic) {
  QString folder = programDir;
  // Only a forward slash is tested, so "/opt/app" and "/opt/app/" both give
  // "/opt/app/help/Remove.htm".
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder + QStringLiteral("help/") + topic;
}

HelpDesk setHelpDesk(HelpDesk desk) {
  // The swap leaves the old desk in the parameter, which is returned so a caller can put it back.
  std::swap(programDesk(), desk);
  return desk;
}

bool showHelpTopic(const QString& programDir, const QString& topic) {
  const QString page = helpTopicPath(programDir, topic);
  if (!QFileInfo(page).isFile()) {
    tellMissing(page);
    return false;
  }
  const HelpDesk& desk = programDesk();
  return desk.openUrl ? desk.openUrl(fileUrl(page)) : QDesktopServices::openUrl(fileUrl(page));
}

}  // namespace tessaline::ui
