#include "app/app.h"

#include <cstdio>

namespace app {

std::unique_ptr<App> NewApp(std::filesystem::path configRoot) {
  auto a = std::make_unique<App>();
  a->pathsCfg = paths::Config{.AppName = "Tamrivo", .DBFile = "tamrivo.db"};
  a->configRoot = std::move(configRoot);
  a->notify = notify::Options{.AppID = "Tamrivo", .IconPath = ""};
  return a;
}

void App::logError(std::string_view message) const {
  if (auto* c = ctx.load()) {
    c->LogError(message);
  } else {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  }
}

Status App::openStore() {
  if (store.load()) return {};
  auto dbPath = paths::DBPath(pathsCfg, configRoot);
  if (!dbPath) return std::unexpected(dbPath.error());
  auto opened = store::Store::Open(*dbPath);
  if (!opened) return std::unexpected(opened.error());
  store.store(std::shared_ptr<store::Store>(std::move(*opened)));
  return {};
}

void App::startup(shell::Context* context) {
  ctx.store(context);
  if (auto opened = openStore(); !opened) return logError(opened.error().message);
  notify::Init(notify.AppID, notify.IconPath);
  reminderThread = std::jthread([this] { reminderLoop(); });
}

void App::shutdown() {
  stopCh.Close();
  if (reminderThread.joinable()) reminderThread.join();
  if (auto s = store.load()) {
    if (auto closed = s->Close(); !closed) logError(closed.error().message);
  }
}

bool App::beforeClose() {
  if (quitting.load()) return false;
  if (auto* c = ctx.load()) c->Hide();
  return true;
}

Result<std::shared_ptr<store::Store>> App::requireStore() const {
  auto s = store.load();
  if (!s) return tamrivo::Fail("store not ready");
  return s;
}

Result<store::Settings> App::currentSettings() const {
  if (auto s = store.load()) return s->GetSettings();
  return store::BuiltinDefaults();
}

Result<store::Settings> App::GetSettings() { return currentSettings(); }

Status App::SaveSettings(store::Settings s) {
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  return (*st)->SaveSettings(s);
}

}  // namespace app
