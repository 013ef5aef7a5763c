// The day page: banner and chips, the zmanim tables, the meetings with their
// times and the notes.

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "calendar_export/pages.h"
#include "common/white_space.h"
#include "pdf/esc.h"

namespace calendar_export {

using pdf::Esc;

namespace {

// `label` and `value` are escaped when the row is written, but `cls` goes into the markup as it
// stands. It is a view, so it must point at text that outlives the row, as the literals below do.
struct ZmanRow {
  std::string label;
  std::string value;
  std::string_view cls;  // "", "z-em" or "z-shabbat"
};

// `title` is a view too and is written without escaping, so it should stay a literal.
struct ZmanSection {
  std::string_view title;
  std::vector<ZmanRow> rows;
};

// Builds the candidate sections in page order: fast, morning, noon, evening, Shabbat. Rows with
// empty times and sections with no rows may be returned; zmanimHTML filters out both.
std::vector<ZmanSection> zmanimSections(const hebdate::DayInfo& day, const hebdate::ZmanimInfo& z) {
  std::vector<ZmanSection> sections;
  // A fast day opens with the fast's span; rows without a time are left out.
  if (day.fast)
    sections.push_back({"צום",
                        {{day.fast->startsEve ? "תחילת הצום (בערב שלפניו)" : "תחילת הצום",
                          day.fast->starts, "z-em"},
                         {"סוף הצום", day.fast->ends, "z-em"}}});
  std::vector<ZmanSection> dayParts = {
      {"בוקר",
       {{"עלות השחר", z.alotHaShachar, ""},
        {"משיכיר", z.misheyakir, ""},
        {"הנץ החמה", z.sunrise, "z-em"},
        {"סוף זמן שמע (גר״א)", z.sofZmanShma, ""},
        {"סוף זמן שמע (מג״א)", z.sofZmanShmaMGA, ""},
        {"סוף זמן תפילה (גר״א)", z.sofZmanTfilla, ""},
        {"סוף זמן תפילה (מג״א)", z.sofZmanTfillaMGA, ""}}},
      {"צהריים",
       {{"חצות היום", z.chatzot, "z-em"},
        {"מנחה גדולה", z.minchaGedola, ""},
        {"מנחה קטנה", z.minchaKetana, ""},
        {"פלג המנחה", z.plagHaMincha, ""}}},
      {"ערב",
       {{"שקיעת החמה", z.sunset, "z-em"},
        {"בין השמשות", z.beinHashmashos, ""},
        {"צאת הכוכבים", z.tzeit, ""},
        {"חצות הלילה", z.chatzotNight, ""}}},
  };
  // Appended rather than assigned, so a fast's section pushed above stays first.
  std::move(dayParts.begin(), dayParts.end(), std::back_inserter(sections));
  ZmanSection shabbat{"שבת", {}};
  if (day.isErevShabbat && !z.candleLighting.empty())
    shabbat.rows.push_back(
        {fmt::format("הדלקת נרות ({} דק׳)", z.candleMinutes), z.candleLighting, "z-shabbat"});
  if (day.isShabbat) {
    if (!z.havdalah45.empty())
      shabbat.rows.push_back({"הבדלה (45 דק׳)", z.havdalah45, "z-shabbat"});
    if (!z.havdalah72.empty())
      shabbat.rows.push_back({"הבדלה רבנו תם (72 דק׳)", z.havdalah72, "z-shabbat"});
  }
  // Pushed even on a weekday, when it has no rows; zmanimHTML then drops it.
  sections.push_back(std::move(shabbat));
  return sections;
}

// The rows of a section are gathered before its heading is written, so a section whose times are
// all missing leaves neither a heading nor an empty table.
std::string zmanimHTML(const hebdate::DayInfo& day, const hebdate::ZmanimInfo& z) {
  std::string html;
  for (const auto& section : zmanimSections(day, z)) {
    std::string rows;
    for (const auto& row : section.rows) {
      // A value of white space alone counts as no time.
      if (tamrivo::trimSpace(row.value).empty()) continue;
      rows += R"(<tr class=")" + std::string(row.cls) + R"("><td class="z-lbl">)" + Esc(row.label) +
              R"(</td><td class="z-val">)" + Esc(row.value) + "</td></tr>";
    }
    if (rows.empty()) continue;
    html += R"(<div class="day-section"><h2>)" + std::string(section.title) +
            R"(</h2><table class="zman-table">)" + rows + "</table></div>";
  }
  return html;
}

// Chips are collected as plain text and escaped once on joining, so a name must not be escaped
// when it is added. With no chips the result is empty, without the wrapping div.
std::string chipsHTML(const hebdate::DayInfo& day) {
  std::vector<std::string> chips;
  if (day.isShabbat) chips.emplace_back("שבת");
  if (day.isErevShabbat) chips.emplace_back("ערב שבת");
  if (day.parsha && !day.parsha->he.empty()) chips.push_back("פרשת " + day.parsha->he);
  for (const auto& h : day.holidays)
    if (!h.name.empty()) chips.push_back(h.name);
  if (day.omer && day.omer->day > 0) chips.push_back(fmt::format("עומר {}", day.omer->day));
  if (day.chanukahDay > 0) chips.push_back(fmt::format("נר חנוכה {}", day.chanukahDay));
  if (chips.empty()) return {};
  std::string html = R"(<div class="day-chips">)";
  for (std::size_t i = 0; i < chips.size(); ++i) {
    // The separator goes before each chip but the first, so three chips get two. It is markup and
    // is not escaped.
    if (i) html += kPillSeparator;
    html += Esc(chips[i]);
  }
  return html + "</div>";
}

std::string clockText(const LocalTime& t) { return fmt::format("{:02d}:{:02d}", t.hour, t.minute); }

// The date is day/month without a year: five past nine on 14 March gives "09:05 14/3".
std::string dated(const LocalTime& t) {
  const auto g = hebdate::gregorianFromFixed(t.fixed);
  return fmt::format("{:02d}:{:02d} {}/{}", t.hour, t.minute, g.day, g.month);
}

}  // namespace

// An unreadable start gives an empty text, and an unreadable end gives the start alone. On the
// page of 14/3, a meeting within that day reads "09:00–10:30", one running past midnight "22:00 –
// 01:30 15/3", and one begun the evening before "22:00 13/3 – 01:30 14/3".
std::string formatMeetTimeRange(std::string_view start, std::string_view end,
                                const date::time_zone* zone,
                                const hebdate::GregorianDate& pageDay) {
  const auto from = localTimeOf(start, zone);
  if (!from) return {};
  const auto page = hebdate::fixedFromGregorian(pageDay.year, pageDay.month, pageDay.day);
  // If the page's day has no fixed number, the start is dated, since it cannot be shown to fall on
  // the page.
  const bool startDated = !page || from->fixed != *page;
  std::string text = startDated ? dated(*from) : clockText(*from);
  const auto to = localTimeOf(end, zone);
  if (!to) return text;
  // Compared with the start's day, not the page's: a meeting wholly on 13/3 shown on the page of
  // 14/3 carries its date once, beside the start.
  const bool endDated = to->fixed != from->fixed;
  // With a date beside a time the dash is spaced, so each time keeps its date
  // when the line is laid out right to left.
  return text + (startDated || endDated ? " – " : "–") + (endDated ? dated(*to) : clockText(*to));
}

// `input.zone` must be the zone the meetings were listed in, or their times and dates shift. The
// zmanim, meetings and notes sections each appear only when there is data for them.
std::string buildDayPDFHTML(const DayPageInput& input, const hebdate::DayInfo& day) {
  std::string meta = "יום " + day.weekdayNameHe;
  if (day.zmanim) {
    // The caller's city name wins over the one that came with the zmanim; a day without zmanim
    // names no city.
    const std::string& city = input.cityName.empty() ? day.zmanim->cityName : input.cityName;
    if (!city.empty()) meta += " · " + city;
  }
  std::string html =
      R"(<div class="day-banner"><div class="cal-title">)" + Esc(day.hebrewDateLong) +
      R"(</div><div class="cal-meta">)" + Esc(meta) + R"(</div><div class="cal-dates">)" +
      Esc(fmt::format("{}/{}/{}", day.gregorian.day, day.gregorian.month, day.gregorian.year)) +
      "</div>" + chipsHTML(day) + "</div>";
  if (day.zmanim) html += zmanimHTML(day, *day.zmanim);

  if (!input.meetings.empty()) {
    html += R"(<div class="day-section"><h2>פגישות</h2><ul class="day-list">)";
    for (const auto& m : input.meetings) {
      if (m.title.empty()) continue;
      html += R"(<li><span class="day-meet" style="background:)" + Esc(meetingBackground(m)) +
              R"(">)" + Esc(m.title) + "</span>";
      // A start that is present but unreadable adds no time, and the title still shows.
      if (!m.startAt.empty())
        html += " " + Esc(formatMeetTimeRange(m.startAt, m.endAt, input.zone, day.gregorian));
      html += "</li>";
    }
    html += "</ul></div>";
  }
  if (!input.notes.empty()) {
    html += R"(<div class="day-section"><h2>פתקים</h2><ul class="day-list">)";
    for (const auto& n : input.notes) {
      // Cut before escaping, so the limit counts the note's own text and cannot split an escaped
      // character. A note with no text gets no list item.
      const std::string text = truncateRunes(noteText(n), 120);
      if (!text.empty()) html += "<li>" + Esc(text) + "</li>";
    }
    html += "</ul></div>";
  }
  return html;
}

}  // namespace calendar_export
