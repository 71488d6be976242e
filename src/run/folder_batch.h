#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string>
#include <vector>

namespace tessaline::run {

// What a walk already knows of an item's kind, so that it need not be asked.
enum class ItemKind : unsigned char { Unknown, File, Folder };

// The items one folder hands to the item processing, collected completely
// before any of them is renamed.
struct Batch {
  // Where the entries' names are kept: in blocks one after another, not each
  // in an allocation of its own, which a folder of 100,000 names would make
  // and free again one by one. Shared with the vector of entries it came
  // with when a reading hands them over.
  using Names = std::pmr::monotonic_buffer_resource;

  struct Entry {
    std::pmr::u16string name;  // a full path when folder is empty; kept in names
    ItemKind kind = ItemKind::Unknown;
    bool link = false;  // a symbolic link to a folder: renamed, never entered
    // As the folder's listing tells; a reading shared with the sample choice
    // (SharedReading) holds every entry, and the walk leaves these out.
    bool hidden = false;
    bool system = false;
    std::uint32_t listed = 0;  // the entry's place in the folder's listing
  };
  std::shared_ptr<Names> names = std::make_shared<Names>();  // outlives entries
  std::u16string folder;                                     // ends with the separator
  std::vector<Entry> entries;
  // The names of the folder's other entries, which take no part: a new name
  // must not meet them either.
  std::vector<std::u16string> otherNames;
};

}  // namespace tessaline::run
