#pragma once

// Everything the program knows about one Hebrew date.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "hebdate/anniversaries/anniversary_mark.h"
#include "hebdate/cities/cities.h"
#include "hebdate/dates.h"
#include "hebdate/holidays/holidays.h"
#include "hebdate/holidays/omer.h"
#include "hebdate/portions/parsha.h"
#include "hebdate/views/fast_times.h"
#include "hebdate/zmanim/zmanim.h"

namespace hebdate {

struct DayInfo {
  JewishDate jewish;
  GregorianDate gregorian;
  std::string gregorianIso;
  std::int64_t weekdayIndex = 0;
  std::string weekdayNameHe;
  std::string monthNameHe;
  std::string hebrewDateLong;
  std::string dayLetters;
  std::string yearLetters;
  bool isLeapYear = false;
  std::int64_t daysInMonth = 0;
  bool isShabbat = false;
  bool isErevShabbat = false;
  bool isToday = false;
  std::vector<Holiday> holidays;  // [] when none, never null
  std::optional<OmerInfo> omer;
  std::optional<ParshaInfo> parsha;
  std::optional<ZmanimInfo> zmanim;
  std::int64_t chanukahDay = 0;
  std::vector<AnniversaryMark> anniversaries;  // filled from the store
  std::optional<FastTimes> fast;               // null unless a fast day with a place
};

constexpr auto fieldsOf(std::type_identity<DayInfo>) {
  using tamrivo::fields::key;
  using D = DayInfo;
  return tamrivo::fields::record(
      "DayInfo", key("jewish", &D::jewish), key("gregorian", &D::gregorian),
      key("gregorianIso", &D::gregorianIso), key("weekdayIndex", &D::weekdayIndex),
      key("weekdayNameHe", &D::weekdayNameHe), key("monthNameHe", &D::monthNameHe),
      key("hebrewDateLong", &D::hebrewDateLong), key("dayLetters", &D::dayLetters),
      key("yearLetters", &D::yearLetters), key("isLeapYear", &D::isLeapYear),
      key("daysInMonth", &D::daysInMonth), key("isShabbat", &D::isShabbat),
      key("isErevShabbat", &D::isErevShabbat), key("isToday", &D::isToday),
      key("holidays", &D::holidays), key("omer", &D::omer), key("parsha", &D::parsha),
      key("zmanim", &D::zmanim), key("chanukahDay", &D::chanukahDay),
      key("anniversaries", &D::anniversaries), key("fast", &D::fast));
}

void to_json(nlohmann::json& j, const DayInfo& d);

// 0 "ראשון" ... 6 "שבת".
std::string_view weekdayNameHe(std::int64_t weekday);

// "יום <weekday> <day numeral> <month name> <year letters>" of a normalised date.
[[nodiscard]] Result<std::string> formatLong(const JewishDate& date);

// The place's settings as every view reads them.
struct ViewSettings {
  bool inIsrael = true;
  std::optional<cities::GeoLocation> location;  // no times without one
  std::int64_t candleMinutes = 0;
  std::string zoneName;  // decides which day is today
};

// The settings of a city as the views read them: its location and zone
// (Jerusalem's zone without a location).
ViewSettings viewSettingsFor(std::string_view cityId, bool inIsrael, std::int64_t candleMin);
ViewSettings viewSettingsAt(Result<cities::GeoLocation> location, bool inIsrael,
                            std::int64_t candleMin);

[[nodiscard]] Result<DayInfo> InfoForJewishDay(std::int64_t year, std::int64_t month,
                                               std::int64_t day, const ViewSettings& view);

// The seven days, Sunday first, of the week holding the date.
[[nodiscard]] Result<std::vector<JewishDate>> weekOf(std::int64_t year, std::int64_t month,
                                                     std::int64_t day);

}  // namespace hebdate
