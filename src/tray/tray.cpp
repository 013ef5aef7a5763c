/*
 * Holds the process's platform tray callbacks behind one mutex and fills in missing texts before
 * handing options or labels on. Start, Relabel and HostListsItem copy their callback under the
 * lock and call it after release, so a callback may call the setters here without deadlocking.
 * With no callback set, the first two do nothing more and the last answers false.
 */
#include "tray/tray.h"

#include <atomic>
#include <mutex>

namespace tray {

namespace {

std::mutex backendMu;
Backend& backend() {
  static Backend b;
  return b;
}
HostCheck& hostCheck() {
  static HostCheck c;
  return c;
}
RelabelBackend& relabelBackend() {
  static RelabelBackend b;
  return b;
}
std::atomic<bool> trayQuit{false};

}  // namespace

Options withDefaults(Options o) {
  if (o.Title.empty()) o.Title = "App";
  // Must follow the title's default: with both texts empty the tooltip becomes "App" too.
  if (o.Tooltip.empty()) o.Tooltip = o.Title;
  if (o.Labels.Show.empty()) o.Labels.Show = "Show Window";
  if (o.Labels.Quit.empty()) o.Labels.Quit = "Quit";
  return o;
}

void SetBackend(Backend b) {
  std::lock_guard lock(backendMu);
  backend() = std::move(b);
}

void SetHostCheck(HostCheck check) {
  std::lock_guard lock(backendMu);
  hostCheck() = std::move(check);
}

bool HostListsItem() {
  HostCheck c;
  {
    std::lock_guard lock(backendMu);
    c = hostCheck();
  }
  return c && c();
}

void Start(Options options) {
  Options done = withDefaults(std::move(options));
  Backend b;
  {
    std::lock_guard lock(backendMu);
    b = backend();
  }
  if (b) b(done);
}

void SetRelabelBackend(RelabelBackend b) {
  std::lock_guard lock(backendMu);
  relabelBackend() = std::move(b);
}

void Relabel(Labels labels) {
  Options done = withDefaults({.Labels = std::move(labels)});
  RelabelBackend b;
  {
    std::lock_guard lock(backendMu);
    b = relabelBackend();
  }
  if (b) b(done.Labels);
}

void ClickShow(const Options& o) {
  if (o.Hooks.Show) o.Hooks.Show();
}

void ClickQuit(const Options& o, const std::function<void()>& quitTray) {
  // exchange returns the old flag, so a second click skips quitTray but still runs the quit hook.
  if (!trayQuit.exchange(true) && quitTray) quitTray();
  if (o.Hooks.Quit) o.Hooks.Quit();
}

}  // namespace tray
