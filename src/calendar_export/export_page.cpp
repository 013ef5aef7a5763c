// The branch of the export for each view: which records are fetched, how the
// personal items are grouped, and the title, file stem and orientation.

#include "calendar_export/export_page.h"

#include <fmt/format.h>

#include "calendar_export/pages.h"

namespace calendar_export {

namespace {

using tamrivo::Fail;

// The zone the meetings were listed in; absent when it cannot be had, and
// then the meetings cannot be placed on days and are left out.
std::optional<const date::time_zone*> meetingZone(const ExportSources& s) {
  if (!s.meetingZone) return std::nullopt;
  auto zone = s.meetingZone();
  if (!zone) return std::nullopt;
  return *zone;  // null: UTC
}

std::string cityNameHe(const ExportSources& s) {
  return s.cityNameHe ? s.cityNameHe() : std::string();
}

// The Hebrew date of the civil day on which a meeting starts in `zone`.
std::optional<hebdate::JewishDate> startDay(const store::Meeting& m, const date::time_zone* zone) {
  const auto start = localTimeOf(m.startAt, zone);
  if (!start) return std::nullopt;
  return hebdate::jewishFromFixed(start->fixed);
}

Result<ExportPage> monthPage(const hebdate::JewishDate& date, const ExportSources& s) {
  if (!s.monthGrid) return Fail("אין נתוני חודש");
  auto grid = s.monthGrid(date.year, date.month);
  if (!grid) return std::unexpected(grid.error());

  // The month as the grid holds it (month 13 of a common year is Adar).
  hebdate::JewishDate month{date.year, date.month, 0};
  for (const auto& week : grid->weeks)
    for (const auto& cell : week)
      if (cell.inMonth && month.day == 0) month = cell.jewish;

  NotesByDay notesByDay;
  MeetingsByDay meetingsByDay;
  if (s.storeOpen) {
    if (s.notesForMonth)
      if (auto list = s.notesForMonth(date.year, date.month))
        for (auto& n : *list) notesByDay[n.hd].push_back(std::move(n));
    const auto zone = meetingZone(s);
    if (s.meetingsForMonth && zone)
      if (auto list = s.meetingsForMonth(date.year, date.month))
        for (auto& m : *list) {
          // A meeting shows on its start day only, so one that began last month is not here.
          const auto day = startDay(m, *zone);
          if (day && day->year == month.year && day->month == month.month)
            meetingsByDay[day->day].push_back(std::move(m));
        }
  }
  ExportPage page;
  page.html = buildMonthPDFHTML(notesByDay, meetingsByDay, *grid);
  page.title = fmt::format("לוח {} {}", grid->monthNameHe, grid->yearLetters);
  page.fileStem = fmt::format("לוח-{}-{}", grid->yearLetters, grid->monthNameHe);
  page.orientation = Orientation::Landscape;
  return page;
}

Result<ExportPage> weekPage(const hebdate::JewishDate& date, const ExportSources& s) {
  if (!s.weekDays) return Fail("אין נתוני שבוע");
  auto days = s.weekDays(date.year, date.month, date.day);
  if (!days) return std::unexpected(days.error());
  if (days->empty()) return Fail("אין נתוני שבוע");

  NotesByKey notesByKey;
  MeetingsByKey meetingsByKey;
  if (s.storeOpen) {
    for (const auto& day : *days) {
      const auto& d = day.jewish;
      const std::string key = weekDayKey(d);
      if (s.notesForDay)
        if (auto list = s.notesForDay(d.year, d.month, d.day)) notesByKey[key] = std::move(*list);
      if (s.meetingsForDay)
        if (auto list = s.meetingsForDay(d.year, d.month, d.day))
          meetingsByKey[key] = std::move(*list);
    }
  }
  ExportPage page;
  page.html = buildWeekPDFHTML(*days, notesByKey, meetingsByKey);
  page.title = fmt::format("שבוע {}–{}", days->front().hebrewDateLong, days->back().dayLetters);
  page.fileStem = fmt::format("שבוע-{}-{}-{}", date.year, date.month, date.day);
  page.orientation = Orientation::Landscape;
  return page;
}

Result<ExportPage> dayPage(const hebdate::JewishDate& date, const ExportSources& s) {
  if (!s.dayInfo) return Fail("אין נתוני יום");
  auto day = s.dayInfo(date.year, date.month, date.day);
  if (!day) return std::unexpected(day.error());

  DayPageInput input;
  input.cityName = cityNameHe(s);
  if (s.storeOpen) {
    const auto& d = day->jewish;
    if (s.notesForDay)
      if (auto list = s.notesForDay(d.year, d.month, d.day)) input.notes = std::move(*list);
    // Times are shown in the zone the meetings were listed in; without it they cannot be.
    if (const auto zone = meetingZone(s); zone && s.meetingsForDay) {
      input.zone = *zone;
      if (auto list = s.meetingsForDay(d.year, d.month, d.day)) input.meetings = std::move(*list);
    }
  }
  ExportPage page;
  page.html = buildDayPDFHTML(input, *day);
  page.title = day->hebrewDateLong;
  page.fileStem = "יום-" + day->hebrewDateLong;
  page.orientation = Orientation::Portrait;
  return page;
}

Result<ExportPage> yearPage(const hebdate::JewishDate& date, const ExportSources& s) {
  if (!s.yearSummary) return Fail("אין נתוני שנה");
  auto months = s.yearSummary(date.year);
  if (!months) return std::unexpected(months.error());
  if (months->empty()) return Fail("אין נתוני שנה");
  const std::string letters = hebdate::yearLetters(date.year);
  ExportPage page;
  page.html = buildYearPDFHTML(letters, cityNameHe(s), *months);
  page.title = "שנת " + letters;
  page.fileStem = "שנה-" + letters;
  page.orientation = Orientation::Landscape;
  return page;
}

}  // namespace

Result<ExportPage> BuildExportPage(View view, const hebdate::JewishDate& date,
                                   const ExportSources& sources) {
  switch (view) {
    case View::Day:
      return dayPage(date, sources);
    case View::Week:
      return weekPage(date, sources);
    case View::Month:
      return monthPage(date, sources);
    case View::Year:
      return yearPage(date, sources);
  }
  return Fail("ייצוא PDF זמין לתצוגת יום, שבוע, חודש או שנה");
}

}  // namespace calendar_export
