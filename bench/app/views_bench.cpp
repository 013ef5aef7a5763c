// The view methods as the page calls them: through the dispatcher, with the
// settings read from the store and the record written as JSON text; and the
// month's record written as text against nlohmann's tree and dump.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/app.h"
#include "app/dispatch.h"
#include "common/json_text.h"
#include "common/json_writer.h"
#include "shell/headless_context.h"

namespace {

struct StartedApp {
  StartedApp()
      : dir(std::filesystem::temp_directory_path() /
            fmt::format("tamrivo-bench-app-{}", ::getpid())) {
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
  if (!app::DispatchText(*s.app, method, args)) {
    state.SkipWithError("the call failed");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(app::DispatchText(*s.app, method, args));
}

void BM_GetMonthGridWarm(benchmark::State& state) { callWarm(state, "GetMonthGrid", {5786, 7}); }
BENCHMARK(BM_GetMonthGridWarm)->Unit(benchmark::kMicrosecond);

void BM_GetDayInfoWarm(benchmark::State& state) { callWarm(state, "GetDayInfo", {5786, 7, 15}); }
BENCHMARK(BM_GetDayInfoWarm)->Unit(benchmark::kMicrosecond);

void BM_GetYearSummary(benchmark::State& state) { callWarm(state, "GetYearSummary", {5786}); }
BENCHMARK(BM_GetYearSummary)->Unit(benchmark::kMicrosecond);

// The whole request as a transport runs it: the reply's text included.
void BM_GetMonthGridRequest(benchmark::State& state) {
  StartedApp s;
  const nlohmann::json request{{"method", "GetMonthGrid"}, {"args", {5786, 7}}};
  for (auto _ : state) benchmark::DoNotOptimize(app::HandleRequest(*s.app, request));
}
BENCHMARK(BM_GetMonthGridRequest)->Unit(benchmark::kMicrosecond);

// One month's record to text: written from its fields, and through the tree.
hebdate::MonthGrid sampleGrid() {
  StartedApp s;
  return *s.app->GetMonthGrid(5786, 7);
}

void BM_MonthGridText(benchmark::State& state) {
  const auto grid = sampleGrid();
  for (auto _ : state) benchmark::DoNotOptimize(tamrivo::json::toText(grid));
}
BENCHMARK(BM_MonthGridText)->Unit(benchmark::kMicrosecond);

void BM_MonthGridTreeDump(benchmark::State& state) {
  const auto grid = sampleGrid();
  for (auto _ : state) benchmark::DoNotOptimize(tamrivo::json::dumpText(nlohmann::json(grid)));
}
BENCHMARK(BM_MonthGridTreeDump)->Unit(benchmark::kMicrosecond);

}  // namespace
