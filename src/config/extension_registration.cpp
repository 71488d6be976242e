/*
 * Builds the context-menu entries from a fixed table of mode names and caption text ids. At exit
 * it registers them once, in this order: the stored Registereddll flag, then the key store values,
 * then the desktop registration.
 */
#include "config/extension_registration.h"

#include "config/text_ids.h"

namespace tessaline::config {
namespace {

struct ModeCaption {
  std::u16string_view mode;
  int text;
};
// The main window's buttons; Save twice: the names of a folder's contents and
// the names of the chosen items.
constexpr ModeCaption kModes[] = {
    {u"Removpart", text::Remove},       {u"Replapart", text::Replace},
    {u"Addnewnum", text::Insert},       {u"Changnew", text::Change},
    {u"Changexten", text::Extension},   {u"Savealls", text::SaveContainedNames},
    {u"Savesomes", text::SaveNamesTip},
};

}  // namespace

std::vector<platform::DesktopIntegration::MenuEntry> contextMenuEntries(
    const LanguageTable& language) {
  std::vector<platform::DesktopIntegration::MenuEntry> entries;
  for (const ModeCaption& mode : kModes)
    entries.push_back({std::u16string(mode.mode), language.text(mode.text)});
  return entries;
}

void writeExtensionSite(const ExtensionSite& site) {
  if (!site.keys) return;
  site.keys->set(kProgramPathValue, site.programPath);
  site.keys->set(kDataDirValue, site.dataDir);
}

std::u16string keptFilesText(const LanguageTable& language,
                             const std::vector<std::u16string>& kept) {
  if (kept.empty()) return {};
  std::u16string text = language.text(text::FilesLeftAsTheyAre);
  for (const std::u16string& path : kept)
    text += u"\n" + path;
  return text;
}

void registerExtensionAtExit(platform::DesktopIntegration& desktop, SettingsStore& store,
                             const AppSettings& settings, const LanguageTable& language,
                             const ExtensionSite& site) {
  // Any one of these ends the call with nothing written: the user turned the menu off, an earlier
  // exit already stored Registereddll, or the desktop offers no extension.
  if (!settings.contextmenu || store.readRegistereddll() || !desktop.extensionAvailable()) return;
  store.writeRegistereddll(true);
  writeExtensionSite(site);
  desktop.registerExtension(contextMenuEntries(language));
}

}  // namespace tessaline::config
