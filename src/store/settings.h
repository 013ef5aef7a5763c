#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace store {

struct Settings {
  std::string language;
  std::string theme;
  bool inIsrael = false;
  std::string cityId;
  std::int64_t candleMin = 0;
  bool soundOn = false;
  bool shabbatAlert = false;
  std::string defaultView;
  bool operator==(const Settings&) const = default;
};

// The most minutes before sunset that candle lighting may take; 0 and below
// choose the city's own custom.
inline constexpr std::int64_t kMaxCandleMin = 120;

// What GetSettings answers for every key that has no row.
Settings StoreDefaults();
// What the App answers while no store is open.
Settings BuiltinDefaults();

void to_json(nlohmann::json& j, const Settings& s);
void from_json(const nlohmann::json& j, Settings& s);

}  // namespace store
