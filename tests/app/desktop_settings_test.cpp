// What the settings do on the desktop: the login autostart entry (on by
// default only for an installed copy, written and removed as saved) and the
// theme a first start takes from the desktop's colour preference.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "app/app.h"
#include "app/dispatch.h"
#include "shell/headless_context.h"
#include "support/temp_dir.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// A headless shell whose desktop gives a fixed answer about dark colours: true, false, or nullopt
// for a desktop that states none.
class DesktopStating : public shell::HeadlessContext {
 public:
  explicit DesktopStating(std::optional<bool> dark) : dark_(dark) {}
  std::optional<bool> DesktopPrefersDark() override { return dark_; }

 private:
  std::optional<bool> dark_;
};

std::string readFile(const fs::path& p) {
  std::stringstream s;
  s << std::ifstream(p).rdbuf();
  return s.str();
}

class DesktopSettings : public testing::Test {
 protected:
  void start(bool installed, std::optional<bool> desktopDark = std::nullopt) {
    // This replaces the context of an earlier start, so that App must be shut down before start()
    // is called again.
    ctx.emplace(desktopDark);
    // Starts within one test share dir, so the next run reads what the last one saved, and the
    // autostart entry lands in the temporary folder.
    app = app::NewApp({.configRoot = dir.path(),
                       .installed = installed,
                       .executable = "/opt/tamrivo/bin/tamrivo",
                       .appId = "org.example.Tamrivo"});
    app->startup(&*ctx);
    ASSERT_NE(app->store(), nullptr);
  }
  void TearDown() override {
    if (app) app->shutdown();
  }
  // Returns the whole record, so a test can edit one field and pass everything back to save(); a
  // key left out would take a zero value instead of keeping its old one.
  json settings() { return *app::Dispatch(*app, "GetSettings", json::array()); }
  void save(json s) { ASSERT_TRUE(app::Dispatch(*app, "SaveSettings", json::array({s}))); }
  fs::path entry() const { return dir.path() / "autostart" / "tamrivo.desktop"; }

  // Destroyed in reverse order: the App first, then the context it was started with, then the
  // folder.
  testsupport::TempDir dir;
  std::optional<DesktopStating> ctx;
  std::unique_ptr<app::App> app;
};

TEST_F(DesktopSettings, AnInstalledCopyStartsAtLoginUntilTurnedOff) {
  start(/*installed=*/true);
  EXPECT_EQ(settings()["startAtLogin"], true);
  ASSERT_TRUE(fs::exists(entry()));
  const std::string text = readFile(entry());
  // The newline pins the end of the line, so an extra argument after --hidden fails too.
  EXPECT_NE(text.find("Exec=\"/opt/tamrivo/bin/tamrivo\" --hidden\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Icon=org.example.Tamrivo\n"), std::string::npos) << text;

  auto off = settings();
  off["startAtLogin"] = false;
  save(off);
  EXPECT_FALSE(fs::exists(entry()));
  // Saved off stays off: the next start writes nothing.
  app->shutdown();
  // An installed copy defaults to true, so false here shows that the saved value outranks the
  // default.
  start(/*installed=*/true);
  EXPECT_EQ(settings()["startAtLogin"], false);
  EXPECT_FALSE(fs::exists(entry()));
}

TEST_F(DesktopSettings, ABuildTreeCopyWritesTheEntryOnlyWhenTheUserTurnsItOn) {
  start(/*installed=*/false);
  EXPECT_EQ(settings()["startAtLogin"], false);
  EXPECT_FALSE(fs::exists(entry()));
  auto on = settings();
  on["startAtLogin"] = true;
  save(on);
  EXPECT_TRUE(fs::exists(entry()));
}

TEST_F(DesktopSettings, AFirstStartFollowsTheDesktopWhenItStatesAPreference) {
  struct Case {
    const char* name;
    std::optional<bool> desktopDark;
    const char* theme;
  };
  // Stating either preference gives "system". The cases share one folder: the first yields
  // "system" and the third still "dark", which holds only while a start does not save the theme it
  // derived.
  for (const auto& c :
       {Case{"prefers dark", true, "system"}, Case{"prefers light", false, "system"},
        Case{"states none", std::nullopt, "dark"}}) {
    SCOPED_TRACE(c.name);
    start(false, c.desktopDark);
    EXPECT_EQ(settings()["theme"], c.theme);
    app->shutdown();
    app.reset();
  }
  // A theme the user chose is kept whatever the desktop says.
  start(false, true);
  auto light = settings();
  light["theme"] = "light";
  save(light);
  EXPECT_EQ(settings()["theme"], "light");
}

}  // namespace
