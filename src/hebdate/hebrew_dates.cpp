// Hebrew dates: validation, and the passage to and from fixed day numbers.

#include <fmt/format.h>

#include <cstdint>

#include "hebdate/dates.h"
#include "hebdate/year_info.h"

namespace hebdate {

using namespace detail;

namespace {

// Days from the epoch below which days * 98496 stays inside 64 bits.
constexpr std::int64_t kPlainDaysLimit = INT64_MAX / 98496;

tamrivo::Error yearError(std::int64_t year) {
  return tamrivo::Error{fmt::format("invalid Hebrew year {}", year)};
}

}  // namespace

// The unchecked year helpers rely on this range, so the functions here that take a year from the
// caller pass through it first.
Result<std::int64_t> checkHebrewYear(std::int64_t year) {
  if (year < 1 || year > kMaxHebrewYear) return std::unexpected(yearError(year));
  return year;
}

namespace detail {

// Validates and normalises a date whose year is already valid, within the
// shape of that year.
Result<JewishDate> normalizeIn(const YearInfo& info, std::int64_t month, std::int64_t day) {
  if (month < 1 || month > 14)
    return tamrivo::Fail(fmt::format("invalid Hebrew Month %!HMonth({})", month));
  if (month == 14) month = 1;
  if (month == 13 && !info.leap) month = 12;
  if (day < 1 || day > monthLengthIn(info, month))
    return tamrivo::Fail(fmt::format("invalid Hebrew day {}", day));
  return JewishDate{info.year, month, day};
}

}  // namespace detail

Result<JewishDate> normalizeJewish(std::int64_t year, std::int64_t month, std::int64_t day) {
  if (auto ok = checkHebrewYear(year); !ok) return std::unexpected(ok.error());
  return normalizeIn(yearInfo(year), month, day);
}

Result<std::int64_t> fixedFromJewish(std::int64_t year, std::int64_t month, std::int64_t day) {
  if (auto ok = checkHebrewYear(year); !ok) return std::unexpected(ok.error());
  const YearInfo info = yearInfo(year);
  auto date = normalizeIn(info, month, day);
  if (!date) return std::unexpected(date.error());
  std::int64_t fixed = info.newYear + date->day - 1;
  const std::int64_t position = monthPosition(date->month, info.leap);
  for (std::int64_t p = 0; p < position; ++p)
    fixed += monthLengthIn(info, monthAtPosition(p, info.leap));
  return fixed;
}

JewishDate jewishFromFixed(std::int64_t fixed) {
  // Years elapsed at the mean year of 35975351/98496 days; the postponements
  // put the true year within one of that count plus one, the guess.
  const std::int64_t days = fixed - kHebrewEpoch;
  std::int64_t elapsed;
  if (days >= 0 && days < kPlainDaysLimit) {
    elapsed = days * 98496 / 35975351;  // 64 bits hold every day of the calendar's years
  } else {
    const __int128 scaled = static_cast<__int128>(days) * 98496;
    __int128 q = scaled / 35975351;
    if (scaled % 35975351 != 0 && scaled < 0) --q;
    elapsed = static_cast<std::int64_t>(q);
  }
  const YearInfo info = yearInfoContaining(fixed, elapsed + 1);
  const std::int64_t year = info.year;
  std::int64_t offset = fixed - info.newYear;
  std::int64_t position = 0;
  for (;;) {
    const std::int64_t month = monthAtPosition(position, info.leap);
    const std::int64_t length = monthLengthIn(info, month);
    if (offset < length) return JewishDate{year, month, offset + 1};
    offset -= length;
    ++position;
  }
}

Result<bool> IsLeapYear(std::int64_t year) {
  if (auto ok = checkHebrewYear(year); !ok) return std::unexpected(ok.error());
  return isLeapYear(year);
}

// Day 1 exists in every month, so only a bad year or month can fail here.
Result<std::int64_t> DaysInMonth(std::int64_t year, std::int64_t month) {
  auto date = normalizeJewish(year, month, 1);
  if (!date) return std::unexpected(date.error());
  return monthLength(date->year, date->month);
}

}  // namespace hebdate
