// JSON form of a city, as the city picker receives it.

#include <nlohmann/json.hpp>

#include "common/json_fields.h"
#include "hebdate/cities/cities.h"

namespace hebdate::cities {

// Maps a City to and from a flat JSON object with the same eight keys in both directions, so a
// renamed key must change in both functions. Id and region are carried as given, not derived
// again.
void to_json(nlohmann::json& j, const City& c) {
  j = nlohmann::json{{"id", c.ID},         {"nameHe", c.NameHe}, {"nameEn", c.NameEn},
                     {"region", c.Region}, {"lat", c.Lat},       {"lon", c.Lon},
                     {"timezone", c.Timezone}, {"country", c.Country}};
}

void from_json(const nlohmann::json& j, City& c) {
  using tamrivo::json::field;
  // A missing or null key leaves the member as it was, so decoding into a used City can keep old
  // values; a wrong type throws DecodeError.
  field(j, "id", c.ID);
  field(j, "nameHe", c.NameHe);
  field(j, "nameEn", c.NameEn);
  field(j, "region", c.Region);
  field(j, "lat", c.Lat);
  field(j, "lon", c.Lon);
  field(j, "timezone", c.Timezone);
  field(j, "country", c.Country);
}

}  // namespace hebdate::cities
