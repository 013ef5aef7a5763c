// The tray icon and hiding to it: Show shows the window; Quit, and the page's
// Quit, start quitting first and then ask the shell to quit, so before-close
// lets it end.

#include <utility>

#include "app/app.h"
#include "app/binding.h"
#include "tray/tray.h"

namespace app {

void App::StartTray(std::vector<std::uint8_t> icon) {
  const DesktopTexts& texts = interfaceTexts();
  tray::Start(tray::Options{
      .Title = "Tamrivo",
      .Tooltip = "Tamrivo",
      .Labels = {.Show = texts.trayShow, .Quit = texts.trayQuit},
      .Icon = std::move(icon),
      .Hooks = {.Show =
                    [this] {
                      if (auto* c = ctx_.load()) {
                        c->Show();
                        c->Unminimise();
                      }
                    },
                .Quit = [this] { Quit(); }},
  });
}

void App::HideToTray() {
  if (auto* c = ctx_.load()) c->Hide();
}

void App::Quit() {
  startQuitting();
  if (auto* c = ctx_.load()) c->Quit();
}

void registerTrayMethods(MethodTable& t) {
  t.add("HideToTray", &App::HideToTray);
  t.add("Quit", &App::Quit);
}

}  // namespace app
