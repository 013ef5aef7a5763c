// The view methods as the page calls them: through the dispatcher, with the
// settings read from the store and the record turned into JSON.

#include <unistd.h>

#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/app.h"
#include "app/dispatch.h"
#include "shell/headless_context.h"

namespace {

struct StartedApp {
  StartedApp()
      : dir(std::filesystem::temp_directory_path() / fmt::format("tamrivo-bench-app-{}", ::getpid())) {
    std::filesystem::create_directories(dir);
    app = app::NewApp({.configRoot = dir});
    app->startup(&ctx);
  }
  ~StartedApp() {
    app->shutdown();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  shell::HeadlessContext ctx;
  std::unique_ptr<app::App> app;
};

void callWarm(benchmark::State& state, const char* method, const nlohmann::json& args) {
  StartedApp s;
  if (!app::Dispatch(*s.app, method, args)) {
    state.SkipWithError("the call failed");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(app::Dispatch(*s.app, method, args));
}

void BM_GetMonthGridWarm(benchmark::State& state) {
  callWarm(state, "GetMonthGrid", {5786, 7});
}
BENCHMARK(BM_GetMonthGridWarm)->Unit(benchmark::kMicrosecond);

void BM_GetDayInfoWarm(benchmark::State& state) {
  callWarm(state, "GetDayInfo", {5786, 7, 15});
}
BENCHMARK(BM_GetDayInfoWarm)->Unit(benchmark::kMicrosecond);

void BM_GetYearSummary(benchmark::State& state) {
  callWarm(state, "GetYearSummary", {5786});
}
BENCHMARK(BM_GetYearSummary)->Unit(benchmark::kMicrosecond);

}  // namespace
