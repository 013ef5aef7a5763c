// The user's own place in the settings: used as a table city is, checked
// field by field, and seen from its height when asked.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app_fixture.h"

using nlohmann::json;

namespace {

class CustomPlace : public AppWithStore {
 protected:
  // Lays the place over the settings stored now and returns them unsaved, so a test can send them
  // itself and look at the refusal.
  json withPlace(json place, bool useElevation = false) {
    json s = *call("GetSettings");
    s["cityId"] = "custom";
    s["location"] = std::move(place);
    s["useElevation"] = useElevation;
    return s;
  }
  // A failed ASSERT leaves this helper alone, not the test that called it.
  void choose(json place, bool useElevation = false) {
    auto saved = call("SaveSettings", {withPlace(std::move(place), useElevation)});
    ASSERT_TRUE(saved) << saved.error().message;
  }
  // Changes the city id and nothing else. In the second round of the comparison below, the
  // Jerusalem place and the elevation flag are therefore still stored when New York is chosen, and
  // the table's times must not be touched by them.
  void chooseCity(const std::string& id) {
    json s = *call("GetSettings");
    s["cityId"] = id;
    ASSERT_TRUE(call("SaveSettings", {s}));
  }
  // The day view takes Hebrew dates, so the civil date is converted first.
  json dayAt(int y, int m, int d) {
    auto h = *call("GregorianToJewish", {y, m, d});
    auto day = call("GetDayInfo", {h["year"], h["month"], h["day"]});
    EXPECT_TRUE(day) << day.error().message;
    return day ? *day : json();
  }
  // The city's name is dropped because it is bound to differ between a table city and the user's
  // place, while the times must match.
  json zmanimAt(int y, int m, int d) {
    json z = dayAt(y, m, d)["zmanim"];
    z.erase("cityName");
    return z;
  }
};

// The keys are those of the `location` setting; a saved place must read back with exactly these.
json place(const char* name, double lat, double lon, double elevation, const char* zone) {
  return {{"name", name},
          {"latitude", lat},
          {"longitude", lon},
          {"elevation", elevation},
          {"timezone", zone}};
}

struct Day {
  int y, m, d;
};

// Ordinary days and each city's daylight-saving changes.
TEST_F(CustomPlace, TimesEqualTheTableCityAtTheSameCoordinates) {
  struct Case {
    const char* city;
    json custom;
    std::vector<Day> days;
  };
  const std::vector<Case> cases = {
      {"jerusalem",
       place("Home", 31.76904, 35.21633, 0, "Asia/Jerusalem"),
       {{2025, 6, 21}, {2025, 3, 28}, {2025, 10, 26}}},
      {"new-york",
       place("Home", 40.71427, -74.00597, 0, "America/New_York"),
       {{2025, 12, 21}, {2025, 3, 9}, {2025, 11, 2}}},
  };
  for (const auto& c : cases) {
    // The table city's answers are gathered first, since choosing the custom place replaces the
    // setting they depend on.
    std::vector<json> table, grids;
    chooseCity(c.city);
    for (auto [y, m, d] : c.days) table.push_back(zmanimAt(y, m, d));
    grids.push_back(*call("GetMonthGrid", {5786, 1}));
    auto today = *call("Today");
    choose(c.custom, true);  // elevation 0 with elevation on: the table's times
    for (size_t i = 0; i < c.days.size(); ++i) {
      auto [y, m, d] = c.days[i];
      EXPECT_EQ(zmanimAt(y, m, d), table[i]) << c.city << " " << y << "-" << m << "-" << d;
    }
    json grid = *call("GetMonthGrid", {5786, 1});
    EXPECT_EQ(grid["cityName"], "Home");
    // The grids as wholes differ in `cityName`, so the weeks are compared by themselves.
    EXPECT_EQ(grid["weeks"], grids[0]["weeks"]) << c.city;
    EXPECT_EQ(*call("Today"), today);
    EXPECT_EQ((*call("GetCity"))["id"], "custom");
    EXPECT_EQ((*call("GetCity"))["timezone"], c.custom["timezone"]);
  }
}

TEST_F(CustomPlace, DateLineAndPolarDaysAnswerWithoutFailing) {
  // Kiritimati keeps the clock fourteen hours ahead of UTC.
  choose(place("Kiritimati", 1.87, -157.4, 0, "Pacific/Kiritimati"));
  json z = dayAt(2025, 3, 20)["zmanim"];
  // Times are zero-padded "HH:MM" texts, so comparing them as strings follows the clock. At 157.4
  // degrees west the Sun runs about ten and a half hours behind UTC and the clock fourteen ahead,
  // a difference of a whole day and a half hour. Sunrise falls near 06:30 once that day is allowed
  // for.
  EXPECT_GT(z["sunset"], z["sunrise"]);
  EXPECT_LT(z["sunrise"], "07:00");
  EXPECT_GT(z["sunrise"], "05:00");
  // Longyearbyen at midsummer: no sunset, no dawn, no nightfall; the fast of
  // 17 Tammuz has no times to give.
  choose(place("Longyearbyen", 78.22, 15.65, 0, "Arctic/Longyearbyen"));
  json summer = dayAt(2025, 7, 13);
  EXPECT_EQ(summer["zmanim"]["sunset"], "");
  EXPECT_EQ(summer["zmanim"]["sunrise"], "");
  // The fast keeps its record with empty times, so a reader of the view need not handle a missing
  // one.
  EXPECT_EQ(summer["fast"], (json{{"startsEve", false}, {"starts", ""}, {"ends", ""}}));
  EXPECT_TRUE(call("GetMonthGrid", {5785, 4}));
  EXPECT_TRUE(call("GetWeekDays", {5785, 4, 17}));
  EXPECT_TRUE(call("GetMonthGrid", {5785, 10}));  // polar night
}

// "05:42" becomes 5 * 60 + 42 = 342. The text must have two-digit hours; an empty time, as on a
// polar day, would throw.
int minutesOf(const json& hhmm) {
  std::string t = hhmm;
  return std::stoi(t.substr(0, 2)) * 60 + std::stoi(t.substr(3, 2));
}

// From 800 m the horizon dips by acos(R / (R + h)), about 0.91 degrees: near
// the equinox at Jerusalem's latitude about four and a quarter minutes of the
// Sun's travel. Times set by degrees or by fixed minutes stay as they are.
TEST_F(CustomPlace, ElevationMovesOnlySunriseAndSunsetByTheDip) {
  json hill = place("Hill", 31.76904, 35.21633, 800, "Asia/Jerusalem");
  // The height of 800 m is stored in both rounds and the flag alone changes, so any difference in
  // the times comes from the flag.
  choose(hill, false);
  json flat = dayAt(2025, 3, 20)["zmanim"];
  choose(hill, true);
  json high = dayAt(2025, 3, 20)["zmanim"];
  int earlier = minutesOf(flat["sunrise"]) - minutesOf(high["sunrise"]);
  int later = minutesOf(high["sunset"]) - minutesOf(flat["sunset"]);
  // Times are given in whole minutes, so a shift of four and a quarter shows as 4 or 5.
  EXPECT_GE(earlier, 4);
  EXPECT_LE(earlier, 5);
  EXPECT_GE(later, 4);
  EXPECT_LE(later, 5);
  for (const char* degrees : {"alotHaShachar", "misheyakir", "tzeit", "beinHashmashos"})
    EXPECT_EQ(high[degrees], flat[degrees]) << degrees;
}

TEST_F(CustomPlace, EachBadFieldIsNamedAndNothingSaved) {
  const json good = place("Home", 31.7, 35.2, 700, "Asia/Jerusalem");
  choose(good);
  // The baseline for every refusal below: after each one the settings must still equal this,
  // including the good place.
  const json saved = *call("GetSettings");
  ASSERT_EQ(saved["location"], good);
  struct Case {
    const char* key;
    json value;
    const char* message;
  };
  // Each row spoils one field of the good place, mostly by a value just past its limit, such as
  // -501 metres against -500. A name of spaces counts as empty.
  for (const auto& c : std::vector<Case>{
           {"name", "  ", "location.name must not be empty"},
           {"latitude", 90.5, "location.latitude must be within -90..90"},
           {"latitude", -91, "location.latitude must be within -90..90"},
           {"longitude", 180.01, "location.longitude must be within -180..180"},
           {"elevation", -501, "location.elevation must be within -500..9000 metres"},
           {"elevation", 9001, "location.elevation must be within -500..9000 metres"},
           {"timezone", "Mars/Olympus",
            "location.timezone \"Mars/Olympus\" is not a known time zone"},
           {"timezone", "", "location.timezone \"\" is not a known time zone"},
       }) {
    json bad = good;
    bad[c.key] = c.value;
    auto r = call("SaveSettings", {withPlace(bad)});
    ASSERT_FALSE(r) << c.key;
    EXPECT_EQ(r.error().message, c.message);
    EXPECT_EQ(r.error().code, "invalid-setting");
    EXPECT_EQ(*call("GetSettings"), saved) << c.key;
  }
  // Faults are gathered rather than stopping at the first: both fields appear in one message,
  // joined by "; ", latitude before time zone.
  json twoBad = good;
  twoBad["latitude"] = 100;
  twoBad["timezone"] = "Nowhere";
  auto r = call("SaveSettings", {withPlace(twoBad)});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message,
            "location.latitude must be within -90..90; location.timezone \"Nowhere\" is not a "
            "known time zone");
  // A null place is refused while the city id is "custom", since there would be nothing to compute
  // from.
  json none = withPlace(nullptr);
  EXPECT_EQ(call("SaveSettings", {none}).error().message,
            "location is required when cityId is \"custom\"");
  EXPECT_EQ(*call("GetSettings"), saved);
}

TEST_F(CustomPlace, PickerSwitchesBackAndForthAndKeepsThePlace) {
  // "custom" is not a city of the table, so the picker can choose it only once a place has been
  // stored.
  EXPECT_EQ(call("SetCity", {"custom"}).error().message, "unknown city");
  const json home = place("Home", 40.0, -75.0, 0, "America/New_York");
  choose(home);
  // Choosing Paris changes the city id but leaves `location` alone, which is what lets the next
  // call return to Home without sending the place again.
  ASSERT_TRUE(call("SetCity", {"paris"}));
  EXPECT_EQ((*call("GetCity"))["id"], "paris");
  ASSERT_TRUE(call("SetCity", {"custom"}));
  EXPECT_EQ((*call("GetCity"))["nameEn"], "Home");
  EXPECT_EQ((*call("GetSettings"))["location"], home);
}

}  // namespace
