#include <benchmark/benchmark.h>

#include "hebdate/hebdate.h"

namespace {

hebdate::ViewSettings jerusalem() {
  auto loc = *hebdate::cities::Location("jerusalem");
  return {true, loc, 0, loc.timezone};
}

void BM_MonthGridWarm(benchmark::State& state) {
  auto view = jerusalem();
  (void)hebdate::BuildMonthGrid(5786, 7, view);
  for (auto _ : state) benchmark::DoNotOptimize(hebdate::BuildMonthGrid(5786, 7, view));
}
BENCHMARK(BM_MonthGridWarm)->Unit(benchmark::kMicrosecond);

// Each iteration asks for a year the holiday cache has not seen.
void BM_MonthGridColdYear(benchmark::State& state) {
  auto view = jerusalem();
  // Starts far below the 5786 used elsewhere here, so the other benchmarks have not prepared these
  // years.
  std::int64_t year = 3000;
  for (auto _ : state) benchmark::DoNotOptimize(hebdate::BuildMonthGrid(year++, 7, view));
}
BENCHMARK(BM_MonthGridColdYear)->Unit(benchmark::kMicrosecond);

void BM_YearSummary(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(hebdate::YearSummary(5786, "Asia/Jerusalem"));
}
BENCHMARK(BM_YearSummary)->Unit(benchmark::kMicrosecond);

void BM_HolidaySearchWholeYear(benchmark::State& state) {
  (void)hebdate::SearchHolidaysInYear(5786, true, "x");
  for (auto _ : state)
    benchmark::DoNotOptimize(hebdate::SearchHolidaysInYear(5786, true, "sukkot"));
}
BENCHMARK(BM_HolidaySearchWholeYear)->Unit(benchmark::kMicrosecond);

// Full spelling finds nothing as typed, so the year is walked twice.
void BM_HolidaySearchFullSpelling(benchmark::State& state) {
  (void)hebdate::SearchHolidaysInYear(5786, true, "x");
  for (auto _ : state) benchmark::DoNotOptimize(hebdate::SearchHolidaysInYear(5786, true, "סוכות"));
}
BENCHMARK(BM_HolidaySearchFullSpelling)->Unit(benchmark::kMicrosecond);

// A name people use: the aliases are read with the names, in one walk.
void BM_HolidaySearchAlias(benchmark::State& state) {
  (void)hebdate::SearchHolidaysInYear(5786, true, "x");
  for (auto _ : state)
    benchmark::DoNotOptimize(hebdate::SearchHolidaysInYear(5786, true, "Passover"));
}
BENCHMARK(BM_HolidaySearchAlias)->Unit(benchmark::kMicrosecond);

// A Hebrew word that is no holiday: two walks as typed, and two for each
// prefix letter taken off ("בבוקר", "בוקר", "וקר"), the search's worst case.
void BM_HolidaySearchPrefixedNothing(benchmark::State& state) {
  (void)hebdate::SearchHolidaysInYear(5786, true, "x");
  for (auto _ : state) benchmark::DoNotOptimize(hebdate::SearchHolidaysInYear(5786, true, "בבוקר"));
}
BENCHMARK(BM_HolidaySearchPrefixedNothing)->Unit(benchmark::kMicrosecond);

void BM_ComputeZmanimOneDay(benchmark::State& state) {
  auto loc = *hebdate::cities::Location("new-york");
  for (auto _ : state) benchmark::DoNotOptimize(hebdate::ComputeZmanim(loc, 2025, 12, 19, 0));
}
BENCHMARK(BM_ComputeZmanimOneDay)->Unit(benchmark::kMicrosecond);

}  // namespace
