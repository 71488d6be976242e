#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "listing/file_rows.h"
#include "platform/file_system.h"
#include "platform/name_order.h"

namespace tessaline::browse {

// The Folder button's second option: the paths of folder's files (hidden
// ones too, subfolders left out) that rows does not hold yet, in the list's
// name order (natural where order is), so that they are added, and a run
// numbers them, as the folder listing shows them. folder ends with the
// separator.
std::vector<std::u16string> folderFilesToAdd(const platform::FileSystem& fs,
                                             std::u16string_view folder,
                                             const listing::FileRows& rows,
                                             platform::NameOrder order = {});

}  // namespace tessaline::browse
