#pragma once

// The halachic times of one civil day at one place.

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "common/result.h"
#include "hebdate/cities/cities.h"

namespace hebdate {

// Every time is "HH:MM" in the place's zone, or empty when it does not occur.
struct ZmanimInfo {
  std::string AlotHaShachar;
  std::string Misheyakir;
  std::string Sunrise;
  std::string SofZmanShma;
  std::string SofZmanShmaMGA;
  std::string SofZmanTfilla;
  std::string SofZmanTfillaMGA;
  std::string Chatzot;
  std::string MinchaGedola;
  std::string MinchaKetana;
  std::string PlagHaMincha;
  std::string Sunset;
  std::string CandleLighting;
  std::int64_t CandleMinutes = 0;
  std::string BeinHashmashos;
  std::string Havdalah45;
  std::string Havdalah72;
  std::string Tzeit;
  std::string ChatzotNight;
  std::string CityName;
  std::string Timezone;
  bool operator==(const ZmanimInfo&) const = default;
};

void to_json(nlohmann::json& j, const ZmanimInfo& z);

// The setting's minutes when 1 or more; else 40 inside the Israel box, 18 elsewhere.
std::int64_t candleMinutesFor(const cities::GeoLocation& loc, std::int64_t candleMin);

// `year`, `month`, `day` form a civil date of the British calendar.
[[nodiscard]] tamrivo::Result<ZmanimInfo> ComputeZmanim(const cities::GeoLocation& loc,
                                                       std::int64_t year, std::int64_t month,
                                                       std::int64_t day, std::int64_t candleMin);

}  // namespace hebdate
