// Building the city table and looking cities up.

#include "hebdate/cities/cities.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

#include "common/ascii.h"
#include "common/white_space.h"

namespace hebdate::cities {

namespace {

// Matches the lower case that slug produces, so " Tel-Aviv " finds "tel-aviv". Inner spaces are
// kept, so "tel aviv" does not.
std::string normalizeId(std::string_view id) { return tamrivo::asciiLower(tamrivo::trimSpace(id)); }

City cityFrom(const CityRow& row) {
  return City{slug(row.nameEn),
              std::string(row.nameHe),
              std::string(row.nameEn),
              regionFor(row.country, row.timezone),
              row.lat,
              row.lon,
              std::string(row.timezone),
              std::string(row.country)};
}

// Israel first; other regions by name; within a region by the bytes of the
// Hebrew name, which is Hebrew alphabetical order.
bool listedBefore(const City& a, const City& b) {
  // False orders before true, which puts Israel ahead of the other regions. The tuples hold
  // references, so no strings are copied per comparison.
  return std::forward_as_tuple(a.region != "israel", a.region, a.nameHe) <
         std::forward_as_tuple(b.region != "israel", b.region, b.nameHe);
}

}  // namespace

// "Ra'anana" becomes "raanana" and "Tel Aviv" becomes "tel-aviv".
std::string slug(std::string_view englishName) {
  std::string out;
  for (char c : englishName) {
    if (c == '\'') continue;
    out += c == ' ' ? '-' : tamrivo::asciiLower(c);
  }
  return out;
}

std::string regionFor(std::string_view country, std::string_view zone) {
  // Country is tested before the zone, because "Asia/Jerusalem" would otherwise fall through to
  // asia.
  if (country == "IL") return "israel";
  if (zone.starts_with("America/")) return "americas";
  if (zone.starts_with("Europe/")) return "europe";
  if (zone.starts_with("Africa/")) return "africa";
  if (zone.starts_with("Australia/") || zone.starts_with("Pacific/")) return "oceania";
  return "asia";
}

std::vector<City> buildTable(std::span<const CityRow> rows) {
  std::vector<City> table;
  std::unordered_set<std::string> seen;
  for (const CityRow& row : rows) {
    City city = cityFrom(row);
    // insert copies the id and tells whether it was new, so the city can be moved afterwards. This
    // runs before sorting, so the row listed first wins.
    if (seen.insert(city.id).second) table.push_back(std::move(city));
  }
  std::stable_sort(table.begin(), table.end(), listedBefore);
  return table;
}

const std::vector<City>& All() {
  // Built on the first call, with initialisation the language makes thread-safe; later calls
  // return the same vector, so references into it stay valid.
  static const std::vector<City> table = buildTable(builtInRows());
  return table;
}

std::optional<City> Get(std::string_view id) {
  const std::string wanted = normalizeId(id);
  for (const City& city : All()) {
    if (city.id == wanted) return city;
  }
  return std::nullopt;
}

}  // namespace hebdate::cities
