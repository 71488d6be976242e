#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/language_table.h"
#include "engine/name_lookup.h"
#include "platform/file_system.h"
#include "platform/messages.h"

namespace tessaline::engine {

// A finished new name, or a rejected one (the user has been told why), or
// the item's own name again.
struct FinishResult {
  bool finished = false;
  // The finished name is exactly the item's old name: there is nothing to
  // rename, and the item counts as unchanged (finished stays false).
  bool unchanged = false;
  std::u16string newFileName;
  std::u16string newPath;
  std::u16string cleanBase;  // the base name after cleaning (a hidden item's dot
                             // included), before numbering
  int number = 0;            // the "(n)" used against existing names; 0 for none
};

// How a new name is numbered against the items of its folder.
enum class Numbering {
  CheckExisting,  // "(1)", "(2)", ... while an item of the name exists
  // The name is taken as free without asking the file system, for a caller
  // that renames without replacing and finishes the name again (checking)
  // when the rename finds the name taken. A name that would be refused
  // unnumbered is still finished with the check, so the outcome is the same.
  AssumeFree,
};

// Cleans base (leading spaces and dots), numbers it against the items of
// folder as names finds them, and refuses reserved and over-long names with
// a message. In POSIX style a hidden item keeps its leading dots.
FinishResult finishName(const NameLookup& names, platform::Messages& messages,
                        const config::LanguageTable& language, std::u16string_view path,
                        std::u16string_view folder, std::u16string_view base,
                        std::u16string_view ext, Numbering numbering = Numbering::CheckExisting);

// The finished name of Numbering::AssumeFree when it needs neither the
// folder nor a refusal; nullopt when the checks must run (they may tell the
// user). Touches no file system, so it may run beside a rename.
std::optional<FinishResult> finishAssumingFree(platform::PathStyle style, std::u16string_view path,
                                               std::u16string_view folder, std::u16string_view base,
                                               std::u16string_view ext);

// The same against the names on disk.
FinishResult finishName(const platform::FileSystem& fs, platform::Messages& messages,
                        const config::LanguageTable& language, std::u16string_view path,
                        std::u16string_view folder, std::u16string_view base,
                        std::u16string_view ext, Numbering numbering = Numbering::CheckExisting);

}  // namespace tessaline::engine
