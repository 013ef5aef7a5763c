// When an anniversary's reminder is due, for Jerusalem: 15 Adar 5786 is
// Wednesday 4 March 2026, and Israel is two hours ahead of UTC in early March.

#include "app/anniversary_reminders.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono;

// The year is fixed at 2026, the civil year in which the day under test is kept.
sys_seconds utc(int month, int day, int hour, int minute = 0) {
  return sys_days{year{2026} / month / day} + hours(hour) + minutes(minute);
}

// `remindedFor` is the key of the kept day last reminded of, written like "5786-12-15"; empty
// means none was given yet.
store::Anniversary of(std::string kind, std::int64_t remind, std::string remindedFor = "") {
  return {.id = 1,
          .kind = std::move(kind),
          .name = "n",
          .hy = 5775,
          .hm = 12,
          .hd = 15,
          .remindDaysBefore = remind,
          .remindedFor = std::move(remindedFor)};
}

const hebdate::ViewSettings kJerusalem = hebdate::viewSettingsFor("jerusalem", true, 0);
const std::int64_t kKept = *hebdate::fixedFromJewish(5786, 12, 15);

TEST(AnniversaryReminders, YahrzeitAtSunsetOfTheEveningBefore) {
  const auto at = app::reminderInstant(of("yahrzeit", 0), kKept, kJerusalem);
  // Sunset in Jerusalem on 3 March is about 17:35 local.
  EXPECT_GT(at, utc(3, 3, 15, 15));
  // 17:35 local is 15:35 UTC, so the bounds leave about a quarter of an hour on either side.
  EXPECT_LT(at, utc(3, 3, 15, 50));
  const auto week = app::reminderInstant(of("yahrzeit", 7), kKept, kJerusalem);
  // Both instants are sunsets, and sunset shifts by some minutes within a week, so the gap is 168
  // hours give or take one, not exactly 168.
  EXPECT_GT(at - week, hours(7 * 24 - 1));
  EXPECT_LT(at - week, hours(7 * 24 + 1));
}

TEST(AnniversaryReminders, OthersAtNineInTheMorning) {
  // Two days before 4 March is 2 March, and nine o'clock in Jerusalem is 07:00 UTC.
  EXPECT_EQ(app::reminderInstant(of("birthday", 2), kKept, kJerusalem), utc(3, 2, 7));
  EXPECT_EQ(app::reminderInstant(of("other", 0), kKept, kJerusalem), utc(3, 4, 7));
}

TEST(AnniversaryReminders, DueOnceBetweenItsTimeAndTheEndOfTheDay) {
  struct Row {
    const char* name;
    store::Anniversary a;
    sys_seconds now;
    bool due;
  };
  // The reminder opens at about 15:35 UTC on 3 March, so 12:00 is too early and 20:00 is due. At
  // 18:00 UTC on 4 March it is 20:00 in Jerusalem, past sunset, and the reminder is still due; by
  // the 5th it is not. A key from 5785 does not hold back the reminder for 5786.
  const Row rows[] = {
      {"BeforeSunset", of("yahrzeit", 0), utc(3, 3, 12), false},
      {"AfterSunset", of("yahrzeit", 0), utc(3, 3, 20), true},
      {"StartedLateOnTheDay", of("yahrzeit", 0), utc(3, 4, 18), true},
      {"AlreadyGiven", of("yahrzeit", 0, "5786-12-15"), utc(3, 3, 20), false},
      {"GivenLastYearOnly", of("yahrzeit", 0, "5785-12-15"), utc(3, 3, 20), true},
      {"DayPassed", of("yahrzeit", 0), utc(3, 5, 12), false},
      {"NoReminder", of("yahrzeit", -1), utc(3, 3, 20), false},
  };
  for (const Row& r : rows) {
    const auto due = app::dueAnniversaries({r.a}, kJerusalem, r.now);
    ASSERT_EQ(due.size(), r.due ? 1u : 0u) << r.name;
    if (r.due) {
      EXPECT_EQ(due[0].keptKey, "5786-12-15") << r.name;
      EXPECT_EQ(due[0].kept, (hebdate::JewishDate{5786, 12, 15})) << r.name;
    }
  }
}

}  // namespace
