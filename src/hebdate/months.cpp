// Stepping through Hebrew months and the order of months in a year.

#include <fmt/format.h>

#include "hebdate/dates.h"
#include "hebdate/year_info.h"

namespace hebdate {

using namespace detail;

namespace {

// Moves `steps` months along the calendar from a normalised (year, month).
// Counting months from Tishrei of year 1 turns any number of single steps
// into one addition, so a huge delta costs no more than a small one.
Result<YearMonth> moveMonths(const JewishDate& from, __int128 steps) {
  const __int128 target =
      monthsBeforeYear(from.year) + monthPosition(from.month, isLeapYear(from.year)) + steps;
  // Leaving the calendar fails on the first year outside it, as the single
  // steps would.
  if (target < 0) return tamrivo::Fail("invalid Hebrew year 0");
  if (target >= monthsBeforeYear(kMaxHebrewYear + 1))
    return tamrivo::Fail(fmt::format("invalid Hebrew year {}", kMaxHebrewYear + 1));
  const auto index = static_cast<std::int64_t>(target);
  std::int64_t year = floorDiv(19 * index, 235) + 1;
  while (monthsBeforeYear(year + 1) <= index) ++year;
  while (monthsBeforeYear(year) > index) --year;
  return YearMonth{year, monthAtPosition(index - monthsBeforeYear(year), isLeapYear(year))};
}

Result<YearMonth> shift(std::int64_t year, std::int64_t month, __int128 steps) {
  if (steps == 0) return YearMonth{year, month};
  auto date = normalizeJewish(year, month, 1);
  if (!date) return std::unexpected(date.error());
  return moveMonths(*date, steps);
}

}  // namespace

Result<YearMonth> StepMonth(std::int64_t year, std::int64_t month, std::int64_t delta) {
  return shift(year, month, delta > 0 ? 1 : (delta < 0 ? -1 : 0));
}

Result<YearMonth> ShiftMonths(std::int64_t year, std::int64_t month, std::int64_t delta) {
  return shift(year, month, delta);
}

std::vector<std::int64_t> MonthOrderForYear(std::int64_t year) {
  const auto order = monthOrder(isLeapYear(year));
  return {order.begin(), order.end()};
}

}  // namespace hebdate
