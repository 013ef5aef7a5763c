// A landscape A4 month page: a 7 × 6 grid of Hebrew day cells styled with
// the print stylesheet, rendered to PDF bytes as the calendar export does.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <string>

#include "pdf/render.h"

namespace {

// Returns the file's bytes unchanged, or an empty string when it cannot be opened. The folder is a
// string macro set by the build.
std::string readFixture(const char* name) {
  std::ifstream in(std::string(TAMRIVO_PDF_FIXTURES) + "/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string monthBody() {
  static const char* kDays[] = {"א׳", "ב׳", "ג׳", "ד׳", "ה׳", "ו׳", "שבת"};
  static const char* kHolidays[] = {"ראש השנה",        "צום גדליה",  "יום כיפור", "סוכות",
                                    "חול המועד סוכות", "הושענא רבה", "שמיני עצרת"};
  std::string html =
      R"(<div class="cal-banner"><div class="cal-title">תשרי תשפ״ה</div><div class="cal-meta">30 ימים</div>)"
      R"(<div class="cal-dates">3/10/2024 – 1/11/2024</div><div class="cal-pills-line">פרשת האזינו · ראש השנה · ירושלים</div></div>)"
      R"(<table class="cal-grid xPdfTable"><thead><tr>)";
  for (int d = 0; d < 7; ++d)
    html += fmt::format(R"(<th class="{}">{}</th>)", d == 6 ? "dow dow-shabbat" : "dow", kDays[d]);
  html += "</tr></thead><tbody>";
  for (int w = 0; w < 6; ++w) {
    html += "<tr>";
    for (int d = 0; d < 7; ++d) {
      // Runs from 1 to 42 without stopping at a month's end, so no cell is blank and each one adds
      // text to lay out.
      const int day = w * 7 + d + 1;
      const char* cls = d == 6 ? "shabbat" : d == 5 ? "erev" : "";
      // Day 1 reads 2/10 with the times 06:01 and 18:07; day 42 reads 12/10 with 06:42 and 18:54.
      // The remainders keep dates within 1 to 31 and minutes below 60. As a row has seven cells
      // and there are seven holidays, each column repeats one name: the last column always takes
      // index 0.
      html += fmt::format(
          R"(<td class="{}"><div class="cell-head"><span class="cal-greg">{}/10</span><span class="cal-daynum">{}</span></div>)"
          R"(<div class="cell-body"><span class="cal-hol cal-hol-chag">{}</span><span class="cal-note">הערה ליום {}</span></div>)"
          R"(<div class="cell-foot"><span class="cal-zman">06:{:02d} · 18:{:02d}</span></div></td>)",
          cls, day % 31 + 1, kDays[d], kHolidays[day % 7], day, day % 60, (day * 7) % 60);
    }
    html += "</tr>";
  }
  return html + "</tbody></table>";
}

void BM_MonthPageToBytes(benchmark::State& state) {
  pdf::RenderOptions options;
  options.Language = "he";
  options.Direction = "rtl";
  options.Orientation = "L";
  options.MarginLeft = options.MarginRight = 12;
  options.MarginTop = options.MarginBottom = 10;
  // The stylesheet and the body are prepared before the loop, so file reading and string building
  // stay out of the time.
  options.ExtraCSS = readFixture("print.css");
  const std::string body = monthBody();
  size_t bytes = 0;
  for (auto _ : state) {
    auto pdf = pdf::Render(body, options);
    if (!pdf) {
      state.SkipWithError(pdf.error().message.c_str());
      // SkipWithError does not leave the loop body by itself; without the break, the lines below
      // would read a PDF that is not there.
      break;
    }
    // Body and options stay the same in each pass, so the last size stands for the whole run.
    bytes = pdf->size();
    benchmark::DoNotOptimize(pdf->data());
  }
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_MonthPageToBytes)->Unit(benchmark::kMillisecond);

}  // namespace
