#pragma once

// The halachic times of one civil day at one place.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>

#include "common/record_fields.h"
#include "common/result.h"
#include "hebdate/cities/cities.h"

namespace date {
class time_zone;
}

namespace hebdate {

// Every time is "HH:MM" in the place's zone, or empty when it does not occur.
struct ZmanimInfo {
  std::string alotHaShachar;
  std::string misheyakir;
  std::string sunrise;
  std::string sofZmanShma;
  std::string sofZmanShmaMGA;
  std::string sofZmanTfilla;
  std::string sofZmanTfillaMGA;
  std::string chatzot;
  std::string minchaGedola;
  std::string minchaKetana;
  std::string plagHaMincha;
  std::string sunset;
  std::string candleLighting;
  std::int64_t candleMinutes = 0;
  std::string beinHashmashos;
  std::string havdalah45;
  std::string havdalah72;
  std::string tzeit;
  std::string chatzotNight;
  std::string cityName;
  std::string timezone;
  bool operator==(const ZmanimInfo&) const = default;
};

constexpr auto fieldsOf(std::type_identity<ZmanimInfo>) {
  using tamrivo::fields::key;
  using Z = ZmanimInfo;
  return tamrivo::fields::record(
      "ZmanimInfo", key("alotHaShachar", &Z::alotHaShachar), key("misheyakir", &Z::misheyakir),
      key("sunrise", &Z::sunrise), key("sofZmanShma", &Z::sofZmanShma),
      key("sofZmanShmaMGA", &Z::sofZmanShmaMGA), key("sofZmanTfilla", &Z::sofZmanTfilla),
      key("sofZmanTfillaMGA", &Z::sofZmanTfillaMGA), key("chatzot", &Z::chatzot),
      key("minchaGedola", &Z::minchaGedola), key("minchaKetana", &Z::minchaKetana),
      key("plagHaMincha", &Z::plagHaMincha), key("sunset", &Z::sunset),
      key("candleLighting", &Z::candleLighting), key("candleMinutes", &Z::candleMinutes),
      key("beinHashmashos", &Z::beinHashmashos), key("havdalah45", &Z::havdalah45),
      key("havdalah72", &Z::havdalah72), key("tzeit", &Z::tzeit),
      key("chatzotNight", &Z::chatzotNight), key("cityName", &Z::cityName),
      key("timezone", &Z::timezone));
}

void to_json(nlohmann::json& j, const ZmanimInfo& z);

// The setting's minutes when 1 or more; else 40 inside the Israel box, 18 elsewhere.
std::int64_t candleMinutesFor(const cities::GeoLocation& loc, std::int64_t candleMin);

// `year`, `month`, `day` form a civil date of the British calendar. A day
// the time-zone library cannot place (beyond about the year 27,000) has every
// time empty.
[[nodiscard]] tamrivo::Result<ZmanimInfo> ComputeZmanim(const cities::GeoLocation& loc,
                                                        std::int64_t year, std::int64_t month,
                                                        std::int64_t day, std::int64_t candleMin);

// A location with its zone resolved and its candle-lighting minutes chosen,
// for computing many days at one place.
struct ZmanimPlace {
  cities::GeoLocation location;
  const date::time_zone* zone = nullptr;  // UTC when no zone could be loaded
  std::int64_t candleMinutes = 0;
};

ZmanimPlace placeOf(const cities::GeoLocation& loc, std::int64_t candleMin);

// ComputeZmanim for a fixed day number (day 1 is 1 January of year 1).
ZmanimInfo zmanimOn(const ZmanimPlace& place, std::int64_t fixed);

// What a calendar cell shows of a day: sunrise and sunset always, the candle
// lighting and the havdalah only when asked. Each text equals the field of
// the same name in zmanimOn, at a fraction of its cost.
enum class CellEvening { Plain, CandleLighting, Havdalah };

struct CellZmanim {
  std::string sunrise;
  std::string sunset;
  std::string candleLighting;
  std::string havdalah45;
  bool operator==(const CellZmanim&) const = default;
};

CellZmanim cellZmanimOn(const ZmanimPlace& place, std::int64_t fixed, CellEvening evening);

}  // namespace hebdate
