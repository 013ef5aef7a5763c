// The week page: a banner and one tall cell a day.

#include <fmt/format.h>

#include "calendar_export/pages.h"
#include "pdf/esc.h"

namespace calendar_export {

using pdf::Esc;

namespace {

std::string headHTML(const hebdate::DayInfo& day) {
  return std::string(day.IsShabbat ? R"(<th class="head head-shabbat">)" : R"(<th class="head">)") +
         Esc(day.WeekdayNameHe) + "<br>" + Esc(day.DayLetters) + R"( <span class="cal-greg">)" +
         Esc(fmt::format("{}/{}", day.Gregorian.day, day.Gregorian.month)) + "</span></th>";
}

template <class Map>
const typename Map::mapped_type& itemsOf(const Map& map, const std::string& key) {
  static const typename Map::mapped_type kNone;
  const auto it = map.find(key);
  return it == map.end() ? kNone : it->second;
}

std::string dayCellHTML(const hebdate::DayInfo& day, const std::vector<store::Note>& notes,
                        const std::vector<store::Meeting>& meetings) {
  std::string cls;
  for (auto [on, name] : {std::pair{day.IsShabbat, "shabbat"}, std::pair{day.IsErevShabbat, "erev"},
                          std::pair{day.IsToday, "today"}}) {
    if (!on) continue;
    if (!cls.empty()) cls += ' ';
    cls += name;
  }
  std::string html = R"(<td class=")" + cls + R"("><div class="cell-body">)";
  if (day.Parsha && !day.Parsha->He.empty()) html += R"(<span class="cal-parsha">)" + Esc(day.Parsha->He) + "</span>";
  for (const auto& h : day.Holidays)
    if (!h.name.empty())
      html += R"(<span class=")" + std::string(holidayClass(h.kind)) + R"(">)" + Esc(h.name) + "</span>";
  html += countLinesHTML(day.Omer ? day.Omer->Day : 0, day.ChanukahDay);
  html += cellItemsHTML(meetings, notes, 4, 36);
  html += "</div>";
  if (day.Zmanim)
    html += cellFootHTML(day.IsErevShabbat, day.IsShabbat, day.Zmanim->CandleLighting, day.Zmanim->Havdalah45,
                         day.Zmanim->Sunrise, day.Zmanim->Sunset);
  return html + "</td>";
}

}  // namespace

std::string weekDayKey(const hebdate::JewishDate& date) {
  return fmt::format("{}-{}-{}", date.year, date.month, date.day);
}

std::string buildWeekPDFHTML(const std::vector<hebdate::DayInfo>& days, const NotesByKey& notes,
                             const MeetingsByKey& meetings) {
  if (days.empty()) return {};
  std::string html = R"(<div class="cal-banner"><div class="cal-title">שבוע עברי</div><div class="cal-meta">)" +
                     Esc(days.front().HebrewDateLong) + " – " + Esc(days.back().HebrewDateLong) + "</div></div>";
  html += R"(<table class="week-grid xPdfTable"><thead><tr>)";
  for (const auto& day : days) html += headHTML(day);
  html += "</tr></thead><tbody><tr>";
  for (const auto& day : days) {
    const std::string key = weekDayKey(day.Jewish);
    html += dayCellHTML(day, itemsOf(notes, key), itemsOf(meetings, key));
  }
  return html + "</tr></tbody></table>";
}

}  // namespace calendar_export
