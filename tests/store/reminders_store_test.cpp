/*
 * Checks the life of a reminder: created, due, fired, snoozed, deleted, and listed by period or as
 * a whole. ListDueReminders takes the moment to compare with, so those tests use fixed times in
 * March 2025. ListUpcomingReminders goes by the real clock, so its tests build their times around
 * the current one. Both compare instants, not texts, and both pass over reminders that have fired.
 * A listing without matches succeeds but holds no list.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/json_fields.h"
#include "store/store.h"
#include "store_file.h"
#include "support/sqlite_file.h"

using testsupport::queryRows;

namespace {

using namespace std::chrono;

class Reminders : public testsupport::StoreOnFile {
 protected:
  // base is for the fields without a parameter, such as hy, hm and hd; its title, fireAt, fired
  // and enabled are overwritten. The result is the new id, or 0 after a recorded failure.
  std::int64_t add(std::string title, std::string fireAt, bool fired = false, bool enabled = true,
                   store::Reminder base = {}) {
    base.title = std::move(title);
    base.fireAt = std::move(fireAt);
    base.fired = fired;
    base.enabled = enabled;
    auto r = store->CreateReminder(base);
    EXPECT_TRUE(r) << r.error().message;
    return r ? r->id : 0;
  }
};

// A failed listing gives an empty vector just as an absent one does, and nothing is recorded. To
// tell the two apart, look at the result itself.
std::vector<std::string> titles(const store::List<store::Reminder>& list) {
  std::vector<std::string> out;
  if (list && *list)
    for (const auto& r : **list) out.push_back(r.title);
  return out;
}

// 9 March 2025 at the given UTC time of day.
sys_seconds march9(int h, int m, int s) {
  return sys_days{year{2025} / March / 9} + hours(h) + minutes(m) + seconds(s);
}

TEST_F(Reminders, CreateStoresEveryFieldAndAnswersIdAndTimestamp) {
  store::Reminder in{.noteId = 7,
                     .title = "call",
                     .fireAt = "2025-03-09T14:05:00.000Z",
                     .hy = 5785,
                     .hm = 12,
                     .hd = 9,
                     .enabled = true,
                     .fired = false,
                     .sound = false};
  auto out = store->CreateReminder(in);
  ASSERT_TRUE(out);
  EXPECT_GT(out->id, 0);
  EXPECT_EQ(out->createdAt.size(), 20u);
  // Reads the columns past the store: flags are kept as 1 and 0, and created_at is the very text
  // the answer carried.
  EXPECT_EQ(queryRows(file,
                      "SELECT note_id,title,fire_at,hy,hm,hd,enabled,fired,sound,"
                      "created_at FROM reminders"),
            std::vector<std::string>{"7|call|2025-03-09T14:05:00.000Z|5785|12|9|1|0|0|" +
                                     out->createdAt});
  auto listed = store->ListRemindersForDay(5785, 12, 9);
  ASSERT_TRUE(listed && *listed);
  EXPECT_EQ((**listed)[0], *out);
}

TEST_F(Reminders, DueIncludesThisSecondsMillisecondTextsOnlyWhenEnabledAndNotFired) {
  add("before", "2025-03-09T14:04:59.999Z");
  add("same second", "2025-03-09T14:05:00.000Z");
  add("later", "2025-03-09T14:05:01.000Z");
  // This one and the next are hours overdue, so only their flags can keep them out of the list.
  add("fired", "2025-03-09T10:00:00.000Z", /*fired=*/true);
  add("disabled", "2025-03-09T10:00:00.000Z", false, /*enabled=*/false);
  // Asked at 14:05:00.900, the .000 text of that second is due and 14:05:01.000 is not.
  EXPECT_EQ(titles(store->ListDueReminders(march9(14, 5, 0) + milliseconds(900))),
            (std::vector<std::string>{"before", "same second"}));
  auto none = store->ListDueReminders(march9(0, 0, 0) - days(8));
  ASSERT_TRUE(none);
  EXPECT_FALSE(*none);
}

// `t` written at the offset `off` (minutes east of UTC).
std::string atOffset(sys_seconds t, int off) {
  // Moves the time by the offset first, so the text shows the local clock: 10:00 UTC at -300
  // becomes 05:00, then marked -05:00.
  auto text = store::storeTimestamp(t + minutes(off));
  text.pop_back();  // the "Z"
  // The sign is written apart from the digits, which come from the absolute value. Dividing -300
  // itself would put a second minus into the hours.
  return text +
         fmt::format("{}{:02}:{:02}", off < 0 ? '-' : '+', std::abs(off) / 60, std::abs(off) % 60);
}

TEST_F(Reminders, DueAndUpcomingCompareInstantsWhateverTheirOffsets) {
  // Due at 14:05:00 UTC; each text compared by its characters would say otherwise
  // for the last four.
  for (const char* fireAt : {
           "2025-03-09T17:05:00+03:00",      // 14:05 UTC: due
           "2025-03-09T09:05:00-05:00",      // 14:05 UTC: due
           "2025-03-09T16:04:59.999+02:00",  // 14:04:59.999 UTC: due
           "2025-03-09T17:05:00.001+03:00",  // a millisecond late: not due
           "2025-03-10T01:00:00+11:00",      // 14:00 UTC: due
           "2025-03-09T14:30:00+00:30",      // 14:00 UTC: due
           "2025-03-09T13:00:00-01:10",      // 14:10 UTC: not due
           "2025-03-09T14:05:00.001Z",       // not due
       })
    add(fireAt, fireAt);
  // Sorted by instant: two at 14:00, one at 14:04:59.999, two at 14:05. Equal instants keep the
  // order in which they were added, so +11:00 comes before +00:30.
  EXPECT_EQ(titles(store->ListDueReminders(march9(14, 5, 0))),
            (std::vector<std::string>{"2025-03-10T01:00:00+11:00", "2025-03-09T14:30:00+00:30",
                                      "2025-03-09T16:04:59.999+02:00", "2025-03-09T17:05:00+03:00",
                                      "2025-03-09T09:05:00-05:00"}));

  // Upcoming from now: an hour ago written at +03:00 reads later than now as
  // text, an hour ahead written at -05:00 earlier; the instants decide.
  const auto now = floor<seconds>(system_clock::now());
  // Neither this one nor the reminders of March 2025 above may show up as upcoming, since their
  // instants have passed.
  add("past, +03:00", atOffset(now - hours(1), 180));
  add("two hours ahead, UTC", store::storeTimestamp(now + hours(2)));
  add("an hour ahead, -05:00", atOffset(now + hours(1), -300));
  EXPECT_EQ(titles(store->ListUpcomingReminders(0)),
            (std::vector<std::string>{"an hour ahead, -05:00", "two hours ahead, UTC"}));
}

TEST_F(Reminders, MarkFiredTakesItOutOfDueForGood) {
  auto id = add("once", "2025-03-09T14:05:00.000Z");
  ASSERT_TRUE(store->MarkReminderFired(id));
  // Marking a missing id succeeds, unlike snoozing one.
  ASSERT_TRUE(store->MarkReminderFired(id + 100));  // a missing id is no failure
  // Even five years later it is not due, yet the full listing below still has it: marking keeps
  // the row.
  auto due = store->ListDueReminders(march9(0, 0, 0) + years(5));
  ASSERT_TRUE(due);
  EXPECT_FALSE(*due);
  EXPECT_EQ(titles(store->ListReminders()), std::vector<std::string>{"once"});
}

TEST_F(Reminders, UpcomingIsCappedAtThirtyAndSkipsFiredAndThisSecond) {
  auto future = system_clock::now() + hours(24);
  // One a minute from a day ahead, so the clock cannot catch up with any of them during the test.
  // The cap of 30 leaves r00 to r29.
  for (int i = 0; i < 35; ++i)
    add(fmt::format("r{:02}", i),
        store::storeTimestamp(future + minutes(i)).replace(19, 1, ".000Z"));
  // Has the same time as r00, so without its flag it would take one of the first places.
  add("fired", store::storeTimestamp(future).replace(19, 1, ".000Z"), true);
  // The current second with .000 has already been reached, so it counts as no longer upcoming.
  add("now", store::nowText().replace(19, 1, ".000Z"));
  auto list = titles(store->ListUpcomingReminders(0));
  ASSERT_EQ(list.size(), 30u);
  EXPECT_EQ(list.front(), "r00");
  EXPECT_EQ(list.back(), "r29");
  // A negative limit means the cap of 30, as 0 does.
  EXPECT_EQ(titles(store->ListUpcomingReminders(-3)).size(), 30u);
  EXPECT_EQ(titles(store->ListUpcomingReminders(2)), (std::vector<std::string>{"r00", "r01"}));
}

TEST_F(Reminders, FullListingIsTheLatestTwoHundredFiredIncluded) {
  // Minute i becomes hour and minute, so r204 fires at 03:24 and is the latest. Of 205 the cap of
  // 200 drops the earliest five, r000 to r004. The even ones have fired, r204 among them.
  for (int i = 0; i < 205; ++i)
    add(fmt::format("r{:03}", i), fmt::format("2025-01-01T{:02}:{:02}:00.000Z", i / 60, i % 60),
        i % 2 == 0);
  auto list = titles(store->ListReminders());
  ASSERT_EQ(list.size(), 200u);
  EXPECT_EQ(list.front(), "r204");
  EXPECT_EQ(list.back(), "r005");
}

TEST_F(Reminders, PeriodListingsOrderAndAbsence) {
  store::Reminder tishrei{.hy = 5785, .hm = 7, .hd = 3};
  store::Reminder nisan{.hy = 5785, .hm = 1, .hd = 20};
  store::Reminder nisanEarly{.hy = 5785, .hm = 1, .hd = 2};
  // The fire times go against the dates on purpose. "n2" fires two days after both "n20" ones but
  // has the smaller hd, so it comes first; fireAt decides only within a day. "t" fires before all
  // others but has the larger hm, so it ends the year.
  add("t", "2024-10-05T08:00:00.000Z", false, true, tishrei);
  add("n20 late", "2025-04-18T09:00:00.000Z", false, true, nisan);
  add("n20 early", "2025-04-18T07:00:00.000Z", true, true, nisan);
  // Disabled, as "n20 early" is already fired: the period listings show both kinds.
  add("n2", "2025-04-20T07:00:00.000Z", false, false, nisanEarly);
  EXPECT_EQ(titles(store->ListRemindersForMonth(5785, 1)),
            (std::vector<std::string>{"n2", "n20 early", "n20 late"}));
  EXPECT_EQ(titles(store->ListRemindersForYear(5785)),
            (std::vector<std::string>{"n2", "n20 early", "n20 late", "t"}));
  EXPECT_EQ(titles(store->ListRemindersForDay(5785, 1, 20)),
            (std::vector<std::string>{"n20 early", "n20 late"}));
  for (auto empty : {store->ListRemindersForMonth(5785, 2), store->ListRemindersForYear(5786)}) {
    ASSERT_TRUE(empty);
    EXPECT_FALSE(*empty);
  }
}

TEST_F(Reminders, DeleteRemovesOnlyThatRow) {
  auto a = add("a", "2025-01-01T00:00:00.000Z");
  add("b", "2025-01-02T00:00:00.000Z");
  ASSERT_TRUE(store->DeleteReminder(a));
  // Deleting the same id again succeeds and leaves "b" alone.
  ASSERT_TRUE(store->DeleteReminder(a));
  EXPECT_EQ(titles(store->ListReminders()), std::vector<std::string>{"b"});
}

TEST_F(Reminders, ClosedStoreFailsTheListing) {
  // After Close, reading and writing come back as errors to the caller.
  ASSERT_TRUE(store->Close());
  EXPECT_FALSE(store->ListDueReminders(system_clock::now()));
  EXPECT_FALSE(store->CreateReminder({.title = "x", .fireAt = "y"}));
}

TEST(ReminderJson, KeysAndStrictReading) {
  store::Reminder r{.id = 1,
                    .noteId = 2,
                    .title = "t",
                    .fireAt = "f",
                    .hy = 3,
                    .hm = 4,
                    .hd = 5,
                    .enabled = true,
                    .fired = false,
                    .sound = true,
                    .createdAt = "c"};
  nlohmann::json j = r;
  EXPECT_EQ(j, nlohmann::json::parse(R"({"id":1,"noteId":2,"title":"t","fireAt":"f","hy":3,
      "hm":4,"hd":5,"enabled":true,"fired":false,"sound":true,"createdAt":"c"})"));
  EXPECT_EQ(j.get<store::Reminder>(), r);
  // A fraction in a whole-number field is refused, not cut to 1.
  EXPECT_THROW((void)nlohmann::json::parse(R"({"hy":1.5})").get<store::Reminder>(),
               tamrivo::json::DecodeError);
}

}  // namespace

namespace {

TEST_F(Reminders, SnoozeMakesAFiredReminderDueAgainAtItsNewTimeAndSurvivesReopening) {
  const auto id = add("call", "2025-03-09T14:05:00.000Z", /*fired=*/true);
  // Snoozing sets the new time and clears fired. The 400 milliseconds are dropped, so the reminder
  // is due from 14:15:00 exactly and not a second earlier.
  ASSERT_TRUE(store->SnoozeReminder(id, march9(14, 15, 0) + milliseconds(400)));
  EXPECT_TRUE(titles(store->ListDueReminders(march9(14, 14, 59))).empty());
  EXPECT_EQ(titles(store->ListDueReminders(march9(14, 15, 0))), std::vector<std::string>{"call"});
  // Lets go of the first store before the same file is opened again, so what follows can only come
  // from the file.
  store.reset();
  auto reopened = store::Store::Open(file);
  ASSERT_TRUE(reopened);
  store = std::move(*reopened);
  EXPECT_EQ(queryRows(file, "SELECT fire_at, fired FROM reminders"),
            std::vector<std::string>{"2025-03-09T14:15:00Z|0"});
  EXPECT_EQ(titles(store->ListDueReminders(march9(14, 15, 0))), std::vector<std::string>{"call"});

  // Only one reminder was added, so id + 1 names none. Snoozing it is an error, and the message
  // carries the id.
  auto missing = store->SnoozeReminder(id + 1, march9(14, 15, 0));
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().message, fmt::format("reminder not found: {}", id + 1));
}

}  // namespace
