#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/path_style.h"

namespace tessaline::browse {

// The folder above listedFolder, ending with the separator (Windows style:
// up to the drive's colon). Empty when listedFolder is a root or empty: the
// Upper directory button then offers the Folder button's choice instead.
std::optional<std::u16string> upperFolder(platform::PathStyle style,
                                          std::u16string_view listedFolder);

}  // namespace tessaline::browse
