#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "platform/name_order.h"
#include "run/folder_batch.h"

namespace tessaline::run {

// One reading of a folder that the sample choice and the run's batch share,
// so that a folder of many items is read once instead of once for each. The
// entries are those the folder held when it was read: only a host that runs
// the command right after choosing its sample, with no user in between (the
// command line), offers one (RunContext::sharedReading).
class SharedReading {
 public:
  // Every entry of folder (ending with the separator) in the order the run
  // takes them: by name in order where the file system lists in an order of
  // its own or order is natural. Read now unless this reading holds that
  // folder. Where the folder could not be read, what was read before the
  // failure.
  const std::vector<Batch::Entry>& entries(const platform::FileSystem& fs,
                                           std::u16string_view folder,
                                           platform::NameOrder order = {});

  // Hands over the entries of folder when this reading holds them (the
  // reading is then empty); nullopt otherwise, and the caller reads the
  // folder itself. readable is false when the folder could not be read.
  struct Taken {
    std::shared_ptr<Batch::Names> names;  // outlives entries
    std::vector<Batch::Entry> entries;
    bool readable = false;
  };
  std::optional<Taken> take(std::u16string_view folder);

 private:
  std::optional<std::u16string> m_folder;  // the folder held; nullopt: none
  std::shared_ptr<Batch::Names> m_names;   // outlives m_entries
  std::vector<Batch::Entry> m_entries;
  bool m_readable = false;
};

}  // namespace tessaline::run
