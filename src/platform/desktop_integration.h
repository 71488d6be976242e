#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaline::platform {

// The program's presence on the desktop outside its own windows: the file
// managers' context-menu entries that start it on the items the user chose,
// a launcher for it on the user's desktop, and the launchers' file names
// there.
class DesktopIntegration {
 public:
  // How putting the context-menu entries or the launcher in place, or taking
  // them away, went.
  struct Result {
    enum class Kind {
      Done,         // the entries are in place (or gone)
      Unsupported,  // this system has no such entries: nothing happened
      Missing,      // a file they need is missing: subject is its path
      Failed,       // a step failed: subject names it
    };
    Kind kind = Kind::Done;
    std::u16string subject;
    // Files the program wrote that the user changed since (or a file of the
    // user's where one of them belongs): left as they are, neither
    // overwritten nor removed.
    std::vector<std::u16string> kept;
  };

  // One entry of the context menus: the mode it starts the program with (its
  // command-line identifier, "Removpart") and its caption.
  struct MenuEntry {
    std::u16string mode;
    std::u16string caption;
  };

  virtual ~DesktopIntegration() = default;

  // Whether the program the entries start is there to be registered (the
  // running program's file).
  virtual bool extensionAvailable() const = 0;
  // Puts the context-menu entries in place (again, when they are there).
  virtual Result registerExtension(const std::vector<MenuEntry>& entries) = 0;
  // Takes the context-menu entries away; entries that are not there are no failure.
  virtual Result unregisterExtension() = 0;
  // Creates the desktop launcher, replacing the one made before.
  virtual Result createDesktopShortcut() = 0;

  // The user's desktop folder, ending with the separator; empty when there is none.
  virtual std::optional<std::u16string> desktopFolder() const = 0;
  // How the file names of the desktop's launchers end (".desktop").
  virtual std::u16string_view launcherExtension() const = 0;
  // Renames a launcher without replacing an item of the new name; the
  // desktop keeps trusting it. False when it keeps its name.
  virtual bool renameLauncher(std::u16string_view from, std::u16string_view to) = 0;
};

// A desktop the program does not reach: every request does nothing and says so.
class NoDesktopIntegration : public DesktopIntegration {
 public:
  bool extensionAvailable() const override { return false; }
  Result registerExtension(const std::vector<MenuEntry>&) override {
    return {Result::Kind::Unsupported, {}, {}};
  }
  Result unregisterExtension() override { return {Result::Kind::Unsupported, {}, {}}; }
  Result createDesktopShortcut() override { return {Result::Kind::Unsupported, {}, {}}; }
  std::optional<std::u16string> desktopFolder() const override { return std::nullopt; }
  std::u16string_view launcherExtension() const override { return u".desktop"; }
  bool renameLauncher(std::u16string_view, std::u16string_view) override { return false; }
};

}  // namespace tessaline::platform
