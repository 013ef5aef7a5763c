// Tamrivo's entry point: the single-instance guard, the App, the window.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "app/app.h"
#include "app/dispatch.h"
#include "cli/command_line.h"
#include "common/allocator.h"
#include "common/file_size_limit.h"
#include "notify/notify.h"
#include "shell/log.h"
#include "shell/page_files.h"
#include "shell/window.h"
#include "singleinstance/singleinstance.h"
#include "tray/tray.h"
#include "tray/tray_gtk.h"

namespace {

paths::ConfigDirFunc configDirFunc() {
  return
      [] { return paths::ConfigDir(paths::Config{.AppName = "Tamrivo", .DBFile = "tamrivo.db"}); };
}

std::filesystem::path runningExecutable() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe;
}

// A copy run from its build tree has CMake's cache beside it; an installed
// one (the package's /usr/bin, a `make install` prefix) has not.
bool installedCopy(const std::filesystem::path& exe) {
  std::error_code ec;
  return !exe.empty() && !std::filesystem::exists(exe.parent_path() / "CMakeCache.txt", ec);
}

// What lives between the start-up and the shutdown hook besides the App.
struct Watch {
  std::shared_ptr<tamrivo::StopSignal> stop = std::make_shared<tamrivo::StopSignal>();
  std::mutex mu;
  std::jthread thread;
};

shell::Hooks hooks(app::App& a, Watch& watch, const paths::ConfigDirFunc& configDir) {
  shell::Hooks h;
  h.onStartup = [&a, &watch, configDir](shell::Context& ctx) {
    a.startup(&ctx);
    auto icon = shell::AppIconPNG();
    a.StartTray(std::vector<std::uint8_t>(icon.begin(), icon.end()));
    auto t = singleinstance::WatchShowSignals(watch.stop, configDir, [&ctx] {
      ctx.Show();
      ctx.Unminimise();
    });
    std::lock_guard lock(watch.mu);
    watch.thread = std::move(t);
  };
  h.onShutdown = [&a, &watch](shell::Context&) {
    watch.stop->Close();
    {
      std::lock_guard lock(watch.mu);
      if (watch.thread.joinable()) watch.thread.join();
    }
    a.shutdown();
  };
  h.onBeforeClose = [&a](shell::Context&) { return a.beforeClose(); };
  // A termination signal ends the program as the tray's quit item does.
  h.onTerminate = [&a](shell::Context& ctx) {
    a.startQuitting();
    ctx.Quit();
  };
  return h;
}

}  // namespace

int main(int argc, char** argv) {
  tamrivo::SetUpAllocator();
  tamrivo::FailWritesPastFileSizeLimit();
  // Answered before anything else, so they work without a display and never
  // touch the running copy or the user's files.
  const auto line = cli::Parse({argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)});
  if (line.action == cli::Action::Help) return std::fputs(cli::HelpText().c_str(), stdout) < 0;
  if (line.action == cli::Action::Version)
    return std::fputs(cli::VersionText().c_str(), stdout) < 0;
  std::fputs(cli::IgnoredNotice(line).c_str(), stderr);

  shell::SkipGLProbes();
  auto configDir = configDirFunc();
  const bool hidden = line.hidden;
  singleinstance::ReleaseFunc release;
  const auto whenRunning =
      hidden ? singleinstance::WhenRunning::Leave : singleinstance::WhenRunning::Show;
  if (auto guard = singleinstance::Acquire("TamrivoSingleInstance", configDir, whenRunning);
      guard) {
    release = std::move(*guard);
  } else if (singleinstance::IsAlreadyRunning(guard.error())) {
    // A login start finding the program already running leaves its window as it is.
    if (!hidden) (void)singleinstance::SignalShow(configDir);
    return 0;
  } else {
    shell::LogLine("singleinstance: " + guard.error().message);
  }

  Watch watch;
  const auto exe = runningExecutable();
  auto a =
      app::NewApp({.installed = installedCopy(exe), .executable = exe, .appId = TAMRIVO_APP_ID});
  // Open before the page loads, so its first calls find the store and not the
  // built-in defaults. On a failure the start-up hook tries once more and logs
  // the reason through the shell's error log.
  (void)a->openStore();
  tray::UseAppIndicator(TAMRIVO_APP_ID);
  notify::SetDesktopEntry(TAMRIVO_APP_ID);
  shell::WindowOptions window{
      .title = "Tamrivo",
      .appId = TAMRIVO_APP_ID,
      .width = 1280,
      .height = 860,
      .minWidth = 900,
      .minHeight = 640,
      .background = {11, 15, 25, 1},
      .call = [&a](const nlohmann::json& request) { return app::HandleRequest(*a, request); },
      .hooks = hooks(*a, watch, configDir),
      .theme = a->savedWindowTheme(),
      .startHidden = hidden,
  };
  if (auto ran = shell::Run(window); !ran) {
    shell::LogLine(ran.error().message);
    return 1;
  }
  if (release) release();
  return 0;
}
