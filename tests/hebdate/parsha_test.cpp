/*
 * Checks parshaFor and buildReadingSchedule against a tab-separated table of Saturdays, against
 * picked dates, and by rules that need no table over the years 5600 to 6400. Table rows and picked
 * weekdays pass through portionOf, which flattens a portion, a festival Saturday or an error to
 * one string, so all three compare alike. The schedule test lists each year's readings in order
 * and carries one flag from year to year, so its years have to run upwards without gaps.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "hebdate/hebdate.h"
#include "hebdate/holidays/holiday_year.h"
#include "hebdate/portions/parsha_schedule.h"

namespace hebdate {
namespace {

struct FixtureRow {
  std::int64_t year, month, day;
  bool inIsrael;
  std::string portion;  // "-" on a festival Saturday
};

// A file that cannot be opened gives an empty list, not an error; the caller's size check is what
// notices it.
std::vector<FixtureRow> readPortionFixture() {
  std::ifstream in(std::string(TAMRIVO_TEST_FIXTURES) + "/parsha-5765-5795.tsv");
  std::vector<FixtureRow> rows;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string year, israel, gregorian, month, day, portion;
    std::getline(fields, year, '\t');
    std::getline(fields, israel, '\t');
    // Read only to step over the third column.
    std::getline(fields, gregorian, '\t');
    std::getline(fields, month, '\t');
    std::getline(fields, day, '\t');
    std::getline(fields, portion);
    rows.push_back({std::stoll(year), std::stoll(month), std::stoll(day), israel == "1", portion});
  }
  return rows;
}

// Without the "error: " prefix a failed lookup could pass for a portion; with it, the text never
// equals an expected name or "-".
std::string portionOf(const JewishDate& date, bool inIsrael) {
  auto got = parshaFor(date, inIsrael);
  if (!got) return "error: " + got.error().message;
  return *got ? (*got)->en : "-";
}

TEST(ParshaFor, MatchesEverySaturdayOfThePublishedSchedule) {
  const auto rows = readPortionFixture();
  // An empty or truncated table would otherwise pass, as the loop would find nothing wrong.
  ASSERT_GT(rows.size(), 3000u);
  int wrong = 0;
  for (const auto& r : rows) {
    const std::string got = portionOf({r.year, r.month, r.day}, r.inIsrael);
    // The right side of && runs only on a mismatch, so wrong counts them all while only the first
    // ten are printed.
    if (got != r.portion && ++wrong <= 10) {
      ADD_FAILURE() << r.year << "-" << r.month << "-" << r.day
                    << (r.inIsrael ? " Israel" : " Diaspora") << ": expected " << r.portion
                    << ", got " << got;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(ParshaFor, WeekdaysCarryTheComingSaturdaysPortion) {
  struct Row {
    const char* label;
    JewishDate date;
    bool inIsrael;
    const char* expected;
  };
  // For 29 Elul the weekday of Rosh Hashana picks the Saturday: after a Monday it is 6 Tishrei,
  // after a Thursday 3 Tishrei, and a Saturday is itself the festival, hence "-".
  const Row rows[] = {
      // 5785: Sukkot's Saturday is 17 Tishrei, Bereshit is read on 24 Tishrei.
      {"wednesday before a festival saturday", {5785, 7, 14}, true, "-"},
      {"wednesday before Bereshit", {5785, 7, 21}, true, "Bereshit"},
      {"sunday after Bereshit", {5785, 7, 25}, true, "Noach"},
      {"wednesday of a combined week", {5785, 2, 2}, true, "Tazria-Metzora"},
      // 5782: the Saturday 22 Nisan is Pesach VIII only abroad.
      {"wednesday before Pesach VIII abroad", {5782, 1, 19}, false, "-"},
      {"same week in Israel", {5782, 1, 19}, true, "Achrei Mot"},
      // The days before Rosh Hashana look ahead into the next year's schedule.
      {"before a Monday Rosh Hashana", {5782, 6, 29}, true, "Vayeilech"},
      {"before a Tuesday Rosh Hashana", {5785, 6, 29}, false, "Vayeilech"},
      {"before a Thursday Rosh Hashana", {5784, 6, 29}, true, "Ha'azinu"},
      {"before a Saturday Rosh Hashana", {5783, 6, 29}, true, "-"},
  };
  for (const Row& r : rows) EXPECT_EQ(portionOf(r.date, r.inIsrael), r.expected) << r.label;
}

TEST(ParshaFor, CombinedPortionJoinsBothNames) {
  // 5786, a common year from Tuesday, reads them together on 25 Adar.
  auto got = parshaFor({5786, 12, 25}, true);
  // Two layers are tested: the lookup worked, and the Saturday has a portion. Stopping here keeps
  // the dereferences below valid.
  ASSERT_TRUE(got && *got);
  EXPECT_EQ((*got)->he, "וַיַּקְהֵל־פְקוּדֵי");
  EXPECT_EQ((*got)->en, "Vayakhel-Pekudei");
  EXPECT_TRUE((*got)->isDouble);
  EXPECT_FALSE((*got)->chag);
  const nlohmann::json j = **got;
  EXPECT_EQ(j.at("en"), "Vayakhel-Pekudei");
  EXPECT_EQ(j.at("double"), true);
  EXPECT_EQ(j.at("chag"), false);
  // The JSON key is "double" while the member is isDouble, so the round trip shows that reading
  // and writing use the same keys.
  EXPECT_EQ(j.get<ParshaInfo>(), **got);
}

TEST(ParshaFor, SinglePortionUsesTheHebrewName) {
  auto got = parshaFor({5785, 7, 24}, false);
  ASSERT_TRUE(got && *got);
  EXPECT_EQ((*got)->he, "בְּרֵאשִׁית");
  EXPECT_FALSE((*got)->isDouble);
}

TEST(ParshaFor, ImpossibleDateFails) {
  auto got = parshaFor({5785, 14, 40}, true);
  // The failure has to show in the outer result; an empty portion would mean a festival Saturday.
  ASSERT_FALSE(got.has_value());
  EXPECT_FALSE(got.error().message.empty());
}

// Years far from the fixture: the schedule must read the whole Torah once a
// year, keep to the fixed points of the cycle and leave no Saturday empty.
TEST(ReadingSchedule, HoldsTheCycleInEveryYear) {
  using namespace observance;
  // First halves of the pairs that may be read together; the second half is the next number.
  const std::set<int> pairable{22, 27, 29, 32, 39, 42, kNitzavim};
  bool previousEndedWithVayeilech = false;
  for (std::int64_t year = 5600; year <= 6400; ++year) {
    const YearCalendar cal(year);
    // Built once per year, because the schedule abroad is compared with it at the end of the loop
    // body.
    const auto israel = buildReadingSchedule(cal, true);
    for (bool inIsrael : {true, false}) {
      const auto schedule = inIsrael ? israel : buildReadingSchedule(cal, false);
      SCOPED_TRACE(testing::Message() << year << (inIsrael ? " Israel" : " Diaspora"));
      std::vector<int> order;
      for (const Reading& r : schedule.readings) {
        if (r.festival()) continue;
        if (r.combined()) {
          ASSERT_TRUE(pairable.count(r.first)) << r.first;
          ASSERT_EQ(r.second, r.first + 1);
        }
        // A combined reading adds both numbers, so the order below is the same whether or not a
        // year joins portions.
        order.push_back(r.first);
        if (r.combined()) order.push_back(r.second);
      }
      // [Vayeilech] Ha'azinu Bereshit ... Nitzavim [Vayeilech]
      std::size_t i = 0;
      const bool startsWithVayeilech = order.at(0) == kVayeilech;
      if (startsWithVayeilech) ++i;
      ASSERT_EQ(order.at(i++), kHaazinu);
      for (int p = kBereshit; p <= kNitzavim; ++p) {
        ASSERT_EQ(order.at(i++), p);
      }
      const bool endsWithVayeilech = i < order.size();
      if (endsWithVayeilech) {
        ASSERT_EQ(order.at(i++), kVayeilech);
      }
      ASSERT_EQ(i, order.size());
      // Vayeilech is read once between one Nitzavim and the next Ha'azinu, either closing the old
      // year or opening the new one, so exactly one flag is true. The first year has no
      // predecessor to compare with.
      if (year > 5600 && inIsrael) {
        EXPECT_NE(startsWithVayeilech, previousEndedWithVayeilech);
      }
      if (inIsrael) previousEndedWithVayeilech = endsWithVayeilech;

      // Holds for Nitzavim alone and for Nitzavim joined with Vayeilech, since only the first half
      // is looked at.
      EXPECT_EQ(schedule.readings.back().first, kNitzavim);
      EXPECT_EQ(schedule.saturdayOf(44), saturdayOnOrBefore(cal.fixed(5, 9)));  // Devarim, Chazon
      EXPECT_LT(*schedule.saturdayOf(34), cal.fixed(3, 6));                     // Bamidbar, Shavuot
      // Both schedules agree again from Devarim on.
      for (int p = 44; p <= kNitzavim; ++p) EXPECT_EQ(schedule.saturdayOf(p), israel.saturdayOf(p));
    }
  }
}

}  // namespace
}  // namespace hebdate
