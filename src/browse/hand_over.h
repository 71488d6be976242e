#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/language_table.h"
#include "engine/rename_job.h"
#include "platform/file_system.h"
#include "platform/messages.h"

// The hand-over file "fn000.tmp" in the data folder: the paths one program
// gives to a second one that it starts with a mode ("Rename in another
// session", the file managers' actions), one full path per line.
namespace tessaline::browse {

std::u16string handOverPath(std::u16string_view dataDir);

// Whether the file can hold path: a CR or LF in it would be read back as
// the end of a line, naming other items than the one chosen.
bool fitsHandOver(std::u16string_view path);

// Writes the paths whole (a reader never sees half of them); false on
// failure, and false without writing when a path does not fit.
bool writeHandOver(platform::FileSystem& fs, std::u16string_view dataDir,
                   const std::vector<std::u16string>& paths);

// Reads the paths and deletes the file; empty when there is no file. Blank
// lines carry no path and are left out.
std::optional<std::vector<std::u16string>> takeHandOver(platform::FileSystem& fs,
                                                        std::u16string_view dataDir);

// The mode a second session saves names in: the contents of a folder when
// exactly one path was handed over and it is a folder, else the paths' own.
engine::EditMode sessionSaveMode(const platform::FileSystem& fs,
                                 const std::vector<std::u16string>& paths);

struct SessionHandOver {
  std::vector<bool> handedOver;          // per path: written for the second program
  std::optional<engine::EditMode> mode;  // its mode; empty: no second program starts
};

// "Rename in another session" with mode on the chosen paths: the paths that
// fit are handed over, and the user is told which did not. Savesomes (the
// menu's Save) becomes sessionSaveMode of the handed-over paths. When none
// fits, or the file cannot be written (the user is told), nothing is handed
// over.
SessionHandOver handOverToSession(platform::FileSystem& fs, platform::Messages& messages,
                                  const config::LanguageTable& language,
                                  std::u16string_view dataDir,
                                  const std::vector<std::u16string>& paths, engine::EditMode mode);

}  // namespace tessaline::browse
