#pragma once

// The raw rows of the city table, before identifiers, regions and order are
// derived from them.

#include <span>
#include <string_view>

namespace hebdate::cities {

struct CityRow {
  std::string_view NameHe;
  std::string_view NameEn;
  double Lat = 0;
  double Lon = 0;
  std::string_view Timezone;
  std::string_view Country;
};

std::span<const CityRow> builtInRows();

}  // namespace hebdate::cities
