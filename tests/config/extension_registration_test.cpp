/*
 * Tests registerExtensionAtExit, which registers the context-menu entries at most once and stores
 * the Registereddll flag before the attempt. CountingDesktop plays the desktop: it counts
 * registration calls, remembers how many entries were offered and always answers Failed. That
 * shows the flag is kept even when registration fails. Rows vary the option, the stored flag and
 * whether the extension is available.
 */
#include "config/extension_registration.h"

#include <gtest/gtest.h>

#include "platform/memory_file_system.h"

namespace tessaline::config {
namespace {

using Integration = platform::DesktopIntegration::Result;

class CountingDesktop : public platform::NoDesktopIntegration {
 public:
  bool extensionAvailable() const override { return available; }
  Integration registerExtension(const std::vector<MenuEntry>& entries) override {
    ++registered;
    offered = entries.size();
    // Always answering Failed shows that the stored flag does not depend on the outcome.
    return {Integration::Kind::Failed, u"/x", {}};
  }
  bool available = true;
  int registered = 0;
  std::size_t offered = 0;
};

// The first exit puts the entries in place without a word; Registereddll is
// stored first, so a failed attempt is not made again at later exits.
TEST(ExtensionRegistration, TheFirstExitRegistersOnce) {
  struct Row {
    const char* name;
    bool contextmenu;
    std::optional<bool> stored;  // Registereddll in Settings.ini
    bool available;
    int registered;
  };
  // An empty stored means Settings.ini has no Registereddll line; a stored true skips
  // registration, while a stored false lets it run again.
  const Row kRows[] = {
      {"first exit", true, std::nullopt, true, 1},
      {"registered before", true, true, true, 0},
      {"unregistered before", true, false, true, 1},
      {"the option off", false, std::nullopt, true, 0},
      {"no program to register", true, std::nullopt, false, 0},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    platform::MemoryFileSystem fs(platform::PathStyle::Posix);
    fs.addFolder(u"/data");
    SettingsStore store(fs, u"/data/Settings.ini");
    if (r.stored) store.writeRegistereddll(*r.stored);
    AppSettings settings;
    settings.contextmenu = r.contextmenu;
    CountingDesktop desktop;
    desktop.available = r.available;
    MemoryKeyStore keys;
    const ExtensionSite site{&keys, u"/opt/t/tessaline", u"/data/"};
    registerExtensionAtExit(desktop, store, settings, LanguageTable(), site);
    EXPECT_EQ(desktop.registered, r.registered);
    if (r.registered == 0) {
      // Without a registration the stored flag is left as it was (absent reads as false), and no
      // program path reaches the key store.
      EXPECT_EQ(store.readRegistereddll(), r.stored.value_or(false));
      EXPECT_EQ(keys.get(kProgramPathValue), std::nullopt);
      continue;
    }
    EXPECT_EQ(desktop.offered, 7u);
    EXPECT_TRUE(store.readRegistereddll());  // though the attempt failed
    // A registration also writes the site's program path and data folder into the key store.
    EXPECT_EQ(keys.get(kProgramPathValue), u"/opt/t/tessaline");
    EXPECT_EQ(keys.get(kDataDirValue), u"/data/");
    // A second exit with the same store finds Registereddll set and does not call the desktop
    // again.
    registerExtensionAtExit(desktop, store, settings, LanguageTable(), site);
    EXPECT_EQ(desktop.registered, 1);
  }
}

}  // namespace
}  // namespace tessaline::config
