#include "config/data_folders.h"

#include <initializer_list>
#include <vector>

#include "platform/utf.h"

namespace tessaline::config {
namespace {

using platform::PathStyle;

constexpr std::u16string_view kUndos = u"Undos";
constexpr std::u16string_view kSettingsFile = u"Settings.ini";
constexpr std::u16string_view kBin = u"bin";
constexpr std::u16string_view kShare = u"share";
constexpr std::u16string_view kShareName = u"tessaline";

std::u16string withSeparator(PathStyle style, std::u16string path) {
  if (path.empty() || path.back() != platform::separatorOf(style))
    path += platform::separatorOf(style);
  return path;
}

// The folder of a file's path, ending with the separator; empty when the
// path names no folder.
std::u16string folderOf(PathStyle style, std::u16string_view path) {
  const std::size_t split = platform::lastSeparator(style, path);
  if (split == std::u16string_view::npos) return {};
  return withSeparator(style, std::u16string(path.substr(0, split + 1)));
}

// An XDG base folder: the variable when it holds an absolute path (others
// are to be ignored), otherwise the fallback below the home folder.
std::optional<std::u16string> baseFolder(PathStyle style, std::u16string_view variable,
                                         std::u16string_view home,
                                         std::initializer_list<std::u16string_view> fallback) {
  if (platform::isAbsolutePath(style, variable)) return std::u16string(variable);
  if (!platform::isAbsolutePath(style, home)) return std::nullopt;
  std::u16string path(home);
  for (const std::u16string_view name : fallback)
    path = platform::joinPath(style, path, name);
  return path;
}

// Whether the program can keep its files in its own folder: Settings.ini and
// the hand-over file in it, the undo journal in its "Undos". An "Undos" that
// exists does not settle it: an installed program's folder may hold one and
// still be read-only.
bool canHoldData(platform::FileSystem& fs, const std::u16string& programDir) {
  if (!fs.canWriteIn(programDir)) return false;
  const std::u16string undos = programDir + std::u16string(kUndos);
  return fs.folderExists(undos) ? fs.canWriteIn(undos) : fs.createFolder(undos);
}

// An installed program: the executable in PREFIX/bin/ and its own files in
// PREFIX/share/tessaline/, where the file system hierarchy puts them. Empty
// for a program that keeps its files beside itself (a build, a copied folder).
std::optional<std::u16string> installedShareFolder(const platform::FileSystem& fs,
                                                   std::u16string_view executableFolder) {
  const PathStyle style = fs.style();
  const std::u16string_view folder = executableFolder.substr(0, executableFolder.size() - 1);
  const std::size_t split = platform::lastSeparator(style, folder);
  if (split == std::u16string_view::npos || folder.substr(split + 1) != kBin) return std::nullopt;
  const std::u16string share = withSeparator(
      style, platform::joinPath(style, platform::joinPath(style, folder.substr(0, split), kShare),
                                kShareName));
  if (!fs.folderExists(share)) return std::nullopt;
  return share;
}

std::optional<DataFolders> tryResolve(platform::FileSystem& fs, const FolderEnvironment& env,
                                      const std::u16string& programDir, bool installed) {
  if (programDir.empty()) return std::nullopt;
  const PathStyle style = fs.style();
  // An installed program's files are shared by every user and belong to the
  // package: its data never goes there, even when root could write it.
  if (!installed && canHoldData(fs, programDir))
    return DataFolders{programDir, programDir, programDir + std::u16string(kSettingsFile)};

  // The program folder is read-only or installed: the user's data folder instead.
  const std::optional<std::u16string> base =
      baseFolder(style, env.xdgDataHome, env.home, {u".local", u"share"});
  if (!base) return std::nullopt;
  const std::u16string dataDir = withSeparator(
      style,
      platform::joinPath(style, platform::joinPath(style, *base, u"Brenwick"), u"Tessaline"));
  if (!createFolderChain(fs, dataDir)) return std::nullopt;
  // Not checked: the undo journal tells when it cannot be written.
  fs.createFolder(dataDir + std::u16string(kUndos));
  return DataFolders{programDir, dataDir, dataDir + std::u16string(kSettingsFile)};
}

}  // namespace

FolderEnvironment folderEnvironment(const platform::ProcessEnvironment& process) {
  return {process.executablePath(), process.home(), process.xdgDataHome(), process.xdgConfigHome()};
}

std::u16string programFolder(const platform::FileSystem& fs, const FolderEnvironment& env) {
  const std::u16string executableFolder = folderOf(fs.style(), env.executablePath);
  if (executableFolder.empty()) return {};
  return installedShareFolder(fs, executableFolder).value_or(executableFolder);
}

DataFolders resolveFolders(platform::FileSystem& fs, const FolderEnvironment& env) {
  const std::u16string executableFolder = folderOf(fs.style(), env.executablePath);
  const std::optional<std::u16string> share =
      executableFolder.empty() ? std::nullopt : installedShareFolder(fs, executableFolder);
  const std::u16string programDir = share.value_or(executableFolder);
  if (std::optional<DataFolders> folders = tryResolve(fs, env, programDir, share.has_value()))
    return *folders;
  return {programDir, programDir, programDir + std::u16string(kSettingsFile)};
}

bool applyInstallDir(const KeyStore& keys, platform::FileSystem& fs, DataFolders& folders) {
  const std::optional<std::u16string> installDir = keys.get(kInstallDirValue);
  // An empty value names no folder; taking it would put the data in "/".
  if (!installDir || installDir->empty()) return false;
  folders.programDir = withSeparator(fs.style(), *installDir);
  if (canHoldData(fs, folders.programDir)) folders.dataDir = folders.programDir;
  return true;
}

std::optional<std::u16string> keyStorePath(PathStyle style, const FolderEnvironment& env) {
  const std::optional<std::u16string> base =
      baseFolder(style, env.xdgConfigHome, env.home, {u".config"});
  if (!base) return std::nullopt;
  return platform::joinPath(style, platform::joinPath(style, *base, u"Brenwick"),
                            u"tessaline.conf");
}

bool createFolderChain(platform::FileSystem& fs, std::u16string_view folder) {
  const PathStyle style = fs.style();
  // The first separator follows the root ("/") or the drive ("C:"), which
  // exist or cannot be made.
  const std::size_t first = style == PathStyle::Windows ? 3 : 1;
  for (std::size_t i = first; i < folder.size(); ++i) {
    if (folder[i] != platform::separatorOf(style)) continue;
    const std::u16string_view above = folder.substr(0, i);
    if (!fs.folderExists(above)) fs.createFolder(above);
  }
  return fs.folderExists(folder) || fs.createFolder(folder);
}

}  // namespace tessaline::config
