/*
 * Checks how meetings are stored, coloured, found and ordered, with the store working on a
 * database file. Rows go in through the store, or by plain SQL where a test needs values or
 * numbers of rows the store's own calls would not readily give. Results are read back through the
 * store or with queryRows, which shows the columns as they stand in the file. A listing answers in
 * two layers: the call may fail, and a call that worked may still hold no list. Some tests name
 * rows by id, counting up from 1 in a new file.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "store_file.h"
#include "support/sqlite_file.h"

using testsupport::execSql;
using testsupport::queryRows;

namespace {

using namespace std::chrono;

class Meetings : public testsupport::StoreOnFile {
 protected:
  // A refused insert marks the test as failed but lets it run on with a default Meeting. The
  // message after << is built only when the check fails, so error() is not asked of a good result.
  store::Meeting add(std::string title, std::string start, std::string end,
                     std::string color = "") {
    auto m = store->UpsertMeeting({.title = std::move(title),
                                   .startAt = std::move(start),
                                   .endAt = std::move(end),
                                   .color = std::move(color)});
    EXPECT_TRUE(m) << m.error().message;
    return m ? *m : store::Meeting{};
  }
};

// A failed call and an absent list both give an empty vector, but only the failure is recorded. A
// test that must prove absence looks at the list itself.
std::vector<std::string> titles(const store::List<store::Meeting>& list) {
  std::vector<std::string> out;
  EXPECT_TRUE(list) << list.error().message;
  if (list && *list)
    for (const auto& m : **list) out.push_back(m.title);
  return out;
}

sys_seconds utc(int y, unsigned mo, unsigned d, int h, int mi = 0) {
  return sys_days{year{y} / mo / d} + hours(h) + minutes(mi);
}

TEST(MeetingColor, HashOfTheTitlesCodePoints) {
  struct Case {
    const char* title;
    const char* color;
  };
  // One, two and three U+FFFD give three different colours (#a855f7, #f59e0b, #f43f5e), so the
  // rows with broken bytes also show how many replacements were counted.
  for (const auto& c : std::vector<Case>{
           {"", "#3b82f6"},
           {"a", "#a855f7"},
           {"ab", "#f59e0b"},
           {"Standup", "#14b8a6"},
           {"פגישה", "#f43f5e"},
           {"\xff", "#a855f7"},          // an invalid byte counts as U+FFFD
           {"\xe0\x80\x80", "#f43f5e"},  // an overlong form is three invalid bytes: 3 x U+FFFD
           {"\xef\xbf\xbd\xef\xbf\xbd", "#f59e0b"},
       }) {
    EXPECT_EQ(store::defaultMeetingColor(c.title), c.color) << c.title;
  }
}

TEST_F(Meetings, EmptyColourTakesTheTitlesColourEveryTimeAndAnExplicitOneStays) {
  auto m = add("Standup", "2025-03-09T10:00:00.000Z", "2025-03-09T10:15:00.000Z");
  EXPECT_EQ(m.color, "#14b8a6");
  EXPECT_EQ(m.createdAt, m.updatedAt);
  // m still carries the id of its row, so the next call updates it. The emptied colour is worked
  // out from the title again, not stored empty.
  m.color = "";
  m.body = "again";
  auto again = store->UpsertMeeting(m);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->color, "#14b8a6");
  // Same title as before, so only the colour passed in can explain #000000.
  auto own = add("Standup", "2025-03-10T10:00:00.000Z", "2025-03-10T10:15:00.000Z", "#000000");
  EXPECT_EQ(own.color, "#000000");
  EXPECT_EQ(queryRows(file, "SELECT id, body, color FROM meetings ORDER BY id"),
            (std::vector<std::string>{"1|again|#14b8a6", "2||#000000"}));
}

TEST_F(Meetings, UpdateKeepsCreatedAtAndStoresTextsAsReceived) {
  auto m = add("a", "2025-03-09T10:00:00.000Z", "2025-03-09T11:00:00.000Z");
  // Makes the stored created_at differ from m.createdAt, so the answer shows which of the two
  // wins.
  execSql(file, "UPDATE meetings SET created_at='2000-01-01T00:00:00Z'");
  m.startAt = "2025-03-09T12:00:00+02:00";
  m.endAt = "2025-03-09T13:30:00.5+02:00";
  auto stored = store->UpsertMeeting(m);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->createdAt, "2000-01-01T00:00:00Z");  // the row as stored
  EXPECT_EQ(stored->endAt, m.endAt);
  // An unknown id is an error and does not turn into an insert: the query below still finds one
  // row.
  auto ghost = store->UpsertMeeting({.id = 77, .title = "ghost", .startAt = "x", .endAt = "y"});
  ASSERT_FALSE(ghost);
  EXPECT_EQ(ghost.error().message, "meeting not found: 77");
  EXPECT_EQ(queryRows(file, "SELECT start_at, end_at, created_at FROM meetings"),
            std::vector<std::string>{
                "2025-03-09T12:00:00+02:00|2025-03-09T13:30:00.5+02:00|2000-01-01T00:00:00Z"});
}

TEST_F(Meetings, OverlapComparesInstantsWhateverTheirOffsets) {
  // The window: 9 March 2025, 00:00 to 24:00 UTC.
  struct Case {
    const char* title;
    const char* start;
    const char* end;
  };
  // A meeting counts when it ends after the window's start and starts before the window's end;
  // touching an edge is not enough. So an end at 20:00-05:00 is 01:00 UTC on the 9th and gets in,
  // while a start at 22:00-03:00 on the 9th is 01:00 UTC on the 10th and stays out.
  const std::vector<Case> cases{
      {"ends at window start", "2025-03-08T23:00:00.000Z", "2025-03-09T00:00:00.000Z"},
      {"ends at window start, +02:00", "2025-03-09T01:00:00+02:00", "2025-03-09T02:00:00+02:00"},
      {"ends a millisecond in", "2025-03-08T23:00:00.000Z", "2025-03-09T00:00:00.001Z"},
      {"ends an hour in, -05:00", "2025-03-08T17:30:00-05:00", "2025-03-08T20:00:00-05:00"},
      {"inside", "2025-03-09T10:00:00.000Z", "2025-03-09T11:00:00.000Z"},
      {"spans the window", "2025-03-01T00:00:00.000Z", "2025-03-20T00:00:00.000Z"},
      {"starts at window end", "2025-03-10T00:00:00.000Z", "2025-03-10T01:00:00.000Z"},
      // 01:00 on the 10th at +05:00 is 20:00 UTC on the 9th.
      {"the 10th at +05:00", "2025-03-10T01:00:00+05:00", "2025-03-10T02:00:00+05:00"},
      {"a millisecond before the end", "2025-03-09T23:59:59.999Z", "2025-03-10T01:00:00Z"},
      {"the 9th at -03:00", "2025-03-09T22:00:00-03:00", "2025-03-09T23:00:00-03:00"},
  };
  // Added in another order than the one expected, so the query has to sort. By its characters the
  // +05:00 start would come last; as 20:00 UTC it goes before 23:59:59.999.
  for (const auto& c : cases) add(c.title, c.start, c.end);
  // Earliest start first, as instants.
  EXPECT_EQ(titles(store->ListMeetingsOverlapping(utc(2025, 3, 9, 0), utc(2025, 3, 10, 0))),
            (std::vector<std::string>{"spans the window", "ends an hour in, -05:00",
                                      "ends a millisecond in", "inside", "the 10th at +05:00",
                                      "a millisecond before the end"}));
  // Finding nothing is a success without a list, not a failure and not an empty list.
  auto none = store->ListMeetingsOverlapping(utc(2024, 1, 1, 0), utc(2024, 1, 2, 0));
  ASSERT_TRUE(none);
  EXPECT_FALSE(*none);
}

TEST_F(Meetings, OverlapFindsLongMeetingsFarBackAndWindowsBefore1752) {
  // Starts nine months before the window, so a search that looked only at recent starts would miss
  // it.
  add("a year long", "2024-06-01T00:00:00Z", "2025-06-01T00:00:00Z");
  add("short", "2025-03-09T10:00:00Z", "2025-03-09T11:00:00Z");
  add("in 1700", "1700-03-01T10:00:00Z", "1700-03-01T11:00:00Z");
  EXPECT_EQ(titles(store->ListMeetingsOverlapping(utc(2025, 3, 9, 0), utc(2025, 3, 10, 0))),
            (std::vector<std::string>{"a year long", "short"}));
  EXPECT_EQ(titles(store->ListMeetingsOverlapping(utc(1700, 3, 1, 0), utc(1700, 3, 2, 0))),
            std::vector<std::string>{"in 1700"});
  // A window far outside the years a timestamp can name finds nothing, and fails nothing.
  auto far = store->ListMeetingsOverlapping(utc(-3000, 1, 1, 0), utc(-3000, 1, 2, 0));
  ASSERT_TRUE(far);
  EXPECT_FALSE(*far);
}

TEST_F(Meetings, UpcomingIncludesOngoingAndIsCappedAtThirty) {
  auto now = system_clock::now();
  // The store's text has its Z at index 19; putting .000Z there gives the form with milliseconds.
  auto text = [](system_clock::time_point t) {
    return store::storeTimestamp(t).replace(19, 1, ".000Z");
  };
  add("ended", text(now - hours(3)), text(now - hours(2)));
  add("ongoing", text(now - hours(1)), text(now + hours(1)));
  // With the ongoing one, 36 meetings qualify. The 30 that fit are the ongoing one and m00 to m28.
  for (int i = 0; i < 35; ++i)
    add(fmt::format("m{:02}", i), text(now + hours(2 + i)), text(now + hours(3 + i)));
  // A limit of 0 stands for the cap of 30.
  auto list = titles(store->ListUpcomingMeetings(0));
  ASSERT_EQ(list.size(), 30u);
  EXPECT_EQ(list.front(), "ongoing");
  EXPECT_EQ(list.back(), "m28");
  EXPECT_EQ(titles(store->ListUpcomingMeetings(1)), std::vector<std::string>{"ongoing"});
}

TEST_F(Meetings, SearchAndFullListing) {
  add("Team sync", "2025-03-09T10:00:00.000Z", "2025-03-09T11:00:00.000Z");
  add("Lunch", "2025-03-10T10:00:00.000Z", "2025-03-10T11:00:00.000Z");
  add("dentist", "2025-03-08T10:00:00.000Z", "2025-03-08T11:00:00.000Z");
  auto all = titles(store->ListAllMeetings());
  EXPECT_EQ(all, (std::vector<std::string>{"Lunch", "Team sync", "dentist"}));
  EXPECT_EQ(titles(store->SearchMeetings(" \t")), all);
  EXPECT_EQ(titles(store->SearchMeetings("TEAM")), std::vector<std::string>{"Team sync"});
  EXPECT_EQ(titles(store->SearchMeetings("d_nt")), std::vector<std::string>{"dentist"});
  // Id 1 is "Team sync", which also has an n, so only the deletion keeps it out of the next
  // search.
  ASSERT_TRUE(store->DeleteMeeting(1));
  EXPECT_EQ(titles(store->SearchMeetings("n")), (std::vector<std::string>{"Lunch", "dentist"}));
}

TEST_F(Meetings, FullListingStopsAtTwoThousand) {
  // Each row starts a second after the one before, so m2005 is the latest, and m1 to m5 are what
  // the cap of 2000 cuts off.
  execSql(file,
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2005) "
          "INSERT INTO meetings(title,start_at,end_at,created_at,updated_at) "
          "SELECT 'm' || i, strftime('%Y-%m-%dT%H:%M:%SZ', '2025-01-01', '+' || i || "
          "' seconds'), '2026-01-01T00:00:00Z', 'x', 'x' FROM n");
  auto all = titles(store->ListAllMeetings());
  ASSERT_EQ(all.size(), 2000u);
  EXPECT_EQ(all.front(), "m2005");
  EXPECT_EQ(titles(store->SearchMeetings("")), all);
  // All 2005 titles match, but a search with a real query stops at 500.
  EXPECT_EQ(titles(store->SearchMeetings("m")).size(), 500u);
}

}  // namespace
