/*
 * Keeps one folder's reading so the sample choice and the run's batch read it once. entries()
 * reads and sorts a folder unless it is already held; take() gives the held entries and their name
 * store to the batch and empties the reading. For any other folder take() returns nothing and
 * leaves the reading alone.
 */
#include "run/shared_reading.h"

#include "platform/name_sort.h"

namespace tessaline::run {

const std::vector<Batch::Entry>& SharedReading::entries(const platform::FileSystem& fs,
                                                        std::u16string_view folder,
                                                        platform::NameOrder order) {
  if (m_folder != folder) {
    m_folder = std::u16string(folder);
    m_entries.clear();
    // A new name store for each reading; the entries' names are allocated from it, and the shared
    // pointer keeps it alive wherever the entries go.
    m_names = std::make_shared<Batch::Names>();
    m_readable = fs.enumerate(
        folder,
        [this](const platform::DirEntry& entry) {
          const platform::EntryInfo& info = entry.info;
          // The last field keeps the entry's place in the enumeration, since the sort below
          // reorders the entries.
          m_entries.push_back({std::pmr::u16string(entry.name, m_names.get()),
                               info.folder ? ItemKind::Folder : ItemKind::File,
                               info.folder && info.symlink, info.hidden, info.system,
                               static_cast<std::uint32_t>(m_entries.size())});
          return true;
        },
        platform::EntryDetail::Kinds);
    platform::sortByName(
        fs.style(), m_entries,
        [](const Batch::Entry& entry) -> std::u16string_view { return entry.name; }, order);
  }
  return m_entries;
}

std::optional<SharedReading::Taken> SharedReading::take(std::u16string_view folder) {
  if (m_folder != folder) return std::nullopt;
  Taken taken{std::move(m_names), std::move(m_entries), m_readable};
  m_entries = {};
  m_names.reset();
  // With no folder held, the next entries() call reads again instead of returning the emptied
  // list.
  m_folder.reset();
  m_readable = false;
  return taken;
}

}  // namespace tessaline::run
