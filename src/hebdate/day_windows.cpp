/*
 * Turns a Hebrew day, month or year into an inclusive run of fixed days, and such a run into a
 * half-open stretch of instants in a zone. The first step fails on an impossible date; the second
 * gives an empty optional for a run outside the bounds.
 */
#include "hebdate/day_windows.h"

#include <date/tz.h>

#include <algorithm>

#include "hebdate/dates.h"
#include "hebdate/year_info.h"

namespace hebdate {
namespace {

// 0000-01-01 less a day, and 9999-12-31 and a day.
constexpr std::int64_t kFirstWindowFixed = -365 - 1;
constexpr std::int64_t kLastWindowFixed = 3652059 + 1;

std::chrono::sys_seconds midnightOf(std::int64_t fixed, const date::time_zone* zone) {
  const date::local_days day{date::days{fixed - kUnixEpochFixed}};
  if (!zone) return date::sys_days{day.time_since_epoch()};
  // Without choose::earliest, to_sys throws for a midnight that a clock change skips or repeats;
  // with it, a repeated midnight gives the first.
  return zone->to_sys(day, date::choose::earliest);
}

}  // namespace

Result<FixedDays> daysOfJewishDay(std::int64_t year, std::int64_t month, std::int64_t day) {
  auto fixed = fixedFromJewish(year, month, day);
  if (!fixed) return std::unexpected(fixed.error());
  return FixedDays{*fixed, *fixed};
}

Result<FixedDays> daysOfJewishMonth(std::int64_t year, std::int64_t month) {
  auto length = DaysInMonth(year, month);
  if (!length) return std::unexpected(length.error());
  auto first = fixedFromJewish(year, month, 1);
  if (!first) return std::unexpected(first.error());
  return FixedDays{*first, *first + *length - 1};
}

Result<FixedDays> daysOfJewishYear(std::int64_t year) {
  if (auto ok = checkHebrewYear(year); !ok) return std::unexpected(ok.error());
  const detail::YearInfo info = detail::yearInfo(year);
  return FixedDays{info.newYear, info.newYear + info.length - 1};
}

std::optional<DayWindow> windowOfDays(FixedDays days, const date::time_zone* zone) {
  // Checked before the clamping below, which moves only one end of a run wholly outside and would
  // give a reversed or empty window.
  if (days.last < kFirstWindowFixed || days.first > kLastWindowFixed) return std::nullopt;
  return DayWindow{
      midnightOf(std::max(days.first, kFirstWindowFixed), zone),
      midnightOf(std::min(days.last, kLastWindowFixed), zone) + std::chrono::hours(24)};
}

}  // namespace hebdate
