// Each view's export page of the sample month (Tevet 5787 in Jerusalem, with
// notes and meetings) built and rendered to PDF bytes with the export's
// options: the work of one export, short of the dialog and the file.

#include <benchmark/benchmark.h>

#include "calendar_export/render_options.h"
#include "pdf/render.h"
#include "sample_sources.h"

namespace {

using calendar_export::View;
namespace sample = calendar_export::sample;

void exportToBytes(benchmark::State& state, View view, hebdate::JewishDate date) {
  const auto sources = sample::sources();
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto page = calendar_export::BuildExportPage(view, date, sources);
    if (!page) {
      state.SkipWithError(page.error().message.c_str());
      break;
    }
    auto pdf = pdf::Render(page->html, calendar_export::ExportRenderOptions(*page));
    if (!pdf) {
      state.SkipWithError(pdf.error().message.c_str());
      break;
    }
    bytes = pdf->size();
    benchmark::DoNotOptimize(pdf->data());
  }
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
}

// The page alone, without rendering: what the export adds to the engine.
void BM_MonthPageHTML(benchmark::State& state) {
  const auto sources = sample::sources();
  for (auto _ : state) {
    auto page = calendar_export::BuildExportPage(View::Month, sample::monthDate(), sources);
    benchmark::DoNotOptimize(page->html.data());
  }
}

BENCHMARK_CAPTURE(exportToBytes, month, View::Month, sample::monthDate())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportToBytes, week, View::Week, sample::weekDate())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportToBytes, day, View::Day, sample::dayDate())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportToBytes, year, View::Year, sample::yearDate())
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthPageHTML)->Unit(benchmark::kMicrosecond);

}  // namespace
