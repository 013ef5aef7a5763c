/*
 * Declares the year view's compact month grids and the holiday search hits, with their JSON keys.
 * YearSummary returns one summary per month, whose weeks are rows of seven cells padded with
 * blanks; SearchHolidaysInYear returns a flat list, each hit giving a holiday and its day in both
 * calendars. Both check the year first and report a failure as an error in place of a partial
 * result.
 */
#pragma once

// A whole Hebrew year, month by month in calendar order: the compact grids of
// the year view, and the search of the year's holidays.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "hebdate/dates.h"
#include "hebdate/holidays/holidays.h"

namespace hebdate {

// A default cell, with day 0 and inMonth false, is a blank that pads the first or last week. Cells
// are built with designated initialisers, so the members must keep this order.
struct YearDayCell {
  std::int64_t day = 0;
  std::string dayLetters;
  std::int64_t gregDay = 0;
  std::int64_t gregMonth = 0;
  bool inMonth = false;
  bool isToday = false;
  bool isShabbat = false;
};

struct YearMonthSummary {
  std::int64_t month = 0;
  std::string monthNameHe;
  std::int64_t days = 0;
  GregorianDate gregorianFrom;
  GregorianDate gregorianTo;
  std::vector<std::vector<YearDayCell>> weeks;
  std::int64_t anniversaryCount = 0;  // filled from the store
};

// Built by position, and the first three members are all strings, so reordering them would still
// compile but swap their values.
struct HolidayHit {
  std::string id;
  std::string name;
  std::string kind;
  JewishDate jewish;
  GregorianDate gregorian;
  bool operator==(const HolidayHit&) const = default;
};

constexpr auto fieldsOf(std::type_identity<YearDayCell>) {
  using tamrivo::fields::key;
  using C = YearDayCell;
  return tamrivo::fields::record("YearDayCell", key("day", &C::day),
                                 key("dayLetters", &C::dayLetters), key("gregDay", &C::gregDay),
                                 key("gregMonth", &C::gregMonth), key("inMonth", &C::inMonth),
                                 key("isToday", &C::isToday), key("isShabbat", &C::isShabbat));
}

constexpr auto fieldsOf(std::type_identity<YearMonthSummary>) {
  using tamrivo::fields::key;
  using M = YearMonthSummary;
  return tamrivo::fields::record("YearMonthSummary", key("month", &M::month),
                                 key("monthNameHe", &M::monthNameHe), key("days", &M::days),
                                 key("gregorianFrom", &M::gregorianFrom),
                                 key("gregorianTo", &M::gregorianTo), key("weeks", &M::weeks),
                                 key("anniversaryCount", &M::anniversaryCount));
}

constexpr auto fieldsOf(std::type_identity<HolidayHit>) {
  using tamrivo::fields::key;
  using H = HolidayHit;
  return tamrivo::fields::record("HolidayHit", key("id", &H::id), key("name", &H::name),
                                 key("kind", &H::kind, kHolidayKind), key("jewish", &H::jewish),
                                 key("gregorian", &H::gregorian));
}

void to_json(nlohmann::json& j, const YearDayCell& c);
void to_json(nlohmann::json& j, const YearMonthSummary& m);
void to_json(nlohmann::json& j, const HolidayHit& h);

// Months follow the calendar and not their numbers, so month 7 (Tishrei) is first and month 6
// last. If today can't be worked out, isToday is false throughout.
[[nodiscard]] Result<std::vector<YearMonthSummary>> YearSummary(std::int64_t year,
                                                                std::string_view zoneName);

// Hits in calendar order; absent when nothing matches.
[[nodiscard]] Result<std::optional<std::vector<HolidayHit>>> SearchHolidaysInYear(
    std::int64_t year, bool inIsrael, std::string_view query);

}  // namespace hebdate
