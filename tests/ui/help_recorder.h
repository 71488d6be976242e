#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>

#include "config/language_table.h"
#include "support/recording_messages.h"
#include "ui/common/help_topics.h"

namespace tessaline::testing {

// The folder of the built program, with its help pages beside it.
inline QString builtProgramDir() {
  return QStringLiteral(TESSALINE_PROGRAM_DIR);
}

// Takes the program's help desk for the length of a test: the pages the
// windows open are recorded instead of shown in a browser, and a missing
// page's message is recorded.
class HelpRecorder {
 public:
  explicit HelpRecorder(const config::LanguageTable& language)
      : m_before(ui::setHelpDesk(
            {[this](const QUrl& url) { return record(url); }, &messages, &language})) {}
  ~HelpRecorder() { ui::setHelpDesk(std::move(m_before)); }
  HelpRecorder(const HelpRecorder&) = delete;
  HelpRecorder& operator=(const HelpRecorder&) = delete;

  // The file names of the pages opened, in order.
  QStringList pages() const {
    QStringList names;
    for (const QUrl& url : urls)
      names << url.fileName();
    return names;
  }

  QList<QUrl> urls;
  RecordingMessages messages;

 private:
  bool record(const QUrl& url) {
    urls << url;
    return true;
  }

  ui::HelpDesk m_before;
};

}  // namespace tessaline::testing
