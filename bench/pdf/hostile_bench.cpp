// Documents built to hurt the engine: their cost must grow with their size,
// not with its square or worse.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>

#include "pdf/render.h"

namespace {

std::string repeated(std::string_view s, int64_t n) {
  std::string out;
  for (int64_t i = 0; i < n; ++i) out += s;
  return out;
}

void render(benchmark::State& state, const std::string& body,
            const pdf::RenderOptions& options = {}) {
  for (auto _ : state) {
    auto pdf = pdf::Render(body, options);
    if (!pdf) {
      state.SkipWithError(pdf.error().message.c_str());
      break;
    }
    benchmark::DoNotOptimize(pdf->data());
  }
}

// A descendant selector of five compounds that never matches, over nested
// divs: backtracking tried every placement of the compounds on the ancestors.
void BM_DescendantSelectorOverNesting(benchmark::State& state) {
  pdf::RenderOptions options;
  options.ExtraCSS = ".nomatch div div div div div{color:red}";
  render(state, repeated("<div>", state.range(0)) + "x" + repeated("</div>", state.range(0)),
         options);
}
BENCHMARK(BM_DescendantSelectorOverNesting)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond);

// Nested lists: gumbo walks its open elements for every tag.
void BM_NestedLists(benchmark::State& state) {
  render(state,
         repeated("<ul><li>", state.range(0)) + "x" + repeated("</li></ul>", state.range(0)));
}
BENCHMARK(BM_NestedLists)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Many pages of short paragraphs: each page once scanned the whole display list.
void BM_LongDocument(benchmark::State& state) {
  std::string body;
  for (int64_t i = 0; i < state.range(0); ++i) body += fmt::format("<p>שורה {} של טקסט</p>", i);
  render(state, body);
}
BENCHMARK(BM_LongDocument)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

// Nested @media blocks: each level scanned its whole block again for its end.
void BM_NestedMediaBlocks(benchmark::State& state) {
  pdf::RenderOptions options;
  options.ExtraCSS =
      repeated("@media all{", state.range(0)) + "p{color:red}" + repeated("}", state.range(0));
  render(state, "<p>x</p>", options);
}
BENCHMARK(BM_NestedMediaBlocks)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Text of "<" with no ">" after it: each one looked for the end of a tag.
void BM_UnclosedLessThanText(benchmark::State& state) {
  render(state, std::string(static_cast<size_t>(state.range(0)), '<'));
}
BENCHMARK(BM_UnclosedLessThanText)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
