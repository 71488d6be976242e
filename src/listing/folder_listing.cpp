/*
 * Lists one folder into rows. The enumeration callback skips hidden and system entries as the
 * filters ask and splits folders from files. Each group is then sorted by name, and deliver hands
 * folders first, then files, to the sink in batches. A shared stop flag is polled in the callback,
 * after enumeration and before each batch. listFolderInto takes this same path with a flag that is
 * never set and one batch per group.
 */
#include "listing/folder_listing.h"

#include <algorithm>
#include <cstdint>

#include "engine/file_facts.h"
#include "platform/name_order.h"
#include "platform/name_sort.h"

namespace tessaline::listing {
namespace {

// Sorts rows by name, stably; the rows themselves move once. In natural
// order names the collation cannot tell apart go in code unit order.
void sortByName(std::vector<FileRow>& rows, platform::NameOrder nameOrder) {
  // When a natural order is set, its collation does the whole sort, keyed on the caption.
  if (nameOrder.natural) {
    platform::detail::sortNaturally(
        *nameOrder.natural, rows,
        [](const FileRow& row) -> std::u16string_view { return row.caption; });
    return;
  }
  // The stable sort permutes small indices rather than rows, and equal names keep their
  // enumeration order.
  std::vector<std::uint32_t> order(rows.size());
  for (std::uint32_t i = 0; i < order.size(); ++i)
    order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&rows](std::uint32_t a, std::uint32_t b) {
    return platform::listNameLess(rows[a].caption, rows[b].caption);
  });
  std::vector<FileRow> sorted;
  sorted.reserve(rows.size());
  for (const std::uint32_t from : order)
    sorted.push_back(std::move(rows[from]));
  rows.swap(sorted);
}

FileRow rowOf(const platform::DirEntry& entry, platform::PathStyle style,
              std::u16string_view folderType) {
  FileRow row;
  row.folder = entry.info.folder;
  row.type = row.folder ? std::u16string(folderType) : engine::typeText(style, entry.name);
  row.hasSize = !row.folder;
  row.size = entry.info.size;
  row.lastWrite = entry.info.lastWrite;
  row.caption = entry.name;
  return row;
}

// Hands rows to sink in batches, in order, until stop is set.
bool deliver(std::vector<FileRow>& rows, const std::atomic<bool>& stop, const RowBatchSink& sink,
             std::size_t batchSize) {
  // A list that fits in one batch goes to the sink as the whole vector without a copy; an empty
  // list is not sent but still counts as delivered.
  if (rows.size() <= batchSize) {
    if (stop.load(std::memory_order_relaxed)) return false;
    if (!rows.empty()) sink(std::move(rows));
    return true;
  }
  // begin advances by batchSize, which listFolder keeps at 1 or more; 250 rows with a batch size
  // of 100 go out as 100, 100 and 50.
  for (std::size_t begin = 0; begin < rows.size(); begin += batchSize) {
    if (stop.load(std::memory_order_relaxed)) return false;
    const std::size_t end = std::min(rows.size(), begin + batchSize);
    sink(std::vector<FileRow>(std::make_move_iterator(rows.begin() + begin),
                              std::make_move_iterator(rows.begin() + end)));
  }
  return true;
}

}  // namespace

ListingResult listFolder(const platform::FileSystem& fs, std::u16string_view folder,
                         const ListFilters& filters, std::u16string_view folderType,
                         const std::atomic<bool>& stop, const RowBatchSink& sink, ListDetail detail,
                         std::size_t batchSize, platform::NameOrder order) {
  ListingResult result;
  std::vector<FileRow> folders, files;
  result.readable = fs.enumerate(
      folder,
      [&](const platform::DirEntry& entry) {
        // Filtered entries are skipped while enumeration goes on; returning false, which happens
        // only when stop is set, ends it early.
        if (stop.load(std::memory_order_relaxed)) return false;
        if ((entry.info.hidden && !filters.showHidden) ||
            (entry.info.system && !filters.showSystem)) {
          return true;
        }
        (entry.info.folder ? folders : files).push_back(rowOf(entry, fs.style(), folderType));
        return true;
      },
      detail == ListDetail::Full ? platform::EntryDetail::Full : platform::EntryDetail::Kinds);
  // A stop that is seen once enumeration has ended delivers nothing, so the sink never gets part
  // of a folder.
  if (stop.load(std::memory_order_relaxed)) {
    result.aborted = true;
    return result;
  }
  sortByName(folders, order);
  sortByName(files, order);
  const int folderCount = static_cast<int>(folders.size());
  const int fileCount = static_cast<int>(files.size());
  if (!deliver(folders, stop, sink, std::max<std::size_t>(batchSize, 1))) {
    result.aborted = true;
    return result;
  }
  // Each count is set only once its group has been fully delivered, so a stop among the files
  // leaves files unset while folders keeps its count.
  result.folders = folderCount;
  result.aborted = !deliver(files, stop, sink, std::max<std::size_t>(batchSize, 1));
  if (!result.aborted) result.files = fileCount;
  return result;
}

ListingResult listFolderInto(FileRows& rows, const platform::FileSystem& fs,
                             std::u16string_view folder, const ListFilters& filters,
                             std::u16string_view folderType, ListDetail detail,
                             platform::NameOrder order) {
  rows.clear();
  const std::atomic<bool> never{false};
  // The largest size_t as batch size sends each group in a single call; after the clear, the
  // folders vector is taken over whole and the files are appended after it.
  return listFolder(
      fs, folder, filters, folderType, never,
      [&rows](std::vector<FileRow>&& batch) { rows.append(std::move(batch)); }, detail,
      static_cast<std::size_t>(-1), order);
}

}  // namespace tessaline::listing
