#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The files the program puts in the user's own folders for the desktop: the
// file managers' context-menu entries and the desktop launcher. Each ends with
// a mark line that holds a checksum of everything before it, so that the
// program tells its own files from the user's, and a file of its own that
// the user edited from one it may replace or take away again. Paths are the
// system's bytes.
namespace tessaline::platform {

// 64-bit FNV-1a of the bytes.
std::uint64_t textChecksum(std::string_view bytes);
// The checksum as 16 lower-case hexadecimal digits.
std::string checksumText(std::uint64_t checksum);

// text (ending with a line break) followed by the mark line, a "#" comment
// in every format that carries one.
std::string withOwnMark(std::string_view text);
// True when bytes end with a mark line whose checksum matches what precedes it.
bool hasOwnMark(std::string_view bytes);

enum class OwnFile {
  Absent,     // nothing of that name
  Unchanged,  // the program's, as it wrote it
  Foreign,    // the user's, one of the program's the user changed, a link,
              // or a file that cannot be read
};
OwnFile ownFileState(const std::string& path);

// The content of a regular file; empty when it is missing or cannot be read.
std::optional<std::string> readDesktopFile(const std::string& path);

// Writes a whole file: to a temporary file in its folder with the given
// rights, then renamed into place (replacing the file of that name), so that
// no reader ever sees half of it.
bool writeDesktopFile(const std::string& path, std::string_view bytes, unsigned mode);

// Deletes a file (not a folder); true when it is gone afterwards.
bool removeDesktopFile(const std::string& path);

// Makes a folder and the missing folders above it; true when it exists afterwards.
bool makeFolderChain(const std::string& folder);

// Removes a folder when it is empty.
void removeEmptyFolder(const std::string& folder);

}  // namespace tessaline::platform
