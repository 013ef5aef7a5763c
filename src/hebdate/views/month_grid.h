/*
 * Holds one month as rows of cells together with its header data, and names the JSON key of each
 * field. The structs are plain values: BuildMonthGrid fills them, and fieldsOf pairs keys with
 * members for to_json to write.
 */
#pragma once

// The record behind the month view and the month page.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "hebdate/views/day_info.h"

namespace hebdate {

// Blanks before and after the month are default cells, told apart by inMonth being false; their
// dates and numbers carry no meaning. The clock strings stay empty when the view has no place.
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
  std::vector<AnniversaryMark> anniversaries;  // filled from the store
  std::optional<FastTimes> fast;               // null unless a fast day with a place
};

// The year and month are as requested, while monthNameHe and the Gregorian dates come from the
// normalised month. Without a place cityName is empty.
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

// A new member reaches the JSON only once it is added here as well.
constexpr auto fieldsOf(std::type_identity<MonthCell>) {
  using tamrivo::fields::key;
  using C = MonthCell;
  return tamrivo::fields::record(
      "MonthCell", key("jewish", &C::jewish), key("gregorian", &C::gregorian),
      key("inMonth", &C::inMonth), key("isToday", &C::isToday), key("isShabbat", &C::isShabbat),
      key("isErevShabbat", &C::isErevShabbat), key("holidays", &C::holidays),
      key("dayLetters", &C::dayLetters), key("parshaHe", &C::parshaHe), key("omerDay", &C::omerDay),
      key("chanukahDay", &C::chanukahDay), key("sunrise", &C::sunrise), key("sunset", &C::sunset),
      key("candleLighting", &C::candleLighting), key("havdalah45", &C::havdalah45),
      key("anniversaries", &C::anniversaries), key("fast", &C::fast));
}

constexpr auto fieldsOf(std::type_identity<MonthGrid>) {
  using tamrivo::fields::key;
  using G = MonthGrid;
  return tamrivo::fields::record(
      "MonthGrid", key("year", &G::year), key("month", &G::month),
      key("monthNameHe", &G::monthNameHe), key("yearLetters", &G::yearLetters),
      key("daysInMonth", &G::daysInMonth), key("gregorianFrom", &G::gregorianFrom),
      key("gregorianTo", &G::gregorianTo), key("cityName", &G::cityName),
      key("parshiot", &G::parshiot), key("holidayNames", &G::holidayNames),
      key("weeks", &G::weeks));
}

void to_json(nlohmann::json& j, const MonthCell& c);
void to_json(nlohmann::json& j, const MonthGrid& g);

// Fails when the month can't be normalised, its first day can't be converted or a Shabbat's parsha
// lookup fails.
[[nodiscard]] Result<MonthGrid> BuildMonthGrid(std::int64_t year, std::int64_t month,
                                               const ViewSettings& view);

}  // namespace hebdate
