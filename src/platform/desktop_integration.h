#pragma once

#include <string>

namespace tessaline::platform {

// The program's presence on the desktop outside its own windows: the file
// managers' context-menu entries that start it on the items the user chose,
// and a launcher for it on the user's desktop.
class DesktopIntegration {
 public:
  // How putting the context-menu entries in place, or taking them away, went.
  struct Result {
    enum class Kind {
      Done,         // the entries are in place (or gone)
      Unsupported,  // this system has no such entries: nothing happened
      Missing,      // a file they need is missing: subject is its path
      Failed,       // a step failed: subject names it
    };
    Kind kind = Kind::Done;
    std::u16string subject;
  };

  virtual ~DesktopIntegration() = default;

  // Puts the context-menu entries in place (again, when they are there).
  virtual Result registerExtension() = 0;
  // Takes the context-menu entries away; entries that are not there are no failure.
  virtual Result unregisterExtension() = 0;
  // Creates the desktop launcher, replacing one of the same name; false when
  // it could not be made (which the user is not told).
  virtual bool createDesktopShortcut() = 0;
};

// A desktop the program does not reach: every request does nothing and says so.
class NoDesktopIntegration : public DesktopIntegration {
 public:
  Result registerExtension() override { return {Result::Kind::Unsupported, {}}; }
  Result unregisterExtension() override { return {Result::Kind::Unsupported, {}}; }
  bool createDesktopShortcut() override { return false; }
};

}  // namespace tessaline::platform
