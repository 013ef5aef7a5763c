#pragma once

// A whole Hebrew year, month by month in calendar order: the compact grids of
// the year view, and the search of the year's holidays.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "hebdate/dates.h"
#include "hebdate/holidays/holidays.h"

namespace hebdate {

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
};

struct HolidayHit {
  std::string id;
  std::string name;
  std::string kind;
  JewishDate jewish;
  GregorianDate gregorian;
  bool operator==(const HolidayHit&) const = default;
};

void to_json(nlohmann::json& j, const YearDayCell& c);
void to_json(nlohmann::json& j, const YearMonthSummary& m);
void to_json(nlohmann::json& j, const HolidayHit& h);

[[nodiscard]] Result<std::vector<YearMonthSummary>> YearSummary(std::int64_t year,
                                                                std::string_view zoneName);

// Hits in calendar order; absent when nothing matches.
[[nodiscard]] Result<std::optional<std::vector<HolidayHit>>> SearchHolidaysInYear(
    std::int64_t year, bool inIsrael, std::string_view query);

}  // namespace hebdate
