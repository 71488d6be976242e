/*
 * Declares the Qt side of platform::Messages: the five shared calls plus the three-way
 * yesNoCancel, each answered by a standard message box, with Yes preselected in yesNo unless the
 * caller says otherwise.
 */
#pragma once

#include "platform/messages.h"

class QWidget;

namespace tessaline::ui {

// Message boxes, modal to the program, over the active window.
class QtMessages : public platform::Messages {
 public:
  void information(std::u16string_view caption, std::u16string_view text) override;
  void warning(std::u16string_view caption, std::u16string_view text) override;
  void error(std::u16string_view caption, std::u16string_view text) override;
  bool okCancel(std::u16string_view caption, std::u16string_view text) override;
  bool yesNo(std::u16string_view caption, std::u16string_view text,
             bool defaultYes = true) override;
  Answer yesNoCancel(std::u16string_view caption, std::u16string_view text) override;
};

}  // namespace tessaline::ui
