#pragma once

// The date core of the calendar engine: Hebrew and British-civil dates,
// conversions through fixed day numbers, month arithmetic, today's date.

#include <chrono>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/record_fields.h"
#include "common/result.h"

namespace date {
class time_zone;
}

namespace hebdate {

using tamrivo::Result;

// Month numbering: 1 Nisan ... 6 Elul, 7 Tishrei ... 11 Shvat,
// 12 Adar (Adar I in a leap year), 13 Adar II.
struct JewishDate {
  std::int64_t year = 0;
  std::int64_t month = 0;
  std::int64_t day = 0;
  bool operator==(const JewishDate&) const = default;
};

struct GregorianDate {
  std::int64_t year = 0;
  std::int64_t month = 0;
  std::int64_t day = 0;
  bool operator==(const GregorianDate&) const = default;
};

// The result of a month step: {"year", "month"}.
struct YearMonth {
  std::int64_t year = 0;
  std::int64_t month = 0;
  bool operator==(const YearMonth&) const = default;
};

constexpr auto fieldsOf(std::type_identity<JewishDate>) {
  using tamrivo::fields::key;
  using D = JewishDate;
  return tamrivo::fields::record("JewishDate", key("year", &D::year), key("month", &D::month),
                                 key("day", &D::day));
}

constexpr auto fieldsOf(std::type_identity<GregorianDate>) {
  using tamrivo::fields::key;
  using D = GregorianDate;
  return tamrivo::fields::record("GregorianDate", key("year", &D::year), key("month", &D::month),
                                 key("day", &D::day));
}

constexpr auto fieldsOf(std::type_identity<YearMonth>) {
  using tamrivo::fields::key;
  return tamrivo::fields::record("YearMonth", key("year", &YearMonth::year),
                                 key("month", &YearMonth::month));
}

void to_json(nlohmann::json& j, const JewishDate& d);
void from_json(const nlohmann::json& j, JewishDate& d);
void to_json(nlohmann::json& j, const GregorianDate& d);
void from_json(const nlohmann::json& j, GregorianDate& d);
void to_json(nlohmann::json& j, const YearMonth& d);

// Fixed day numbers: day 1 is Monday, 1 January of year 1 (proleptic Gregorian).
// Weekday index 0 = Sunday ... 6 = Saturday.
std::int64_t weekdayOf(std::int64_t fixed);

// The fixed day of 1 January 1970, from which the clock libraries count days.
inline constexpr std::int64_t kUnixEpochFixed = 719163;

// Hebrew side. The unchecked helpers take a year >= 1.
bool isLeapYear(std::int64_t year);
std::int64_t newYearFixed(std::int64_t year);                     // fixed day of 1 Tishrei
std::int64_t daysInYear(std::int64_t year);                       // 353..355 or 383..385
std::int64_t monthLength(std::int64_t year, std::int64_t month);  // month already normalised

// "invalid Hebrew year %d" outside 1..1,000,000,000.
[[nodiscard]] Result<std::int64_t> checkHebrewYear(std::int64_t year);

// Validates and normalises (month 13 of a common year is 12, month 14 is 1).
[[nodiscard]] Result<JewishDate> normalizeJewish(std::int64_t year, std::int64_t month,
                                                 std::int64_t day);
[[nodiscard]] Result<std::int64_t> fixedFromJewish(std::int64_t year, std::int64_t month,
                                                   std::int64_t day);
JewishDate jewishFromFixed(std::int64_t fixed);

// British civil calendar: Julian to 2 September 1752, Gregorian from
// 14 September 1752; no year 0; month and day are counted on, not checked.
[[nodiscard]] Result<std::int64_t> fixedFromGregorian(std::int64_t year, std::int64_t month,
                                                      std::int64_t day);
GregorianDate gregorianFromFixed(std::int64_t fixed);

// The engine operations.
[[nodiscard]] Result<GregorianDate> JewishToGregorian(std::int64_t year, std::int64_t month,
                                                      std::int64_t day);
[[nodiscard]] Result<JewishDate> GregorianToJewish(std::int64_t year, std::int64_t month,
                                                   std::int64_t day);
[[nodiscard]] Result<bool> IsLeapYear(std::int64_t year);
[[nodiscard]] Result<std::int64_t> DaysInMonth(std::int64_t year, std::int64_t month);
[[nodiscard]] Result<YearMonth> StepMonth(std::int64_t year, std::int64_t month,
                                          std::int64_t delta);
[[nodiscard]] Result<YearMonth> ShiftMonths(std::int64_t year, std::int64_t month,
                                            std::int64_t delta);
std::vector<std::int64_t> MonthOrderForYear(std::int64_t year);

// The computer's local zone for an empty or unknown name.
const date::time_zone* loadTZ(std::string_view name);
// Whether the system's time-zone database holds the zone by that exact name.
bool knownZone(std::string_view name);
[[nodiscard]] Result<JewishDate> TodayJewish(std::string_view zoneName);
// The civil date of `instant` in the zone, as a Hebrew date.
[[nodiscard]] Result<JewishDate> JewishDateAt(std::string_view zoneName,
                                              std::chrono::system_clock::time_point instant);

// Texts shared by every view.
std::string hebrewNumeral(std::int64_t n);
std::string hebrewMonthName(std::int64_t year, std::int64_t month);
std::string yearLetters(std::int64_t year);

}  // namespace hebdate
