/*
 * Resolves the program's data folders from the file system and environment; with useInstallDir,
 * and only when a key store path exists, the folder that store names as installed then adjusts
 * them.
 */
#include "session/start_folders.h"

#include "config/key_store.h"

namespace tessaline::session {

config::DataFolders startFolders(platform::FileSystem& fs, const config::FolderEnvironment& env,
                                 bool useInstallDir) {
  config::DataFolders folders = config::resolveFolders(fs, env);
  if (useInstallDir) {
    if (const auto keysPath = config::keyStorePath(fs.style(), env)) {
      const config::FileKeyStore keys(fs, *keysPath);
      config::applyInstallDir(keys, fs, folders);
    }
  }
  return folders;
}

}  // namespace tessaline::session
