/*
 * Checks the daily times of ComputeZmanim against a sunrise and sunset table, against worked
 * minutes and by their order within the day, then the cell functions against the full record.
 * Results are "HH:MM" texts, so minutesOf and secondsOf turn them back into numbers before any
 * arithmetic. The tests take cities by id through place and zmanim, except the table test, which
 * builds each location from its row. Dates at the edges of the calendar and of the zone library
 * show when the answer is an error and when it is a record with empty times.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <tuple>

#include "hebdate/hebdate.h"
#include "hebdate/zmanim/solar.h"
#include "hebdate/zmanim/zmanim_rules.h"

namespace {

using hebdate::ComputeZmanim;
using hebdate::ZmanimInfo;
namespace cities = hebdate::cities;

// The id has to be a known one, since the lookup is dereferenced unchecked.
cities::GeoLocation place(const char* id) { return *cities::Location(id); }

// On failure the test is marked failed and a blank record is returned, so only the checks that
// follow see the absent times.
ZmanimInfo zmanim(const char* city, int y, int m, int d, int candleMin = 0) {
  auto z = ComputeZmanim(place(city), y, m, d, candleMin);
  EXPECT_TRUE(z) << z.error().message;
  return z ? *z : ZmanimInfo{};
}

// Needs a filled "HH:MM": an empty time makes the parsing throw, which GoogleTest reports as a
// failure of the running test.
int minutesOf(const std::string& hhmm) {
  return std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(3, 2));
}
int secondsOf(const std::string& hhmmss) {
  return minutesOf(hhmmss) * 60 + std::stoi(hhmmss.substr(6, 2));
}

TEST(Zmanim, SunriseAndSunsetMatchTheReferenceToAMinute) {
  std::ifstream f(std::string(TAMRIVO_TEST_FIXTURES) + "/sun-2025.tsv");
  ASSERT_TRUE(f);
  std::string line;
  std::getline(f, line);  // header
  int rows = 0;
  while (std::getline(f, line)) {
    std::istringstream in(line);
    std::string name, lat, lon, zone, date, rise, set;
    std::getline(in, name, '\t'), std::getline(in, lat, '\t'), std::getline(in, lon, '\t');
    std::getline(in, zone, '\t'), std::getline(in, date, '\t'), std::getline(in, rise, '\t');
    std::getline(in, set, '\t');
    cities::GeoLocation loc{name, "", std::stod(lat), std::stod(lon), 0, zone};
    auto z = ComputeZmanim(loc, std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)),
                           std::stoi(date.substr(8, 2)), 0);
    ASSERT_TRUE(z);
    // Our texts drop the seconds: the reference minute, or the one before when
    // the apparent radius moves the event across a minute boundary.
    EXPECT_NEAR(minutesOf(z->sunrise) * 60 + 30, secondsOf(rise), 90) << name << " " << date;
    EXPECT_NEAR(minutesOf(z->sunset) * 60 + 30, secondsOf(set), 90) << name << " " << date;
    ++rows;
  }
  // Makes sure the loop went through the whole table, as a file with only a header would pass
  // every check inside it.
  EXPECT_EQ(rows, 36);
}

struct CandleCase {
  const char* city;
  int setting;
  int want;
};

TEST(Zmanim, CandleMinutesByPlaceAndSetting) {
  // A setting of 0 or below means the place's own minutes, 40 in the three cities of Israel and 18
  // in New York; a positive setting wins everywhere.
  for (auto c : {CandleCase{"jerusalem", 0, 40}, CandleCase{"eilat", 0, 40},
                 CandleCase{"haifa", -3, 40}, CandleCase{"new-york", 0, 18},
                 CandleCase{"jerusalem", 22, 22}, CandleCase{"new-york", 22, 22}}) {
    auto z = zmanim(c.city, 2025, 3, 14, c.setting);
    EXPECT_EQ(z.candleMinutes, c.want) << c.city << " " << c.setting;
    EXPECT_EQ(minutesOf(z.sunset) - minutesOf(z.candleLighting), c.want) << c.city;
  }
}

TEST(Zmanim, SunsetMinuteRules) {
  using namespace std::chrono;
  auto at = [](int h, int m, int s) {
    return sys_days{2025y / 1 / 1} + hours{h} + minutes{m} + seconds{s};
  };
  struct Case {
    sys_seconds sunset;
    // Candle lighting drops the seconds of sunset, havdalah rounds them to the nearest minute with
    // 30 going up. From 16:31:45, 18 minutes before 16:31 is 16:13, and 45 minutes after 16:32 is
    // 17:17; from 16:31:29 havdalah counts from 16:31 and gives 17:16.
    sys_seconds candle, h45, h72;
  } cases[] = {
      {at(16, 31, 45), at(16, 13, 0), at(17, 17, 0), at(17, 44, 0)},
      {at(16, 31, 29), at(16, 13, 0), at(17, 16, 0), at(17, 43, 0)},
      {at(16, 31, 30), at(16, 13, 0), at(17, 17, 0), at(17, 44, 0)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hebdate::candleLightingAt(c.sunset, 18), c.candle);
    EXPECT_EQ(hebdate::havdalahAt(c.sunset, 45), c.h45);
    EXPECT_EQ(hebdate::havdalahAt(c.sunset, 72), c.h72);
  }
}

TEST(Zmanim, EveryFieldOrderedAndFilled) {
  auto z = zmanim("jerusalem", 2025, 9, 23);
  EXPECT_EQ(z.cityName, "Jerusalem");
  EXPECT_EQ(z.timezone, "Asia/Jerusalem");
  std::vector<std::string> ordered = {
      z.alotHaShachar, z.misheyakir,   z.sunrise,      z.sofZmanShma, z.sofZmanTfilla,  z.chatzot,
      z.minchaGedola,  z.minchaKetana, z.plagHaMincha, z.sunset,      z.beinHashmashos, z.tzeit};
  for (size_t i = 1; i < ordered.size(); ++i)
    EXPECT_LE(minutesOf(ordered[i - 1]), minutesOf(ordered[i])) << i;
  EXPECT_LT(minutesOf(z.sofZmanShmaMGA), minutesOf(z.sofZmanShma));
  EXPECT_LT(minutesOf(z.sofZmanTfillaMGA), minutesOf(z.sofZmanTfilla));
  int mid = (minutesOf(z.sunrise) + minutesOf(z.sunset)) / 2;
  // The tolerance of one minute covers the seconds dropped from the texts and the integer division
  // above.
  EXPECT_NEAR(minutesOf(z.chatzot), mid, 1);
  // The middle of the night before lies near midnight.
  int night = minutesOf(z.chatzotNight);
  // Minutes start again at midnight, so 23:50 is 1430 and 00:20 is 20; a single range could not
  // hold both.
  EXPECT_TRUE(night >= 23 * 60 || night <= 60) << z.chatzotNight;
  EXPECT_EQ(zmanim("rishon-lezion", 2025, 1, 1).cityName, "Rishon LeZion");
}

TEST(Zmanim, MidsummerFarNorthLeavesOnlyUnreachedAnglesEmpty) {
  auto moscow = zmanim("moscow", 2025, 6, 21);
  EXPECT_EQ(moscow.alotHaShachar, "");
  EXPECT_EQ(moscow.misheyakir, "");
  // Five characters is a filled "HH:MM". Times set by sunset plus minutes, such as havdalah72, do
  // not depend on how deep the sun sinks and remain.
  for (const auto& v : {moscow.sunrise, moscow.sunset, moscow.tzeit, moscow.chatzot,
                        moscow.sofZmanShmaMGA, moscow.chatzotNight, moscow.havdalah72})
    EXPECT_EQ(v.size(), 5u);
  auto london = zmanim("london", 2025, 6, 21);
  EXPECT_EQ(london.alotHaShachar, "");
  // In London only the deeper of the two morning angles is out of reach, so each field is left
  // empty on its own.
  EXPECT_NE(london.misheyakir, "");
}

TEST(Zmanim, DaylightSavingChangeFollowsThatDaysClock) {
  // New York moved its clocks forward on 9 March 2025.
  auto before = zmanim("new-york", 2025, 3, 8), after = zmanim("new-york", 2025, 3, 9);
  // The hour of the clock change plus about a minute of later sunset; sunrise gets a minute
  // earlier, so it shows 59.
  EXPECT_NEAR(minutesOf(after.sunset) - minutesOf(before.sunset), 61, 1);
  EXPECT_NEAR(minutesOf(after.sunrise) - minutesOf(before.sunrise), 59, 1);
}

TEST(Zmanim, FarEastAndWestPlaceEventsOnTheRightDay) {
  // Sydney's sunrise falls on the previous UTC day, Los Angeles' sunset on the next.
  auto sydney = zmanim("sydney", 2025, 12, 21), la = zmanim("los-angeles", 2025, 6, 21);
  // 05:40 at UTC+11 is 18:40 UTC on the day before, and 20:08 at UTC-7 is 03:08 UTC on the day
  // after.
  EXPECT_NEAR(minutesOf(sydney.sunrise), 5 * 60 + 40, 5);
  EXPECT_NEAR(minutesOf(la.sunset), 20 * 60 + 8, 5);
}

TEST(Zmanim, RadiusTableMeetsTheKnownEntries) {
  struct Entry {
    int month, day;
    double radius;
  };
  for (auto e : {Entry{1, 1, 0.27108024}, Entry{1, 4, 0.2710893}, Entry{4, 1, 0.2667838},
                 Entry{7, 6, 0.26220388}, Entry{10, 1, 0.26623314}, Entry{12, 31, 0.27108399}})
    EXPECT_NEAR(hebdate::solar::apparentRadius(hebdate::solar::dayOfCommonYear(e.month, e.day)),
                e.radius, 0.0001)
        << e.month << "/" << e.day;
  // 29 February shares the index of the 28th, so a leap day has an entry and later dates do not
  // shift.
  EXPECT_EQ(hebdate::solar::dayOfCommonYear(2, 29), hebdate::solar::dayOfCommonYear(2, 28));
}

TEST(Zmanim, AncientAndFarDatesStillComputeAndBadDatesFail) {
  EXPECT_EQ(zmanim("jerusalem", 1000, 3, 1).sunrise.size(), 5u);
  EXPECT_EQ(zmanim("jerusalem", 6000, 3, 1).sunset.size(), 5u);
  // The change of calendar in 1752 went from 2 to 14 September, so the 5th did not exist.
  EXPECT_FALSE(ComputeZmanim(place("london"), 1752, 9, 5, 0));
}

}  // namespace

namespace {

TEST(Zmanim, YearsFarFromTodayKeepTheirTimes) {
  // Midsummer a thousand years ago, on Jerusalem's local mean time (+2:20:54)
  // rather than today's summer time (+3:00).
  auto now = zmanim("jerusalem", 2025, 6, 21), past = zmanim("jerusalem", 1025, 6, 21);
  // Three hours less 2:20:54 is about 39 minutes, by which the old clock lags today's.
  EXPECT_NEAR(minutesOf(now.sunrise) - 39, minutesOf(past.sunrise), 4);
  EXPECT_NE(zmanim("london", 1, 1, 1).chatzotNight, "");
}

TEST(Zmanim, DaysTheZoneLibraryCannotPlaceHaveEmptyTimes) {
  // Year 100000 lies past the time-zone library's calendar: the record still
  // answers, with its place and minutes and no times.
  ZmanimInfo far = zmanim("london", 100000, 1, 1);
  // Members not named here stay blank, so the comparison also proves that no time was filled in.
  // The 18 is worked out from the place even without a usable date.
  EXPECT_EQ(far,
            (ZmanimInfo{.candleMinutes = 18, .cityName = "London", .timezone = "Europe/London"}));
  EXPECT_NE(zmanim("london", 27000, 1, 1).sunrise, "");
}

// The calendar cell computes four times on its own; each must be the full
// record's field, on ordinary, daylight-saving and midsummer days, north and
// south, with automatic and set candle minutes.
TEST(Zmanim, CellTimesEqualTheFullRecord) {
  using hebdate::CellEvening;
  for (const char* city : {"jerusalem", "new-york", "moscow", "buenos-aires", "london", "eilat"}) {
    for (int candleMin : {0, 22}) {
      auto at = hebdate::placeOf(place(city), candleMin);
      // Clocks change in Israel on 28 March 2025, in London on 30 March, in both on 26 October,
      // and in New York on 1 November 2026, so the same day is ordinary in one city and a change
      // in another.
      for (auto [y, m, d] : {std::tuple{2025, 3, 28},
                             {2025, 3, 30},
                             {2025, 6, 21},
                             {2025, 10, 26},
                             {2026, 11, 1},
                             {1900, 12, 31},
                             {2300, 2, 28},
                             {1000, 7, 4}}) {
        const std::int64_t fixed = *hebdate::fixedFromGregorian(y, m, d);
        const ZmanimInfo full = zmanim(city, y, m, d, candleMin);
        EXPECT_EQ(hebdate::zmanimOn(at, fixed), full);
        // The evening is chosen by the argument, not by the weekday of the date, so all three
        // kinds can be compared on each day.
        auto plain = hebdate::cellZmanimOn(at, fixed, CellEvening::Plain);
        auto friday = hebdate::cellZmanimOn(at, fixed, CellEvening::CandleLighting);
        auto saturday = hebdate::cellZmanimOn(at, fixed, CellEvening::Havdalah);
        const std::string where = std::string(city) + " " + std::to_string(y) + "-" +
                                  std::to_string(m) + "-" + std::to_string(d);
        EXPECT_EQ(plain, (hebdate::CellZmanim{full.sunrise, full.sunset, "", ""})) << where;
        EXPECT_EQ(friday, (hebdate::CellZmanim{full.sunrise, full.sunset, full.candleLighting, ""}))
            << where;
        EXPECT_EQ(saturday, (hebdate::CellZmanim{full.sunrise, full.sunset, "", full.havdalah45}))
            << where;
      }
    }
  }
}

}  // namespace
