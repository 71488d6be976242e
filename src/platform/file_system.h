#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/local_time.h"
#include "platform/path_style.h"

namespace tessaline::platform {

// What a directory entry tells about one item, read without opening it.
struct EntryInfo {
  bool folder = false;                 // a folder, or a symbolic link to one
  bool hidden = false;                 // POSIX: the name begins with "."
  bool system = false;                 // never set on POSIX
  bool symlink = false;                // the entry itself is a symbolic link
  std::uint64_t size = 0;              // bytes; 0 for folders
  std::optional<LocalTime> lastWrite;  // local time; empty when unknown
};

// How much enumerate() must find out about each entry.
enum class EntryDetail {
  Full,   // everything in EntryInfo
  Kinds,  // folder, hidden, system and symlink only; size and time may be
          // left out, which saves a stat of every entry on POSIX
};

struct DirEntry {
  std::u16string name;
  EntryInfo info;
};

enum class RenameStatus {
  Renamed,
  TargetExists,   // an item of the new name exists; nothing was changed
  SourceMissing,  // the item to rename does not exist
  Failed,         // any other failure (rights, cross-device, bad name, ...)
};

// Who an item is, whatever path names it: the device and inode number on
// POSIX. Two paths with one identity name one item, however they are spelled
// (doubled separators, ".", "..", links, bind mounts).
struct ItemId {
  std::uint64_t device = 0;
  std::uint64_t node = 0;
  friend bool operator==(const ItemId&, const ItemId&) = default;
};

// A folder held open while renames are made in it. Another program may move
// it (or a folder above it) meanwhile; renames through the open folder then
// land where it went, so the one who renames asks whether it is still at its
// path, and where it is now.
class FolderHold {
 public:
  virtual ~FolderHold() = default;
  // The folder's path as it was given, ending with the separator.
  virtual const std::u16string& path() const = 0;
  // True when the path no longer names the held folder.
  virtual bool movedAway() const = 0;
  // Where the held folder is now, ending with the separator; empty when it
  // cannot be told (it was deleted, or moved out of this program's sight).
  virtual std::optional<std::u16string> currentPath() const = 0;
};

// A file opened for appending, for journals that must hold every record
// written so far even when the program is killed.
class AppendFile {
 public:
  virtual ~AppendFile() = default;
  // Appends bytes at the end; true when all of them were written.
  virtual bool append(std::string_view bytes) = 0;
  // Cuts the file back to size bytes.
  virtual bool truncate(std::uint64_t size) = 0;
  virtual std::uint64_t size() const = 0;
};

// The file system as the core sees it. Paths are full paths in the style the
// implementation reports; folder paths may end with the separator.
class FileSystem {
 public:
  using Visitor = std::function<bool(const DirEntry&)>;

  virtual ~FileSystem() = default;

  virtual PathStyle style() const = 0;

  // True when stat, exists, folderExists and fileExists may run on one thread
  // while rename runs on another (a run then computes names ahead).
  virtual bool readsBesideRename() const { return false; }

  // True when renames in folder are made markedly faster in the order
  // enumerate lists its entries than in another order (ext4 lists a folder
  // in the order of its hashed index).
  virtual bool renamesFasterInListedOrder(std::u16string_view /*folder*/) const { return false; }

  // Calls visit for each entry of folder ("." and ".." left out) in the order
  // the file system returns them, until visit returns false. Returns false
  // when the folder cannot be read.
  virtual bool enumerate(std::u16string_view folder, const Visitor& visit,
                         EntryDetail detail = EntryDetail::Full) const = 0;

  // The entry of exactly this path (a link is not followed, except to tell
  // whether it names a folder); empty when there is none or it cannot be read.
  virtual std::optional<EntryInfo> stat(std::u16string_view path) const = 0;

  // True when a file, folder or link of that path exists.
  virtual bool exists(std::u16string_view path) const = 0;
  virtual bool folderExists(std::u16string_view path) const = 0;
  virtual bool fileExists(std::u16string_view path) const = 0;

  // True when both paths name the same existing item, as two spellings of
  // one name do on a case-insensitive file system. Two entries of a folder
  // are two items, even two hard links of one file.
  virtual bool isSameItem(std::u16string_view first, std::u16string_view second) const = 0;

  // The identity of the item a path names; a link at the end of the path is
  // not followed, unless the path ends with the separator. Empty when nothing
  // is there, or when this file system tells no identities (then paths are
  // compared by their text alone).
  virtual std::optional<ItemId> itemId(std::u16string_view /*path*/) const { return std::nullopt; }

  // The path of an existing item with links, ".", ".." and doubled
  // separators resolved; empty when it cannot be resolved or this file system
  // does not resolve paths.
  virtual std::optional<std::u16string> canonicalPath(std::u16string_view /*path*/) const {
    return std::nullopt;
  }

  // Holds the folder open, to tell later whether it was moved; empty when it
  // cannot be opened or this file system has no such holds.
  virtual std::unique_ptr<FolderHold> holdFolder(std::u16string_view /*folder*/) const {
    return nullptr;
  }

  // True when this program may create, replace and delete files in the
  // folder (it exists, is writable for this user and not on a read-only
  // volume).
  virtual bool canWriteIn(std::u16string_view folder) const = 0;

  // Renames (moves) an item. Never replaces an existing item.
  virtual RenameStatus rename(std::u16string_view from, std::u16string_view to) = 0;

  // A file system may hold a folder open between renames in it, so that many
  // renames there do not walk its path each time. Ends that hold: the next
  // rename finds its folder by its path again. Called when a run of renames
  // starts and ends, since another program may move the folder away and put
  // another in its place in between, and a folder held open keeps its volume
  // from being unmounted.
  virtual void releaseHeldFolder() {}

  // Creates one folder; true when it exists afterwards.
  virtual bool createFolder(std::u16string_view path) = 0;

  // The whole content of a file; empty when it cannot be read.
  virtual std::optional<std::string> readFile(std::u16string_view path) const = 0;

  // Writes a whole file: to a temporary file in the same folder first, then
  // renamed into place, so a reader never sees half of it.
  virtual bool writeFile(std::u16string_view path, std::string_view bytes) = 0;

  // Deletes a file (not a folder).
  virtual bool removeFile(std::u16string_view path) = 0;

  // Opens a file for appending, creating it (and leaving an existing one as
  // it is); empty when it cannot be opened.
  virtual std::unique_ptr<AppendFile> openAppend(std::u16string_view path) = 0;

  // Moves one of the program's own files over another, replacing it. Only
  // for the program's own files: a user's item is never replaced.
  virtual bool replaceOwnFile(std::u16string_view from, std::u16string_view to) = 0;

  // Makes a file read-only (no one may write it) or writable by its owner
  // again; true on success. Only a regular file is changed: a folder, a link
  // or a device keeps its rights, and the call fails.
  virtual bool setReadOnly(std::u16string_view path, bool readOnly) = 0;
  virtual bool isReadOnly(std::u16string_view path) const = 0;
};

// Ends a file system's hold on a folder when a run of renames starts and
// again when it ends, however it ends.
class HeldFolderRelease {
 public:
  explicit HeldFolderRelease(FileSystem& fs) : m_fs(fs) { m_fs.releaseHeldFolder(); }
  ~HeldFolderRelease() { m_fs.releaseHeldFolder(); }
  HeldFolderRelease(const HeldFolderRelease&) = delete;
  HeldFolderRelease& operator=(const HeldFolderRelease&) = delete;

 private:
  FileSystem& m_fs;
};

// All entries of a folder in file-system order; empty when it cannot be read.
std::optional<std::vector<DirEntry>> listFolder(const FileSystem& fs, std::u16string_view folder,
                                                EntryDetail detail = EntryDetail::Full);

// folder + name with exactly one separator between them.
std::u16string joinPath(PathStyle style, std::u16string_view folder, std::u16string_view name);

// True when a path is too long for the system to take: in POSIX style when
// its bytes and the closing NUL pass PATH_MAX (4096 on Linux), so that no
// call can open, read or rename it. Windows style sets no limit here.
bool exceedsPathLimit(PathStyle style, std::u16string_view path);

}  // namespace tessaline::platform
