#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "common/result.h"
#include "shell/context.h"

namespace shell {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// A request {"method", "args"} in, the JSON text of {"result"} or {"error"}
// out. Runs on a worker thread.
using CallHandler = std::function<std::string(const nlohmann::json& request)>;

struct Hooks {
  // Once, on a thread of its own, after the window exists.
  std::function<void(Context&)> onStartup;
  // Once, when the shell is ending.
  std::function<void(Context&)> onShutdown;
  // On the close button and on every quit request; true keeps the window.
  std::function<bool(Context&)> onBeforeClose;
  // SIGTERM, SIGINT or SIGHUP; without it the shell quits as asked. Either
  // way a modal dialog then open is cancelled, so the end never waits for it.
  std::function<void(Context&)> onTerminate;
};

struct WindowOptions {
  std::string title;
  // The application id (reverse DNS, the launcher's name without ".desktop"):
  // the window's X11 class and Wayland app id, so the desktop ties the window
  // to its launcher and icon. Empty leaves GTK's own choice.
  std::string appId;
  int width = 0, height = 0;
  int minWidth = 0, minHeight = 0;
  Color background;
  CallHandler call;
  Hooks hooks;
  // The frame's saved theme, set before the page loads. System is left to the
  // page's own call, since asking the desktop may take a while.
  std::optional<Theme> theme;
  // Started at login: the window stays hidden until shown from the tray or by
  // a second launch; the page loads all the same.
  bool startHidden = false;
};

// Keeps the GL stack out of this process: GDK's and WebKit's probes for GPU
// drawing, which would load Mesa at start, find GL turned off. Call it first
// in main, before any thread exists: it sets the variables the libraries read
// and restores the environment after they have read them, so the web
// processes and the programs the window opens see it as the user set it.
void SkipGLProbes();

// Opens the window with the embedded page and runs until the shell ends.
[[nodiscard]] tamrivo::Status Run(const WindowOptions& options);

}  // namespace shell
