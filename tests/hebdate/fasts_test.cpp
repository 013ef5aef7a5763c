// The fast days' start and end on the day, week and month records.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "hebdate/hebdate.h"

namespace {

using nlohmann::json;
namespace cities = hebdate::cities;

hebdate::ViewSettings at(const char* city, bool inIsrael) {
  auto loc = *cities::Location(city);
  return {inIsrael, loc, 0, loc.timezone};
}

struct FastRow {
  std::string gregorian;  // ISO date of the fast day
  bool startsEve;
  std::string starts, ends;
};

// Every fast day of two Hebrew years, as the month grids show them.
std::vector<FastRow> fastsOf(std::vector<std::int64_t> years, const hebdate::ViewSettings& v) {
  std::vector<FastRow> out;
  for (auto year : years)
    for (std::int64_t m : {7, 8, 9, 10, 11, 12, 13, 1, 2, 3, 4, 5, 6}) {
      if (m == 13 && !hebdate::isLeapYear(year)) continue;
      auto grid = hebdate::BuildMonthGrid(year, m, v);
      EXPECT_TRUE(grid);
      if (!grid) continue;
      for (const auto& week : grid->weeks)
        for (const auto& cell : week) {
          if (!cell.fast) continue;
          const auto& g = cell.gregorian;
          char iso[16];
          std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", static_cast<int>(g.year),
                        static_cast<int>(g.month), static_cast<int>(g.day));
          out.push_back({iso, cell.fast->startsEve, cell.fast->starts, cell.fast->ends});
        }
    }
  return out;
}

// 5785 moved Tzom Gedaliah off Shabbat to Sunday and kept Yom Kippur on
// Shabbat itself, from Friday's sunset.
const std::vector<FastRow> kJerusalem = {
    {"2024-10-06", false, "05:24", "18:46"},  // Tzom Gedaliah, moved
    {"2024-10-12", true, "18:11", "18:39"},   // Yom Kippur on Shabbat
    {"2025-01-10", false, "05:23", "17:25"},  // 10 Tevet on a Friday
    {"2025-03-13", false, "04:39", "18:15"},  // Esther
    {"2025-07-13", false, "04:17", "20:19"},  // 17 Tammuz
    {"2025-08-03", true, "19:34", "20:05"},   // Tish'a B'Av
    {"2025-09-25", false, "05:17", "19:01"}, {"2025-10-02", true, "18:24", "18:52"},
    {"2025-12-30", false, "05:20", "17:17"}, {"2026-03-02", false, "04:53", "18:07"},
    {"2026-07-02", false, "04:10", "20:22"}, {"2026-07-23", true, "19:42", "20:14"},
};
const std::vector<FastRow> kNewYork = {
    {"2024-10-06", false, "05:37", "19:02"}, {"2024-10-12", true, "18:21", "18:52"},
    {"2025-01-10", false, "05:52", "17:24"}, {"2025-03-13", false, "05:49", "19:33"},
    {"2025-07-13", false, "03:51", "21:06"}, {"2025-08-03", true, "20:09", "20:45"},
    {"2025-09-25", false, "05:25", "19:20"}, {"2025-10-02", true, "18:37", "19:08"},
    {"2025-12-30", false, "05:51", "17:14"}, {"2026-03-02", false, "05:07", "18:21"},
    {"2026-07-02", false, "03:41", "21:11"}, {"2026-07-23", true, "20:20", "20:58"},
};

void expectRows(const std::vector<FastRow>& got, const std::vector<FastRow>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].gregorian, want[i].gregorian);
    EXPECT_EQ(got[i].startsEve, want[i].startsEve) << want[i].gregorian;
    EXPECT_EQ(got[i].starts, want[i].starts) << want[i].gregorian;
    EXPECT_EQ(got[i].ends, want[i].ends) << want[i].gregorian;
  }
}

TEST(Fasts, EveryFastOfTwoYearsInBothCalendars) {
  expectRows(fastsOf({5785, 5786}, at("jerusalem", true)), kJerusalem);
  expectRows(fastsOf({5785, 5786}, at("new-york", false)), kNewYork);
}

// Fasts moved off Shabbat in other years: 17 Tammuz and Tish'a B'Av of 5782
// to Sunday, the latter from Shabbat's sunset; Esther of 5784 back to Thursday.
TEST(Fasts, MovedFastsOfOtherYears) {
  auto rows = fastsOf({5782, 5784}, at("jerusalem", true));
  auto on = [&](const std::string& iso) {
    return std::find_if(rows.begin(), rows.end(),
                        [&](const FastRow& r) { return r.gregorian == iso; });
  };
  for (const char* iso : {"2022-07-17", "2022-08-07", "2024-03-21"})
    EXPECT_NE(on(iso), rows.end()) << iso;
  for (const char* iso : {"2022-07-16", "2022-08-06", "2024-03-23"})
    EXPECT_EQ(on(iso), rows.end()) << iso;
  ASSERT_NE(on("2022-08-07"), rows.end());
  EXPECT_TRUE(on("2022-08-07")->startsEve);
  auto shabbat = hebdate::InfoForJewishDay(5782, 5, 9, at("jerusalem", true));
  ASSERT_TRUE(shabbat);
  EXPECT_EQ(shabbat->weekdayIndex, 6);
  EXPECT_EQ(on("2022-08-07")->starts, shabbat->zmanim->sunset);
}

// The day record (and so each week day) carries what the month cell does,
// built from the same day's and the previous day's times; other days, and a
// view without a place, carry null.
TEST(Fasts, DayRecordMatchesTheCellAndItsOwnTimes) {
  const auto view = at("jerusalem", true);
  struct Case {
    hebdate::JewishDate date;
    bool fast;
  };
  for (auto [date, fast] :
       {Case{{5785, 5, 9}, true}, Case{{5786, 7, 10}, true}, Case{{5786, 7, 9}, false},
        Case{{5786, 1, 14}, false}, Case{{5785, 5, 8}, false}}) {
    auto info = hebdate::InfoForJewishDay(date.year, date.month, date.day, view);
    ASSERT_TRUE(info);
    ASSERT_EQ(info->fast.has_value(), fast)
        << info->gregorianIso << " " << date.year << "/" << date.month << "/" << date.day;
    if (!fast) continue;
    auto eve = hebdate::InfoForJewishDay(date.year, date.month, date.day - 1, view);
    ASSERT_TRUE(eve);
    EXPECT_EQ(info->fast->starts, eve->zmanim->sunset);
    EXPECT_EQ(info->fast->ends, info->zmanim->tzeit);
    EXPECT_EQ(json(*info)["fast"], (json{{"startsEve", true},
                                         {"starts", eve->zmanim->sunset},
                                         {"ends", info->zmanim->tzeit}}));
  }
  auto placeless =
      hebdate::InfoForJewishDay(5786, 7, 10, {true, std::nullopt, 0, "Asia/Jerusalem"});
  ASSERT_TRUE(placeless);
  EXPECT_EQ(json(*placeless)["fast"], nullptr);
}

}  // namespace
