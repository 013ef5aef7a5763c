// The British civil calendar: Julian up to 2 September 1752, Gregorian from
// 14 September 1752, no year 0. Formulas after Dershowitz & Reingold, on
// astronomical year numbers (1 BC is year 0) inside this file.

#include <fmt/format.h>

#include "hebdate/dates.h"
#include "hebdate/year_info.h"

namespace hebdate {

using namespace detail;

namespace {

// Converts between civil dates and a running day number, which is also the bridge to Hebrew dates.
// The number has no gap at the reform: 2 September 1752 is 639796 by the Julian formula and 14
// September is 639797 by the Gregorian one. Public functions take and return years without a 0,
// while the helpers count 1 BC as 0, so the shift belongs at the edges only.
constexpr std::int64_t kGregorianReform = 639797;  // 14 September 1752
constexpr std::int64_t kJulianEpoch = -1;          // 1 January 1 (Julian)
// Far beyond any Hebrew year we accept, yet every sum below stays in 64 bits.
constexpr std::int64_t kMaxCivilYear = 2 * kMaxHebrewYear;
constexpr std::int64_t kMaxFixed = 400 * kMaxHebrewYear;

bool gregorianLeap(std::int64_t y) {
  return floorMod(y, 4) == 0 && (floorMod(y, 100) != 0 || floorMod(y, 400) == 0);
}
bool julianLeap(std::int64_t y) { return floorMod(y, 4) == 0; }

// Days before the first of `month` within its year, counted from 1 January.
std::int64_t daysBeforeMonth(std::int64_t month, bool leap) {
  // The division below treats February as 30 days long; from March on, this takes back the one or
  // two days too many. For March it gives 61, corrected to 60 or 59.
  const std::int64_t correction = month <= 2 ? 0 : (leap ? -1 : -2);
  return floorDiv(367 * month - 362, 12) + correction;
}

std::int64_t fixedGregorian(std::int64_t y, std::int64_t m, std::int64_t d) {
  const std::int64_t p = y - 1;
  return 365 * p + floorDiv(p, 4) - floorDiv(p, 100) + floorDiv(p, 400) +
         daysBeforeMonth(m, gregorianLeap(y)) + d;
}

std::int64_t fixedJulian(std::int64_t y, std::int64_t m, std::int64_t d) {
  const std::int64_t p = y - 1;
  return kJulianEpoch - 1 + 365 * p + floorDiv(p, 4) + daysBeforeMonth(m, julianLeap(y)) + d;
}

std::int64_t gregorianYearOf(std::int64_t fixed) {
  const std::int64_t d0 = fixed - 1;
  const std::int64_t n400 = floorDiv(d0, 146097);
  const std::int64_t d1 = floorMod(d0, 146097);
  // The last day of a 400-year cycle makes n100 equal 4, and the last day of a leap year can make
  // n1 equal 4. Both still belong to the year just counted: 31 December 2000 gives 1600 + 400 and
  // must not gain one more.
  const std::int64_t n100 = d1 / 36524;
  const std::int64_t d2 = d1 % 36524;
  const std::int64_t n4 = d2 / 1461;
  const std::int64_t n1 = (d2 % 1461) / 365;
  const std::int64_t year = 400 * n400 + 100 * n100 + 4 * n4 + n1;
  return (n100 == 4 || n1 == 4) ? year : year + 1;
}

std::int64_t julianYearOf(std::int64_t fixed) {
  // Day -1 gives 1464 / 1461, year 1; day -2 gives 1460 / 1461, year 0.
  return floorDiv(4 * (fixed - kJulianEpoch) + 1464, 1461);
}

using FixedOf = std::int64_t (*)(std::int64_t, std::int64_t, std::int64_t);

GregorianDate civilFrom(std::int64_t fixed, std::int64_t year, FixedOf fixedOf, bool leap) {
  const std::int64_t priorDays = fixed - fixedOf(year, 1, 1);
  // Pads February to 30 days again so one division finds the month. For 2 September 1752, 245
  // prior days plus 1 give 3325 / 367, month 9.
  const std::int64_t correction = fixed < fixedOf(year, 3, 1) ? 0 : (leap ? 1 : 2);
  const std::int64_t month = floorDiv(12 * (priorDays + correction) + 373, 367);
  const std::int64_t day = fixed - fixedOf(year, month, 1) + 1;
  return GregorianDate{year <= 0 ? year - 1 : year, month, day};
}

bool before(std::int64_t y, std::int64_t m, std::int64_t d, std::int64_t y2, std::int64_t m2,
            std::int64_t d2) {
  if (y != y2) return y < y2;
  if (m != m2) return m < m2;
  return d < d2;
}

}  // namespace

Result<std::int64_t> fixedFromGregorian(std::int64_t year, std::int64_t month, std::int64_t day) {
  if (year == 0) return tamrivo::Fail("Error: There was no year 0");
  // These bounds come before any arithmetic so that the sums below cannot overflow.
  if (year < -kMaxCivilYear || year > kMaxCivilYear || month < -12 * kMaxCivilYear ||
      month > 12 * kMaxCivilYear || day < -kMaxFixed || day > kMaxFixed)
    return tamrivo::Fail("Gregorian date out of range");
  // Months count on across year ends; the year before 1 is -1.
  std::int64_t y = (year < 0 ? year + 1 : year) + floorDiv(month - 1, 12);
  // Month 0 of year 1 becomes December of astronomical year 0, and month 13 of year -1 becomes
  // January of year 1.
  const std::int64_t m = floorMod(month - 1, 12) + 1;
  const std::int64_t shown = y <= 0 ? y - 1 : y;
  // The calendar is chosen by the day as given, which is not normalised; day 0 of March then
  // counts back to the last of February.
  if (before(shown, m, day, 1752, 9, 3)) return fixedJulian(y, m, day);
  if (before(shown, m, day, 1752, 9, 14))
    return tamrivo::Fail("Error: Date is between GREG_ADJUSTMENT_BEGIN and GREG_ADJUSTMENT_END");
  return fixedGregorian(y, m, day);
}

GregorianDate gregorianFromFixed(std::int64_t fixed) {
  if (fixed >= kGregorianReform) {
    const std::int64_t y = gregorianYearOf(fixed);
    return civilFrom(fixed, y, fixedGregorian, gregorianLeap(y));
  }
  const std::int64_t y = julianYearOf(fixed);
  return civilFrom(fixed, y, fixedJulian, julianLeap(y));
}

Result<GregorianDate> JewishToGregorian(std::int64_t year, std::int64_t month, std::int64_t day) {
  auto fixed = fixedFromJewish(year, month, day);
  if (!fixed) return std::unexpected(fixed.error());
  return gregorianFromFixed(*fixed);
}

Result<JewishDate> GregorianToJewish(std::int64_t year, std::int64_t month, std::int64_t day) {
  auto fixed = fixedFromGregorian(year, month, day);
  if (!fixed) return std::unexpected(fixed.error());
  const JewishDate date = jewishFromFixed(*fixed);
  // A valid civil date can still fall in a Hebrew year outside the accepted range.
  if (auto ok = checkHebrewYear(date.year); !ok) return std::unexpected(ok.error());
  return date;
}

}  // namespace hebdate
