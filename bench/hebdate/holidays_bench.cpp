/*
 * Times holiday, parsha and omer lookups, for single dates and for whole years. The cold benchmark
 * calls the year builder directly and moves to another year each time, while the warm ones make
 * one untimed call first, so the loop measures lookups alone. Results go through DoNotOptimize,
 * which keeps the compiler from dropping calls whose values are not used.
 */
#include <benchmark/benchmark.h>

#include "hebdate/hebdate.h"
#include "hebdate/holidays/holiday_cache.h"

namespace {

using hebdate::JewishDate;

// A whole year's events, schedule and names, built without the cache.
void BM_YearHolidaysCold(benchmark::State& state) {
  const bool inIsrael = state.range(0) != 0;
  std::int64_t year = 5700;
  for (auto _ : state) {
    auto built = hebdate::observance::buildYearObservances(year, inIsrael);
    benchmark::DoNotOptimize(built);
    // Wraps after 5900, so the time is averaged over up to 201 different years instead of resting
    // on one year's layout.
    year = year == 5900 ? 5700 : year + 1;
  }
}
BENCHMARK(BM_YearHolidaysCold)->Arg(1)->Arg(0);

void BM_HolidaysForWarm(benchmark::State& state) {
  const JewishDate date{5785, 9, 30};  // three events
  (void)hebdate::holidaysFor(date, true);
  for (auto _ : state) benchmark::DoNotOptimize(hebdate::holidaysFor(date, true));
}
BENCHMARK(BM_HolidaysForWarm);

// Every day of a year, as a holiday search does, on a warm cache.
void BM_HolidaysForWholeYearWarm(benchmark::State& state) {
  const std::int64_t first = hebdate::newYearFixed(5785), last = hebdate::newYearFixed(5786);
  (void)hebdate::holidaysFor({5785, 7, 1}, true);
  for (auto _ : state) {
    // The first day of 5786 is the bound and is left out, so just the days of 5785 are asked for.
    for (std::int64_t day = first; day < last; ++day) {
      benchmark::DoNotOptimize(hebdate::holidaysFor(hebdate::jewishFromFixed(day), true));
    }
  }
}
BENCHMARK(BM_HolidaysForWholeYearWarm)->Unit(benchmark::kMicrosecond);

void BM_ParshaForWarm(benchmark::State& state) {
  const JewishDate date{5785, 12, 20};
  (void)hebdate::parshaFor(date, false);
  for (auto _ : state) benchmark::DoNotOptimize(hebdate::parshaFor(date, false));
}
BENCHMARK(BM_ParshaForWarm);

void BM_OmerFor(benchmark::State& state) {
  const JewishDate date{5785, 2, 18};
  for (auto _ : state) benchmark::DoNotOptimize(hebdate::omerFor(date));
}
BENCHMARK(BM_OmerFor);

}  // namespace
