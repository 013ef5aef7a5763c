/*
 * Lays out a Hebrew year by walking its months from New Year, so that later lookups are plain
 * array reads.
 */
#include "hebdate/holidays/holiday_year.h"

#include "hebdate/dates.h"
#include "hebdate/year_info.h"

namespace hebdate::observance {

YearCalendar::YearCalendar(std::int64_t year)
    : year_(year), leap_(isLeapYear(year)), nextNewYear_(newYearFixed(year + 1)) {
  std::int64_t day = newYearFixed(year);
  auto place = [&](std::int64_t month) {
    start_[month] = day;
    length_[month] = hebdate::monthLength(year, month);
    day += length_[month];
  };
  // Calendar order matters here: each start is the running total of the months before it.
  for (auto m : detail::monthOrder(leap_)) place(m);
}

std::int64_t YearCalendar::normalMonth(std::int64_t month) const {
  return (month == 13 && !leap_) ? 12 : month;
}

std::int64_t YearCalendar::fixed(std::int64_t month, std::int64_t day) const {
  return start_[normalMonth(month)] + day - 1;
}

std::int64_t YearCalendar::monthLength(std::int64_t month) const {
  return length_[normalMonth(month)];
}

std::int64_t saturdayOnOrBefore(std::int64_t fixed) {
  // Fixed day 10 gives 10 - 4 = 6, and 6 stays 6.
  return fixed - detail::floorMod(fixed - kSaturday, 7);
}

// 6 + 6 = 12 falls back to 6.
std::int64_t saturdayOnOrAfter(std::int64_t fixed) { return saturdayOnOrBefore(fixed + 6); }

}  // namespace hebdate::observance
