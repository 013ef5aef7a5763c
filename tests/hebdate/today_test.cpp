// Today's Hebrew date follows the civil date of the chosen zone.

#include <date/date.h>
#include <date/tz.h>
#include <gtest/gtest.h>

#include "hebdate/hebdate.h"

namespace hebdate {
namespace {

// Takes UTC fields, so each case states its instant apart from the zone under test.
std::chrono::system_clock::time_point utc(int y, unsigned m, unsigned d, int h, int min) {
  return date::sys_days{date::year{y} / m / d} + std::chrono::hours{h} + std::chrono::minutes{min};
}

TEST(JewishDateAt, UsesTheCivilDayOfTheZone) {
  struct Case {
    const char* name;
    const char* zone;
    std::chrono::system_clock::time_point instant;
    JewishDate expected;
  };
  // 03:00 UTC is still 23:00 on the 22nd in New York (UTC-4), so 29 Elul; 15:00 UTC is already
  // 01:00 on the 23rd in Sydney (UTC+10), so 1 Tishrei.
  const Case cases[] = {
      // 23:30 in Jerusalem (UTC+3 in summer): the Hebrew day began at
      // nightfall, the civil day has not changed.
      {"JerusalemLateEvening", "Asia/Jerusalem", utc(2025, 9, 22, 20, 30), {5785, 6, 29}},
      {"JerusalemAfterMidnight", "Asia/Jerusalem", utc(2025, 9, 22, 21, 30), {5786, 7, 1}},
      {"NewYorkStillTheDayBefore", "America/New_York", utc(2025, 9, 23, 3, 0), {5785, 6, 29}},
      {"SydneyAlreadyTomorrow", "Australia/Sydney", utc(2025, 9, 22, 15, 0), {5786, 7, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = JewishDateAt(c.zone, c.instant);
    ASSERT_TRUE(got) << got.error().message;
    EXPECT_EQ(*got, c.expected);
  }
}

TEST(LoadTZ, FallsBackToTheLocalZone) {
  const date::time_zone* local = loadTZ("");
  ASSERT_NE(local, nullptr);
  // Compared by pointer: an unknown name yields the local zone object itself, not null.
  EXPECT_EQ(loadTZ("Not/AZone"), local);
  ASSERT_NE(loadTZ("Asia/Jerusalem"), nullptr);
  EXPECT_EQ(loadTZ("Asia/Jerusalem")->name(), "Asia/Jerusalem");
}

TEST(TodayJewish, MatchesTheCivilDateNow) {
  // Midnight in Jerusalem may pass between the calls. Reading the clock on both sides of
  // TodayJewish lets today match either date, so the test does not fail at that moment.
  const auto before = JewishDateAt("Asia/Jerusalem", std::chrono::system_clock::now());
  const auto today = TodayJewish("Asia/Jerusalem");
  const auto after = JewishDateAt("Asia/Jerusalem", std::chrono::system_clock::now());
  ASSERT_TRUE(before && today && after);
  EXPECT_TRUE(*today == *before || *today == *after);
  EXPECT_GE(today->year, 5785);
}

}  // namespace
}  // namespace hebdate
