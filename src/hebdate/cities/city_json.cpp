// JSON form of a city, as the city picker receives it.

#include "common/record_json.h"
#include "hebdate/cities/cities.h"

namespace hebdate::cities {

void to_json(nlohmann::json& j, const City& c) { tamrivo::json::writeFields(j, c); }
void from_json(const nlohmann::json& j, City& c) { tamrivo::json::readFields(j, c); }

}  // namespace hebdate::cities
