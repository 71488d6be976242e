/*
 * Asks the user whether to clear the current kind of target before the main window switches
 * between folder and files mode. Each question is a fixed pair of texts, the reason and then the
 * request, joined by a line break under a Confirmation title.
 */
#include "browse/clearing_questions.h"

#include <utility>

#include "config/text_ids.h"

namespace tessaline::browse {
namespace {

namespace text = config::text;

std::pair<int, int> textsOf(ClearingQuestion question) {
  switch (question) {
    case ClearingQuestion::ToFilesMode:
      return {text::FolderChosenNoFilesAdded, text::ClearFolderSelection};
    case ClearingQuestion::ToFolderMode:
      return {text::FilesChosenNoFolder, text::ClearFilesForFolder};
    case ClearingQuestion::FolderAddFiles:
      return {text::FolderChosenNoFiles, text::ClearFolderForFiles};
  }
  // Reached only with a value outside the enum; it falls back to the first question's texts.
  return {text::FolderChosenNoFilesAdded, text::ClearFolderSelection};
}

}  // namespace

bool askClearing(platform::Messages& messages, const config::LanguageTable& language,
                 ClearingQuestion question) {
  const auto [why, what] = textsOf(question);
  return messages.okCancel(language.text(text::Confirmation),
                           language.text(why) + u"\n" + language.text(what));
}

}  // namespace tessaline::browse
