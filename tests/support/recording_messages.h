#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/messages.h"

namespace tessaline::testing {

// A Messages port that records every message box and answers questions with
// a fixed answer.
class RecordingMessages : public platform::Messages {
 public:
  enum class Kind { Information, Warning, Error, OkCancel, YesNo, YesNoCancel };
  struct Box {
    Kind kind;
    std::u16string caption;
    std::u16string text;
    bool defaultYes = true;  // a Yes/No question's default button
  };

  explicit RecordingMessages(bool answer = true) : m_answer(answer) {}

  void information(std::u16string_view caption, std::u16string_view text) override {
    m_boxes.push_back({Kind::Information, std::u16string(caption), std::u16string(text)});
  }
  void warning(std::u16string_view caption, std::u16string_view text) override {
    m_boxes.push_back({Kind::Warning, std::u16string(caption), std::u16string(text)});
  }
  void error(std::u16string_view caption, std::u16string_view text) override {
    m_boxes.push_back({Kind::Error, std::u16string(caption), std::u16string(text)});
  }
  bool okCancel(std::u16string_view caption, std::u16string_view text) override {
    m_boxes.push_back({Kind::OkCancel, std::u16string(caption), std::u16string(text)});
    return m_answer;
  }
  bool yesNo(std::u16string_view caption, std::u16string_view text,
             bool defaultYes = true) override {
    m_boxes.push_back({Kind::YesNo, std::u16string(caption), std::u16string(text), defaultYes});
    return m_answer;
  }
  // Answered by threeWayAnswer when it is set, otherwise Yes or No as the
  // other questions are.
  Answer yesNoCancel(std::u16string_view caption, std::u16string_view text) override {
    m_boxes.push_back({Kind::YesNoCancel, std::u16string(caption), std::u16string(text)});
    if (threeWayAnswer) return *threeWayAnswer;
    return m_answer ? Answer::Yes : Answer::No;
  }

  const std::vector<Box>& boxes() const { return m_boxes; }
  void clear() { m_boxes.clear(); }
  void setAnswer(bool answer) { m_answer = answer; }

  std::optional<Answer> threeWayAnswer;

  // The texts of all boxes, in order.
  std::vector<std::u16string> texts() const {
    std::vector<std::u16string> result;
    for (const Box& box : m_boxes)
      result.push_back(box.text);
    return result;
  }

 private:
  bool m_answer;
  std::vector<Box> m_boxes;
};

}  // namespace tessaline::testing
