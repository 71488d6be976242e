#pragma once

#include <string>
#include <vector>

#include "config/app_settings.h"
#include "config/key_store.h"
#include "config/language_table.h"
#include "config/settings_store.h"
#include "platform/desktop_integration.h"
#include "platform/file_system.h"

// The file managers' context-menu entries as the program keeps them: what
// they offer, the key store values they are found by, and their putting in
// place at the first exit after the program came.
namespace tessaline::config {

// The seven modes in menu order, each by its caption in the language.
std::vector<platform::DesktopIntegration::MenuEntry> contextMenuEntries(
    const LanguageTable& language);

// What registering writes to the key store: Programpath (the running
// program) and DataDir (the running program's data folder).
struct ExtensionSite {
  KeyStore* keys = nullptr;  // none: nothing is written
  std::u16string programPath;
  std::u16string dataDir;
};
void writeExtensionSite(const ExtensionSite& site);

// What the integration leaves as the user made it, as the user is told:
// empty when there is nothing to tell.
std::u16string keptFilesText(const LanguageTable& language,
                             const std::vector<std::u16string>& kept);

// At exit, without a word: with Contextmenu on, Registereddll not stored yet
// and the program there to be registered, Registereddll is stored first (so
// that an attempt that fails is not made again at every exit), then the key
// store values, then the entries are put in place.
void registerExtensionAtExit(platform::DesktopIntegration& desktop, SettingsStore& store,
                             const AppSettings& settings, const LanguageTable& language,
                             const ExtensionSite& site);

}  // namespace tessaline::config
