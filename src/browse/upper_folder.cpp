#include "browse/upper_folder.h"

namespace tessaline::browse {

std::optional<std::u16string> upperFolder(platform::PathStyle style,
                                          std::u16string_view listedFolder) {
  const char16_t separator = platform::separatorOf(style);
  std::u16string_view folder = listedFolder;
  while (!folder.empty() && folder.back() == separator)
    folder.remove_suffix(1);
  const std::size_t last = platform::lastSeparator(style, folder);
  if (last == std::u16string_view::npos) return std::nullopt;
  // On Windows a part shorter than three characters ("C:") means a drive
  // root was listed; on POSIX the root itself has no separator left.
  std::u16string upper(folder.substr(0, last + 1));
  if (style == platform::PathStyle::Windows && upper.size() < 3) return std::nullopt;
  return upper;
}

}  // namespace tessaline::browse
