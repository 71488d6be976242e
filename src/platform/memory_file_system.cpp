/*
 * Keeps a tree of file and folder nodes in memory and answers the FileSystem port from it. Each
 * folder owns its children in a vector, in creation order, plus a ChildIndex from their lookup
 * keys to vector positions, so a path lookup costs one hash lookup per component. Paths are
 * checked, split into components, folded into keys by the case rules and walked from a nameless
 * root whose children, on Windows, are the drive nodes. Setup calls throw on misuse, port calls
 * report failure by return value, and fault sets keyed by pathKey() make chosen operations fail
 * first.
 */
#include "platform/memory_file_system.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "platform/text_case.h"
#include "platform/utf.h"

namespace tessaline::platform {
namespace {

// An open-addressing table from a child's lookup key to its position among
// its siblings. Slots hold the key's hash and the position; keys are compared
// through the children themselves, so a lookup touches little memory.
class ChildIndex {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  template <typename KeyAt>
  std::size_t find(std::u16string_view key, const KeyAt& keyAt) const {
    if (m_slots.empty()) return npos;
    const std::uint32_t hash = hashOf(key);
    for (std::size_t i = hash & mask();; i = (i + 1) & mask()) {
      const Slot& slot = m_slots[i];
      if (slot.position == kEmpty) return npos;
      if (slot.hash == hash && keyAt(slot.position) == key) return slot.position;
    }
  }

  void insert(std::u16string_view key, std::size_t position) {
    // Grows before passing half full: with 8 slots the fifth insert sees (4 + 1) * 2 = 10 > 8 and
    // doubles to 16; an empty table starts at 8.
    if ((m_count + 1) * 2 > m_slots.size()) grow();
    place({hashOf(key), static_cast<std::uint32_t>(position)});
    ++m_count;
  }

  // The pair must be in the table: the search stops only at the slot holding this position.
  void erase(std::u16string_view key, std::size_t position) {
    std::size_t i = hashOf(key) & mask();
    while (m_slots[i].position != position)
      i = (i + 1) & mask();
    // Backward-shift deletion keeps every probe sequence unbroken.
    for (std::size_t j = i;;) {
      m_slots[i].position = kEmpty;
      for (;;) {
        j = (j + 1) & mask();
        if (m_slots[j].position == kEmpty) {
          --m_count;
          return;
        }
        const std::size_t home = m_slots[j].hash & mask();
        // An entry whose home lies cyclically in (i, j] is still reachable and stays; any other
        // would be cut off by the hole at i, so it moves there and the hole moves to j. With 8
        // slots, i = 6 and j = 1: home 7 stays, home 3 moves.
        const bool staysPut = i <= j ? (i < home && home <= j) : (i < home || home <= j);
        if (!staysPut) break;
      }
      m_slots[i] = m_slots[j];
      i = j;
    }
  }

  void clear() {
    m_slots.clear();
    m_count = 0;
  }

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t position = kEmpty;
  };
  static constexpr std::uint32_t kEmpty = static_cast<std::uint32_t>(-1);

  // Mixes four code units per step, so long names hash quickly.
  static std::uint32_t hashOf(std::u16string_view key) {
    std::uint64_t hash = 0x9E3779B97F4A7C15ULL ^ key.size();
    std::size_t i = 0;
    for (; i + 4 <= key.size(); i += 4) {
      std::uint64_t word;
      // memcpy reads four char16_t units as one 64-bit word without alignment trouble; a tail of 1
      // to 3 units is folded one at a time below.
      std::memcpy(&word, key.data() + i, sizeof word);
      hash = (hash ^ word) * 0xBF58476D1CE4E5B9ULL;
      hash ^= hash >> 31;
    }
    for (; i < key.size(); ++i)
      hash = (hash ^ key[i]) * 0x94D049BB133111EBULL;
    hash ^= hash >> 29;
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
  }

  // Needs a non-empty table whose size is a power of two, as grow() keeps it (8, 16, 32, ...).
  std::size_t mask() const { return m_slots.size() - 1; }

  void place(const Slot& slot) {
    std::size_t i = slot.hash & mask();
    while (m_slots[i].position != kEmpty)
      i = (i + 1) & mask();
    m_slots[i] = slot;
  }

  void grow() {
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(old.empty() ? 8 : old.size() * 2, Slot{});
    for (const Slot& slot : old) {
      if (slot.position != kEmpty) place(slot);
    }
  }

  std::vector<Slot> m_slots;
  std::size_t m_count = 0;
};

}  // namespace

// One file or folder. A folder keeps its children in creation order and an
// index from their lookup keys to their positions.
struct MemoryFileSystem::Node {
  std::u16string name;
  std::u16string key;  // name as compared: folded unless case-sensitive
  bool folder = false;
  bool hidden = false;
  bool system = false;
  std::uint64_t size = 0;
  LocalTime lastWrite;
  // Absent for a file added with a nonzero size and no bytes; readFile() then fails.
  std::optional<std::string> content;
  bool readOnly = false;
  // Null for the root and for a node just detached, which pathOf() reports as hanging in no
  // folder.
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  ChildIndex index;

  static std::unique_ptr<Node> make(std::u16string_view name, std::u16string key, bool folder) {
    auto node = std::make_unique<Node>();
    node->name = name;
    node->key = std::move(key);
    node->folder = folder;
    return node;
  }

  std::size_t positionOf(std::u16string_view childKey) const {
    return index.find(childKey,
                      [this](std::size_t i) -> const std::u16string& { return children[i]->key; });
  }

  Node* child(std::u16string_view childKey) const {
    const std::size_t position = positionOf(childKey);
    return position == ChildIndex::npos ? nullptr : children[position].get();
  }

  Node& append(std::unique_ptr<Node> node) {
    node->parent = this;
    index.insert(node->key, children.size());
    children.push_back(std::move(node));
    return *children.back();
  }

  // The node must be a child here. Erasing shifts every later child down one place, so the index
  // is rebuilt with one insert per remaining sibling; dropping the returned owner frees the node.
  std::unique_ptr<Node> detach(const Node& node) {
    const std::size_t position = positionOf(node.key);
    std::unique_ptr<Node> owned = std::move(children[position]);
    children.erase(children.begin() + static_cast<std::ptrdiff_t>(position));
    index.clear();  // the positions behind it moved
    for (std::size_t i = 0; i < children.size(); ++i)
      index.insert(children[i]->key, i);
    owned->parent = nullptr;
    return owned;
  }

  // Gives a child another name in the same folder, keeping its place.
  void renameChild(Node& node, std::u16string_view newName, std::u16string newKey) {
    // The position is found before node.key changes, since the index compares against that stored
    // key, and erase() gets the old key so it probes from the old hash's home.
    const std::size_t position = positionOf(node.key);
    index.erase(node.key, position);
    index.insert(newKey, position);
    node.name = newName;
    node.key = std::move(newKey);
  }
};

namespace {

[[noreturn]] void misuse(const char* what, std::u16string_view path) {
  throw std::invalid_argument(std::string("MemoryFileSystem: ") + what + ": " + toUtf8(path));
}

bool isDrive(std::u16string_view part) {
  // A letter then a colon, such as C: or d:; C:x or a lone letter is not a drive.
  return part.size() == 2 && part[1] == u':' && isAsciiLetter(part[0]);
}

}  // namespace

MemoryFileSystem::MemoryFileSystem(PathStyle style)
    : MemoryFileSystem(style, style == PathStyle::Posix) {}

MemoryFileSystem::MemoryFileSystem(PathStyle style, bool caseSensitive)
    : m_style(style), m_caseSensitive(caseSensitive), m_root(std::make_unique<Node>()) {
  m_root->folder = true;
}

MemoryFileSystem::~MemoryFileSystem() = default;

// ---------------------------------------------------------------------------
// Paths

std::u16string MemoryFileSystem::keyOf(std::u16string_view name) const {
  std::u16string key;
  foldInto(key, name, false);
  return key;
}

// key = name as compared: upper-cased unless names are case-sensitive; a
// drive letter always compares without case.
void MemoryFileSystem::foldInto(std::u16string& key, std::u16string_view name, bool drive) const {
  key.assign(name);
  // Case-sensitive names stay as given, but a drive still gets its letter upper-cased below.
  if (m_caseSensitive && !drive) return;
  for (char16_t& c : key) {
    if (c < 0x80) {
      // An ASCII letter shifts by 32, so 'c' (0x63) becomes 'C' (0x43); non-ASCII units are mapped
      // only in names, never in a drive.
      if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
    } else if (!drive) {
      c = unicodeUpper(c);
    }
  }
}

// Empty when the path is not absolute or holds a "." or ".." component. Empty
// components (doubled or trailing separators) are skipped.
std::optional<MemoryFileSystem::Parts> MemoryFileSystem::split(std::u16string_view path) const {
  const char16_t separator = separatorOf(m_style);
  // POSIX needs a leading slash and Windows a drive first, so C:dir passes here but fails below,
  // and \dir fails here.
  if (m_style == PathStyle::Posix ? !path.starts_with(u'/') : !isDrive(path.substr(0, 2))) {
    return std::nullopt;
  }
  Parts parts;
  std::size_t begin = 0;
  while (begin <= path.size()) {
    const std::size_t end = std::min(path.find(separator, begin), path.size());
    const std::u16string_view part = path.substr(begin, end - begin);
    if (part == u"." || part == u"..") return std::nullopt;
    if (!part.empty()) parts.push_back(part);
    begin = end + 1;
  }
  if (m_style == PathStyle::Windows && !isDrive(parts.front())) return std::nullopt;
  return parts;
}

// The lookup key of parts[i]; a drive letter compares without case always.
std::u16string MemoryFileSystem::componentKey(const Parts& parts, std::size_t i) const {
  // The drive goes through asciiUpper() even in case-sensitive mode, matching find(), which folds
  // the first component as a drive.
  if (m_style == PathStyle::Windows && i == 0) return asciiUpper(parts[0]);
  return keyOf(parts[i]);
}

// The node of the first count parts; the root for none.
MemoryFileSystem::Node* MemoryFileSystem::walk(const Parts& parts, std::size_t count) const {
  Node* node = m_root.get();
  for (std::size_t i = 0; i < count && node; ++i)
    node = node->folder ? node->child(componentKey(parts, i)) : nullptr;
  return node;
}

// True for "/" and for a drive root, which cannot be renamed or replaced.
bool MemoryFileSystem::isRootLevel(const Parts& parts) const {
  return parts.size() <= (m_style == PathStyle::Windows ? 1u : 0u);
}

bool MemoryFileSystem::isRoot(const Node& node) const {
  return &node == m_root.get() || (m_style == PathStyle::Windows && node.parent == m_root.get());
}

// The node of path, walking its components without building a list of them;
// every lookup of the engine's pipeline comes here, so it allocates nothing
// once the key buffer has grown.
MemoryFileSystem::Node* MemoryFileSystem::find(std::u16string_view path) const {
  const char16_t separator = separatorOf(m_style);
  if (m_style == PathStyle::Posix ? !path.starts_with(u'/') : !isDrive(path.substr(0, 2))) {
    return nullptr;
  }
  Node* node = m_root.get();
  bool first = true;
  for (std::size_t begin = 0; begin <= path.size();) {
    const std::size_t end = std::min(path.find(separator, begin), path.size());
    const std::u16string_view part = path.substr(begin, end - begin);
    begin = end + 1;
    if (part.empty()) continue;
    if (part == u"." || part == u"..") return nullptr;
    if (m_style == PathStyle::Windows && first && !isDrive(part)) return nullptr;
    // Entering a file is a miss, so C:\a.txt\b finds nothing.
    if (!node->folder) return nullptr;
    foldInto(m_keyBuffer, part, m_style == PathStyle::Windows && first);
    node = node->child(m_keyBuffer);
    if (!node) return nullptr;
    first = false;
  }
  // "file/" names no file, as on a real file system.
  if (!node->folder && path.back() == separator) return nullptr;
  return node;
}

std::u16string MemoryFileSystem::pathKey(std::u16string_view path) const {
  const auto parts = split(path);
  if (!parts) return std::u16string(path);
  std::u16string key;
  for (std::size_t i = 0; i < parts->size(); ++i)
    key += separatorOf(m_style) + componentKey(*parts, i);
  return key;
}

bool MemoryFileSystem::injected(const std::set<std::u16string>& faults,
                                std::u16string_view path) const {
  // The empty check spares a path with no faults from being split into a key.
  return !faults.empty() && faults.contains(pathKey(path));
}

EntryInfo MemoryFileSystem::infoOf(const Node& node) const {
  EntryInfo info;
  info.folder = node.folder;
  // On POSIX a leading dot hides the entry whatever the hidden flag says.
  info.hidden = node.hidden || (m_style == PathStyle::Posix && node.name.starts_with(u'.'));
  info.system = node.system;
  info.size = node.folder ? 0 : node.size;
  info.lastWrite = node.lastWrite;
  return info;
}

// ---------------------------------------------------------------------------
// Setting up

MemoryFileSystem::Node* MemoryFileSystem::addNode(std::u16string_view path, bool folder) {
  // Missing components are created on the way; all but the last are folders, and the last is one
  // only when folder is true.
  const auto parts = split(path);
  if (!parts) misuse("not an absolute path", path);
  if (!folder && isRootLevel(*parts)) misuse("a root cannot be a file", path);
  Node* node = m_root.get();
  for (std::size_t i = 0; i < parts->size(); ++i) {
    const bool wantFolder = folder || i + 1 < parts->size();
    std::u16string key = componentKey(*parts, i);
    Node* next = node->child(key);
    if (!next) next = &node->append(Node::make((*parts)[i], std::move(key), wantFolder));
    // A node of the wrong kind throws, as addFile(C:\a\b) does when C:\a is a file.
    if (next->folder != wantFolder) misuse("exists as the other kind", path);
    node = next;
  }
  return node;
}

MemoryFileSystem::Node* MemoryFileSystem::ensureFolder(std::u16string_view path) {
  return addNode(path, true);
}

void MemoryFileSystem::addFolder(std::u16string_view path, LocalTime lastWrite) {
  ensureFolder(path)->lastWrite = lastWrite;
}

void MemoryFileSystem::addFile(std::u16string_view path, std::uint64_t size, LocalTime lastWrite) {
  Node* node = addNode(path, false);
  node->size = size;
  node->lastWrite = lastWrite;
  // A nonzero size without bytes leaves content absent, so readFile() gives nothing while stat()
  // still reports the size.
  node->content = size == 0 ? std::optional<std::string>("") : std::nullopt;
}

void MemoryFileSystem::addFileWithContent(std::u16string_view path, std::string content,
                                          LocalTime lastWrite) {
  Node* node = addNode(path, false);
  node->size = content.size();
  node->lastWrite = lastWrite;
  node->content = std::move(content);
}

void MemoryFileSystem::setHidden(std::u16string_view path, bool hidden) {
  Node* node = find(path);
  if (!node) misuse("no such item", path);
  node->hidden = hidden;
}

void MemoryFileSystem::setSystem(std::u16string_view path, bool system) {
  Node* node = find(path);
  if (!node) misuse("no such item", path);
  node->system = system;
}

void MemoryFileSystem::failRename(std::u16string_view from) {
  // Keyed by pathKey(), so later paths differing in extra separators, or in case when names fold,
  // still match.
  m_failRename.insert(pathKey(from));
}
void MemoryFileSystem::failRenameTo(std::u16string_view to) {
  // Kept as written, unlike the other faults; rename() looks up the exact target string.
  m_failRenameTo.emplace(to);
}
void MemoryFileSystem::failEnumerate(std::u16string_view folder) {
  m_failEnumerate.insert(pathKey(folder));
}
void MemoryFileSystem::failWrite(std::u16string_view path) {
  m_failWrite.insert(pathKey(path));
}
void MemoryFileSystem::failStat(std::u16string_view path) {
  m_failStat.insert(pathKey(path));
}

// ---------------------------------------------------------------------------
// The FileSystem port

// Entries are copied before visit sees them, and the loop re-checks the size,
// so a visitor may rename or delete entries of the folder it walks.
bool MemoryFileSystem::enumerate(std::u16string_view folder, const Visitor& visit,
                                 EntryDetail /*detail*/) const {
  ++m_enumerateCalls;
  if (injected(m_failEnumerate, folder)) return false;
  const Node* node = find(folder);
  if (!node || !node->folder) return false;
  for (std::size_t i = 0; i < node->children.size(); ++i) {
    const Node& child = *node->children[i];
    // Stopping early still returns true.
    if (!visit(DirEntry{child.name, infoOf(child)})) break;
  }
  return true;
}

std::optional<EntryInfo> MemoryFileSystem::stat(std::u16string_view path) const {
  if (injected(m_failStat, path)) return std::nullopt;
  const Node* node = find(path);
  if (!node) return std::nullopt;
  return infoOf(*node);
}

bool MemoryFileSystem::exists(std::u16string_view path) const {
  return find(path) != nullptr;
}

bool MemoryFileSystem::folderExists(std::u16string_view path) const {
  const Node* node = find(path);
  return node && node->folder;
}

bool MemoryFileSystem::fileExists(std::u16string_view path) const {
  const Node* node = find(path);
  return node && !node->folder;
}

// Like Windows, a case-insensitive file system lets an item take a name that
// differs from its own only in case (unless refuseCaseOnlyRenames is on). In
// case-sensitive mode a rename onto the item's own name reports TargetExists,
// as renameat2 with RENAME_NOREPLACE does.
RenameStatus MemoryFileSystem::rename(std::u16string_view from, std::u16string_view to) {
  ++m_renameCalls;
  if (injected(m_failRename, from)) return RenameStatus::Failed;
  Node* node = find(from);
  if (!node) return RenameStatus::SourceMissing;
  const auto target = split(to);
  // Relative or dotted targets fail in split(); a root target or root source (/ or a drive) cannot
  // be renamed. Passing these leaves the target at least one part past the root, so size() - 1
  // below cannot wrap.
  if (!target || isRootLevel(*target) || isRoot(*node)) return RenameStatus::Failed;
  Node* parent = walk(*target, target->size() - 1);
  if (!parent || !parent->folder) return RenameStatus::Failed;
  std::u16string key = componentKey(*target, target->size() - 1);
  const Node* existing = parent->child(key);
  // Landing on the item itself is a case-only rename: without case, C:\a to C:\A finds existing ==
  // node and goes on; case-sensitive mode or refuseCaseOnlyRenames makes it TargetExists.
  if (existing && (existing != node || m_caseSensitive || m_refuseCaseOnly)) {
    return RenameStatus::TargetExists;
  }
  // Walking up from the target's parent meets the node only when the target lies inside it.
  for (const Node* up = parent; up; up = up->parent) {
    if (up == node) return RenameStatus::Failed;  // a folder cannot move into itself
  }
  // Tested after every other check, so this fault hits only a rename that would otherwise succeed.
  if (m_failRenameTo.contains(to)) return RenameStatus::Failed;
  // Within one folder the entry keeps its listing position; moved to another, append() puts it
  // last.
  if (parent == node->parent) {
    parent->renameChild(*node, target->back(), std::move(key));
  } else {
    std::unique_ptr<Node> owned = node->parent->detach(*node);
    owned->name = target->back();
    owned->key = std::move(key);
    parent->append(std::move(owned));
  }
  return RenameStatus::Renamed;
}

bool MemoryFileSystem::createFolder(std::u16string_view path) {
  const auto parts = split(path);
  if (!parts) return false;
  // An existing folder counts as success, an existing file as failure.
  if (const Node* node = walk(*parts, parts->size())) return node->folder;
  if (isRootLevel(*parts)) return false;  // drives are not made here
  Node* parent = walk(*parts, parts->size() - 1);
  // Only one level is made, so a missing parent fails, as does a read-only one.
  if (!parent || !parent->folder || parent->readOnly) return false;
  parent->append(Node::make(parts->back(), componentKey(*parts, parts->size() - 1), true));
  return true;
}

std::optional<std::string> MemoryFileSystem::readFile(std::u16string_view path) const {
  const Node* node = find(path);
  if (!node || node->folder) return std::nullopt;
  return node->content;
}

bool MemoryFileSystem::writeFile(std::u16string_view path, std::string_view bytes) {
  if (injected(m_failWrite, path)) return false;
  const auto parts = split(path);
  if (!parts || isRootLevel(*parts) || path.back() == separatorOf(m_style)) return false;
  Node* parent = walk(*parts, parts->size() - 1);
  if (!parent || !parent->folder || parent->readOnly) return false;
  std::u16string key = componentKey(*parts, parts->size() - 1);
  Node* node = parent->child(key);
  // A folder with the name blocks the write; an existing file is overwritten in place, a missing
  // one appended last.
  if (node && node->folder) return false;
  if (!node) node = &parent->append(Node::make(parts->back(), std::move(key), false));
  node->content = std::string(bytes);
  node->size = bytes.size();
  return true;
}

bool MemoryFileSystem::removeFile(std::u16string_view path) {
  const Node* node = find(path);
  if (!node || node->folder) return false;
  node->parent->detach(*node);
  return true;
}

namespace {

// Appends to a file of the memory file system, finding it again by its path
// on every call so that it never holds on to a node that went away.
class MemoryAppendFile : public AppendFile {
 public:
  MemoryAppendFile(MemoryFileSystem& fs, std::u16string path) : m_fs(fs), m_path(std::move(path)) {}

  // Each call reads the whole file, appends and writes it all back; a file removed meanwhile is
  // recreated by writeFile() if its folder still takes writes.
  bool append(std::string_view bytes) override {
    std::string content = m_fs.readFile(m_path).value_or(std::string());
    content.append(bytes);
    return m_fs.writeFile(m_path, content);
  }
  bool truncate(std::uint64_t size) override {
    std::string content = m_fs.readFile(m_path).value_or(std::string());
    // Growing pads with zero bytes: truncate(5) on "ab" leaves ab and three zero bytes.
    content.resize(static_cast<std::size_t>(size), '\0');
    return m_fs.writeFile(m_path, content);
  }
  std::uint64_t size() const override { return m_fs.readFile(m_path).value_or("").size(); }

 private:
  MemoryFileSystem& m_fs;
  std::u16string m_path;
};

}  // namespace

std::unique_ptr<AppendFile> MemoryFileSystem::openAppend(std::u16string_view path) {
  const Node* node = find(path);
  // Folders cannot be appended to; a missing file is made empty first, which fails without a
  // parent folder.
  if (node && node->folder) return nullptr;
  if (!node && !writeFile(path, "")) return nullptr;
  // An existing file skipped writeFile() above, so its write fault is checked here.
  if (injected(m_failWrite, path)) return nullptr;
  return std::make_unique<MemoryAppendFile>(*this, std::u16string(path));
}

bool MemoryFileSystem::replaceOwnFile(std::u16string_view from, std::u16string_view to) {
  const std::optional<std::string> content = readFile(from);
  // Copies to the target, overwriting a file there, then removes the source; a failed read or
  // write leaves the source as it was.
  if (!content || injected(m_failWrite, to) || !writeFile(to, *content)) return false;
  return removeFile(from);
}

bool MemoryFileSystem::isSameItem(std::u16string_view first, std::u16string_view second) const {
  const Node* a = find(first);
  return a && a == find(second);
}

bool MemoryFileSystem::setReadOnly(std::u16string_view path, bool readOnly) {
  Node* node = find(path);
  if (!node || node->folder) return false;
  node->readOnly = readOnly;
  return true;
}

void MemoryFileSystem::markReadOnly(std::u16string_view path, bool readOnly) {
  Node* node = find(path);
  if (!node) misuse("no such item", path);
  node->readOnly = readOnly;
}

std::optional<std::u16string> MemoryFileSystem::pathOf(const Node& node) const {
  std::vector<const Node*> chain;
  const Node* up = &node;
  for (; up && up != m_root.get(); up = up->parent)
    chain.push_back(up);
  if (!up) return std::nullopt;  // detached
  std::u16string path;
  const char16_t separator = separatorOf(m_style);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    // POSIX puts a separator before every name; Windows starts with the drive and separates the
    // rest, so C: then dir gives C:\dir.
    if (m_style == PathStyle::Posix || it != chain.rbegin()) path += separator;
    path += (*it)->name;
  }
  // Bare roots: the POSIX root gives an empty path, made /, and a lone drive gives C:, made C:\.
  if (path.empty() || (m_style == PathStyle::Windows && chain.size() == 1)) path += separator;
  return path;
}

std::optional<ItemId> MemoryFileSystem::itemId(std::u16string_view path) const {
  const Node* node = find(path);
  if (!node) return std::nullopt;
  // The id comes from the node's address, which renames and moves keep, since the node is moved by
  // its owner and not copied.
  return ItemId{1, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(node))};
}

std::optional<std::u16string> MemoryFileSystem::canonicalPath(std::u16string_view path) const {
  const Node* node = find(path);
  if (!node) return std::nullopt;
  // Names come back in their stored case: with C:\Dir created, canonicalPath(c:\dir) gives C:\Dir.
  return pathOf(*node);
}

bool MemoryFileSystem::canWriteIn(std::u16string_view folder) const {
  const Node* node = find(folder);
  return node && node->folder && !node->readOnly && !injected(m_failWrite, folder);
}

namespace {

// Keeps the node of the folder; the file system never frees a folder's node
// while the folder exists.
class MemoryFolderHold : public FolderHold {
 public:
  using PathOf = std::function<std::optional<std::u16string>()>;
  using Moved = std::function<bool()>;
  MemoryFolderHold(std::u16string path, Moved moved, PathOf current)
      : m_path(std::move(path)), m_moved(std::move(moved)), m_current(std::move(current)) {}

  const std::u16string& path() const override { return m_path; }
  bool movedAway() const override { return m_moved(); }
  std::optional<std::u16string> currentPath() const override { return m_current(); }

 private:
  std::u16string m_path;
  Moved m_moved;
  PathOf m_current;
};

}  // namespace

std::unique_ptr<FolderHold> MemoryFileSystem::holdFolder(std::u16string_view folder) const {
  const Node* node = find(folder);
  if (!node || !node->folder) return nullptr;
  std::u16string path(folder);
  // The held path always ends in a separator: C:\dir becomes C:\dir\.
  if (path.back() != separatorOf(m_style)) path += separatorOf(m_style);
  // movedAway() is true once the held path finds another node or none; currentPath() follows the
  // node itself through pathOf(), so after a rename it reports the new place. The lambdas capture
  // this, so the hold must not outlive the file system.
  return std::make_unique<MemoryFolderHold>(
      path, [this, node, path] { return find(path) != node; },
      [this, node]() -> std::optional<std::u16string> {
        // Reads the captured node, which stays allocated: removeFile() frees only files, and
        // rename() re-attaches whatever it detaches.
        std::optional<std::u16string> now = pathOf(*node);
        if (now && now->back() != separatorOf(m_style)) *now += separatorOf(m_style);
        return now;
      });
}

bool MemoryFileSystem::isReadOnly(std::u16string_view path) const {
  const Node* node = find(path);
  return node && node->readOnly;
}

}  // namespace tessaline::platform
