// Bound methods behind the day, week, month and year views and the jump box.

#include <algorithm>

#include "app/anniversary_days.h"
#include "app/app.h"
#include "app/binding.h"
#include "app/place.h"
#include "hebdate/hebdate.h"

namespace app {

namespace cities = hebdate::cities;

namespace {

// The place is handed on still wrapped in its Result, so a place that cannot be found does not
// stop the settings from being built here.
hebdate::ViewSettings viewSettingsOf(const store::Settings& s) {
  // A value stored before the limit was checked is held to it here.
  return hebdate::viewSettingsAt(placeOfSettings(s), s.inIsrael,
                                 std::min(s.candleMin, store::kMaxCandleMin));
}

}  // namespace

// A missing store reads as no anniversaries, so the calendar views can be drawn without one;
// meetingsIn, by contrast, fails in that case. A store that is present but cannot be read is still
// an error.
Result<std::vector<store::Anniversary>> App::anniversaries() const {
  const auto st = store_.load();
  if (!st) return std::vector<store::Anniversary>{};
  auto all = st->ListAnniversaries();
  if (!all) return std::unexpected(all.error());
  // An absent list becomes an empty one, which spares the callers a second test.
  return all->value_or(std::vector<store::Anniversary>{});
}

Result<hebdate::ViewSettings> App::viewSettings() const {
  auto s = currentSettings();
  if (!s) return std::unexpected(s.error());
  return viewSettingsOf(*s);
}

// The day is worked out before the anniversaries are read, so an impossible date fails without
// touching them.
Result<hebdate::DayInfo> App::GetDayInfo(std::int64_t year, std::int64_t month, std::int64_t day) {
  auto view = viewSettings();
  if (!view) return std::unexpected(view.error());
  auto info = hebdate::InfoForJewishDay(year, month, day, *view);
  if (!info) return info;
  auto all = anniversaries();
  if (!all) return std::unexpected(all.error());
  // The marks are looked up by the date inside the finished info, not by the arguments.
  info->anniversaries = marksOn(*all, info->jewish);
  return info;
}

// Each day goes through GetDayInfo, which reads the settings and the anniversaries again every
// time. One day that fails makes the whole week fail; no shorter list is answered.
Result<std::vector<hebdate::DayInfo>> App::GetWeekDays(std::int64_t year, std::int64_t month,
                                                       std::int64_t day) {
  auto week = hebdate::weekOf(year, month, day);
  if (!week) return std::unexpected(week.error());
  std::vector<hebdate::DayInfo> days;
  for (const auto& d : *week) {
    auto info = GetDayInfo(d.year, d.month, d.day);
    if (!info) return std::unexpected(info.error());
    days.push_back(std::move(*info));
  }
  return days;
}

// Takes the full settings where GetDayInfo takes viewSettings(), because the city id is needed
// again for the name.
Result<hebdate::MonthGrid> App::GetMonthGrid(std::int64_t year, std::int64_t month) {
  auto settings = currentSettings();
  if (!settings) return std::unexpected(settings.error());
  auto grid = hebdate::BuildMonthGrid(year, month, viewSettingsOf(*settings));
  if (!grid) return grid;
  // The page shows the Hebrew name of a known city; the English one only as a fallback.
  if (auto city = cities::Get(settings->cityId); city && !city->nameHe.empty())
    grid->cityName = city->nameHe;
  // Read once for the whole grid, then matched against each cell's own date.
  auto all = anniversaries();
  if (!all) return std::unexpected(all.error());
  for (auto& week : grid->weeks)
    for (auto& cell : week)
      if (cell.holidays) cell.anniversaries = marksOn(*all, cell.jewish);
  return grid;
}

Result<std::vector<hebdate::YearMonthSummary>> App::GetYearSummary(std::int64_t year) {
  auto view = viewSettings();
  if (!view) return std::unexpected(view.error());
  // The summary needs only the zone's name from the view settings.
  auto months = hebdate::YearSummary(year, view->zoneName);
  if (!months) return months;
  auto all = anniversaries();
  if (!all) return std::unexpected(all.error());
  for (const auto& a : *all) {
    auto rule = ruleOf(a);
    // Counting starts the year after the event: with hy 5750, the summary of 5750 adds nothing and
    // 5751 is the first that can.
    if (!rule || year <= a.hy) continue;
    // Every observed day counts by itself, so an anniversary kept on two days of one month raises
    // that month's count by 2.
    for (const auto& d : hebdate::observedIn(*rule, year))
      for (auto& m : *months)
        if (m.month == d.month) ++m.anniversaryCount;
  }
  return months;
}

// Depends on the text alone; neither settings nor store is read.
Result<hebdate::JewishDate> App::JumpToDate(std::string text) { return hebdate::ParseJump(text); }

void registerViewMethods(MethodTable& t) {
  t.add("GetDayInfo", &App::GetDayInfo, {"year", "month", "day"});
  t.add("GetWeekDays", &App::GetWeekDays, {"year", "month", "day"});
  t.add("GetMonthGrid", &App::GetMonthGrid, {"year", "month"});
  t.add("GetYearSummary", &App::GetYearSummary, {"year"});
  t.add("JumpToDate", &App::JumpToDate, {"text"});
}

}  // namespace app
