// The month page: a banner and a Sunday-to-Shabbat grid of day cells.

#include <fmt/format.h>

#include "calendar_export/pages.h"
#include "pdf/esc.h"

namespace calendar_export {

using pdf::Esc;

namespace {

// Shared empty lists that let buildMonthPDFHTML bind a reference for a day missing from its map.
// Both arms of its conditional are then const lvalues of one type, so no vector is copied.
const std::vector<store::Note> kNoNotes;
const std::vector<store::Meeting> kNoMeetings;

// Up to `limit` entries, stopping at the first empty one.
void addEntries(std::vector<std::string>& out, const std::optional<std::vector<std::string>>& list,
                std::string_view prefix, std::size_t limit) {
  if (!list) return;
  for (std::size_t i = 0; i < list->size() && i < limit; ++i) {
    if ((*list)[i].empty()) break;
    out.push_back(std::string(prefix) + (*list)[i]);
  }
}

std::string bannerHTML(const hebdate::MonthGrid& grid) {
  std::string html = R"(<div class="cal-banner"><div class="cal-title">)" + Esc(grid.monthNameHe) +
                     " " + Esc(grid.yearLetters) + R"(</div><div class="cal-meta">)" +
                     Esc(fmt::format("{} ימים", grid.daysInMonth)) +
                     R"(</div><div class="cal-dates">)" +
                     Esc(fmtGregSpan(grid.gregorianFrom, grid.gregorianTo)) + "</div>";
  std::vector<std::string> pills;
  // The limit applies to each call, so the line holds at most six portions and six holiday names,
  // plus the city. The prefix is repeated before each portion.
  addEntries(pills, grid.parshiot, "פרשת ", 6);
  addEntries(pills, grid.holidayNames, "", 6);
  if (!grid.cityName.empty()) pills.push_back(grid.cityName);
  // The pills are collected first so that the separator falls only between them and a month with
  // none gets no empty div.
  if (!pills.empty()) {
    html += R"(<div class="cal-pills-line">)";
    for (std::size_t i = 0; i < pills.size(); ++i) {
      if (i) html += kPillSeparator;
      html += Esc(pills[i]);
    }
    html += "</div>";
  }
  return html + "</div>";
}

std::string cellClass(const hebdate::MonthCell& cell) {
  std::string cls;
  auto add = [&](std::string_view c) {
    if (!cls.empty()) cls += ' ';
    cls += c;
  };
  if (!cell.inMonth) add("out");
  // Shabbat and its eve are marked only inside the month, while today's mark does not depend on
  // it: a Shabbat that is today gives "shabbat today", a padding day that is today "out today".
  if (cell.inMonth && cell.isShabbat) add("shabbat");
  if (cell.inMonth && cell.isErevShabbat) add("erev");
  if (cell.isToday) add("today");
  return cls;
}

}  // namespace

std::string monthCellHTML(const std::vector<store::Note>& notes,
                          const std::vector<store::Meeting>& meetings,
                          const hebdate::MonthCell& cell) {
  std::string html = R"(<td class=")" + cellClass(cell) + R"(">)";
  // A padding day keeps its empty td so the row's columns stay in place. It must return before the
  // items are written: the caller looks them up by day number alone, so a neighbouring month's
  // 30th would otherwise show this month's notes for the 30th.
  if (!cell.inMonth) return html + "</td>";

  html += R"(<div class="cell-head"><span class="cal-greg">)" +
          Esc(fmt::format("{}/{}", cell.gregorian.day, cell.gregorian.month)) +
          R"(</span><span class="cal-daynum">)" + Esc(cell.dayLetters) + "</span></div>";

  html += R"(<div class="cell-body">)";
  if (!cell.parshaHe.empty())
    html += R"(<span class="cal-parsha">)" + Esc(cell.parshaHe) + "</span>";
  const std::size_t limit = holidayLimit(cell);
  std::size_t written = 0;
  if (cell.holidays) {
    for (const auto& h : *cell.holidays) {
      // The limit counts spans written, not entries passed: with a limit of 2 and the names "",
      // "A", "B", both A and B are listed.
      if (written == limit) break;
      if (h.name.empty()) continue;
      html += R"(<span class=")" + std::string(holidayClass(h.kind)) + R"(">)" + Esc(h.name) +
              "</span>";
      ++written;
    }
  }
  html += countLinesHTML(cell.omerDay, cell.chanukahDay);
  html += cellItemsHTML(meetings, notes, 2, 28);
  html += "</div>";
  html += cellFootHTML({.erevShabbat = cell.isErevShabbat,
                        .shabbat = cell.isShabbat,
                        .candleLighting = cell.candleLighting,
                        .havdalah = cell.havdalah45,
                        .sunrise = cell.sunrise,
                        .sunset = cell.sunset,
                        .fastEnds = cell.fast ? std::string_view(cell.fast->ends) : ""});
  return html + "</td>";
}

std::string buildMonthPDFHTML(const NotesByDay& notes, const MeetingsByDay& meetings,
                              const hebdate::MonthGrid& grid) {
  std::string html = bannerHTML(grid);
  html += R"(<table class="cal-grid xPdfTable"><thead><tr>)";
  for (int d = 0; d < 7; ++d)
    html += std::string(d == 6 ? R"(<th class="dow dow-shabbat">)" : R"(<th class="dow">)") +
            std::string(kWeekdayHeads[d]) + "</th>";
  html += "</tr></thead><tbody>";
  for (const auto& week : grid.weeks) {
    html += "<tr>";
    for (const auto& cell : week) {
      // The key is the day number without month or year, so both maps must have been gathered for
      // the month that the grid shows. Using find leaves the const maps untouched when a day has
      // no items.
      const auto n = notes.find(cell.jewish.day);
      const auto m = meetings.find(cell.jewish.day);
      html += monthCellHTML(n == notes.end() ? kNoNotes : n->second,
                            m == meetings.end() ? kNoMeetings : m->second, cell);
    }
    html += "</tr>";
  }
  return html + "</tbody></table>";
}

}  // namespace calendar_export
