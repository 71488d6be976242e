#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rename_job.h"
#include "platform/file_system.h"

// The hand-over file "fn000.tmp" in the data folder: the paths one program
// gives to a second one that it starts with a mode ("Rename in another
// session", the file managers' actions), one full path per line.
namespace tessaline::browse {

std::u16string handOverPath(std::u16string_view dataDir);

// Writes the paths whole (a reader never sees half of them); false on failure.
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

}  // namespace tessaline::browse
