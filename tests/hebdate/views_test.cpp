// The day, week, month and year records, built on the real engine.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <tuple>
#include <utility>

#include "hebdate/hebdate.h"
#include "hebdate/hebrew_points.h"

namespace {

using hebdate::JewishDate;
using nlohmann::json;
namespace cities = hebdate::cities;

// Settings for a known city id; the lookup is dereferenced unchecked. "Today" is judged in the
// city's own zone. A candleMin of 0 leaves the minutes to the place, which gives 18 in New York.
hebdate::ViewSettings at(const char* city, bool inIsrael = true, int candleMin = 0) {
  auto loc = *cities::Location(city);
  return {inIsrael, loc, candleMin, loc.timezone};
}

// A failed lookup is recorded as a test failure and answered with a null JSON value, so the
// calling test runs on.
json dayJson(std::int64_t y, std::int64_t m, std::int64_t d, const hebdate::ViewSettings& v) {
  auto info = hebdate::InfoForJewishDay(y, m, d, v);
  EXPECT_TRUE(info) << (info ? "" : info.error().message);
  return info ? json(*info) : json();
}

// The month counterpart of dayJson, with the same null value on failure.
json gridJson(std::int64_t y, std::int64_t m, const hebdate::ViewSettings& v) {
  auto g = hebdate::BuildMonthGrid(y, m, v);
  EXPECT_TRUE(g) << (g ? "" : g.error().message);
  return g ? json(*g) : json();
}

JewishDate hebrewOf(int y, int m, int d) { return *hebdate::GregorianToJewish(y, m, d); }

TEST(DayInfo, RoshHashanaRecord) {
  auto d = dayJson(5786, 7, 1, at("jerusalem"));
  EXPECT_EQ(d["gregorianIso"], "2025-09-23");
  // Weekdays count from Sunday as 0, so this Tuesday is 2.
  EXPECT_EQ(d["weekdayIndex"], 2);
  EXPECT_EQ(d["hebrewDateLong"], "יום שלישי א׳ תִשְׁרֵי תשפ״ו");
  EXPECT_EQ(d["dayLetters"], "א׳");
  EXPECT_EQ(d["yearLetters"], "תשפ״ו");
  EXPECT_EQ(d["monthNameHe"], "תִשְׁרֵי");
  EXPECT_EQ(d["daysInMonth"], 30);
  EXPECT_FALSE(d["holidays"].empty());
  EXPECT_EQ(d["omer"], nullptr);
  EXPECT_EQ(d["zmanim"]["cityName"], "Jerusalem");
  // Pins the number of keys in the record: a field added to or dropped from the JSON has to be
  // reflected here.
  EXPECT_EQ(d.size(), 21u);
}

TEST(DayInfo, FridayAndSaturday) {
  auto friday = dayJson(5786, 7, 4, at("jerusalem"));  // 26 September 2025
  EXPECT_TRUE(friday["isErevShabbat"]);
  EXPECT_FALSE(friday["isShabbat"]);
  EXPECT_EQ(friday["weekdayNameHe"], "שישי");
  EXPECT_NE(friday["zmanim"]["candleLighting"], "");
  auto saturday = dayJson(5786, 7, 5, at("jerusalem"));
  EXPECT_TRUE(saturday["isShabbat"]);
  EXPECT_EQ(saturday["parsha"], friday["parsha"]);  // a weekday carries the coming portion
  EXPECT_NE(saturday["parsha"], nullptr);
  // The seventh day of Pesach 5785 fell on a Saturday: no weekly portion.
  auto festival = hebrewOf(2025, 4, 19);
  EXPECT_EQ(dayJson(festival.year, festival.month, festival.day, at("jerusalem"))["parsha"],
            nullptr);
}

TEST(DayInfo, ChanukahAndOrdinaryDays) {
  auto eve = dayJson(5786, 9, 24, at("jerusalem"));
  // The eve has a holiday entry but is not one of the eight days, so its number is 0 and 25 Kislev
  // is 1.
  EXPECT_EQ(eve["chanukahDay"], 0);
  EXPECT_FALSE(eve["holidays"].empty());
  EXPECT_EQ(dayJson(5786, 9, 25, at("jerusalem"))["chanukahDay"], 1);
  auto ordinary = dayJson(5786, 8, 12, at("jerusalem"));
  // A day without holidays holds an empty array here, whereas a padding cell of the month grid
  // holds null.
  EXPECT_EQ(ordinary["holidays"], json::array());
  EXPECT_EQ(ordinary["omer"], nullptr);
  // The count starts on 16 Nisan: the 15 days up to 30 Nisan, then 1 Iyar as day 16.
  EXPECT_EQ(dayJson(5785, 2, 1, at("jerusalem"))["omer"]["day"], 16);
}

TEST(DayInfo, PaddingAndAdarOfACommonYear) {
  auto march5 = hebrewOf(2026, 3, 5);
  EXPECT_EQ(dayJson(march5.year, march5.month, march5.day, at("london"))["gregorianIso"],
            "2026-03-05");
  auto adar = dayJson(5785, 13, 1, at("jerusalem"));  // 5785 is a common year
  // The month number comes back as it was asked, 13, although a common year has a single Adar; the
  // name is the plain one, without a first or second.
  EXPECT_EQ(adar["jewish"]["month"], 13);
  EXPECT_EQ(adar["monthNameHe"], "אַדָר");
  EXPECT_FALSE(adar["isToday"]);
  // Cheshvan has at most 30 days. Day 31 is refused rather than carried over into Kislev.
  EXPECT_FALSE(hebdate::InfoForJewishDay(5786, 8, 31, at("jerusalem")));
}

// The date is taken in Asia/Jerusalem, the same zone that at("jerusalem") puts in the settings;
// another zone could be a day apart.
TEST(DayInfo, TodayIsMarkedInTheCitysZone) {
  auto today = *hebdate::TodayJewish("Asia/Jerusalem");
  EXPECT_TRUE(dayJson(today.year, today.month, today.day, at("jerusalem"))["isToday"]);
}

TEST(Week, AlwaysSundayToSaturdayHoldingTheDate) {
  struct Case {
    JewishDate date;
  } cases[] = {
      {{5786, 6, 29}},  // Elul into Tishrei of the next year
      {{5786, 7, 1}},  {{5786, 7, 5}}, {{5785, 13, 1}}, {{5512, 6, 1}},  // 1752, Julian side
  };
  for (const auto& c : cases) {
    auto week = hebdate::weekOf(c.date.year, c.date.month, c.date.day);
    ASSERT_TRUE(week);
    ASSERT_EQ(week->size(), 7u);
    // Converted to a day number so that the weekday can be computed from it, independently of the
    // order in which weekOf lists the days.
    auto first =
        *hebdate::fixedFromJewish(week->front().year, week->front().month, week->front().day);
    EXPECT_EQ(hebdate::weekdayOf(first), 0);
    // The week holds dates in normalised form, so the asked date is normalised as well before the
    // search. This matters for month 13 of the common year 5785.
    auto asked = *hebdate::normalizeJewish(c.date.year, c.date.month, c.date.day);
    EXPECT_NE(std::find(week->begin(), week->end(), asked), week->end());
  }
  // 1 Tishrei 5786 is a Tuesday, so its week runs from Sunday 28 Elul 5785 to Saturday 5 Tishrei
  // 5786.
  auto across = *hebdate::weekOf(5786, 7, 1);
  EXPECT_EQ(across.front().year, 5785);
  EXPECT_EQ(across.back().year, 5786);
}

TEST(MonthGrid, ShapeOfEveryMonthOfElevenYears) {
  for (std::int64_t y = 5780; y <= 5790; ++y) {
    for (auto m : hebdate::MonthOrderForYear(y)) {
      auto g = gridJson(y, m, at("jerusalem"));
      auto first = *hebdate::fixedFromJewish(y, m, 1);
      auto lead = hebdate::weekdayOf(first);
      std::int64_t n = g["daysInMonth"];
      // Blank cells before the 1st plus the days, rounded up to whole weeks. Tishrei 5786 has lead
      // 2 and 30 days: (2 + 30 + 6) / 7 = 5 rows, or 35 cells, the last 3 of them padding.
      ASSERT_EQ(g["weeks"].size(), static_cast<size_t>((lead + n + 6) / 7)) << y << "/" << m;
      // index counts every cell and day only those of the month; together they tell which cells
      // have to be padding, before the 1st and after the last day.
      std::int64_t day = 0, index = 0;
      for (const auto& row : g["weeks"]) {
        ASSERT_EQ(row.size(), 7u);
        for (const auto& cell : row) {
          bool in = index >= lead && day < n;
          EXPECT_EQ(cell["inMonth"], in);
          if (in) {
            // The increment sits inside the check, whose arguments are evaluated once, so day
            // moves on once per cell of the month.
            EXPECT_EQ(cell["jewish"]["day"], ++day);
            EXPECT_TRUE(cell["holidays"].is_array());
            EXPECT_NE(cell["sunrise"], "");
          } else {
            // Padding cells keep every key but carry neutral values: null holidays, a zero date
            // and empty texts.
            EXPECT_EQ(cell["holidays"], nullptr);
            EXPECT_EQ(cell["jewish"], (json{{"year", 0}, {"month", 0}, {"day", 0}}));
            for (auto key :
                 {"dayLetters", "parshaHe", "sunrise", "sunset", "candleLighting", "havdalah45"})
              EXPECT_EQ(cell[key], "");
          }
          ++index;
        }
      }
      // Catches a grid that ends before the month does, which the checks per cell cannot see.
      EXPECT_EQ(day, n);
    }
  }
}

TEST(MonthGrid, HeaderListsAreNullWhenEmpty) {
  // Kislev 5786 does contain the first days of Chanukah, and its day records list them. The
  // header's holidayNames is therefore narrower than the holidays of the days, and null rather
  // than an empty array when nothing qualifies.
  for (auto m : {9, 6}) EXPECT_EQ(gridJson(5786, m, at("jerusalem"))["holidayNames"], nullptr) << m;
  // Asked with the calendar used abroad, where Sukkot opens with two festival days; both names are
  // looked for below.
  auto tishrei = gridJson(5786, 7, at("new-york", false));
  auto names = tishrei["holidayNames"];
  auto has = [&](const std::string& s) {
    return std::find(names.begin(), names.end(), s) != names.end();
  };
  EXPECT_TRUE(has("סֻכּוֹת א׳"));
  EXPECT_TRUE(has("סֻכּוֹת ב׳"));
  // Some name in the list has to contain the letters of the year 5786, so that name is built per
  // year and not a fixed text.
  EXPECT_TRUE(std::any_of(names.begin(), names.end(), [](const json& n) {
    return n.get<std::string>().find("תשפ״ו") != std::string::npos;
  }));
  auto cheshvan = gridJson(5786, 8, at("jerusalem"))["holidayNames"];
  EXPECT_NE(std::find(cheshvan.begin(), cheshvan.end(), "יוֹם כִּפּוּר קָטָן כִּסְלֵו"), cheshvan.end());
}

TEST(MonthGrid, CombinedPortionListedOnceAndFestivalSaturdaysEmpty) {
  bool sawCombined = false;
  // The condition is tested between years, so a year once begun is checked in full even after a
  // combined portion turns up.
  for (std::int64_t y = 5784; y <= 5787 && !sawCombined; ++y) {
    for (auto m : hebdate::MonthOrderForYear(y)) {
      auto g = gridJson(y, m, at("jerusalem"));
      // A month without any portion has null here, which would not convert to a vector of strings.
      if (g["parshiot"].is_null()) continue;
      std::vector<std::string> list = g["parshiot"];
      std::vector<std::string> unique = list;
      // std::unique compares only neighbours, so a copy is sorted first; if it then returns the
      // end, no name occurs twice. The original list keeps its order.
      std::sort(unique.begin(), unique.end());
      EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end());
      // The maqaf joins the two Hebrew names of a combined portion.
      for (const auto& p : list) sawCombined |= p.find("־") != std::string::npos;
    }
  }
  EXPECT_TRUE(sawCombined);
  auto pesach = hebrewOf(2025, 4, 19);
  auto pesachGrid = gridJson(pesach.year, pesach.month, at("jerusalem"));
  // The wanted day is 21 and padding cells carry day 0, so only the festival Saturday itself is
  // compared.
  for (const auto& row : pesachGrid["weeks"])
    for (const auto& cell : row)
      if (cell["jewish"]["day"] == pesach.day) EXPECT_EQ(cell["parshaHe"], "");
}

TEST(MonthGrid, FridaysAndSaturdaysCarryTheirTimes) {
  auto g = gridJson(5786, 8, at("new-york"));
  EXPECT_EQ(g["cityName"], "New York");
  for (const auto& row : g["weeks"]) {
    for (size_t w = 0; w < 7; ++w) {
      const auto& cell = row[w];
      // Padding cells have no times in any column, so the rules by weekday below would not hold
      // for them.
      if (!cell["inMonth"]) continue;
      auto minutes = [](const json& t) {
        auto s = t.get<std::string>();
        return std::stoi(s.substr(0, 2)) * 60 + std::stoi(s.substr(3, 2));
      };
      // Columns start at Sunday, so 5 is Friday and 6 is Saturday. Both sides are truth values:
      // the time has to be present in its own column and empty in the six others.
      EXPECT_EQ(cell["candleLighting"] != "", w == 5);
      EXPECT_EQ(cell["havdalah45"] != "", w == 6);
      EXPECT_EQ(cell["isShabbat"], w == 6);
      // Exact even though the texts drop the seconds, because candle lighting is counted from the
      // whole minute of sunset: 16:31:45 prints as 16:31 and gives 16:13.
      if (w == 5) EXPECT_EQ(minutes(cell["sunset"]) - minutes(cell["candleLighting"]), 18);
    }
  }
}

// The grid computes only the times it shows; each must equal the full
// zmanim's field for the cell's civil day.
TEST(MonthGrid, TimesEqualTheFullZmanimOfEachDay) {
  // Only the first element names the tuple type; the plain braces after it are converted to that
  // type. London's 25 tests a set value, the zeros the place's own minutes.
  for (auto [city, inIsrael, candleMin] : {std::tuple{"jerusalem", true, 0},
                                           {"new-york", false, 0},
                                           {"london", false, 25},
                                           {"buenos-aires", false, 0}}) {
    auto view = at(city, inIsrael, candleMin);
    // Year 5800 is a common year, so its month 13 is the single Adar. Cheshvan 5500 lies in 1739,
    // on the Julian side of the 1752 change, so the cell's civil date has to be read the same way
    // by ComputeZmanim.
    for (auto [y, m] : {std::pair{5785, 1}, {5786, 7}, {5786, 4}, {5800, 13}, {5500, 8}}) {
      auto g = *hebdate::BuildMonthGrid(y, m, view);
      for (const auto& row : g.weeks) {
        for (const auto& cell : row) {
          if (!cell.inMonth) continue;
          // Takes the civil date from the cell itself and the same candleMin as the view; with a
          // different setting the Friday times would not match.
          auto z = *hebdate::ComputeZmanim(*view.location, cell.gregorian.year,
                                           cell.gregorian.month, cell.gregorian.day, candleMin);
          EXPECT_EQ(cell.sunrise, z.sunrise)
              << city << " " << y << "/" << m << "/" << cell.jewish.day;
          EXPECT_EQ(cell.sunset, z.sunset)
              << city << " " << y << "/" << m << "/" << cell.jewish.day;
          // The full record has candle lighting and havdalah for any day, while a cell shows them
          // only on Friday or Saturday.
          EXPECT_EQ(cell.candleLighting, cell.isErevShabbat ? z.candleLighting : "");
          EXPECT_EQ(cell.havdalah45, cell.isShabbat ? z.havdalah45 : "");
        }
      }
    }
  }
}

// Dates past the time-zone library's calendar still have their views, with
// the times left empty.
TEST(FarFuture, ViewsAnswerWithEmptyTimes) {
  auto view = at("jerusalem");
  auto day = dayJson(40000, 7, 1, view);
  EXPECT_EQ(day["jewish"], (json{{"year", 40000}, {"month", 7}, {"day", 1}}));
  EXPECT_EQ(day["zmanim"]["sunrise"], "");
  EXPECT_EQ(day["zmanim"]["cityName"], "Jerusalem");
  EXPECT_FALSE(day["holidays"].empty());
  auto week = *hebdate::weekOf(31140, 7, 14);
  for (const auto& d : week) EXPECT_TRUE(hebdate::InfoForJewishDay(d.year, d.month, d.day, view));
  // The limit lies between the two Tishrei months tested here: cells of 31139 still have a sunset,
  // those of 31140 do not. A year of a billion shows that the calendar itself goes on far beyond
  // it.
  for (std::int64_t y : {31140, 1'000'000'000}) {
    auto grid = gridJson(y, 7, view);
    // The Wednesday of the third row is inside the month however it starts: with a lead of 0 to 6
    // it is day 18 to 12. An empty sunset therefore comes from the date, not from padding.
    EXPECT_EQ(grid["weeks"][2][3]["sunset"], "") << y;
    EXPECT_EQ(grid["weeks"][2][3]["inMonth"], true) << y;
  }
  EXPECT_NE(gridJson(31139, 7, view)["weeks"][1][3]["sunset"], "");
}

TEST(MonthGrid, AdarAskedAsThirteenInACommonYear) {
  auto g = gridJson(5785, 13, at("jerusalem"));
  // The grid and its cells keep the number that was asked for instead of turning it into 12, so a
  // caller can match the answer to the request.
  EXPECT_EQ(g["month"], 13);
  EXPECT_EQ(g["monthNameHe"], "אַדָר");
  for (const auto& row : g["weeks"])
    for (const auto& cell : row)
      if (cell["inMonth"]) {
        EXPECT_EQ(cell["jewish"]["month"], 13);
        EXPECT_FALSE(cell["isToday"]);
      }
}

TEST(MonthGrid, WithoutPlaceNoTimes) {
  // Without a location the zone is still needed, as it alone decides which day is today.
  hebdate::ViewSettings none{true, std::nullopt, 0, "Asia/Jerusalem"};
  auto g = gridJson(5786, 7, none);
  EXPECT_EQ(g["cityName"], "");
  // With a lead of 2 this Sunday is 6 Tishrei, a real day, so its empty sunrise is due to the
  // absent place.
  EXPECT_EQ(g["weeks"][1][0]["sunrise"], "");
  EXPECT_FALSE(hebdate::BuildMonthGrid(0, 7, none));
  EXPECT_FALSE(hebdate::BuildMonthGrid(5786, 15, none));
}

TEST(YearSummary, MonthsInCalendarOrderAndOneToday) {
  auto leap = *hebdate::YearSummary(5784, "Asia/Jerusalem");
  std::vector<std::int64_t> order;
  for (const auto& m : leap) order.push_back(m.month);
  // The year runs from Tishrei (7) to Elul (6); a leap year has both 12 and 13 before Nisan (1).
  EXPECT_EQ(order, (std::vector<std::int64_t>{7, 8, 9, 10, 11, 12, 13, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(hebdate::YearSummary(5785, "Asia/Jerusalem")->size(), 12u);
  auto today = *hebdate::TodayJewish("America/New_York");
  int marked = 0;
  auto current = *hebdate::YearSummary(today.year, "America/New_York");
  for (const auto& m : current)
    for (const auto& row : m.weeks)
      for (const auto& c : row) marked += c.isToday;
  // Counted over all cells, padding included: a date marked in two months, or in none, fails.
  EXPECT_EQ(marked, 1);
  // The summary has its own cells, so the blanks before the 1st are checked again here: exactly
  // lead of them, then the first day.
  for (const auto& m : leap) {
    auto lead = hebdate::weekdayOf(*hebdate::fixedFromJewish(5784, m.month, 1));
    for (std::int64_t i = 0; i < lead; ++i)
      EXPECT_FALSE(m.weeks[0][static_cast<size_t>(i)].inMonth);
    EXPECT_TRUE(m.weeks[0][static_cast<size_t>(lead)].inMonth);
  }
  EXPECT_FALSE(hebdate::YearSummary(0, "Asia/Jerusalem"));
}

// Joins failure and "nothing found" into an empty list; a test that has to tell them apart calls
// SearchHolidaysInYear itself.
std::vector<hebdate::HolidayHit> search(std::int64_t y, bool israel, const char* q) {
  auto r = hebdate::SearchHolidaysInYear(y, israel, q);
  EXPECT_TRUE(r);
  return (r && *r) ? **r : std::vector<hebdate::HolidayHit>{};
}

TEST(HolidaySearch, FindsByBaseNameInCalendarOrder) {
  auto sukkot = search(5786, true, "sukkot");
  ASSERT_EQ(sukkot.size(), 8u);
  for (size_t i = 0; i < sukkot.size(); ++i) {
    EXPECT_EQ(sukkot[i].id, "Sukkot");
    // The eve counts as a hit, so the eight results run from 14 to 21 Tishrei without a gap.
    EXPECT_EQ(sukkot[i].jewish, (JewishDate{5786, 7, static_cast<std::int64_t>(14 + i)}));
  }
  // Case and outer blanks are ignored, including the no-break space and the wide ideographic space
  // of the next line, which a trim of ASCII blanks would leave in place.
  EXPECT_EQ(search(5786, true, "  SUKKOT "), sukkot);
  EXPECT_EQ(search(5786, true, "\u00a0Sukkot\u3000"), sukkot);
  auto chanukah = search(5786, true, "chanukah");
  ASSERT_EQ(chanukah.size(), 9u);
  EXPECT_EQ(chanukah.front().kind, "erev");
  for (size_t i = 1; i < chanukah.size(); ++i) EXPECT_EQ(chanukah[i].kind, "chol");
  auto herzl = hebdate::SearchHolidaysInYear(5786, true, "herzl");
  ASSERT_TRUE(herzl);
  // No match is a successful answer with no list in it, unlike year 0 below, which is an error.
  EXPECT_FALSE(herzl->has_value());
  EXPECT_GT(search(5786, false, "").size(), search(5786, false, "pesach").size());
  EXPECT_FALSE(hebdate::SearchHolidaysInYear(0, true, "x"));
}

TEST(HolidaySearch, UnpointedHebrewFindsThePointedNames) {
  auto chanukah = search(5786, true, "חנוכה");
  EXPECT_EQ(chanukah, search(5786, true, "chanukah"));  // the eve and the eight days
  ASSERT_EQ(chanukah.size(), 9u);
  EXPECT_EQ(chanukah[1].jewish, (JewishDate{5786, 9, 25}));
  auto pesach = search(5785, false, "פסח");
  EXPECT_EQ(pesach, search(5785, false, " פֶּסַח "));  // pointed as the names are, as before
  ASSERT_FALSE(pesach.empty());
  // Looks for the word inside the id, so related ids containing it are accepted too.
  EXPECT_TRUE(std::all_of(pesach.begin(), pesach.end(),
                          [](const auto& h) { return h.id.find("Pesach") != std::string::npos; }));
  // 22 Nisan is a day of Pesach only abroad, which shows that the search follows the inIsrael
  // argument.
  EXPECT_TRUE(std::any_of(pesach.begin(), pesach.end(), [](const auto& h) {
    return h.jewish == JewishDate{5785, 1, 22};
  }));
  EXPECT_FALSE(search(5786, true, "חוה").empty());
  // A query of points alone is not an empty query: it finds only names holding them.
  auto pointsOnly = hebdate::SearchHolidaysInYear(5786, true, "\u05C7");  // qamats qatan
  ASSERT_TRUE(pointsOnly);
  EXPECT_FALSE(pointsOnly->has_value());
}

// What people type: full spelling where the names are defective, quotes from
// the keyboard for the gershayim. Each finds what the name as printed finds.
TEST(HolidaySearch, FullSpellingAndTypedQuotesFindTheNames) {
  const struct {
    const char* typed;
    const char* base;
  } cases[] = {
      {"סוכות", "sukkot"},
      {"יום כיפור", "yom kippur"},
      {"ט\"ו בשבט", "tu bishvat"},
      {"ט״ו בשבט", "tu bishvat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    auto typed = search(5786, true, c.typed);
    auto byBase = search(5786, true, c.base);
    // Without this, two searches that both found nothing would count as equal.
    ASSERT_FALSE(byBase.empty());
    EXPECT_EQ(typed, byBase);
  }
  // Folding is a fallback: a query the names already hold is not widened
  // (יום would otherwise match every name with a final mem).
  auto yom = search(5786, true, "יום");
  // The names are pointed, so the points are removed before looking for the bare word; a name
  // matched merely through folding would fail here.
  EXPECT_TRUE(std::all_of(yom.begin(), yom.end(), [](const auto& h) {
    return hebdate::withoutHebrewPoints(h.name).find("יום") != std::string::npos;
  }));
  // Within a word vav and yod are dropped, but each word keeps its first letter, whichever it is.
  EXPECT_EQ(hebdate::foldedHebrewSpelling("וילון יום"), "ולן ים");  // a word's first letter stays
}

TEST(HolidaySearch, BothDaysOfTwoDayNewMoons) {
  auto hits = search(5786, true, "rosh chodesh");
  // Cheshvan follows a 30-day Tishrei: its new moon is kept on 30 Tishrei and 1 Cheshvan.
  auto on = [&](std::int64_t m, std::int64_t d) {
    return std::any_of(hits.begin(), hits.end(), [&](auto& h) {
      return h.jewish == JewishDate{5786, m, d};
    });
  };
  EXPECT_TRUE(on(7, 30));
  EXPECT_TRUE(on(8, 1));
}

}  // namespace
