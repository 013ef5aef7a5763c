#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/record_fields.h"

namespace store {

// A place of the user's own, used when the city id is kCustomCity.
struct CustomPlace {
  std::string name;
  double latitude = 0;
  double longitude = 0;
  double elevation = 0;  // metres above sea level
  std::string timezone;  // an IANA zone name
  bool operator==(const CustomPlace&) const = default;
};

inline constexpr std::string_view kCustomCity = "custom";

constexpr auto fieldsOf(std::type_identity<CustomPlace>) {
  using tamrivo::fields::key;
  using P = CustomPlace;
  return tamrivo::fields::record("CustomPlace", key("name", &P::name),
                                 key("latitude", &P::latitude), key("longitude", &P::longitude),
                                 key("elevation", &P::elevation), key("timezone", &P::timezone));
}

void to_json(nlohmann::json& j, const CustomPlace& p);
void from_json(const nlohmann::json& j, CustomPlace& p);

struct Settings {
  std::string language;
  std::string theme;
  bool inIsrael = false;
  std::string cityId;
  std::int64_t candleMin = 0;
  bool soundOn = false;
  bool shabbatAlert = false;
  std::string defaultView;
  // An autostart entry starts the program hidden at login.
  bool startAtLogin = false;
  // Sunrise and sunset seen from the custom place's height.
  bool useElevation = false;
  std::optional<CustomPlace> location;
  bool operator==(const Settings&) const = default;
};

// The most minutes before sunset that candle lighting may take; 0 and below
// choose the city's own custom.
inline constexpr std::int64_t kMaxCandleMin = 120;

// What GetSettings answers by default for every key that has no row.
Settings StoreDefaults();
// What the App answers while no store is open.
Settings BuiltinDefaults();

// What the page may save; "" is what an unset value reads as.
inline constexpr std::string_view kThemes[] = {"dark", "light", "system", ""};
inline constexpr tamrivo::fields::Literals kTheme{"Theme", kThemes};
inline constexpr std::string_view kLanguages[] = {"he", "en", ""};
inline constexpr tamrivo::fields::Literals kLanguage{"Language", kLanguages};
inline constexpr std::string_view kDefaultViews[] = {"day", "week", "month", "year", "items", ""};
inline constexpr tamrivo::fields::Literals kDefaultView{"DefaultView", kDefaultViews};

constexpr auto fieldsOf(std::type_identity<Settings>) {
  using tamrivo::fields::key;
  using S = Settings;
  return tamrivo::fields::record(
      "Settings", key("language", &S::language, kLanguage), key("theme", &S::theme, kTheme),
      key("inIsrael", &S::inIsrael), key("cityId", &S::cityId), key("candleMin", &S::candleMin),
      key("soundOn", &S::soundOn), key("shabbatAlert", &S::shabbatAlert),
      key("defaultView", &S::defaultView, kDefaultView), key("startAtLogin", &S::startAtLogin),
      key("useElevation", &S::useElevation), key("location", &S::location));
}

void to_json(nlohmann::json& j, const Settings& s);
void from_json(const nlohmann::json& j, Settings& s);

}  // namespace store
