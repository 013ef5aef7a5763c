// The civil days of a Hebrew day, month and year, and the instants those days
// cover in a zone. Expected days and instants are written as civil dates and
// UTC times, read with HH date's own calendar.

#include <date/date.h>
#include <date/tz.h>
#include <gtest/gtest.h>

#include <optional>

#include "hebdate/hebdate.h"

namespace hebdate {

void PrintTo(const DayWindow& w, std::ostream* os) {
  *os << date::format("%FT%TZ", w.from) << " .. " << date::format("%FT%TZ", w.to);
}

namespace {

using std::chrono::sys_seconds;

std::int64_t fixedOf(date::year_month_day d) {
  return date::sys_days{d}.time_since_epoch().count() + kUnixEpochFixed;
}

sys_seconds utc(date::year_month_day d, int hour) {
  return date::sys_days{d} + std::chrono::hours{hour};
}

constexpr date::year_month_day ymd(int y, unsigned m, unsigned d) {
  return date::year{y} / date::month{m} / date::day{d};
}

TEST(DaysOfJewishDates, FirstAndLastCivilDay) {
  struct Case {
    const char* name;
    Result<FixedDays> got;
    date::year_month_day first, last;
  };
  const Case cases[] = {
      {"day", daysOfJewishDay(5785, 12, 28), ymd(2025, 3, 28), ymd(2025, 3, 28)},
      {"month_of_thirty_days", daysOfJewishMonth(5785, 1), ymd(2025, 3, 30), ymd(2025, 4, 28)},
      {"adar_ii_of_a_common_year_is_adar", daysOfJewishMonth(5785, 13), ymd(2025, 3, 1),
       ymd(2025, 3, 29)},
      {"adar_i_of_a_leap_year", daysOfJewishMonth(5784, 12), ymd(2024, 2, 10), ymd(2024, 3, 10)},
      {"common_year_tishrei_to_elul", daysOfJewishYear(5785), ymd(2024, 10, 3), ymd(2025, 9, 22)},
      {"leap_year_tishrei_to_elul", daysOfJewishYear(5784), ymd(2023, 9, 16), ymd(2024, 10, 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.got) << c.got.error().message;
    EXPECT_EQ(*c.got, (FixedDays{fixedOf(c.first), fixedOf(c.last)}));
  }
}

TEST(DaysOfJewishDates, ImpossibleDatesFailWithTheCalendarsMessage) {
  struct Case {
    const char* name;
    Result<FixedDays> got;
    const char* message;
  };
  const Case cases[] = {
      {"day_31", daysOfJewishDay(5786, 8, 31), "invalid Hebrew day 31"},
      {"month_15", daysOfJewishMonth(5786, 15), "invalid Hebrew Month %!HMonth(15)"},
      {"year_0", daysOfJewishYear(0), "invalid Hebrew year 0"},
      {"year_past_the_calendar", daysOfJewishYear(1'000'000'001), "invalid Hebrew year 1000000001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.got);
    EXPECT_EQ(c.got.error().message, c.message);
  }
}

struct WindowCase {
  const char* name;
  const char* zone;  // nullptr: UTC
  date::year_month_day first, last;
  std::optional<DayWindow> want;
};

void expectWindows(std::initializer_list<WindowCase> cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const date::time_zone* zone = c.zone ? date::locate_zone(c.zone) : nullptr;
    EXPECT_EQ(windowOfDays({fixedOf(c.first), fixedOf(c.last)}, zone), c.want);
  }
}

// Each day counts 24 hours from its local midnight, whatever the clock does
// that day: the 23-hour day reaches 01:00 of the next, the 25-hour day ends
// at 23:00.
TEST(WindowOfDays, TwentyFourHoursPerDayFromLocalMidnight) {
  expectWindows({
      {"jerusalem_23_hour_day", "Asia/Jerusalem", ymd(2025, 3, 28), ymd(2025, 3, 28),
       DayWindow{utc(ymd(2025, 3, 27), 22), utc(ymd(2025, 3, 28), 22)}},
      {"new_york_25_hour_day", "America/New_York", ymd(2025, 11, 2), ymd(2025, 11, 2),
       DayWindow{utc(ymd(2025, 11, 2), 4), utc(ymd(2025, 11, 3), 4)}},
      // Clocks went from 24:00 straight to 01:00: the day starts at the change.
      {"santiago_skipped_midnight", "America/Santiago", ymd(2024, 9, 8), ymd(2024, 9, 8),
       DayWindow{utc(ymd(2024, 9, 8), 4), utc(ymd(2024, 9, 9), 4)}},
      {"days_across_a_change_end_at_the_last_midnight", "Asia/Jerusalem", ymd(2025, 3, 27),
       ymd(2025, 3, 30), DayWindow{utc(ymd(2025, 3, 26), 22), utc(ymd(2025, 3, 30), 21)}},
      {"no_zone_is_utc", nullptr, ymd(2025, 3, 1), ymd(2025, 3, 29),
       DayWindow{utc(ymd(2025, 3, 1), 0), utc(ymd(2025, 3, 30), 0)}},
  });
}

TEST(WindowOfDays, FarYearsAreCutToFourDigitYears) {
  expectWindows({
      {"ends_after_9999", nullptr, ymd(9999, 12, 1), ymd(10010, 1, 1),
       DayWindow{utc(ymd(9999, 12, 1), 0), utc(ymd(10000, 1, 2), 0)}},
      {"starts_before_0000", nullptr, ymd(-5, 1, 1), ymd(0, 1, 1),
       DayWindow{utc(ymd(-1, 12, 31), 0), utc(ymd(0, 1, 2), 0)}},
      {"both_ends", nullptr, ymd(-30000, 1, 1), ymd(30000, 1, 1),
       DayWindow{utc(ymd(-1, 12, 31), 0), utc(ymd(10000, 1, 2), 0)}},
      {"wholly_after", nullptr, ymd(10000, 1, 2), ymd(10000, 2, 1), std::nullopt},
      {"wholly_before", nullptr, ymd(-2, 1, 1), ymd(-1, 12, 30), std::nullopt},
  });
}

// Hebrew years far past the civil years meet no zone arithmetic at all.
TEST(WindowOfDays, AFarHebrewYearHasNoWindow) {
  auto days = daysOfJewishYear(1'000'000);
  ASSERT_TRUE(days);
  EXPECT_EQ(windowOfDays(*days, date::locate_zone("Asia/Jerusalem")), std::nullopt);
}

}  // namespace
}  // namespace hebdate
