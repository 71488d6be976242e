#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/desktop_integration.h"
#include "platform/process_environment.h"
#include "platform/xdg_user_folders.h"

namespace tessaline::platform {

// The desktops of Linux and other freedesktop.org systems. The context-menu
// entries go to the file managers users have (Dolphin, Nautilus, Nemo,
// Thunar; see file_manager_sites.h), each running the program's hand-over
// mode; the launcher is a ".desktop" file in the user's desktop folder. The
// program is the running one (its path from the environment).
class XdgDesktopIntegration : public DesktopIntegration {
 public:
  explicit XdgDesktopIntegration(std::unique_ptr<ProcessEnvironment> environment);

  bool extensionAvailable() const override;
  Result registerExtension(const std::vector<MenuEntry>& entries) override;
  Result unregisterExtension() override;
  // "Tessaline.desktop", executable, and trusted where the desktop keeps
  // trust in GIO's metadata (GNOME), when gio and a session bus are there.
  Result createDesktopShortcut() override;

  std::optional<std::u16string> desktopFolder() const override;
  std::u16string_view launcherExtension() const override { return u".desktop"; }
  bool renameLauncher(std::u16string_view from, std::u16string_view to) override;

 private:
  // The running program's path; empty when it is not a file that is there.
  std::optional<std::string> program() const;
  // Its path as the user is told it is missing.
  std::u16string programName() const;
  // Whether gio can reach the desktop's metadata: a session bus is set.
  bool reachesMetadata() const;
  void trust(const std::string& path) const;
  bool trusted(const std::string& path) const;

  std::unique_ptr<ProcessEnvironment> m_environment;
};

}  // namespace tessaline::platform
