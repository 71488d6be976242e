// The file managers' entries on hostile names, started the way each file
// manager starts them, through GLib's own code where the file manager uses
// it: the entries are registered for the built tessaline, which runs its
// hand-over mode and starts the key store's Programpath, a probe that
// records its arguments. The hand-over file must hold every name byte for
// byte.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "browse/hand_over.h"
#include "config/key_store.h"
#include "platform/desktop_files.h"
#include "platform/posix_file_system.h"
#include "platform/utf.h"
#include "platform/xdg_desktop_integration.h"
#include "support/temp_dir.h"
#include "support/test_text.h"

#ifdef TESSALINE_HAVE_GLIB
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#endif

namespace tessaline::platform {
namespace {

using testing::utf16;

#ifdef TESSALINE_HAVE_GLIB

// Names a file manager may hand over: quotes, shell and field-code
// characters, leading dashes, blanks, bytes that are no UTF-8.
const std::vector<std::string> kNames = {"a b.txt",
                                         "it's \"quoted\".txt",
                                         "$HOME $(id) `id`.txt",
                                         "-n",
                                         "--",
                                         "--help",
                                         "back\\slash\\",
                                         "100%f %U %% %.txt",
                                         "tab\tname",
                                         " lead",
                                         "trail ",
                                         "caf\xc3\xa9",
                                         "bad\xff\xfe.txt",
                                         "x;y&z|w>v<u*t?s#r~q!p(o)n[m]{l}"};

struct GFree {
  void operator()(void* p) const { g_free(p); }
};
using GText = std::unique_ptr<char, GFree>;

std::string uriOf(const std::string& path) {
  return GText(g_filename_to_uri(path.c_str(), nullptr, nullptr)).get();
}

std::string shellQuote(const std::string& text) {
  return GText(g_shell_quote(text.c_str())).get();
}

void waitFor(GPid pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

void collectPid(GDesktopAppInfo*, GPid pid, gpointer data) {
  *static_cast<GPid*>(data) = pid;
}

// A home folder with the entries of the built program, a folder of hostile
// names, and the probe the hand-over starts.
class HandOverLaunchTest : public ::testing::Test {
 protected:
  HandOverLaunchTest() {
    for (const std::string& name : kNames)
      m_dir.writeFile("home/files/" + name);
    m_dir.writeFile("probe/tessaline",
                    "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/started\"\n");
    ::chmod((m_dir / "probe/tessaline").c_str(), 0755);
    auto environment = std::make_unique<FixedEnvironment>();
    environment->executable = utf16(TESSALINE_PATH);
    environment->homeFolder = utf16(home());
    environment->configDirs = utf16(m_dir / "etc/xdg");
    XdgDesktopIntegration desktop(std::move(environment));
    const auto result = desktop.registerExtension({{u"Removpart", u"Remove"}});
    EXPECT_EQ(result.kind, DesktopIntegration::Result::Kind::Done);
    PosixFileSystem fs;
    config::FileKeyStore keys(fs, utf16(home() + "/.config/Brenwick/tessaline.conf"));
    keys.set(config::kProgramPathValue, utf16(m_dir / "probe/tessaline"));
    // The programs started find this home, and no other settings.
    ::setenv("HOME", home().c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_DATA_HOME");
  }

  std::string home() const { return m_dir / "home"; }
  std::string filesFolder() const { return home() + "/files"; }
  std::vector<std::string> paths(const std::vector<std::string>& names) const {
    std::vector<std::string> all;
    for (const std::string& name : names)
      all.push_back(filesFolder() + "/" + name);
    return all;
  }

  // What the probe was started with, and the paths of the hand-over file.
  void expectHandedOver(const std::vector<std::string>& names) {
    EXPECT_EQ(m_dir.readFile("probe/started"), "Removpart\n");
    PosixFileSystem fs;
    std::vector<std::u16string> want;
    for (const std::string& path : paths(names))
      want.push_back(fromUtf8(path));
    EXPECT_EQ(browse::takeHandOver(fs, utf16(m_dir / "probe/")), want);
    std::filesystem::remove(m_dir / "probe/started");
  }

  std::string keyFileString(const std::string& file, const char* group, const char* key) {
    GKeyFile* keys = g_key_file_new();
    std::string value;
    if (g_key_file_load_from_file(keys, file.c_str(), G_KEY_FILE_NONE, nullptr)) {
      GText text(g_key_file_get_string(keys, group, key, nullptr));
      if (text) value = text.get();
    }
    g_key_file_free(keys);
    return value;
  }

  testing::TempDir m_dir;
};

// Dolphin expands %F by the Desktop Entry rules; GLib's
// implementation of it (GDesktopAppInfo) stands in for KIO's here.
TEST_F(HandOverLaunchTest, DolphinsServiceMenu) {
  const std::string exec =
      keyFileString(home() + "/.local/share/kio/servicemenus/tessaline.desktop",
                    "Desktop Action Removpart", "Exec");
  ASSERT_FALSE(exec.empty());
  GKeyFile* entry = g_key_file_new();
  g_key_file_set_string(entry, "Desktop Entry", "Type", "Application");
  g_key_file_set_string(entry, "Desktop Entry", "Name", "Tessaline");
  g_key_file_set_string(entry, "Desktop Entry", "Exec", exec.c_str());
  GDesktopAppInfo* app = g_desktop_app_info_new_from_keyfile(entry);
  g_key_file_free(entry);
  ASSERT_TRUE(app);
  GList* uris = nullptr;
  for (const std::string& path : paths(kNames))
    uris = g_list_append(uris, g_strdup(uriOf(path).c_str()));
  GPid pid = 0;
  GError* error = nullptr;
  const bool launched = g_desktop_app_info_launch_uris_as_manager(
      app, uris, nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr, collectPid, &pid, &error);
  g_list_free_full(uris, g_free);
  g_object_unref(app);
  ASSERT_TRUE(launched) << (error ? error->message : "");
  waitFor(pid);
  expectHandedOver(kNames);
}

// Nemo pastes each URI in double quotes (Quote=double) for %U, then splits
// the line with g_shell_parse_argv (g_spawn_command_line_async).
TEST_F(HandOverLaunchTest, NemosAction) {
  const std::string file = home() + "/.local/share/nemo/actions/tessaline-removpart.nemo_action";
  std::string exec = keyFileString(file, "Nemo Action", "Exec");
  ASSERT_EQ(keyFileString(file, "Nemo Action", "Quote"), "double");
  std::string uris;
  for (const std::string& path : paths(kNames))
    uris += (uris.empty() ? "\"" : " \"") + uriOf(path) + "\"";
  const std::size_t token = exec.find("%U");
  ASSERT_NE(token, std::string::npos);
  ASSERT_EQ(exec.find('%'), token);  // Nemo reads no token past a "%" of another kind
  exec.replace(token, 2, uris);
  GError* error = nullptr;
  ASSERT_TRUE(g_spawn_command_line_sync(exec.c_str(), nullptr, nullptr, nullptr, &error))
      << (error ? error->message : "");
  expectHandedOver(kNames);
}

// Nautilus runs a script through g_app_info_create_from_commandline with the
// names relative to the current folder (g_shell_quote'd) and the URIs in
// NAUTILUS_SCRIPT_SELECTED_URIS, one per line. GLib reads "%" sequences in
// that command line as field codes, so the names can come mangled: the
// script takes the URIs; without them, the arguments.
TEST_F(HandOverLaunchTest, NautilusScript) {
  const std::string script = home() + "/.local/share/nautilus/scripts/Tessaline/Remove";
  const auto launch = [&](const std::vector<std::string>& names, bool withUris) {
    std::string uris, command = shellQuote(script);
    for (const std::string& name : names) {
      uris += uriOf(filesFolder() + "/" + name) + "\n";
      command += " " + shellQuote(name);
    }
    GAppLaunchContext* context = g_app_launch_context_new();
    if (withUris)
      g_app_launch_context_setenv(context, "NAUTILUS_SCRIPT_SELECTED_URIS", uris.c_str());
    g_app_launch_context_setenv(context, "NAUTILUS_SCRIPT_CURRENT_URI",
                                uriOf(filesFolder()).c_str());
    GAppInfo* app = g_app_info_create_from_commandline(command.c_str(), nullptr,
                                                       G_APP_INFO_CREATE_NONE, nullptr);
    const std::string before = std::filesystem::current_path();
    std::filesystem::current_path(filesFolder());  // Nautilus runs it in the folder shown
    GPid pid = 0;
    const bool launched = g_desktop_app_info_launch_uris_as_manager(
        G_DESKTOP_APP_INFO(app), nullptr, context, G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr,
        collectPid, &pid, nullptr);
    std::filesystem::current_path(before);
    g_object_unref(app);
    g_object_unref(context);
    ASSERT_TRUE(launched);
    waitFor(pid);
  };
  launch(kNames, true);
  expectHandedOver(kNames);

  std::vector<std::string> withoutPercent;
  for (const std::string& name : kNames)
    if (name.find('%') == std::string::npos) withoutPercent.push_back(name);
  launch(withoutPercent, false);
  expectHandedOver(withoutPercent);
}

// Thunar puts g_shell_quote'd paths for %F into its command, "%%" for "%",
// and runs it with /bin/sh -c; the command comes from uca.xml as GLib's
// markup parser reads it.
TEST_F(HandOverLaunchTest, ThunarsCustomAction) {
  const std::optional<std::string> xml = readDesktopFile(home() + "/.config/Thunar/uca.xml");
  ASSERT_TRUE(xml);
  struct Reading {
    std::string element, id, command, ours;
  } reading;
  GMarkupParser parser{};
  parser.start_element = [](GMarkupParseContext*, const char* name, const char**, const char**,
                            gpointer data,
                            GError**) { static_cast<Reading*>(data)->element = name; };
  parser.end_element = [](GMarkupParseContext*, const char* name, gpointer data, GError**) {
    auto* r = static_cast<Reading*>(data);
    if (std::string(name) == "action" && r->id.starts_with("tessaline-removpart-"))
      r->ours = r->command;
    if (std::string(name) == "action") {
      r->id.clear();
      r->command.clear();
    }
    r->element.clear();
  };
  parser.text = [](GMarkupParseContext*, const char* text, gsize length, gpointer data, GError**) {
    auto* r = static_cast<Reading*>(data);
    if (r->element == "unique-id") r->id.append(text, length);
    if (r->element == "command") r->command.append(text, length);
  };
  GMarkupParseContext* context = g_markup_parse_context_new(&parser, {}, &reading, nullptr);
  GError* error = nullptr;
  const bool parsed = g_markup_parse_context_parse(context, xml->data(),
                                                   static_cast<gssize>(xml->size()), &error) &&
                      g_markup_parse_context_end_parse(context, &error);
  g_markup_parse_context_free(context);
  ASSERT_TRUE(parsed) << (error ? error->message : "");
  ASSERT_FALSE(reading.ours.empty());

  std::string quotedPaths;
  for (const std::string& path : paths(kNames))
    quotedPaths += (quotedPaths.empty() ? "" : " ") + shellQuote(path);
  std::string command;
  for (std::size_t i = 0; i < reading.ours.size(); ++i) {
    if (reading.ours[i] != '%' || i + 1 == reading.ours.size()) {
      command += reading.ours[i];
      continue;
    }
    const char field = reading.ours[++i];
    if (field == '%') command += '%';
    if (field == 'F') command += quotedPaths;
  }
  const std::string shell = "/bin/sh";
  char* argv[] = {const_cast<char*>(shell.c_str()), const_cast<char*>("-c"), command.data(),
                  nullptr};
  int status = 0;
  ASSERT_TRUE(g_spawn_sync(nullptr, argv, nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr,
                           nullptr, &status, &error))
      << (error ? error->message : "");
  expectHandedOver(kNames);
}

#else

TEST(HandOverLaunchTest, NeedsGLib) {
  GTEST_SKIP() << "built without GLib's headers (Debian package libglib2.0-dev): the file "
                  "managers' launches are not run";
}

#endif

}  // namespace
}  // namespace tessaline::platform
