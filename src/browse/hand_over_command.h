#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rename_job.h"
#include "platform/file_system.h"
#include "platform/locale.h"
#include "platform/messages.h"
#include "platform/process_environment.h"
#include "platform/program_start.h"

// The hand-over mode the file managers' context-menu entries run:
//   tessaline --hand-over MODE [--uris] -- ITEM...
// It writes the items to the hand-over file of the program it starts and
// starts "tessaline MODE" in its own place, without a window of its own
// (one shows only to tell about items it cannot hand over). Each item is an
// argument of its own, a path (relative ones to the current folder), or with
// --uris "file:" URIs, several to an argument one per line: an escaped URI
// holds no line break, so a list of them cannot be misread.
namespace tessaline::browse {

inline constexpr std::u16string_view kHandOverOption = u"--hand-over";
inline constexpr std::u16string_view kUrisOption = u"--uris";

struct HandOverRequest {
  engine::EditMode mode = engine::EditMode::Removpart;
  bool uris = false;
  std::vector<std::u16string> items;
};

// The request of the arguments after the program's name; empty when they
// make none (no mode, or no "--" before the items).
std::optional<HandOverRequest> parseHandOver(const std::vector<std::u16string>& arguments);

// The local path of a "file:" URI (no host, or "localhost"), its escapes
// decoded to the name's bytes; empty for any other URI.
std::optional<std::u16string> fileUriPath(std::u16string_view uri);

struct HandOverItems {
  std::vector<std::u16string> paths;       // absolute, in the order given
  std::vector<std::u16string> notLocal;    // URIs that name no local item
  std::vector<std::u16string> lineBreaks;  // paths the hand-over file cannot hold
};
HandOverItems handOverItems(const HandOverRequest& request, std::u16string_view currentFolder);

struct HandOverParts {
  platform::FileSystem& fs;
  const platform::ProcessEnvironment& environment;
  const platform::Locale& locale;
  platform::Messages& messages;
  platform::ProgramStarter& starter;
};

enum class HandOverOutcome {
  NothingToHandOver,  // no item fits (the user was told of those that did not)
  UsageError,         // the arguments are no hand-over
  Failed,             // the file could not be written or the program not started (told)
};

// The program started is the key store's Programpath when that file is
// there (the program the entries were made for), else the running one; the
// file goes to the data folder that program reads at a start with a mode.
// Returns only when no program was started.
HandOverOutcome runHandOver(HandOverParts& parts, const std::vector<std::u16string>& arguments);

}  // namespace tessaline::browse
