// The App's lifecycle and the helpers its bound methods share.

#include "app/app.h"

#include <cstdio>

#include "common/error_codes.h"
#include "tray/tray.h"

namespace app {

App::App(Options options)
    : options_(std::move(options)),
      pathsCfg_{.AppName = "Tamrivo", .DBFile = "tamrivo.db"},
      notify_{.AppID = "Tamrivo", .IconPath = ""} {}

std::unique_ptr<App> NewApp(App::Options options) {
  return std::make_unique<App>(std::move(options));
}

// Before a shell is attached the message goes to standard error. The precision argument is needed
// because a string_view need not end in a null character.
void App::logError(std::string_view message) const {
  if (auto* c = ctx_.load()) {
    c->LogError(message);
  } else {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  }
}

Status App::openStore() {
  // A repeated call does nothing once the store is open; after a failure the pointer is still
  // null, so the next call tries again.
  if (store_.load()) return {};
  auto dbPath = paths::DBPath(pathsCfg_, options_.configRoot);
  if (!dbPath) return std::unexpected(dbPath.error());
  auto opened = store::Store::Open(*dbPath);
  if (!opened) {
    // Only this refusal is kept for requireStore to repeat to callers; other failures read there
    // as "store not ready".
    if (opened.error().code == tamrivo::codes::kStoreNewer)
      storeRefusal_.store(std::make_shared<const tamrivo::Error>(opened.error()));
    return std::unexpected(opened.error());
  }
  store_.store(std::shared_ptr<store::Store>(std::move(*opened)));
  return {};
}

void App::startup(shell::Context* context) {
  // The context comes first so that a failure to open the store is logged through the shell. That
  // failure ends start-up here, with neither notifications nor the reminder loop started.
  attachShell(context);
  if (auto opened = openStore(); !opened) return logError(opened.error().message);
  if (auto s = currentSettings()) applyDesktopSettings(*s, false);
  notify::Init(notify_.AppID, notify_.IconPath);
  reminderThread_ = std::jthread([this] { reminderLoop(); });
}

void App::shutdown() {
  // The order matters: the signal tells the loop to end, the join waits for it, and only then is
  // the store closed, so the loop never meets a store closed under it. The thread is not joinable
  // when start-up stopped early.
  stopCh_.Close();
  if (reminderThread_.joinable()) reminderThread_.join();
  if (auto s = store_.load()) {
    if (auto closed = s->Close(); !closed) logError(closed.error().message);
  }
}

// Hidden only while a tray host shows the icon that brings the window back;
// without one (a stock GNOME has none) closing the window ends the program.
bool App::beforeClose() {
  // Tested before the tray, since a quit must close the window even where a host lists the icon.
  if (quitting_.load()) return false;
  if (!tray::HostListsItem()) {
    startQuitting();
    return false;
  }
  if (auto* c = ctx_.load()) c->Hide();
  return true;
}

void App::attachShell(shell::Context* context) { ctx_.store(context); }

void App::startQuitting() { quitting_.store(true); }

Result<std::shared_ptr<store::Store>> App::requireStore() const {
  auto s = store_.load();
  if (!s) {
    if (auto refused = storeRefusal_.load()) return std::unexpected(*refused);
    return tamrivo::Fail("store not ready", tamrivo::codes::kStoreUnavailable);
  }
  return s;
}

Result<store::Settings> App::currentSettings() const {
  if (auto s = store_.load()) return s->GetSettings(settingsDefaults());
  return store::BuiltinDefaults();
}

}  // namespace app
