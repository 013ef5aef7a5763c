#pragma once

// The place the settings choose: a table city, or the user's own place when
// the city id is "custom".

#include <string>

#include "common/result.h"
#include "hebdate/cities/cities.h"
#include "store/settings.h"

namespace app {

// The custom place (at its height only when elevation is on), else the
// table city, Jerusalem for an unknown id.
[[nodiscard]] tamrivo::Result<hebdate::cities::GeoLocation> placeOfSettings(
    const store::Settings& s);
std::string zoneOfSettings(const store::Settings& s);

// Every bad field of the custom place named in one message; a custom city id
// needs a place.
[[nodiscard]] tamrivo::Status checkPlace(const store::Settings& s);

}  // namespace app
