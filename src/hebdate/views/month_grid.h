#pragma once

// The record behind the month view and the month page.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "hebdate/views/day_info.h"

namespace hebdate {

struct MonthCell {
  JewishDate Jewish;
  GregorianDate Gregorian;
  bool InMonth = false;
  bool IsToday = false;
  bool IsShabbat = false;
  bool IsErevShabbat = false;
  std::optional<std::vector<Holiday>> Holidays;  // null on blank cells, [] when none
  std::string DayLetters;
  std::string ParshaHe;
  std::int64_t OmerDay = 0;
  std::int64_t ChanukahDay = 0;
  std::string Sunrise;
  std::string Sunset;
  std::string CandleLighting;
  std::string Havdalah45;
};

struct MonthGrid {
  std::int64_t Year = 0;
  std::int64_t Month = 0;
  std::string MonthNameHe;
  std::string YearLetters;
  std::int64_t DaysInMonth = 0;
  GregorianDate GregorianFrom;
  GregorianDate GregorianTo;
  std::string CityName;
  std::optional<std::vector<std::string>> Parshiot;      // null when nothing was added
  std::optional<std::vector<std::string>> HolidayNames;  // null when nothing was added
  std::vector<std::vector<MonthCell>> Weeks;
};

void to_json(nlohmann::json& j, const MonthCell& c);
void to_json(nlohmann::json& j, const MonthGrid& g);

[[nodiscard]] Result<MonthGrid> BuildMonthGrid(std::int64_t year, std::int64_t month,
                                               const ViewSettings& view);

}  // namespace hebdate
