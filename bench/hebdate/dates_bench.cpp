// Date conversions in bulk: 10,000 each way per iteration.

#include <benchmark/benchmark.h>

#include <vector>

#include "hebdate/hebdate.h"

namespace {

constexpr int kConversions = 10'000;

// Consecutive-ish days spread over several decades, fixed for every run.
std::vector<hebdate::JewishDate> hebrewSample() {
  // Every day comes from the same start and step, with no random source, so runs on different
  // machines convert the same dates.
  std::vector<hebdate::JewishDate> out;
  const std::int64_t start = hebdate::newYearFixed(5760);
  // The step of three days carries the sample 29,997 days past the first day of 5760, about 82
  // years, so it meets leap and common years of both calendars.
  for (int i = 0; i < kConversions; ++i) out.push_back(hebdate::jewishFromFixed(start + i * 3));
  return out;
}

// Keeps the start and step of hebrewSample, so the two benchmarks convert the same days from
// opposite sides.
std::vector<hebdate::GregorianDate> civilSample() {
  std::vector<hebdate::GregorianDate> out;
  const std::int64_t start = hebdate::newYearFixed(5760);
  for (int i = 0; i < kConversions; ++i) out.push_back(hebdate::gregorianFromFixed(start + i * 3));
  return out;
}

void BM_JewishToGregorian(benchmark::State& state) {
  // Built before the loop, so making the sample is not timed.
  const auto dates = hebrewSample();
  for (auto _ : state) {
    for (const auto& d : dates)
      benchmark::DoNotOptimize(hebdate::JewishToGregorian(d.year, d.month, d.day));
  }
  // Counts single dates rather than passes, so the reported rate is conversions per second.
  state.SetItemsProcessed(state.iterations() * kConversions);
}
BENCHMARK(BM_JewishToGregorian)->Unit(benchmark::kMicrosecond);

void BM_GregorianToJewish(benchmark::State& state) {
  const auto dates = civilSample();
  for (auto _ : state) {
    for (const auto& d : dates)
      benchmark::DoNotOptimize(hebdate::GregorianToJewish(d.year, d.month, d.day));
  }
  state.SetItemsProcessed(state.iterations() * kConversions);
}
BENCHMARK(BM_GregorianToJewish)->Unit(benchmark::kMicrosecond);

}  // namespace
