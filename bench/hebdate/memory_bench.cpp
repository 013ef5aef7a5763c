// A long session's memory: month grids across many years, with the peak
// resident size of the whole process reported. Run it on its own
// (--benchmark_filter=Session) so no other benchmark adds to the peak.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "hebdate/hebdate.h"

namespace {

double peakResidentMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// 5,000 grids over the given number of years, every call in another year than
// the one before (Diaspora, so both holiday lists of each year are built).
void BM_SessionOf5000Grids(benchmark::State& state) {
  const std::int64_t years = state.range(0);
  auto loc = *hebdate::cities::Location("new-york");
  hebdate::ViewSettings view{false, loc, 0, loc.timezone};
  for (auto _ : state) {
    for (std::int64_t i = 0; i < 5000; ++i) {
      std::int64_t year = 5600 + i % years;
      std::int64_t month = 1 + (i / years) % 12;
      benchmark::DoNotOptimize(hebdate::BuildMonthGrid(year, month, view));
    }
  }
  state.counters["peak_rss_MB"] = peakResidentMB();
}
BENCHMARK(BM_SessionOf5000Grids)
    ->ArgName("years")
    ->Arg(500)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
