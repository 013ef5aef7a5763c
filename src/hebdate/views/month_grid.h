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
  JewishDate jewish;
  GregorianDate gregorian;
  bool inMonth = false;
  bool isToday = false;
  bool isShabbat = false;
  bool isErevShabbat = false;
  std::optional<std::vector<Holiday>> holidays;  // null on blank cells, [] when none
  std::string dayLetters;
  std::string parshaHe;
  std::int64_t omerDay = 0;
  std::int64_t chanukahDay = 0;
  std::string sunrise;
  std::string sunset;
  std::string candleLighting;
  std::string havdalah45;
};

struct MonthGrid {
  std::int64_t year = 0;
  std::int64_t month = 0;
  std::string monthNameHe;
  std::string yearLetters;
  std::int64_t daysInMonth = 0;
  GregorianDate gregorianFrom;
  GregorianDate gregorianTo;
  std::string cityName;
  std::optional<std::vector<std::string>> parshiot;      // null when nothing was added
  std::optional<std::vector<std::string>> holidayNames;  // null when nothing was added
  std::vector<std::vector<MonthCell>> weeks;
};

void to_json(nlohmann::json& j, const MonthCell& c);
void to_json(nlohmann::json& j, const MonthGrid& g);

[[nodiscard]] Result<MonthGrid> BuildMonthGrid(std::int64_t year, std::int64_t month,
                                               const ViewSettings& view);

}  // namespace hebdate
