#include "browse/clearing_questions.h"

#include <utility>

namespace tessaline::browse {
namespace {

std::pair<int, int> textsOf(ClearingQuestion question) {
  switch (question) {
    case ClearingQuestion::ToFilesMode:
      return {232, 233};
    case ClearingQuestion::ToFolderMode:
      return {21, 22};
    case ClearingQuestion::FolderAddFiles:
      return {24, 25};
  }
  return {232, 233};
}

}  // namespace

bool askClearing(platform::Messages& messages, const config::LanguageTable& language,
                 ClearingQuestion question) {
  const auto [why, what] = textsOf(question);
  return messages.okCancel(language.text(config::kCaptionConfirmation),
                           language.text(why) + u"\n" + language.text(what));
}

}  // namespace tessaline::browse
