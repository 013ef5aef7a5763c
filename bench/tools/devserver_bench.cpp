// One bound call after another on a kept-alive connection to the real
// devserver: what a page's second and later calls wait.

#include <csignal>

#include <benchmark/benchmark.h>
#include <httplib.h>

#include "support/child_process.h"
#include "support/devserver.h"
#include "support/temp_dir.h"

namespace {

void BM_DevserverKeptAliveCall(benchmark::State& state) {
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
  const std::string body = R"({"method":"GetMonthGrid","args":[5786,7]})";
  for (auto _ : state) {
    auto res = client.Post("/api/call", body, "application/json");
    if (!res || res->status != 200) state.SkipWithError("call failed");
    benchmark::DoNotOptimize(res);
  }
}
BENCHMARK(BM_DevserverKeptAliveCall)->Unit(benchmark::kMillisecond);

}  // namespace
