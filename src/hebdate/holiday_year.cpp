/*
 * Lays the months of one Hebrew year end to end from its New Year day, so that a month and day
 * turn into a fixed day by table lookup, and finds the Saturdays around a day.
 */
#include "hebdate/holiday_year.h"

#include "hebdate/dates.h"

namespace hebdate::observance {

namespace {

// Tishrei first: the order in which a Hebrew year's months follow each other.
constexpr std::array<std::int64_t, 13> kLeapOrder{7, 8, 9, 10, 11, 12, 13, 1, 2, 3, 4, 5, 6};
constexpr std::array<std::int64_t, 12> kCommonOrder{7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6};

// The % operator keeps the sign of x, so a remainder of -1 has to become 6 for days before the
// reference Saturday.
std::int64_t floorMod7(std::int64_t x) {
  std::int64_t r = x % 7;
  return r < 0 ? r + 7 : r;
}

}  // namespace

YearCalendar::YearCalendar(std::int64_t year)
    : year_(year), leap_(isLeapYear(year)), nextNewYear_(newYearFixed(year + 1)) {
  // `day` is carried from one place call to the next, so the months must be placed in year order,
  // not by number.
  std::int64_t day = newYearFixed(year);
  auto place = [&](std::int64_t month) {
    start_[month] = day;
    length_[month] = hebdate::monthLength(year, month);
    day += length_[month];
  };
  if (leap_) {
    for (auto m : kLeapOrder) place(m);
  } else {
    for (auto m : kCommonOrder) place(m);
  }
}

// The constructor leaves slot 13 unfilled in a common year, so month 13 has to read slot 12 there.
std::int64_t YearCalendar::normalMonth(std::int64_t month) const {
  return (month == 13 && !leap_) ? 12 : month;
}

std::int64_t YearCalendar::fixed(std::int64_t month, std::int64_t day) const {
  return start_[normalMonth(month)] + day - 1;
}

std::int64_t YearCalendar::monthLength(std::int64_t month) const {
  return length_[normalMonth(month)];
}

std::int64_t saturdayOnOrBefore(std::int64_t fixed) { return fixed - floorMod7(fixed - kSaturday); }

// A Saturday gives itself, since six days on is still the Friday before the next one; a Sunday
// gives the Saturday six days later.
std::int64_t saturdayOnOrAfter(std::int64_t fixed) { return saturdayOnOrBefore(fixed + 6); }

}  // namespace hebdate::observance
