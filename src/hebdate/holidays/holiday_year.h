#pragma once

// The month layout of one Hebrew year, as the holiday and reading rules need
// it: fixed days of (month, day) pairs without a conversion per lookup.

#include <array>
#include <cstdint>

#include "hebdate/year_info.h"

namespace hebdate::observance {

class YearCalendar {
 public:
  // The year must be valid (>= 1); callers validate the date they were given.
  explicit YearCalendar(std::int64_t year);
  YearCalendar() = default;

  std::int64_t year() const { return year_; }
  bool leap() const { return leap_; }
  std::int64_t newYear() const { return start_[7]; }
  std::int64_t nextNewYear() const { return nextNewYear_; }
  detail::YearInfo info() const { return {year_, newYear(), nextNewYear_ - newYear(), leap_}; }

  // Month 13 of a common year means Adar, as everywhere in the calendar; the
  // day may run past the month's end and simply counts on.
  std::int64_t fixed(std::int64_t month, std::int64_t day) const;
  std::int64_t monthLength(std::int64_t month) const;

 private:
  std::int64_t normalMonth(std::int64_t month) const;

  std::int64_t year_ = 0;
  bool leap_ = false;
  std::int64_t nextNewYear_ = 0;
  std::array<std::int64_t, 14> start_{};  // by month number 1..13
  std::array<std::int64_t, 14> length_{};
};

inline constexpr std::int64_t kSaturday = 6;

std::int64_t saturdayOnOrBefore(std::int64_t fixed);
std::int64_t saturdayOnOrAfter(std::int64_t fixed);

}  // namespace hebdate::observance
