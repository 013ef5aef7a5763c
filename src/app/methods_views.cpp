// Bound methods behind the day, week, month and year views and the jump box.

#include <algorithm>

#include "app/app.h"
#include "app/binding.h"
#include "app/place.h"
#include "hebdate/hebdate.h"

namespace app {

namespace cities = hebdate::cities;

namespace {

hebdate::ViewSettings viewSettingsOf(const store::Settings& s) {
  // A value stored before the limit was checked is held to it here.
  return hebdate::viewSettingsAt(placeOfSettings(s), s.inIsrael,
                                 std::min(s.candleMin, store::kMaxCandleMin));
}

}  // namespace

Result<hebdate::ViewSettings> App::viewSettings() const {
  auto s = currentSettings();
  if (!s) return std::unexpected(s.error());
  return viewSettingsOf(*s);
}

Result<hebdate::DayInfo> App::GetDayInfo(std::int64_t year, std::int64_t month, std::int64_t day) {
  auto view = viewSettings();
  if (!view) return std::unexpected(view.error());
  return hebdate::InfoForJewishDay(year, month, day, *view);
}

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

Result<hebdate::MonthGrid> App::GetMonthGrid(std::int64_t year, std::int64_t month) {
  auto settings = currentSettings();
  if (!settings) return std::unexpected(settings.error());
  auto grid = hebdate::BuildMonthGrid(year, month, viewSettingsOf(*settings));
  if (!grid) return grid;
  // The page shows the Hebrew name of a known city; the English one only as a fallback.
  if (auto city = cities::Get(settings->cityId); city && !city->nameHe.empty())
    grid->cityName = city->nameHe;
  return grid;
}

Result<std::vector<hebdate::YearMonthSummary>> App::GetYearSummary(std::int64_t year) {
  auto view = viewSettings();
  if (!view) return std::unexpected(view.error());
  return hebdate::YearSummary(year, view->zoneName);
}

Result<hebdate::JewishDate> App::JumpToDate(std::string text) { return hebdate::ParseJump(text); }

void registerViewMethods(MethodTable& t) {
  t.add("GetDayInfo", &App::GetDayInfo, {"year", "month", "day"});
  t.add("GetWeekDays", &App::GetWeekDays, {"year", "month", "day"});
  t.add("GetMonthGrid", &App::GetMonthGrid, {"year", "month"});
  t.add("GetYearSummary", &App::GetYearSummary, {"year"});
  t.add("JumpToDate", &App::JumpToDate, {"text"});
}

}  // namespace app
