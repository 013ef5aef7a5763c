/*
 * Answers which holidays and which Chanukah candle day fall on a date, and holds the rules for
 * what is shown and under which kind. A lookup checks the date, fetches the observances of its
 * year, and finds the day by binary search. That search needs the year's lists sorted by fixed
 * day. The filter and kind rules are applied while a year is being built, so a lookup only copies
 * finished entries.
 */
#include "hebdate/holidays/holidays.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/record_json.h"
#include "hebdate/holidays/holiday_cache.h"
#include "hebdate/holidays/holiday_names.h"
#include "hebdate/year_info.h"

namespace hebdate {

namespace {

constexpr std::array<std::string_view, 4> kNationalDays{"Yom HaShoah", "Yom HaZikaron",
                                                        "Yom HaAtzma'ut", "Yom Yerushalayim"};

bool isNationalDay(std::string_view name) {
  return std::find(kNationalDays.begin(), kNationalDays.end(), name) != kNationalDays.end();
}

// equal_range compares element with day for the lower bound and day with element for the upper, so
// each list type needs both argument orders.
struct ByDay {
  bool operator()(const observance::DatedHoliday& h, std::int64_t day) const {
    return h.fixed < day;
  }
  bool operator()(std::int64_t day, const observance::DatedHoliday& h) const {
    return day < h.fixed;
  }
  bool operator()(const HolidayEvent& e, std::int64_t day) const { return e.fixed < day; }
  bool operator()(std::int64_t day, const HolidayEvent& e) const { return day < e.fixed; }
};

}  // namespace

bool keepHoliday(const HolidayEvent& event) {
  if (!event.has(kModernIsraeli)) return true;
  // The full description is tried first; the base name then catches one that carries a qualifier
  // or "Erev ".
  return isNationalDay(event.description) ||
         isNationalDay(observance::baseNameOf(event.description));
}

std::string kindOf(const HolidayEvent& event) {
  // The first match wins, so the order is the rule: an event flagged both festival day and eve is
  // "chag", not "erev".
  if (event.has(kFestivalDay)) return "chag";
  if (event.has(kMinorFast | kMajorFast)) return "tzom";
  if (event.has(kNewMoon)) return "rosh_chodesh";
  if (event.has(kEve)) return "erev";
  if (event.has(kModernIsraeli)) return "national";
  if (event.has(kMinorHoliday)) return "chol";
  return "other";
}

std::vector<Holiday> observance::holidaysOn(const YearObservances& year, std::int64_t fixed) {
  auto [first, last] = std::equal_range(year.shown.begin(), year.shown.end(), fixed, ByDay{});
  std::vector<Holiday> out;
  out.reserve(static_cast<std::size_t>(last - first));
  for (auto it = first; it != last; ++it) out.push_back(it->holiday);
  return out;
}

std::int64_t observance::chanukahDayOn(const YearObservances& year, std::int64_t fixed) {
  // Searches the full events, since the shown entries carry no candle day.
  auto [first, last] = std::equal_range(year.events.begin(), year.events.end(), fixed, ByDay{});
  for (auto it = first; it != last; ++it) {
    if (it->chanukahDay >= 1) return it->chanukahDay;
  }
  return 0;
}

Result<std::vector<Holiday>> holidaysFor(const JewishDate& date, bool inIsrael) {
  // Must come first: building a YearCalendar requires a valid year.
  if (auto ok = checkHebrewYear(date.year); !ok) return tamrivo::Fail(ok.error().message);
  // The cached year knows its months: the day is checked and placed without
  // working out the year's shape again.
  const auto year = observance::observancesOf(date.year, inIsrael);
  auto day = detail::normalizeIn(year->calendar.info(), date.month, date.day);
  if (!day) return tamrivo::Fail(day.error().message);
  return observance::holidaysOn(*year, year->calendar.fixed(day->month, day->day));
}

Result<std::int64_t> chanukahDayFor(const JewishDate& date) {
  auto day = fixedFromJewish(date.year, date.month, date.day);
  if (!day) return tamrivo::Fail(day.error().message);
  // Chanukah is the same everywhere; the Israel list serves both.
  return observance::chanukahDayOn(*observance::observancesOf(date.year, true), *day);
}

void to_json(nlohmann::json& j, const Holiday& h) { tamrivo::json::writeFields(j, h); }
void from_json(const nlohmann::json& j, Holiday& h) { tamrivo::json::readFields(j, h); }

}  // namespace hebdate
