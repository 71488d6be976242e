#pragma once

#include "config/language_table.h"
#include "platform/messages.h"

namespace tessaline::browse {

// The questions that switch the main window between a folder listing and a
// list of chosen files; each clears the other kind of target on OK.
enum class ClearingQuestion {
  ToFilesMode,     // files are added while a folder is listed
  ToFolderMode,    // a folder is chosen while files are listed
  FolderAddFiles,  // a folder's files are added while a folder is listed
};

// Asks the OK/Cancel question; true for OK.
bool askClearing(platform::Messages& messages, const config::LanguageTable& language,
                 ClearingQuestion question);

}  // namespace tessaline::browse
