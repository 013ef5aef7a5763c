// The city table: order, derived identifiers and regions, lookup, location.

#include <date/tz.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>
#include <thread>
#include <vector>

#include "hebdate/hebdate.h"

namespace hebdate::cities {
namespace {

// Checks the city table and the functions around it against literal expected values. buildTable
// orders the rows and drops repeated ids, while slug and regionFor derive each id and region from
// the row's name, country and zone. Get finds one row by its normalised id, and Location turns
// that into a place for calculations, with Jerusalem standing in for an unknown id. SearchPlaces
// looks through the table and also through places read from zone table text, whose ids start with
// "tz:". A row added, moved or renamed needs its expectation changed here too.
TEST(CityTable, ListsAllCitiesInPickerOrder) {
  // The order follows the Hebrew names, so it looks shuffled in English. Israel's cities come
  // first, then africa, americas, asia, europe and oceania, each sorted by Hebrew name within
  // itself.
  const std::vector<std::string> expected = {
      "eilat",        "ashdod",       "ashkelon",      "beer-sheva",    "bet-shemesh", "bnei-brak",
      "dimona",       "herzliya",     "hadera",        "holon",         "haifa",       "tiberias",
      "jerusalem",    "kfar-saba",    "modiin",        "nazareth",      "netanya",     "afula",
      "petah-tikva",  "safed",        "kiryat-shmona", "rishon-lezion", "raanana",     "tel-aviv",
      "johannesburg", "buenos-aires", "toronto",       "los-angeles",   "montreal",    "miami",
      "mexico-city",  "new-york",     "sao-paulo",     "chicago",       "bangkok",     "dubai",
      "hong-kong",    "istanbul",     "amsterdam",     "antwerp",       "budapest",    "berlin",
      "vienna",       "london",       "moscow",        "paris",         "melbourne",   "sydney"};
  std::vector<std::string> ids;
  for (const City& c : All()) ids.push_back(c.id);
  EXPECT_EQ(ids, expected);
  EXPECT_EQ(&All(), &All());  // built once, shared
}

TEST(CityTable, RowsCarryTheirData) {
  const City losAngeles{"los-angeles", "לוס אנג׳לס", "Los Angeles",         "americas",
                        34.05223,      -118.24368,   "America/Los_Angeles", "US"};
  // Compares the whole row, including the derived id and region. An empty result is unequal to a
  // City, so a failed lookup fails here too.
  EXPECT_EQ(Get("los-angeles"), losAngeles);
  const City raanana{"raanana", "רעננה",  "Ra'anana",       "israel",
                     32.1836,   34.87386, "Asia/Jerusalem", "IL"};
  EXPECT_EQ(Get("raanana"), raanana);
  EXPECT_EQ(Get("istanbul")->region, "europe");
  EXPECT_EQ(Get("montreal")->timezone, "America/Toronto");
}

TEST(CityTable, EveryZoneResolvesAndEveryRowIsConsistent) {
  for (const City& c : All()) {
    SCOPED_TRACE(c.id);
    // Recomputes the derived fields from the row's own name, country and zone, so neither can
    // drift from its source.
    EXPECT_EQ(c.id, slug(c.nameEn));
    EXPECT_EQ(c.region, regionFor(c.country, c.timezone));
    EXPECT_TRUE(locationOf(c).has_value());
    const date::time_zone* zone = loadTZ(c.timezone);
    // Must stop the test on failure, because the next check dereferences the pointer.
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->name(), c.timezone);
  }
}

TEST(Slug, LowersAndJoinsWords) {
  // An apostrophe vanishes without leaving a hyphen; only the gap between words becomes one.
  EXPECT_EQ(slug("Ra'anana"), "raanana");
  EXPECT_EQ(slug("Rishon LeZion"), "rishon-lezion");
  EXPECT_EQ(slug("Tel Aviv"), "tel-aviv");
}

TEST(RegionFor, TakesTheFirstMatchingRule) {
  struct Case {
    const char* country;
    const char* zone;
    const char* region;
  };
  // The IL row has a European zone on purpose: the country rule must win over the zone prefix. The
  // XX row matches no rule and shows the default, asia.
  const Case cases[] = {
      {"IL", "Europe/London", "israel"},     {"US", "America/New_York", "americas"},
      {"TR", "Europe/Istanbul", "europe"},   {"ZA", "Africa/Johannesburg", "africa"},
      {"AU", "Australia/Sydney", "oceania"}, {"NZ", "Pacific/Auckland", "oceania"},
      {"AE", "Asia/Dubai", "asia"},          {"XX", "UTC", "asia"},
  };
  for (const auto& c : cases) EXPECT_EQ(regionFor(c.country, c.zone), c.region) << c.zone;
}

TEST(BuildTable, SortsStablyAndKeepsTheFirstOfDuplicateIds) {
  // Both spellings of Tel Aviv give the id "tel-aviv", and only the first may stay. The second has
  // the Hebrew name ש, which sorts before ת, so dropping duplicates after sorting would keep the
  // wrong row.
  const CityRow rows[] = {
      {"ב", "Zeta", 1, 1, "Europe/Paris", "FR"},
      {"א", "Alpha", 1, 1, "Asia/Tokyo", "JP"},
      {"ת", "Tel Aviv", 1, 1, "Asia/Jerusalem", "IL"},
      {"א ב", "Beta", 1, 1, "Europe/Rome", "IT"},
      {"אב", "Gamma", 1, 1, "Europe/Rome", "IT"},
      {"ש", "Tel aviv", 2, 2, "Asia/Jerusalem", "IL"},
      {"ק", "Kappa", 1, 1, "Africa/Cairo", "EG"},
  };
  std::vector<std::string> order;
  for (const City& c : buildTable(rows)) order.push_back(c.nameEn);
  // Israel first, then africa < asia < europe; a space sorts before a letter.
  EXPECT_EQ(order,
            (std::vector<std::string>{"Tel Aviv", "Kappa", "Alpha", "Beta", "Gamma", "Zeta"}));
}

TEST(Get, NormalisesTheId) {
  EXPECT_EQ(Get("JERUSALEM")->id, "jerusalem");
  EXPECT_EQ(Get("  jerusalem \t")->id, "jerusalem");
  EXPECT_EQ(Get("Tel-Aviv")->id, "tel-aviv");
  EXPECT_FALSE(Get("rehovot").has_value());
  EXPECT_FALSE(Get("").has_value());
  // Trimming and lowering are all the help an id gets: an inner space is not turned into a hyphen,
  // unlike in slug.
  EXPECT_FALSE(Get("tel aviv").has_value());
}

TEST(Location, FallsBackToJerusalem) {
  // An unknown or empty id yields a successful result, so a caller can't tell the fallback from a
  // real match except by the place's name.
  for (const char* id : {"atlantis", "", "rehovot"}) {
    auto loc = Location(id);
    ASSERT_TRUE(loc);
    EXPECT_EQ(loc->name, "Jerusalem");
    EXPECT_EQ(loc->timezone, "Asia/Jerusalem");
    EXPECT_DOUBLE_EQ(loc->latitude, 31.76904);
    EXPECT_DOUBLE_EQ(loc->longitude, 35.21633);
  }
  auto london = Location(" London ");
  ASSERT_TRUE(london);
  EXPECT_EQ(london->name, "London");
  EXPECT_EQ(london->country, "GB");
  EXPECT_DOUBLE_EQ(london->longitude, -0.12574);
  EXPECT_DOUBLE_EQ(london->elevation, 0);
}

TEST(Location, RefusesCoordinatesOutOfRange) {
  City c = *Get("paris");
  c.lat = 90.5;
  EXPECT_EQ(locationOf(c).error().message, "Latitude out of range [-90,90]");
  // Puts the latitude back in range first, so that the longitude is the only thing left to refuse.
  c.lat = 0;
  c.lon = -180.01;
  EXPECT_EQ(locationOf(c).error().message, "Longitude out of range [-180,180]");
  // The limits themselves are allowed: exactly 180 passes where -180.01 failed.
  c.lon = 180;
  EXPECT_TRUE(locationOf(c).has_value());
}

TEST(CityJson, UsesTheCityPickerKeys) {
  const nlohmann::json j = *Get("tel-aviv");
  EXPECT_EQ(j, nlohmann::json::parse(R"({"id":"tel-aviv","nameHe":"תל אביב","nameEn":"Tel Aviv",
      "region":"israel","lat":32.08088,"lon":34.78057,"timezone":"Asia/Jerusalem","country":"IL"})"));
  // Reading back must restore every field, since the comparison covers the whole row.
  EXPECT_EQ(j.get<City>(), *Get("tel-aviv"));
}

TEST(CityTable, IsSafeToReadFromManyThreads) {
  std::vector<std::thread> threads;
  std::vector<std::size_t> sizes(8);
  // Each thread writes only its own element of a vector that never grows, so the results need no
  // lock. The joins below must come before the sizes are read.
  for (std::size_t i = 0; i < sizes.size(); ++i)
    threads.emplace_back([&sizes, i] { sizes[i] = All().size() + (Get("sydney") ? 1 : 0); });
  for (auto& t : threads) t.join();
  // 48 cities, plus 1 for finding Sydney.
  for (std::size_t size : sizes) EXPECT_EQ(size, 49u);
}

}  // namespace
}  // namespace hebdate::cities

namespace {

using hebdate::cities::Place;
using hebdate::cities::SearchPlaces;

bool holds(const std::vector<Place>& places, std::string_view id) {
  return std::any_of(places.begin(), places.end(), [&](const Place& p) { return p.id == id; });
}

// By name or country, in either language; the table first, then the zone
// database's cities named by ICU.
TEST(SearchPlaces, NameOrCountryInEitherLanguage) {
  struct Case {
    const char* query;
    const char* finds;
    const char* misses;
  };
  // The two spellings of the Hebrew abbreviation for the USA differ in the mark before the last
  // letter, a gershayim or a plain double quote. Both must match: one is checked on a table city,
  // the other on a zone place.
  for (const auto& c : std::vector<Case>{
           {"ירושלים", "jerusalem", "tz:America/Montevideo"},
           {"Montevideo", "tz:America/Montevideo", "jerusalem"},
           {"מונטווידאו", "tz:America/Montevideo", "jerusalem"},
           {"ישראל", "jerusalem", "tz:Asia/Vladivostok"},
           {"Israel", "haifa", "tz:Asia/Vladivostok"},
           {"ארה״ב", "new-york", "tz:Asia/Vladivostok"},
           {"ארה\"ב", "tz:America/Denver", "jerusalem"},
           {"USA", "tz:America/Denver", "tz:Asia/Vladivostok"},
           {"ru", "tz:Asia/Vladivostok", "tz:America/Denver"},
           {"uruguay", "tz:America/Montevideo", "tz:America/Denver"},
       }) {
    auto found = SearchPlaces(c.query);
    EXPECT_TRUE(holds(found, c.finds)) << c.query;
    EXPECT_FALSE(holds(found, c.misses)) << c.query;
    EXPECT_LE(found.size(), 50u) << c.query;
  }
  // A blank query finds nothing, rather than matching every name.
  EXPECT_TRUE(SearchPlaces("  ").empty());
  // A code or a name's beginning before a name that only holds the text.
  auto ru = SearchPlaces("ru");
  auto index = [&](std::string_view id) {
    return std::find_if(ru.begin(), ru.end(), [&](const Place& p) { return p.id == id; }) -
           ru.begin();
  };
  // "ru" is Russia's country code, while Lima matches only through the middle of "Peru".
  EXPECT_LT(index("tz:Asia/Vladivostok"), index("tz:America/Lima"));
  auto jerusalem = SearchPlaces("Jerusalem");
  ASSERT_FALSE(jerusalem.empty());
  EXPECT_EQ(jerusalem[0].id, "jerusalem");
  EXPECT_FALSE(holds(jerusalem, "tz:Asia/Jerusalem"));  // listed once, from the table
  auto montevideo = SearchPlaces("Montevideo");
  ASSERT_EQ(montevideo.size(), 1u);
  EXPECT_EQ(montevideo[0].nameHe, "מונטווידאו");
  EXPECT_EQ(montevideo[0].country, "UY");
  EXPECT_NEAR(montevideo[0].latitude, -34.9, 0.1);
  EXPECT_NEAR(montevideo[0].longitude, -56.2, 0.1);
}

TEST(SearchPlaces, ZoneTableLinesAndTheirCoordinates) {
  // Of the five lines only two give a place: the comment, the unreadable coordinates and the line
  // with too few columns are skipped without failing the rest.
  auto places = hebdate::cities::zonePlaces(
      "# comment\n"
      "UY\t-345429-0561245\tAmerica/Montevideo\n"
      "CH,DE,LI\t+4723+00832\tEurope/Zurich\tSwiss time\n"
      "XX\tbad\tNowhere/Else\n"
      "too few columns\n");
  ASSERT_EQ(places.size(), 2u);
  // -345429 reads as 34 degrees, 54 minutes and 29 seconds south, about -34.908. The sign covers
  // all three parts, so they are summed before negating.
  EXPECT_NEAR(places[0].latitude, -(34 + 54 / 60.0 + 29 / 3600.0), 1e-9);
  EXPECT_NEAR(places[0].longitude, -(56 + 12 / 60.0 + 45 / 3600.0), 1e-9);
  // Where a line lists several countries, the first one is taken.
  EXPECT_EQ(places[1].country, "CH");
  EXPECT_EQ(places[1].nameEn, "Zurich");
  // Longitudes have three digits of degrees, and seconds may be absent: +00832 is 8 degrees 32
  // minutes, about 8.533.
  EXPECT_NEAR(places[1].longitude, 8 + 32 / 60.0, 1e-9);
}

}  // namespace
