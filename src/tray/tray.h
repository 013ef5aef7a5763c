#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tray {

struct Labels {
  std::string Show;
  std::string Quit;
};

struct Hooks {
  std::function<void()> Show;
  std::function<void()> Quit;
};

struct Options {
  std::string Title;
  std::string Tooltip;
  tray::Labels Labels;
  std::vector<std::uint8_t> Icon;  // an image file's bytes
  tray::Hooks Hooks;
};

// Empty texts become "App", the title, "Show Window" and "Quit".
Options withDefaults(Options o);

// What a platform tray does with completed options: show the icon and the two
// items, and call the menu's clicks. Returns at once.
using Backend = std::function<void(const Options&)>;

// The platform tray that Start uses; without one, Start only completes the options.
void SetBackend(Backend backend);

// Whether a tray host shows the item now, as the platform part finds out.
using HostCheck = std::function<bool()>;
void SetHostCheck(HostCheck check);
// False without a platform part: then there is no tray to go back to.
bool HostListsItem();

// Completes the options and puts up the tray. Never fails: a missing tray host
// is only logged by the platform part.
void Start(Options options);

// The platform part's relabelling of the menu, and the menu's new texts (the
// interface language changed); empty texts get the defaults.
using RelabelBackend = std::function<void(const Labels&)>;
void SetRelabelBackend(RelabelBackend backend);
void Relabel(Labels labels);

// The menu's clicks, shared by every platform part.
void ClickShow(const Options& o);
// Quits the tray (at most once per process) and then runs the quit hook.
void ClickQuit(const Options& o, const std::function<void()>& quitTray);

}  // namespace tray
