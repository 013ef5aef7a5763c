#pragma once

// The built-in table of 48 cities: lookup by identifier, the order in which
// the city picker lists them, and the location record the zmanim take.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/record_fields.h"
#include "common/result.h"
#include "hebdate/cities/city_rows.h"

namespace hebdate::cities {

struct City {
  std::string id;
  std::string nameHe;
  std::string nameEn;
  std::string region;  // israel, africa, americas, asia, europe, oceania
  double lat = 0;
  double lon = 0;
  std::string timezone;
  std::string country;
  bool operator==(const City&) const = default;
};

// The regions regionFor answers.
inline constexpr std::string_view kRegions[] = {"israel", "africa", "americas",
                                                "asia",   "europe", "oceania"};
inline constexpr tamrivo::fields::Literals kRegion{"Region", kRegions};

constexpr auto fieldsOf(std::type_identity<City>) {
  using tamrivo::fields::key;
  return tamrivo::fields::record(
      "City", key("id", &City::id), key("nameHe", &City::nameHe), key("nameEn", &City::nameEn),
      key("region", &City::region, kRegion), key("lat", &City::lat), key("lon", &City::lon),
      key("timezone", &City::timezone), key("country", &City::country));
}

void to_json(nlohmann::json& j, const City& c);
void from_json(const nlohmann::json& j, City& c);

// What the zmanim calculation takes; a table city is at sea level.
struct GeoLocation {
  std::string name;  // English name
  std::string country;
  double latitude = 0;
  double longitude = 0;
  double elevation = 0;
  std::string timezone;
};

std::string slug(std::string_view englishName);
std::string regionFor(std::string_view country, std::string_view zone);

// Derives ids and regions, keeps the first of two rows with one id, and
// sorts: Israel first, then by region, then by Hebrew name.
std::vector<City> buildTable(std::span<const CityRow> rows);

// The built-in table, built once; the same list on every call.
const std::vector<City>& All();
std::optional<City> Get(std::string_view id);

[[nodiscard]] tamrivo::Result<GeoLocation> locationOf(const City& city);
// Jerusalem when the id is unknown.
[[nodiscard]] tamrivo::Result<GeoLocation> Location(std::string_view id);

// The zone a city's views and meetings use: its location's, or Jerusalem's
// when there is no location.
std::string zoneOf(const tamrivo::Result<GeoLocation>& location);
std::string zoneFor(std::string_view id);

}  // namespace hebdate::cities
