#pragma once

// The raw rows of the city table, before identifiers, regions and order are
// derived from them.

#include <span>
#include <string_view>

namespace hebdate::cities {

struct CityRow {
  std::string_view nameHe;
  std::string_view nameEn;
  double lat = 0;
  double lon = 0;
  std::string_view timezone;
  std::string_view country;
};

std::span<const CityRow> builtInRows();

}  // namespace hebdate::cities
