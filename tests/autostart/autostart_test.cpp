// The login autostart entry, read back by GLib's desktop-entry parser (as the
// session does) and checked by desktop-file-validate.

#include "autostart/autostart.h"

#include <gio/gdesktopappinfo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The command line the session would run, split as the desktop splits Exec.
std::vector<std::string> launchedArguments(const fs::path& entry) {
  g_autoptr(GDesktopAppInfo) info = g_desktop_app_info_new_from_filename(entry.c_str());
  if (!info) return {};
  // The quoting is the shell's double quotes.
  gchar** argv = nullptr;
  std::vector<std::string> out;
  if (g_shell_parse_argv(g_app_info_get_commandline(G_APP_INFO(info)), nullptr, &argv, nullptr))
    for (gchar** a = argv; *a; ++a) out.emplace_back(*a);
  g_strfreev(argv);
  return out;
}

TEST(Autostart, EntryStartsTheExecutableHiddenWhateverItsPathHolds) {
  testsupport::TempDir home;
  // GLib reads an entry only when its program exists.
  for (const std::string folder : {"bin", "my apps", R"(a"b$c`d\e)"}) {
    const fs::path exe = home.path() / "programs" / folder / "tamrivo";
    SCOPED_TRACE(exe);
    fs::create_directories(exe.parent_path());
    std::ofstream(exe) << "#!/bin/sh\n";
    fs::permissions(exe, fs::perms::owner_all);
    ASSERT_TRUE(autostart::Enable(
        home.path(), {.name = "Tamrivo", .executable = exe, .icon = "org.example.Tamrivo"}));
    const fs::path entry = home.path() / "autostart" / "tamrivo.desktop";
    EXPECT_EQ(autostart::EntryPath(home.path()), entry);
    EXPECT_EQ(launchedArguments(entry), (std::vector<std::string>{exe.string(), "--hidden"}));
    const std::string validate = "desktop-file-validate '" + entry.string() + "' >&2";
    EXPECT_EQ(std::system(validate.c_str()), 0);
  }
  // "%" would start a field code; GLib looks for the program before expanding
  // them, so this one is checked as text.
  EXPECT_NE(autostart::EntryText({.name = "T", .executable = "/opt/100%/tamrivo"})
                .find("Exec=\"/opt/100%%/tamrivo\" --hidden\n"),
            std::string::npos);
  // Nothing but the entry is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(home.path() / "autostart"), {}), 1);
}

TEST(Autostart, DisableRemovesTheEntryAndAMissingOneIsNoFailure) {
  testsupport::TempDir home;
  ASSERT_TRUE(
      autostart::Enable(home.path(), {.name = "Tamrivo", .executable = "/usr/bin/tamrivo"}));
  ASSERT_TRUE(autostart::Disable(home.path()));
  EXPECT_FALSE(fs::exists(autostart::EntryPath(home.path())));
  EXPECT_TRUE(autostart::Disable(home.path()));
}

TEST(Autostart, AFolderThatCannotBeMadeIsAClearFailure) {
  testsupport::TempDir home;
  std::ofstream(home.path() / "autostart") << "a file where the folder belongs";
  auto r = autostart::Enable(home.path(), {.name = "Tamrivo", .executable = "/usr/bin/tamrivo"});
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().message.find("autostart: cannot create"), std::string::npos)
      << r.error().message;
}

}  // namespace
