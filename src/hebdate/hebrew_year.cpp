// The arithmetic Jewish calendar: molad of Tishrei, the postponements and the
// 19-year cycle, after the formulas of Dershowitz & Reingold.

#include "hebdate/dates.h"
#include "hebdate/year_info.h"

namespace hebdate {
namespace detail {
namespace {

constexpr std::int64_t kPartsPerDay = 25920;    // 24 hours of 1080 parts
constexpr std::int64_t kPartsPerMonth = 13753;  // a lunation beyond 29 days
constexpr std::int64_t kMoladBeharad = 12084;   // molad of year 1, in parts after day 0

// Days from the epoch to 1 Tishrei before the two postponements that depend
// on the neighbouring years. Folds in "molad zaken" and "lo ADU rosh".
[[gnu::always_inline]] inline std::int64_t elapsedDays(std::int64_t year) {
  const std::int64_t months = floorDiv(235 * year - 234, 19);
  const std::int64_t parts = kMoladBeharad + kPartsPerMonth * months;
  const std::int64_t days = 29 * months + floorDiv(parts, kPartsPerDay);
  // A new year on Sunday, Wednesday or Friday moves one day on.
  return floorMod(3 * (days + 1), 7) < 3 ? days + 1 : days;
}

// 1 Tishrei from the elapsed days of the year before, the year and the year
// after. The correction keeps every year length in the six allowed values
// (the GaTaRaD and BeTU'TaKPaT rules): 356 days would be too long, 382 too short.
std::int64_t newYearFrom(std::int64_t before, std::int64_t current, std::int64_t after) {
  std::int64_t correction = 0;
  if (after - current == 356) {
    correction = 2;
  } else if (current - before == 382) {
    correction = 1;
  }
  return kHebrewEpoch + current + correction;
}

}  // namespace

std::int64_t monthsBeforeYear(std::int64_t year) { return floorDiv(235 * year - 234, 19); }

std::int64_t monthsInYear(bool leap) { return leap ? 13 : 12; }

YearInfo yearInfoContaining(std::int64_t fixed, std::int64_t guess) {
  // A window of four elapsed-day counts gives a year's start and length; it
  // slides one year at a time from the guess, so a near guess costs four.
  std::int64_t year = guess;
  std::int64_t e0 = elapsedDays(year - 1), e1 = elapsedDays(year), e2 = elapsedDays(year + 1),
               e3 = elapsedDays(year + 2);
  for (;;) {
    const std::int64_t start = newYearFrom(e0, e1, e2);
    if (start > fixed) {
      --year;
      e3 = e2, e2 = e1, e1 = e0, e0 = elapsedDays(year - 1);
      continue;
    }
    const std::int64_t next = newYearFrom(e1, e2, e3);
    if (next <= fixed) {
      ++year;
      e0 = e1, e1 = e2, e2 = e3, e3 = elapsedDays(year + 2);
      continue;
    }
    return YearInfo{year, start, next - start, isLeapYear(year)};
  }
}

YearInfo yearInfo(std::int64_t year) {
  // Four elapsed-day counts serve both new years.
  const std::int64_t e0 = elapsedDays(year - 1), e1 = elapsedDays(year), e2 = elapsedDays(year + 1),
                     e3 = elapsedDays(year + 2);
  const std::int64_t start = newYearFrom(e0, e1, e2);
  return YearInfo{year, start, newYearFrom(e1, e2, e3) - start, isLeapYear(year)};
}

}  // namespace detail

using namespace detail;

std::int64_t weekdayOf(std::int64_t fixed) { return floorMod(fixed, 7); }

// Reduced modulo 19 first, so that no year, however far out, overflows.
bool isLeapYear(std::int64_t year) { return floorMod(7 * floorMod(year, 19) + 1, 19) < 7; }

std::int64_t newYearFixed(std::int64_t year) {
  return newYearFrom(elapsedDays(year - 1), elapsedDays(year), elapsedDays(year + 1));
}

std::int64_t daysInYear(std::int64_t year) { return newYearFixed(year + 1) - newYearFixed(year); }

std::int64_t monthLength(std::int64_t year, std::int64_t month) {
  return monthLengthIn(yearInfo(year), month);
}

}  // namespace hebdate
