// The day page: banner and chips, the zmanim tables, the meetings with their
// times and the notes.

#include <fmt/format.h>

#include "calendar_export/pages.h"
#include "common/white_space.h"
#include "pdf/esc.h"

namespace calendar_export {

using pdf::Esc;

namespace {

// One line of a zmanim table. A blank value is allowed and means the row is not drawn.
struct ZmanRow {
  std::string label;
  std::string value;
  std::string_view cls;  // "", "z-em" or "z-shabbat"
};

struct ZmanSection {
  std::string_view title;
  std::vector<ZmanRow> rows;
};

// Lists the rows of the three parts of the day whether or not their times exist, and leaves it to
// zmanimHTML to drop the blank ones.
std::vector<ZmanSection> zmanimSections(const hebdate::DayInfo& day, const hebdate::ZmanimInfo& z) {
  std::vector<ZmanSection> sections = {
      {"בוקר",
       {{"עלות השחר", z.AlotHaShachar, ""},
        {"משיכיר", z.Misheyakir, ""},
        {"הנץ החמה", z.Sunrise, "z-em"},
        {"סוף זמן שמע (גר״א)", z.SofZmanShma, ""},
        {"סוף זמן שמע (מג״א)", z.SofZmanShmaMGA, ""},
        {"סוף זמן תפילה (גר״א)", z.SofZmanTfilla, ""},
        {"סוף זמן תפילה (מג״א)", z.SofZmanTfillaMGA, ""}}},
      {"צהריים",
       {{"חצות היום", z.Chatzot, "z-em"},
        {"מנחה גדולה", z.MinchaGedola, ""},
        {"מנחה קטנה", z.MinchaKetana, ""},
        {"פלג המנחה", z.PlagHaMincha, ""}}},
      {"ערב",
       {{"שקיעת החמה", z.Sunset, "z-em"},
        {"בין השמשות", z.BeinHashmashos, ""},
        {"צאת הכוכבים", z.Tzeit, ""},
        {"חצות הלילה", z.ChatzotNight, ""}}},
  };
  ZmanSection shabbat{"שבת", {}};
  if (day.IsErevShabbat && !z.CandleLighting.empty())
    shabbat.rows.push_back({fmt::format("הדלקת נרות ({} דק׳)", z.CandleMinutes), z.CandleLighting, "z-shabbat"});
  if (day.IsShabbat) {
    if (!z.Havdalah45.empty()) shabbat.rows.push_back({"הבדלה (45 דק׳)", z.Havdalah45, "z-shabbat"});
    if (!z.Havdalah72.empty()) shabbat.rows.push_back({"הבדלה רבנו תם (72 דק׳)", z.Havdalah72, "z-shabbat"});
  }
  // Added even on a weekday, when it has no rows; zmanimHTML then skips the whole section, heading
  // included.
  sections.push_back(std::move(shabbat));
  return sections;
}

std::string zmanimHTML(const hebdate::DayInfo& day, const hebdate::ZmanimInfo& z) {
  std::string html;
  for (const auto& section : zmanimSections(day, z)) {
    std::string rows;
    for (const auto& row : section.rows) {
      if (tamrivo::trimSpace(row.value).empty()) continue;
      // The class and the section title are fixed texts from zmanimSections and go in as they are,
      // while label and value pass through Esc.
      rows += R"(<tr class=")" + std::string(row.cls) + R"("><td class="z-lbl">)" + Esc(row.label) +
              R"(</td><td class="z-val">)" + Esc(row.value) + "</td></tr>";
    }
    if (rows.empty()) continue;
    html += R"(<div class="day-section"><h2>)" + std::string(section.title) + R"(</h2><table class="zman-table">)" +
            rows + "</table></div>";
  }
  return html;
}

// Collects the chips first and joins them after, so a separator stands only between two of them:
// three chips get two separators. With no chips the result is empty and the banner gets no empty
// box.
std::string chipsHTML(const hebdate::DayInfo& day) {
  std::vector<std::string> chips;
  if (day.IsShabbat) chips.emplace_back("שבת");
  if (day.IsErevShabbat) chips.emplace_back("ערב שבת");
  if (day.Parsha && !day.Parsha->He.empty()) chips.push_back("פרשת " + day.Parsha->He);
  for (const auto& h : day.Holidays)
    if (!h.name.empty()) chips.push_back(h.name);
  if (day.Omer && day.Omer->Day > 0) chips.push_back(fmt::format("עומר {}", day.Omer->Day));
  if (day.ChanukahDay > 0) chips.push_back(fmt::format("נר חנוכה {}", day.ChanukahDay));
  if (chips.empty()) return {};
  std::string html = R"(<div class="day-chips">)";
  for (std::size_t i = 0; i < chips.size(); ++i) {
    if (i) html += kPillSeparator;
    html += Esc(chips[i]);
  }
  return html + "</div>";
}

std::string clockText(const LocalTime& t) { return fmt::format("{:02d}:{:02d}", t.hour, t.minute); }

// The day number in fixed is turned back into a Gregorian day and month, without a year: five past
// nine on 3 April gives "09:05 3/4".
std::string dated(const LocalTime& t) {
  const auto g = hebdate::gregorianFromFixed(t.fixed);
  return fmt::format("{:02d}:{:02d} {}/{}", t.hour, t.minute, g.day, g.month);
}

}  // namespace

// Writes a date only where the reader could mistake the day. On the page of 3 April, a meeting
// from 23:00 to 01:00 the next night reads "23:00 – 01:00 4/4", and one within the day reads
// "09:00–10:30". An unreadable start gives an empty text, an unreadable end the start alone.
std::string formatMeetTimeRange(std::string_view start, std::string_view end, const date::time_zone* zone,
                                const hebdate::GregorianDate& pageDay) {
  const auto from = localTimeOf(start, zone);
  if (!from) return {};
  const auto page = hebdate::fixedFromGregorian(pageDay.year, pageDay.month, pageDay.day);
  // When the page's own day cannot be converted there is nothing to compare with, so the start is
  // dated.
  const bool startDated = !page || from->fixed != *page;
  std::string text = startDated ? dated(*from) : clockText(*from);
  const auto to = localTimeOf(end, zone);
  if (!to) return text;
  // The end is compared with the start, not with the page: on the page of 3 April, a meeting held
  // wholly on 2 April reads "22:00 2/4 – 23:00".
  const bool endDated = to->fixed != from->fixed;
  // With a date beside a time the dash is spaced, so each time keeps its date
  // when the line is laid out right to left.
  return text + (startDated || endDated ? " – " : "–") + (endDated ? dated(*to) : clockText(*to));
}

// Joins the banner, the zmanim, the meetings and the notes in that order, leaving out a part whose
// data is absent.
std::string buildDayPDFHTML(const DayPageInput& input, const hebdate::DayInfo& day) {
  std::string meta = "יום " + day.WeekdayNameHe;
  if (day.Zmanim) {
    // The caller's city name wins over the one in the zmanim. Without zmanim no city is shown,
    // even if the caller gave one.
    const std::string& city = input.cityName.empty() ? day.Zmanim->CityName : input.cityName;
    if (!city.empty()) meta += " · " + city;
  }
  std::string html = R"(<div class="day-banner"><div class="cal-title">)" + Esc(day.HebrewDateLong) +
                     R"(</div><div class="cal-meta">)" + Esc(meta) + R"(</div><div class="cal-dates">)" +
                     Esc(fmt::format("{}/{}/{}", day.Gregorian.day, day.Gregorian.month, day.Gregorian.year)) +
                     "</div>" + chipsHTML(day) + "</div>";
  if (day.Zmanim) html += zmanimHTML(day, *day.Zmanim);

  if (!input.meetings.empty()) {
    html += R"(<div class="day-section"><h2>פגישות</h2><ul class="day-list">)";
    for (const auto& m : input.meetings) {
      if (m.Title.empty()) continue;
      html += R"(<li><span class="day-meet" style="background:)" + Esc(meetingBackground(m)) + R"(">)" +
              Esc(m.Title) + "</span>";
      if (!m.StartAt.empty()) html += " " + Esc(formatMeetTimeRange(m.StartAt, m.EndAt, input.zone, day.Gregorian));
      html += "</li>";
    }
    html += "</ul></div>";
  }
  if (!input.notes.empty()) {
    html += R"(<div class="day-section"><h2>פתקים</h2><ul class="day-list">)";
    for (const auto& n : input.notes) {
      // Cut before escaping: a cut through escaped text could split an entity such as &amp; in
      // two.
      const std::string text = truncateRunes(noteText(n), 120);
      if (!text.empty()) html += "<li>" + Esc(text) + "</li>";
    }
    html += "</ul></div>";
  }
  return html;
}

}  // namespace calendar_export
