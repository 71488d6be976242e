#pragma once

#include <memory>

#include "platform/messages.h"

class QApplication;

namespace tessaline::ui {

// Message boxes for a run that makes no window unless it must tell
// something (the hand-over mode): the application is made at the first
// message, so that a run with nothing to tell never starts one.
class ApplicationMessages : public platform::Messages {
 public:
  ApplicationMessages(int& argc, char** argv);
  ~ApplicationMessages() override;

  void information(std::u16string_view caption, std::u16string_view text) override;
  void warning(std::u16string_view caption, std::u16string_view text) override;
  void error(std::u16string_view caption, std::u16string_view text) override;
  bool okCancel(std::u16string_view caption, std::u16string_view text) override;
  bool yesNo(std::u16string_view caption, std::u16string_view text,
             bool defaultYes = true) override;

 private:
  platform::Messages& shown();

  int& m_argc;
  char** m_argv;
  std::unique_ptr<QApplication> m_application;
  std::unique_ptr<platform::Messages> m_messages;
};

}  // namespace tessaline::ui
