/*
 * Fills an ExportSources with callbacks that compute the calendar from hebdate for Jerusalem and
 * filter two fixed lists, the notes and the meetings, by the Hebrew day or month asked for. Notes
 * are matched on their stored Hebrew year, month and day, meetings by comparing day numbers of
 * their local start and end. Both lists are built anew on each call, so the callbacks share no
 * changing state and need no order. The week and day dates at the end fall on days that have such
 * records, so dates and records have to be changed together.
 */
#pragma once

// A realistic export: Tevet 5787 in Jerusalem from the real calendar engine,
// with a few notes and meetings served as the store would list them. The
// render tests, the benchmark and the screenshot tool share it.

#include <date/tz.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calendar_export/export_page.h"
#include "calendar_export/pages.h"
#include "hebdate/hebdate.h"

namespace calendar_export::sample {

inline constexpr std::int64_t kYear = 5787;
// Months are counted from Nisan as 1, which makes Tevet the tenth although it falls early in the
// year.
inline constexpr std::int64_t kTevet = 10;

inline hebdate::ViewSettings jerusalem() { return hebdate::viewSettingsFor("jerusalem", true, 0); }

// The pointer belongs to the date library's time zone database, so callers must not free it.
// locate_zone throws when the name is not in that database.
inline const date::time_zone* zone() { return date::locate_zone("Asia/Jerusalem"); }

inline hebdate::JewishDate hebrewOf(std::int64_t y, std::int64_t m, std::int64_t d) {
  // The result is dereferenced directly, so pass only civil dates that convert.
  return *hebdate::GregorianToJewish(y, m, d);
}

inline store::Note note(std::int64_t id, const hebdate::JewishDate& d, std::string title,
                        std::string body = {}) {
  store::Note n;
  n.id = id;
  n.hy = d.year;
  n.hm = d.month;
  n.hd = d.day;
  n.title = std::move(title);
  n.body = std::move(body);
  return n;
}

// The times stay text and nothing is parsed here, which lets tests pass malformed strings through;
// meetingsOverlapping is where they are read.
inline store::Meeting meeting(std::int64_t id, std::string title, std::string start,
                              std::string end, std::string color) {
  store::Meeting m;
  m.id = id;
  m.title = std::move(title);
  m.startAt = std::move(start);
  m.endAt = std::move(end);
  m.color = std::move(color);
  return m;
}

// The dates are 6, 8, 8 and 19 Tevet 5787, so the month gets all four notes and 18 December gets
// notes 2 and 3, one with only a body and one with only a title.
inline std::vector<store::Note> allNotes() {
  return {
      note(1, hebrewOf(2026, 12, 16), "<b>x</b>&"),
      note(2, hebrewOf(2026, 12, 18), "", "לקנות חלות ויין לשבת"),
      note(3, hebrewOf(2026, 12, 18), "להתקשר לסבתא לפני כניסת השבת"),
      note(4, hebrewOf(2026, 12, 29), "Dentist appointment"),
  };
}

// A title longer than any page shows whole, a hostile colour, a meeting over midnight.
inline const std::string kLongTitle = "פגישת תכנון ארוכה מאוד עם כל צוות הפיתוח והשיווק";

// Times are in UTC and Jerusalem is two hours ahead in December: meeting 9 runs from 22:00 on the
// 17th to 07:30 on the 18th and so belongs to both days.
inline std::vector<store::Meeting> allMeetings() {
  return {
      meeting(3, "ישיבת צוות", "2026-12-16T07:00:00.000Z", "2026-12-16T08:00:00.000Z",
              "#fff;position:absolute"),
      meeting(8, kLongTitle, "2026-12-17T09:00:00.000Z", "2026-12-17T11:30:00.000Z", "#f59e0b"),
      meeting(9, "משמרת לילה", "2026-12-17T20:00:00.000Z", "2026-12-18T05:30:00.000Z",
              "rgb(99, 102, 241)"),
      meeting(12, "Budget review", "2026-12-24T12:00:00.000Z", "2026-12-24T13:00:00.000Z", ""),
  };
}

inline std::int64_t fixedOf(const hebdate::JewishDate& d) {
  return *hebdate::fixedFromJewish(d.year, d.month, d.day);
}

// Meetings overlapping the Hebrew days from `first` to `last`, by their civil days in Jerusalem.
inline std::vector<store::Meeting> meetingsOverlapping(std::int64_t first, std::int64_t last) {
  std::vector<store::Meeting> out;
  for (const auto& m : allMeetings()) {
    const auto s = localTimeOf(m.startAt, zone()), e = localTimeOf(m.endAt, zone());
    // Both ends are inclusive. Asked for 18 December alone, meeting 9 is kept, as it starts a day
    // before and ends on that day, while meeting 8 ends a day too early. A meeting whose start or
    // end can't be read is skipped.
    if (s && e && s->fixed <= last && e->fixed >= first) out.push_back(m);
  }
  return out;
}

// The callbacks capture nothing, so a test can take the returned value and replace single
// callbacks without affecting other users.
inline ExportSources sources() {
  ExportSources s;
  s.monthGrid = [](std::int64_t y, std::int64_t m) -> Result<hebdate::MonthGrid> {
    auto g = hebdate::BuildMonthGrid(y, m, jerusalem());
    if (g)
      g->cityName = hebdate::cities::Get("jerusalem")->nameHe;  // as the application hands it over
    return g;
  };
  s.weekDays = [](std::int64_t y, std::int64_t m,
                  std::int64_t d) -> Result<std::vector<hebdate::DayInfo>> {
    auto dates = hebdate::weekOf(y, m, d);
    // The first failure, here or for a single day below, ends the call with that error; a partial
    // week is not returned.
    if (!dates) return std::unexpected(dates.error());
    std::vector<hebdate::DayInfo> days;
    for (const auto& date : *dates) {
      auto info = hebdate::InfoForJewishDay(date.year, date.month, date.day, jerusalem());
      if (!info) return std::unexpected(info.error());
      days.push_back(std::move(*info));
    }
    return days;
  };
  s.dayInfo = [](std::int64_t y, std::int64_t m, std::int64_t d) {
    return hebdate::InfoForJewishDay(y, m, d, jerusalem());
  };
  s.yearSummary = [](std::int64_t y) { return hebdate::YearSummary(y, "Asia/Jerusalem"); };
  s.storeOpen = true;
  s.notesForMonth = [](std::int64_t y, std::int64_t m) -> Result<std::vector<store::Note>> {
    std::vector<store::Note> out;
    for (const auto& n : allNotes())
      if (n.hy == y && n.hm == m) out.push_back(n);
    return out;
  };
  s.notesForDay = [](std::int64_t y, std::int64_t m,
                     std::int64_t d) -> Result<std::vector<store::Note>> {
    std::vector<store::Note> out;
    for (const auto& n : allNotes())
      if (n.hy == y && n.hm == m && n.hd == d) out.push_back(n);
    return out;
  };
  s.meetingsForMonth = [](std::int64_t y, std::int64_t m) -> Result<std::vector<store::Meeting>> {
    // The month's length varies, so its last day is looked up. Tevet 5787 has 29 days, giving a
    // range from 11 December 2026 to 8 January 2027.
    const auto n = *hebdate::DaysInMonth(y, m);
    return meetingsOverlapping(fixedOf({y, m, 1}), fixedOf({y, m, n}));
  };
  s.meetingsForDay = [](std::int64_t y, std::int64_t m,
                        std::int64_t d) -> Result<std::vector<store::Meeting>> {
    const auto f = fixedOf({y, m, d});
    return meetingsOverlapping(f, f);
  };
  s.meetingZone = []() -> Result<const date::time_zone*> { return zone(); };
  s.cityNameHe = [] { return hebdate::cities::Get("jerusalem")->nameHe; };
  return s;
}

// The dates each view is exported for: the month, the week of the meetings,
// Friday 18 December 2026 (the night meeting ends that morning), the year.
inline hebdate::JewishDate monthDate() { return {kYear, kTevet, 1}; }
inline hebdate::JewishDate weekDate() { return hebrewOf(2026, 12, 16); }
inline hebdate::JewishDate dayDate() { return hebrewOf(2026, 12, 18); }
// With months counted from Nisan, month 7 is Tishri, so this is the first day of the year.
inline hebdate::JewishDate yearDate() { return {kYear, 7, 1}; }

}  // namespace calendar_export::sample
