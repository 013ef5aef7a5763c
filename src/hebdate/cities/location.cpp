// The location record of a city, as the zmanim calculation takes it.

#include "hebdate/cities/cities.h"

namespace hebdate::cities {

tamrivo::Result<GeoLocation> locationOf(const City& city) {
  if (!(city.lat >= -90 && city.lat <= 90)) return tamrivo::Fail("Latitude out of range [-90,90]");
  if (!(city.lon >= -180 && city.lon <= 180))
    return tamrivo::Fail("Longitude out of range [-180,180]");
  return GeoLocation{city.nameEn, city.country, city.lat, city.lon, 0, city.timezone};
}

tamrivo::Result<GeoLocation> Location(std::string_view id) {
  if (auto city = Get(id)) return locationOf(*city);
  // The table always holds Jerusalem.
  return locationOf(*Get("jerusalem"));
}

std::string zoneOf(const tamrivo::Result<GeoLocation>& location) {
  return location ? location->timezone : "Asia/Jerusalem";
}

std::string zoneFor(std::string_view id) { return zoneOf(Location(id)); }

}  // namespace hebdate::cities
