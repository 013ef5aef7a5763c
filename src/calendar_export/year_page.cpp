// The year page: a banner and the year's months as small tables, four a row.

#include <fmt/format.h>

#include "calendar_export/pages.h"
#include "pdf/esc.h"

namespace calendar_export {

using pdf::Esc;

std::string miniMonthPDFHTML(const hebdate::YearMonthSummary& month) {
  std::string html = R"(<table class="mini-month"><tr><td class="mini-title" colspan="7">)" +
                     Esc(month.monthNameHe) + "</td></tr><tr>";
  for (int d = 0; d < 7; ++d)
    html += std::string(d == 6 ? R"(<td class="mini-dow mini-dow-shabbat">)"
                               : R"(<td class="mini-dow">)") +
            std::string(kWeekdayHeads[d]) + "</td>";
  html += "</tr>";
  for (const auto& week : month.weeks) {
    html += "<tr>";
    for (const auto& cell : week) {
      std::string cls;
      auto add = [&](std::string_view c) {
        if (!cls.empty()) cls += ' ';
        cls += c;
      };
      if (!cell.inMonth) add("mini-out");
      if (cell.inMonth && cell.isShabbat) add("mini-shabbat");
      if (cell.isToday) add("mini-today");
      // A day outside the month keeps its td but loses its letters, so the days after it stay
      // under the right weekday.
      html += R"(<td class=")" + cls + R"(">)" +
              (cell.inMonth ? Esc(cell.dayLetters) : std::string()) + "</td>";
    }
    html += "</tr>";
  }
  return html + "</table>";
}

std::string buildYearPDFHTML(std::string_view yearLetters, std::string_view cityName,
                             const std::vector<hebdate::YearMonthSummary>& months) {
  // The line is put together as plain text and escaped once, as a whole, where it joins the page.
  // Escaping the city here as well would escape it twice.
  std::string meta = fmt::format("{} חודשים", months.size());
  if (!cityName.empty()) meta += " · " + std::string(cityName);
  std::string html = R"(<div class="cal-banner"><div class="cal-title">שנת )" + Esc(yearLetters) +
                     R"(</div><div class="cal-meta">)" + Esc(meta) +
                     R"(</div></div><table class="year-wrap"><tbody>)";
  // Each pass writes one row of four. With 13 months the rows start at 0, 4, 8 and 12, and the
  // last holds one month and three empty cells. The check against size() both fills the row and
  // keeps the index in range; no months leaves the tbody empty.
  for (std::size_t row = 0; row < months.size(); row += 4) {
    html += "<tr>";
    for (std::size_t i = row; i < row + 4; ++i)
      html += "<td>" + (i < months.size() ? miniMonthPDFHTML(months[i]) : std::string()) + "</td>";
    html += "</tr>";
  }
  return html + "</tbody></table>";
}

}  // namespace calendar_export
