// The window itself: the frame's theme, saved and bound, and the page's
// report that it has drawn.

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/app.h"
#include "app/binding.h"

namespace app {
namespace {

// Milliseconds since the kernel started this process: unlike a clock read in
// main, it counts the loading of the libraries too. Nothing when /proc cannot
// be read.
std::optional<std::int64_t> processAgeMs() {
  std::ifstream in("/proc/self/stat");
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  // The command name (field 2) may hold spaces and parentheses; fields after
  // its closing parenthesis are plain numbers, the start time being field 22.
  auto close = line.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(line.substr(close + 1));
  std::string skip;
  for (int field = 3; field < 22; ++field) fields >> skip;
  unsigned long long startTicks = 0;
  if (!(fields >> startTicks)) return std::nullopt;
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  timespec now{};
  if (ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
  const std::int64_t nowMs = std::int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
  return nowMs - std::int64_t(startTicks * 1000 / ticksPerSecond);
}

}  // namespace

std::optional<shell::Theme> App::savedWindowTheme() const {
  // No theme saved yet reads as "system": the page's first call follows the
  // desktop, whose preference is not known before the window exists.
  auto unsaved = store::StoreDefaults();
  unsaved.theme = "system";
  auto s = store_.load();
  auto settings = s ? s->GetSettings(unsaved) : currentSettings();
  if (!settings) return std::nullopt;
  // An empty setting means dark on the page too.
  if (settings->theme == "light") return shell::Theme::Light;
  if (settings->theme == "dark" || settings->theme.empty()) return shell::Theme::Dark;
  return std::nullopt;
}

void App::WindowSetDarkTheme() {
  if (auto* c = ctx_.load()) c->SetTheme(shell::Theme::Dark);
}

void App::WindowSetLightTheme() {
  if (auto* c = ctx_.load()) c->SetTheme(shell::Theme::Light);
}

void App::WindowSetSystemDefaultTheme() {
  if (auto* c = ctx_.load()) c->SetTheme(shell::Theme::System);
}

void App::ReportPageDrawn() {
  if (pageDrawnReported_.exchange(true)) return;
  auto ms = processAgeMs();
  if (!ms)
    ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               createdAt_)
             .count();
  std::fprintf(stderr, "tamrivo: page drawn %lld ms after start\n", static_cast<long long>(*ms));
  std::fflush(stderr);
}

void registerWindowMethods(MethodTable& t) {
  t.add("WindowSetDarkTheme", &App::WindowSetDarkTheme);
  t.add("WindowSetLightTheme", &App::WindowSetLightTheme);
  t.add("WindowSetSystemDefaultTheme", &App::WindowSetSystemDefaultTheme);
  t.add("ReportPageDrawn", &App::ReportPageDrawn);
}

}  // namespace app
