/*
 * Puts the program's context-menu entries where Dolphin, Nemo, Nautilus and Thunar look for them,
 * and takes them away again. For the first three, each entry is a whole file of the program's own:
 * putOwnFile writes it and takeOwnFile deletes it, and both go by ownFileState, so a file the user
 * changed is left alone and listed in kept. Thunar's actions share one uca.xml with the user's, so
 * its steps read that file (or the system's one), edit the text, and write it back only when the
 * text changed. SiteOutcome holds only the first failing path.
 */
#include "platform/file_manager_sites.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/desktop_files.h"
#include "platform/thunar_actions.h"

namespace tessaline::platform {
namespace {

// Mode for the Dolphin service menu and the Nautilus scripts; kPlain is for Nemo actions and for a
// new uca.xml.
constexpr unsigned kExecutable = 0755;
constexpr unsigned kPlain = 0644;

std::string dolphinFile(const XdgFolders& folders) {
  return folders.dataHome + "/kio/servicemenus/tessaline.desktop";
}
std::string nemoFolder(const XdgFolders& folders) {
  return folders.dataHome + "/nemo/actions";
}
std::string nautilusFolder(const XdgFolders& folders) {
  return folders.dataHome + "/nautilus/scripts/Tessaline";
}
std::string thunarFile(const XdgFolders& folders) {
  return folders.configHome + "/Thunar/uca.xml";
}

// The names of the regular files and links in a folder.
std::vector<std::string> fileNames(const std::string& folder) {
  std::vector<std::string> names;
  // closedir runs on every return; a missing or unreadable folder gives an empty list.
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), &::closedir);
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    struct stat info;
    // lstat judges a link by its own type, so a link to a folder is listed; an entry whose lstat
    // fails is skipped.
    if (name != "." && name != ".." && ::lstat((folder + "/" + name).c_str(), &info) == 0 &&
        !S_ISDIR(info.st_mode))
      names.push_back(name);
  }
  // Sorted, so that removals, and the first failure they record, come in a fixed order instead of
  // readdir's.
  std::sort(names.begin(), names.end());
  return names;
}

// The file a write to path lands in: through a link (a user who keeps
// uca.xml elsewhere under a link) to the file it names.
std::string writeTarget(const std::string& path) {
  struct stat info;
  // A path that is missing or not a link is written as it is.
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  const std::unique_ptr<char, void (*)(void*)> real(::realpath(path.c_str(), nullptr), &std::free);
  // A dangling link, which realpath cannot resolve, falls back to the link's own path.
  return real ? std::string(real.get()) : path;
}

unsigned modeOf(const std::string& path, unsigned fallback) {
  struct stat info;
  // Only the permission and special bits are kept; a missing file takes fallback, so a rewrite
  // keeps the rights the file already had.
  return ::stat(path.c_str(), &info) == 0 ? static_cast<unsigned>(info.st_mode & 07777) : fallback;
}

// The uca.xml a user without one of their own sees: the system's.
std::string systemThunarActions(const XdgFolders& folders) {
  // The first folder in configDirs with a readable file wins.
  for (const std::string& dir : folders.configDirs)
    if (auto xml = readDesktopFile(dir + "/Thunar/uca.xml")) return *xml;
  return emptyThunarActions();
}

}  // namespace

bool putOwnFile(const XdgFolders& folders, const std::string& path, std::string_view text,
                unsigned mode, SiteOutcome& outcome) {
  // A path outside the home folder fails before its state is even looked at.
  if (!isInsideFolder(path, folders.home)) {
    outcome.fail(path);
    return false;
  }
  const std::string marked = withOwnMark(text);
  switch (ownFileState(path)) {
    case OwnFile::Foreign:
      // A user's file in the way is reported as kept, and false tells the caller that no file of
      // ours is in place.
      outcome.kept.push_back(path);
      return false;
    case OwnFile::Unchanged:
      // An unchanged file of ours that already holds the marked text needs no write; if its text
      // differs, it is rewritten.
      if (readDesktopFile(path) == marked) return true;
      break;
    case OwnFile::Absent:
      break;
  }
  // The folder is everything before the last "/": "/home/u/a/x.desktop" gives "/home/u/a".
  const std::string folder = path.substr(0, path.rfind('/'));
  if (makeFolderChain(folder) && writeDesktopFile(path, marked, mode)) return true;
  outcome.fail(path);
  return false;
}

void takeOwnFile(const std::string& path, SiteOutcome& outcome) {
  switch (ownFileState(path)) {
    case OwnFile::Foreign:
      outcome.kept.push_back(path);
      return;
    case OwnFile::Unchanged:
      // Only an unchanged file of ours is deleted.
      if (!removeDesktopFile(path)) outcome.fail(path);
      return;
    case OwnFile::Absent:
      return;
  }
}

void putDolphinEntries(const XdgFolders& folders, std::string_view program,
                       const std::vector<MenuItem>& items, SiteOutcome& outcome) {
  putOwnFile(folders, dolphinFile(folders), dolphinServiceMenu(program, items), kExecutable,
             outcome);
}

void takeDolphinEntries(const XdgFolders& folders, SiteOutcome& outcome) {
  takeOwnFile(dolphinFile(folders), outcome);
}

void putNemoEntries(const XdgFolders& folders, std::string_view program,
                    const std::vector<MenuItem>& items, SiteOutcome& outcome) {
  const std::string folder = nemoFolder(folders);
  for (const MenuItem& item : items) {
    const std::string path = folder + "/" + nemoActionFileName(item.mode);
    // The check depends on program alone, so the first item stops the loop: nothing is written,
    // and that item's path is the failure.
    if (!fitsNemoAction(program)) {
      outcome.fail(path);
      return;
    }
    putOwnFile(folders, path, nemoAction(program, item), kPlain, outcome);
  }
}

void takeNemoEntries(const XdgFolders& folders, SiteOutcome& outcome) {
  const std::string folder = nemoFolder(folders);
  for (const std::string& name : fileNames(folder)) {
    // Only files with the program's prefix and suffix are looked at, and each still passes
    // takeOwnFile's check.
    if (name.starts_with("tessaline-") && name.ends_with(".nemo_action"))
      takeOwnFile(folder + "/" + name, outcome);
  }
}

void putNautilusEntries(const XdgFolders& folders, std::string_view program,
                        const std::vector<MenuItem>& items, SiteOutcome& outcome) {
  const std::string folder = nautilusFolder(folders);
  std::vector<std::string> names;
  for (const MenuItem& item : items) {
    // scriptFileName sees the names taken so far, so two items with one caption get separate
    // files.
    names.push_back(scriptFileName(item, names));
    putOwnFile(folders, folder + "/" + names.back(), nautilusScript(program, item), kExecutable,
               outcome);
  }
  // Scripts of an earlier language, named by its captions.
  for (const std::string& name : fileNames(folder)) {
    const std::string path = folder + "/" + name;
    // A leftover is deleted only when it is ours and unchanged; a user's script is left alone and
    // not added to kept.
    if (std::find(names.begin(), names.end(), name) == names.end() &&
        ownFileState(path) == OwnFile::Unchanged && !removeDesktopFile(path))
      outcome.fail(path);
  }
}

void takeNautilusEntries(const XdgFolders& folders, SiteOutcome& outcome) {
  const std::string folder = nautilusFolder(folders);
  // Every file is checked, because scripts are named by captions in any language.
  for (const std::string& name : fileNames(folder))
    takeOwnFile(folder + "/" + name, outcome);
  removeEmptyFolder(folder);
}

void putThunarEntries(const XdgFolders& folders, std::string_view program,
                      const std::vector<MenuItem>& items, SiteOutcome& outcome) {
  const std::string path = thunarFile(folders);
  // Writes go to the link's target, so a user's linked uca.xml stays a link.
  const std::string target = writeTarget(path);
  const std::optional<std::string> current = readDesktopFile(target);
  struct stat info;
  const bool exists = ::lstat(target.c_str(), &info) == 0;
  // A file that exists but cannot be read fails rather than being replaced by a copy of the
  // system's file.
  if (!isInsideFolder(target, folders.home) || (exists && !current)) {
    outcome.fail(path);
    return;
  }
  // With no file of the user's, the system's actions are the base, so they go on showing beside
  // ours.
  const std::string before = current ? *current : systemThunarActions(folders);
  const std::optional<ThunarEdit> edit = withOwnThunarActions(before, program, items);
  if (!edit) {
    outcome.fail(path);
    return;
  }
  // Kept modes put the path in kept, yet the edited XML is still written below.
  if (!edit->keptModes.empty()) outcome.kept.push_back(path);
  if (current && edit->xml == *current) return;
  const std::string folder = target.substr(0, target.rfind('/'));
  // modeOf keeps the rights of an existing file; a new one gets kPlain.
  if (!makeFolderChain(folder) || !writeDesktopFile(target, edit->xml, modeOf(target, kPlain)))
    outcome.fail(path);
}

void takeThunarEntries(const XdgFolders& folders, SiteOutcome& outcome) {
  const std::string path = thunarFile(folders);
  const std::string target = writeTarget(path);
  const std::optional<std::string> current = readDesktopFile(target);
  // A missing or unreadable file leaves nothing to take away.
  if (!current) return;
  const ThunarEdit edit = withoutOwnThunarActions(*current);
  if (!edit.keptModes.empty()) outcome.kept.push_back(path);
  if (edit.xml == *current) return;
  // The home check comes only once there is something to write.
  if (!isInsideFolder(target, folders.home)) {
    outcome.fail(path);
    return;
  }
  // Left as the copy of the system's file the actions were added to: the
  // system's shows again without it.
  const bool asFound = edit.xml == systemThunarActions(folders);
  // The file is deleted only when path is the file itself; a linked uca.xml is rewritten instead,
  // so the link and its target both stay.
  const bool done = asFound && target == path
                        ? removeDesktopFile(path)
                        : writeDesktopFile(target, edit.xml, modeOf(target, kPlain));
  if (!done) outcome.fail(path);
}

}  // namespace tessaline::platform
