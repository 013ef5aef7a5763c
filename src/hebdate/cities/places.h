#pragma once

// Places beyond the city table: the principal cities of the system's
// time-zone database, named in Hebrew and English from ICU's locale data.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/record_fields.h"

namespace hebdate::cities {

struct Place {
  std::string id;  // a table city's id, or "tz:" and the zone's name
  std::string nameHe;
  std::string nameEn;
  std::string country;  // ISO 3166 code
  double latitude = 0;
  double longitude = 0;
  std::string timezone;
  bool operator==(const Place&) const = default;
};

constexpr auto fieldsOf(std::type_identity<Place>) {
  using tamrivo::fields::key;
  return tamrivo::fields::record(
      "Place", key("id", &Place::id), key("nameHe", &Place::nameHe), key("nameEn", &Place::nameEn),
      key("country", &Place::country), key("latitude", &Place::latitude),
      key("longitude", &Place::longitude), key("timezone", &Place::timezone));
}

void to_json(nlohmann::json& j, const Place& p);

inline constexpr std::size_t kMaxPlaces = 50;

// The zones of a zone1970.tab text, each named for its principal country
// (the first listed); lines that do not read are skipped.
std::vector<Place> zonePlaces(std::string_view zoneTab);

// The places whose name or country (either language, its codes and short
// forms) holds the query, ignoring case and the quote marks of abbreviations:
// those it begins or names by code first, each group the table's cities and
// then the system's zone cities; at most kMaxPlaces, none for a blank query.
std::vector<Place> SearchPlaces(std::string_view query);

}  // namespace hebdate::cities
