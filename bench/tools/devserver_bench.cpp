// One bound call after another on a kept-alive connection to the real
// devserver: what a page's second and later calls wait.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <csignal>
#include <string>

#include "support/child_process.h"
#include "support/devserver.h"
#include "support/temp_dir.h"

namespace {

void keptAliveCalls(benchmark::State& state, const std::string& body) {
  std::signal(SIGPIPE, SIG_IGN);
  testsupport::TempDir dir;
  testsupport::ChildProcess server("tamrivo-devserver",
                                   {"--port", "0", "--config-dir", (dir.path() / "cfg").string()});
  int port = testsupport::readDevserverPort(server);
  if (port <= 0) {
    state.SkipWithError("devserver did not start");
    return;
  }
  httplib::Client client("127.0.0.1", port);
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);  // as browsers do
  for (auto _ : state) {
    auto res = client.Post("/api/call", body, "application/json");
    if (!res || res->status != 200) state.SkipWithError("call failed");
    benchmark::DoNotOptimize(res);
  }
}
BENCHMARK_CAPTURE(keptAliveCalls, GetSettings, R"({"method":"GetSettings","args":[]})")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keptAliveCalls, GetMonthGrid, R"({"method":"GetMonthGrid","args":[5786,7]})")
    ->Unit(benchmark::kMillisecond);

}  // namespace
