#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessaline::run {

// What a walk already knows of an item's kind, so that it need not be asked.
enum class ItemKind : unsigned char { Unknown, File, Folder };

// The items one folder hands to the item processing, collected completely
// before any of them is renamed.
struct Batch {
  struct Entry {
    std::u16string name;  // a full path when folder is empty
    ItemKind kind = ItemKind::Unknown;
    bool link = false;  // a symbolic link to a folder: renamed, never entered
    // As the folder's listing tells; a reading shared with the sample choice
    // (SharedReading) holds every entry, and the walk leaves these out.
    bool hidden = false;
    bool system = false;
    std::uint32_t listed = 0;  // the entry's place in the folder's listing
  };
  std::u16string folder;  // ends with the separator
  std::vector<Entry> entries;
  // The names of the folder's other entries, which take no part: a new name
  // must not meet them either.
  std::vector<std::u16string> otherNames;
};

}  // namespace tessaline::run
