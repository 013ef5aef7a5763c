#pragma once

// The annual Torah-reading schedule of one Hebrew year: the portion (or pair
// of portions) read on each of its Saturdays.

#include <cstdint>
#include <optional>
#include <vector>

#include "hebdate/holidays/holiday_year.h"

namespace hebdate::observance {

// Portions are numbered 1 (Bereshit) to 53 (Ha'azinu).
inline constexpr int kBereshit = 1;
inline constexpr int kBeshalach = 16;
inline constexpr int kNitzavim = 51;
inline constexpr int kVayeilech = 52;
inline constexpr int kHaazinu = 53;

struct Reading {
  int first = 0;   // 0: a festival Saturday with no weekly portion
  int second = 0;  // the second portion of a combined pair, else 0
  bool festival() const { return first == 0; }
  bool combined() const { return second != 0; }
};

// Every Saturday from the first on or after 1 Tishrei to the last before the
// next 1 Tishrei, a week apart.
struct ReadingSchedule {
  std::int64_t firstSaturday = 0;
  std::vector<Reading> readings;

  // The reading of a Saturday of this year, if it is one.
  std::optional<Reading> on(std::int64_t saturday) const;
  // The Saturday on which a portion is read on its own or as first of a pair.
  std::optional<std::int64_t> saturdayOf(int portion) const;
};

ReadingSchedule buildReadingSchedule(const YearCalendar& cal, bool inIsrael);

}  // namespace hebdate::observance
