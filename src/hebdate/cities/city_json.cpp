// JSON form of a city, as the city picker receives it.

#include <nlohmann/json.hpp>

#include "common/json_fields.h"
#include "hebdate/cities/cities.h"

namespace hebdate::cities {

void to_json(nlohmann::json& j, const City& c) {
  j = nlohmann::json{{"id", c.id},         {"nameHe", c.nameHe}, {"nameEn", c.nameEn},
                     {"region", c.region}, {"lat", c.lat},       {"lon", c.lon},
                     {"timezone", c.timezone}, {"country", c.country}};
}

void from_json(const nlohmann::json& j, City& c) {
  using tamrivo::json::field;
  field(j, "id", c.id);
  field(j, "nameHe", c.nameHe);
  field(j, "nameEn", c.nameEn);
  field(j, "region", c.region);
  field(j, "lat", c.lat);
  field(j, "lon", c.lon);
  field(j, "timezone", c.timezone);
  field(j, "country", c.country);
}

}  // namespace hebdate::cities
