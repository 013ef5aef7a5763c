// The week page: a banner and one tall cell a day.

#include <fmt/format.h>

#include "calendar_export/pages.h"
#include "pdf/esc.h"

namespace calendar_export {

using pdf::Esc;

namespace {

std::string headHTML(const hebdate::DayInfo& day) {
  return std::string(day.isShabbat ? R"(<th class="head head-shabbat">)" : R"(<th class="head">)") +
         Esc(day.weekdayNameHe) + "<br>" + Esc(day.dayLetters) + R"( <span class="cal-greg">)" +
         Esc(fmt::format("{}/{}", day.gregorian.day, day.gregorian.month)) + "</span></th>";
}

// Returns a reference into the map, or to a static empty list made once for each map type, so a
// day without items costs no copy and adds no key. The map must outlive the reference.
template <class Map>
const typename Map::mapped_type& itemsOf(const Map& map, const std::string& key) {
  static const typename Map::mapped_type kNone;
  const auto it = map.find(key);
  return it == map.end() ? kNone : it->second;
}

std::string dayCellHTML(const hebdate::DayInfo& day, const std::vector<store::Note>& notes,
                        const std::vector<store::Meeting>& meetings) {
  std::string cls;
  for (auto [on, name] : {std::pair{day.isShabbat, "shabbat"}, std::pair{day.isErevShabbat, "erev"},
                          std::pair{day.isToday, "today"}}) {
    if (!on) continue;
    if (!cls.empty()) cls += ' ';
    cls += name;
  }
  std::string html = R"(<td class=")" + cls + R"("><div class="cell-body">)";
  // Unlike the month cell, this one applies no holidayLimit: each holiday with a name is listed.
  for (const auto& h : day.holidays)
    if (!h.name.empty())
      html += R"(<span class=")" + std::string(holidayClass(h.kind)) + R"(">)" + Esc(h.name) +
              "</span>";
  // Zero stands for a day outside the omer, for which countLinesHTML writes no line.
  html += countLinesHTML(day.omer ? day.omer->day : 0, day.chanukahDay);
  html += cellItemsHTML(meetings, notes, 4, 36);
  html += "</div>";
  // All of the foot's times except the fast's end come from zmanim, so a day without them gets no
  // foot at all, even on a fast.
  if (day.zmanim)
    html += cellFootHTML({.erevShabbat = day.isErevShabbat,
                          .shabbat = day.isShabbat,
                          .candleLighting = day.zmanim->candleLighting,
                          .havdalah = day.zmanim->havdalah45,
                          .sunrise = day.zmanim->sunrise,
                          .sunset = day.zmanim->sunset,
                          .fastEnds = day.fast ? std::string_view(day.fast->ends) : ""});
  return html + "</td>";
}

// The week's portion, printed once in the banner: every day of the week
// carries it, and seven copies read as seven portions. The Shabbat's wins.
std::string portionHTML(const std::vector<hebdate::DayInfo>& days) {
  const hebdate::DayInfo* chosen = nullptr;
  // The first day with a portion is taken, and after that only a Shabbat can replace it. If the
  // Shabbat has no portion, the earlier day's stays.
  for (const auto& day : days)
    if (day.parsha && !day.parsha->he.empty() && (!chosen || day.isShabbat)) chosen = &day;
  if (!chosen) return {};
  return R"(<div class="cal-meta"><span class="cal-parsha">פרשת )" + Esc(chosen->parsha->he) +
         "</span></div>";
}

}  // namespace

// The maps given to buildWeekPDFHTML must be keyed by exactly this text. The numbers are not
// padded: day 1 of month 7 in 5785 is "5785-7-1", and "5785-07-01" would not be found.
std::string weekDayKey(const hebdate::JewishDate& date) {
  return fmt::format("{}-{}-{}", date.year, date.month, date.day);
}

std::string buildWeekPDFHTML(const std::vector<hebdate::DayInfo>& days, const NotesByKey& notes,
                             const MeetingsByKey& meetings) {
  // front() and back() below are undefined on an empty vector, so no days means empty text.
  if (days.empty()) return {};
  std::string html =
      R"(<div class="cal-banner"><div class="cal-title">שבוע עברי</div><div class="cal-meta">)" +
      Esc(days.front().hebrewDateLong) + " – " + Esc(days.back().hebrewDateLong) + "</div>" +
      portionHTML(days) + "</div>";
  html += R"(<table class="week-grid xPdfTable"><thead><tr>)";
  for (const auto& day : days) html += headHTML(day);
  html += "</tr></thead><tbody><tr>";
  // Heads and cells come from two passes over the same vector in the same order, which keeps each
  // cell under its own head.
  for (const auto& day : days) {
    const std::string key = weekDayKey(day.jewish);
    html += dayCellHTML(day, itemsOf(notes, key), itemsOf(meetings, key));
  }
  return html + "</tr></tbody></table>";
}

}  // namespace calendar_export
