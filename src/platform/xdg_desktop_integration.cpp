/*
 * Puts the program's file-manager entries and desktop launcher in place for freedesktop.org
 * desktops, and takes the entries away again. registerExtension and createDesktopShortcut first
 * resolve the running program's path through program() and the XDG folders from the environment,
 * returning Missing or Unsupported when either is lacking. unregisterExtension needs only the
 * folders. The site helpers then write into one SiteOutcome, which resultOf turns into the result.
 * Launcher trust lives in GIO metadata, read and set by running gio, and is only tried when a
 * session bus address is set.
 */
#include "platform/xdg_desktop_integration.h"

#include <sys/stat.h>

#include "platform/file_manager_sites.h"
#include "platform/posix_file_system.h"
#include "platform/program_start.h"
#include "platform/utf.h"

namespace tessaline::platform {
namespace {

using Kind = DesktopIntegration::Result::Kind;

constexpr std::string_view kLauncherName = "Tessaline.desktop";
constexpr std::string_view kTrusted = "metadata::trusted";

// stat follows symbolic links, so a link to a folder counts as one.
bool isFolder(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A failure becomes Kind::Failed naming its path; kept paths are carried over whether or not
// anything failed.
DesktopIntegration::Result resultOf(const SiteOutcome& outcome) {
  DesktopIntegration::Result result;
  if (outcome.failed) result = {Kind::Failed, fromUtf8(*outcome.failed), {}};
  for (const std::string& path : outcome.kept)
    result.kept.push_back(fromUtf8(path));
  return result;
}

std::vector<MenuItem> menuItems(const std::vector<DesktopIntegration::MenuEntry>& entries) {
  std::vector<MenuItem> items;
  for (const DesktopIntegration::MenuEntry& entry : entries) {
    std::string caption = toUtf8(entry.caption);
    // A caption the entry files cannot hold falls back to the mode.
    if (!fitsEntryFiles(caption)) caption = toUtf8(entry.mode);
    items.push_back({toUtf8(entry.mode), caption});
  }
  return items;
}

}  // namespace

XdgDesktopIntegration::XdgDesktopIntegration(std::unique_ptr<ProcessEnvironment> environment)
    : m_environment(std::move(environment)) {}

std::optional<std::string> XdgDesktopIntegration::program() const {
  const std::string path = toUtf8(m_environment->executablePath());
  struct stat info;
  // stat follows links, so a link to a regular file passes; a folder or a missing path gives no
  // program.
  if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    return std::nullopt;
  return path;
}

std::u16string XdgDesktopIntegration::programName() const {
  const std::u16string path = m_environment->executablePath();
  // Falls back to "tessaline" when the environment gives no path, so the message still names
  // something.
  return path.empty() ? u"tessaline" : path;
}

bool XdgDesktopIntegration::extensionAvailable() const {
  return program() && xdgFolders(*m_environment);
}

DesktopIntegration::Result XdgDesktopIntegration::registerExtension(
    const std::vector<MenuEntry>& entries) {
  const std::optional<std::string> path = program();
  // A missing program is reported before missing folders, and both before an unfit path.
  if (!path) return {Kind::Missing, programName(), {}};
  const std::optional<XdgFolders> folders = xdgFolders(*m_environment);
  if (!folders) return {Kind::Unsupported, {}, {}};
  // A path the files cannot hold (a line break, bytes that are no UTF-8)
  // would start some other program.
  if (!fitsEntryFiles(*path)) return {Kind::Failed, fromUtf8(*path), {}};
  const std::vector<MenuItem> items = menuItems(entries);
  SiteOutcome outcome;
  // Each file manager's entries are written in turn into the same outcome.
  putDolphinEntries(*folders, *path, items, outcome);
  putNautilusEntries(*folders, *path, items, outcome);
  putNemoEntries(*folders, *path, items, outcome);
  putThunarEntries(*folders, *path, items, outcome);
  return resultOf(outcome);
}

DesktopIntegration::Result XdgDesktopIntegration::unregisterExtension() {
  const std::optional<XdgFolders> folders = xdgFolders(*m_environment);
  // Removal does not need the program, so entries can be taken away after it is gone.
  if (!folders) return {Kind::Unsupported, {}, {}};
  SiteOutcome outcome;
  takeDolphinEntries(*folders, outcome);
  takeNautilusEntries(*folders, outcome);
  takeNemoEntries(*folders, outcome);
  takeThunarEntries(*folders, outcome);
  return resultOf(outcome);
}

DesktopIntegration::Result XdgDesktopIntegration::createDesktopShortcut() {
  const std::optional<std::string> path = program();
  if (!path) return {Kind::Missing, programName(), {}};
  const std::optional<XdgFolders> folders = xdgFolders(*m_environment);
  if (!folders) return {Kind::Unsupported, {}, {}};
  const std::string desktop = desktopFolderOf(*folders);
  const std::string launcher = desktop + "/" + std::string(kLauncherName);
  // The desktop folder must already exist; it is not created here.
  if (!isFolder(desktop) || !fitsEntryFiles(*path)) return {Kind::Failed, fromUtf8(launcher), {}};
  SiteOutcome outcome;
  // Mode 0755 makes the launcher executable; trust is set only when the file was written.
  if (putOwnFile(*folders, launcher, desktopLauncher(*path), 0755, outcome)) trust(launcher);
  return resultOf(outcome);
}

std::optional<std::u16string> XdgDesktopIntegration::desktopFolder() const {
  const std::optional<XdgFolders> folders = xdgFolders(*m_environment);
  if (!folders) return std::nullopt;
  const std::string desktop = desktopFolderOf(*folders);
  if (!isFolder(desktop)) return std::nullopt;
  // The trailing "/" lets a caller append a file name directly.
  return fromUtf8(desktop + "/");
}

bool XdgDesktopIntegration::renameLauncher(std::u16string_view from, std::u16string_view to) {
  // Trust is read before the rename, while the metadata still sits at the old path.
  const bool wasTrusted = trusted(toUtf8(from));
  PosixFileSystem fs;
  if (fs.rename(from, to) != RenameStatus::Renamed) return false;
  // The desktop keeps its trust by path: the new name is given it again.
  if (wasTrusted) trust(toUtf8(to));
  return true;
}

bool XdgDesktopIntegration::reachesMetadata() const {
  // Only the presence of the variable is checked, not whether the bus answers.
  return m_environment->variable("DBUS_SESSION_BUS_ADDRESS").has_value();
}

void XdgDesktopIntegration::trust(const std::string& path) const {
  // gio's result is not looked at.
  if (reachesMetadata()) runProgram({"gio", "set", path, std::string(kTrusted), "true"});
}

bool XdgDesktopIntegration::trusted(const std::string& path) const {
  if (!reachesMetadata()) return false;
  const std::optional<std::string> info =
      runProgram({"gio", "info", "-a", std::string(kTrusted), path});
  // Only output containing "metadata::trusted: true" counts; no output or any other value reads as
  // untrusted.
  return info && info->find(std::string(kTrusted) + ": true") != std::string::npos;
}

}  // namespace tessaline::platform
