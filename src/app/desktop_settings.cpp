// What the settings change outside the page: the tray's and the dialogs'
// language, the login autostart entry, and the defaults that come from the
// desktop (its colour preference) and from how the program was installed.

#include <filesystem>

#include "app/app.h"
#include "autostart/autostart.h"
#include "tray/tray.h"

namespace app {

store::Settings App::settingsDefaults() const {
  store::Settings d = store::StoreDefaults();
  d.startAtLogin = options_.installed;
  // A desktop that states a preference is followed until the user picks a theme.
  if (auto* c = ctx_.load(); c && c->DesktopPrefersDark()) d.theme = "system";
  return d;
}

const DesktopTexts& App::interfaceTexts() const {
  auto s = currentSettings();
  return app::desktopTexts(s ? s->language : "");
}

void App::applyDesktopSettings(const store::Settings& s, bool saved) {
  const DesktopTexts& texts = app::desktopTexts(s.language);
  if (saved) tray::Relabel({.Show = texts.trayShow, .Quit = texts.trayQuit});
  // At start only an installed copy writes the entry, so a run from a build
  // tree never points the login at itself unless the user saves it so.
  if (options_.executable.empty() || (!saved && !options_.installed)) return;
  auto home = options_.configRoot.empty() ? paths::UserConfigDir()
                                          : Result<std::filesystem::path>(options_.configRoot);
  if (!home) return logError("autostart: " + home.error().message);
  Status done;
  if (s.startAtLogin) {
    done = autostart::Enable(
        *home, {.name = "Tamrivo", .executable = options_.executable, .icon = options_.appId});
  } else if (saved) {
    done = autostart::Disable(*home);
  }
  if (!done) logError(done.error().message);
}

}  // namespace app
