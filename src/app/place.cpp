/*
 * Turns the saved settings into the place and time zone that the calendar works with, and checks a
 * custom place before it is saved. Reading is lenient and falls back to the city table, while
 * checkPlace is strict and gathers every complaint of badFields into one failure.
 */
#include "app/place.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <vector>

#include "common/error_codes.h"
#include "hebdate/dates.h"

namespace app {

namespace cities = hebdate::cities;

// The custom id without a stored location goes to the table lookup like any other id. With
// elevation switched off, a place at 800 metres is passed on at height 0.
tamrivo::Result<cities::GeoLocation> placeOfSettings(const store::Settings& s) {
  if (s.cityId != store::kCustomCity || !s.location) return cities::Location(s.cityId);
  const store::CustomPlace& p = *s.location;
  return cities::GeoLocation{
      p.name, "", p.latitude, p.longitude, s.useElevation ? p.elevation : 0, p.timezone};
}

std::string zoneOfSettings(const store::Settings& s) { return cities::zoneOf(placeOfSettings(s)); }

namespace {

// Both ends are included. NaN fails both comparisons, so it counts as out of range.
bool within(double v, double low, double high) { return v >= low && v <= high; }

std::vector<std::string> badFields(const store::CustomPlace& p) {
  std::vector<std::string> bad;
  // A name of spaces and tabs alone counts as empty, since the search finds no other character.
  if (p.name.find_first_not_of(" \t") == std::string::npos)
    bad.emplace_back("location.name must not be empty");
  if (!within(p.latitude, -90, 90)) bad.emplace_back("location.latitude must be within -90..90");
  if (!within(p.longitude, -180, 180))
    bad.emplace_back("location.longitude must be within -180..180");
  if (!within(p.elevation, -500, 9000))
    bad.emplace_back("location.elevation must be within -500..9000 metres");
  if (!hebdate::knownZone(p.timezone))
    bad.emplace_back(fmt::format("location.timezone \"{}\" is not a known time zone", p.timezone));
  return bad;
}

}  // namespace

// A stored location is checked even while a table city is chosen; having none is an error only for
// the custom id.
tamrivo::Status checkPlace(const store::Settings& s) {
  if (!s.location) {
    if (s.cityId == store::kCustomCity)
      return tamrivo::Fail("location is required when cityId is \"custom\"",
                           tamrivo::codes::kInvalidSetting);
    return {};
  }
  auto bad = badFields(*s.location);
  if (bad.empty()) return {};
  return tamrivo::Fail(fmt::format("{}", fmt::join(bad, "; ")), tamrivo::codes::kInvalidSetting);
}

}  // namespace app
