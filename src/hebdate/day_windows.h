#pragma once

// The stretch of time a Hebrew day, month or year covers in a time zone, for
// finding what happens in it (meetings are kept as instants). A Hebrew date
// is taken as its civil day, midnight to midnight, as the views show it.

#include <chrono>
#include <cstdint>
#include <optional>

#include "common/result.h"

namespace date {
class time_zone;
}

namespace hebdate {

using tamrivo::Result;

// A run of whole days by fixed day number, both ends included.
struct FixedDays {
  std::int64_t first = 0;
  std::int64_t last = 0;
  bool operator==(const FixedDays&) const = default;
};

// The days of one Hebrew day, month (13 of a common year is Adar) or year
// (1 Tishrei to 29 Elul); an impossible date fails with the calendar's message.
[[nodiscard]] Result<FixedDays> daysOfJewishDay(std::int64_t year, std::int64_t month,
                                                std::int64_t day);
[[nodiscard]] Result<FixedDays> daysOfJewishMonth(std::int64_t year, std::int64_t month);
[[nodiscard]] Result<FixedDays> daysOfJewishYear(std::int64_t year);

// Instants from `from` up to, not including, `to`.
struct DayWindow {
  std::chrono::sys_seconds from;
  std::chrono::sys_seconds to;
  bool operator==(const DayWindow&) const = default;
};

// From local midnight of the first day to exactly 24 hours after the local
// midnight of the last, so a day is 24 hours even across a daylight-saving
// change; a midnight skipped by a change starts at the change. A null zone is
// UTC. Days outside the civil years 0000-9999 are cut off (a day to spare
// either side for offsets): times are kept with four-digit years, and the
// zone library never meets the far years a Hebrew date can name. A run
// wholly outside has no window.
[[nodiscard]] std::optional<DayWindow> windowOfDays(FixedDays days, const date::time_zone* zone);

}  // namespace hebdate
