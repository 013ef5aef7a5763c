/*
 * Gathers what the views show for one Hebrew date. The date is turned into a day number, which
 * yields the civil date and weekday; names, holidays, omer, portion and Chanukah day are then
 * looked up, and prayer and fast times are added when the settings hold a location. The settings
 * are built beforehand from a city or a location and also say which zone decides today. A failed
 * lookup ends the whole record with its error, except the one for today.
 */
#include "hebdate/views/day_info.h"

#include <fmt/format.h>

#include <array>

#include "common/record_json.h"
#include "hebdate/holidays/holiday_cache.h"

namespace hebdate {

std::string_view weekdayNameHe(std::int64_t weekday) {
  static constexpr std::array<std::string_view, 7> kNames = {"ראשון", "שני",  "שלישי", "רביעי",
                                                             "חמישי", "שישי", "שבת"};
  // The double modulo keeps the index in 0..6 for negative input too: -1 gives 6, Shabbat.
  return kNames[static_cast<size_t>(((weekday % 7) + 7) % 7)];
}

// The day number serves to find the weekday and to reject a date that cannot be converted.
Result<std::string> formatLong(const JewishDate& date) {
  auto fixed = fixedFromJewish(date.year, date.month, date.day);
  if (!fixed) return std::unexpected(fixed.error());
  return fmt::format("יום {} {} {} {}", weekdayNameHe(weekdayOf(*fixed)), hebrewNumeral(date.day),
                     hebrewMonthName(date.year, date.month), yearLetters(date.year));
}

ViewSettings viewSettingsFor(std::string_view cityId, bool inIsrael, std::int64_t candleMin) {
  return viewSettingsAt(cities::Location(cityId), inIsrael, candleMin);
}

ViewSettings viewSettingsAt(Result<cities::GeoLocation> location, bool inIsrael,
                            std::int64_t candleMin) {
  // zoneOf must read the location before it is moved from below. A failed location is no error
  // here: the settings just carry none, and the views then show no times.
  ViewSettings v{
      .inIsrael = inIsrael, .candleMinutes = candleMin, .zoneName = cities::zoneOf(location)};
  if (location) v.location = std::move(*location);
  return v;
}

// Leaves anniversaries empty for the caller to fill.
Result<DayInfo> InfoForJewishDay(std::int64_t year, std::int64_t month, std::int64_t day,
                                 const ViewSettings& view) {
  auto d = normalizeJewish(year, month, day);
  if (!d) return std::unexpected(d.error());
  auto fixed = fixedFromJewish(d->year, d->month, d->day);
  if (!fixed) return std::unexpected(fixed.error());
  // Civil date and weekday come from the same day number, so they cannot disagree.
  GregorianDate g = gregorianFromFixed(*fixed);
  std::int64_t w = weekdayOf(*fixed);

  DayInfo info;
  info.jewish = {year, month, day};
  info.gregorian = g;
  info.gregorianIso = fmt::format("{:04}-{:02}-{:02}", g.year, g.month, g.day);
  info.weekdayIndex = w;
  info.weekdayNameHe = std::string(weekdayNameHe(w));
  info.monthNameHe = hebrewMonthName(d->year, d->month);
  auto longLine = formatLong(*d);
  if (!longLine) return std::unexpected(longLine.error());
  info.hebrewDateLong = *longLine;
  info.dayLetters = hebrewNumeral(day);
  info.yearLetters = yearLetters(year);
  info.isLeapYear = isLeapYear(d->year);
  info.daysInMonth = monthLength(d->year, d->month);
  info.isShabbat = w == 6;
  info.isErevShabbat = w == 5;
  // If today cannot be determined, the day is simply not marked and the record still succeeds.
  auto today = TodayJewish(view.zoneName);
  info.isToday = today && *today == JewishDate{year, month, day};

  auto holidays = holidaysFor(*d, view.inIsrael);
  auto omer = omerFor(*d, view.inIsrael);
  auto parsha = parshaFor(*d, view.inIsrael);
  auto chanukah = chanukahDayFor(*d);
  // When several lookups fail, the first in this order decides the error returned.
  if (!holidays) return std::unexpected(holidays.error());
  if (!omer) return std::unexpected(omer.error());
  if (!parsha) return std::unexpected(parsha.error());
  if (!chanukah) return std::unexpected(chanukah.error());
  info.holidays = std::move(*holidays);
  info.omer = std::move(*omer);
  info.parsha = std::move(*parsha);
  info.chanukahDay = *chanukah;

  // Both kinds of times share one place and day number; without a location both stay empty.
  if (view.location) {
    ZmanimPlace place = placeOf(*view.location, view.candleMinutes);
    info.zmanim = zmanimOn(place, *fixed);
    auto year = observance::observancesOf(d->year, view.inIsrael);
    info.fast = fastTimesOn(observance::fastKindOn(*year, *fixed), place, *fixed);
  }
  return info;
}

Result<std::vector<JewishDate>> weekOf(std::int64_t year, std::int64_t month, std::int64_t day) {
  auto fixed = fixedFromJewish(year, month, day);
  if (!fixed) return std::unexpected(fixed.error());
  // Sunday is weekday 0, so a Wednesday (3) goes back three days and a Sunday none. Stepping in
  // day numbers carries the week across month and year ends.
  std::int64_t sunday = *fixed - weekdayOf(*fixed);
  std::vector<JewishDate> week;
  for (std::int64_t i = 0; i < 7; ++i) week.push_back(jewishFromFixed(sunday + i));
  return week;
}

void to_json(nlohmann::json& j, const DayInfo& d) { tamrivo::json::writeFields(j, d); }

}  // namespace hebdate
