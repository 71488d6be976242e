#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "listing/file_rows.h"
#include "platform/file_system.h"
#include "platform/name_order.h"

namespace tessaline::listing {

// Which entries a folder listing shows.
struct ListFilters {
  bool showHidden = false;
  bool showSystem = false;
};

// What the rows of a listing carry.
enum class ListDetail {
  Full,       // size and date of every entry (one stat each on POSIX)
  NamesOnly,  // names and kinds: enough for a list that is walked, not shown
};

struct ListingResult {
  bool readable = false;  // the folder could be read
  bool aborted = false;   // stop was set before the listing ended
  int folders = 0;        // rows of folders delivered
  int files = 0;          // rows of files delivered
};

using RowBatchSink = std::function<void(std::vector<FileRow>&& rows)>;

// Lists folder as the file list shows it: the entries that the filters let
// through, folders first, each part sorted by name (a to z taken as A to Z,
// or in natural order where order is), folders typed folderType and files by
// their extension. The rows reach sink
// in batches of at most batchSize, in list order. stop is read between
// entries and between batches, from any thread; the file system is only
// read, so a host may run the listing off its window thread.
ListingResult listFolder(const platform::FileSystem& fs, std::u16string_view folder,
                         const ListFilters& filters, std::u16string_view folderType,
                         const std::atomic<bool>& stop, const RowBatchSink& sink,
                         ListDetail detail = ListDetail::Full, std::size_t batchSize = 4096,
                         platform::NameOrder order = {});

// The same into a row store, which is emptied first.
ListingResult listFolderInto(FileRows& rows, const platform::FileSystem& fs,
                             std::u16string_view folder, const ListFilters& filters,
                             std::u16string_view folderType, ListDetail detail = ListDetail::Full,
                             platform::NameOrder order = {});

}  // namespace tessaline::listing
