/*
 * Renames launcher files on the desktop so that an inner program extension drops out of their
 * names. cleanDesktopShortcuts asks the user, gets the folder from the desktop integration, and
 * collects the non-folder entries whose extension matches the launcher extension without regard to
 * ASCII case. It then renames each one to its cleanLauncherName and counts the renames that
 * succeed.
 */
#include "browse/shortcut_cleaner.h"

#include <vector>

#include "config/text_ids.h"
#include "engine/path_parts.h"

namespace tessaline::browse {
namespace {

// Only A to Z are folded, so the extension comparison ignores case for ASCII letters alone.
std::u16string asciiLower(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t& c : lower)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return lower;
}

std::u16string_view withoutExtension(platform::PathStyle style, std::u16string_view name) {
  return name.substr(0, name.size() - engine::extensionOf(style, name).size());
}

}  // namespace

std::u16string cleanLauncherName(platform::PathStyle style, std::u16string_view name) {
  const std::u16string_view extension = engine::extensionOf(style, name);
  return std::u16string(withoutExtension(style, withoutExtension(style, name))) +
         std::u16string(extension);
}

int cleanDesktopShortcuts(platform::FileSystem& fs, platform::Messages& messages,
                          const config::LanguageTable& language,
                          platform::DesktopIntegration& desktop) {
  if (!messages.yesNo(language.text(config::text::Confirmation),
                      language.text(config::text::ShortcutCleanerQuestion)))
    return 0;
  const std::optional<std::u16string> folder = desktop.desktopFolder();
  if (!folder) return 0;
  const platform::PathStyle style = fs.style();
  const std::u16string launchers = asciiLower(desktop.launcherExtension());
  // Names are gathered first and renamed only after the enumeration ends, so the folder is not
  // changed while it is being listed.
  std::vector<std::u16string> names;
  fs.enumerate(*folder, [&](const platform::DirEntry& entry) {
    if (!entry.info.folder && asciiLower(engine::extensionOf(style, entry.name)) == launchers)
      names.push_back(entry.name);
    return true;
  });
  int renamed = 0;
  for (const std::u16string& name : names) {
    const std::u16string cleaned = cleanLauncherName(style, name);
    // A name that cleaning leaves unchanged is skipped, and a rename that fails is not counted.
    if (cleaned != name && desktop.renameLauncher(*folder + name, *folder + cleaned)) ++renamed;
  }
  return renamed;
}

}  // namespace tessaline::browse
