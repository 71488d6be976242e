#pragma once

#include "config/data_folders.h"
#include "platform/file_system.h"

namespace tessaline::session {

// The folders of a start as the program resolves them (see resolveFolders);
// a start with a mode argument (useInstallDir) then takes the installed
// folder of the key store (applyInstallDir). The hand-over mode resolves the
// folders of the program it starts the same way, so that it writes the
// hand-over file where that program reads it.
config::DataFolders startFolders(platform::FileSystem& fs, const config::FolderEnvironment& env,
                                 bool useInstallDir);

}  // namespace tessaline::session
