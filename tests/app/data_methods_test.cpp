// Notes, reminders, meetings and the unified search through the dispatcher,
// on a real database file.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "app/dispatch.h"
#include "app_fixture.h"
#include "hebdate/hebdate.h"
#include "shell/headless_context.h"
#include "support/sqlite_file.h"
#include "support/temp_dir.h"

using nlohmann::json;
using testsupport::queryRows;

namespace {

// Adds JSON helpers to the store-backed fixture. The tests write through the dispatcher and, where
// nothing may be stored, count rows through db(), so a refusal is checked in the tables and not
// just in the reply.
class DataMethods : public AppWithStore {
 protected:
  // Reports a failed call but lets the test run on with a null value. A later index into that null
  // then fails or throws as well, so the first message printed is the one to read.
  nlohmann::json ok(const std::string& method, nlohmann::json args = nlohmann::json::array()) {
    auto r = call(method, std::move(args));
    // The streamed part is evaluated only when the check fails, so error() is not touched on a
    // successful result.
    EXPECT_TRUE(r) << method << ": " << r.error().message;
    return r ? *r : nlohmann::json();
  }
  // Turns success into the text "no failure", so a test can compare the exact message with
  // EXPECT_EQ, or use EXPECT_NE when it only matters that the call was refused.
  std::string failure(const std::string& method, nlohmann::json args) {
    auto r = call(method, std::move(args));
    return r ? "no failure" : r.error().message;
  }
  // The Hebrew date of a Gregorian day, as [y, m, d] arguments.
  static nlohmann::json hebrew(int y, int m, int d) {
    // The result is dereferenced without a check, so pass only days that convert. For example
    // 2025, 3, 9 gives [5785, 12, 9].
    auto j = hebdate::GregorianToJewish(y, m, d);
    return {j->year, j->month, j->day};
  }
  // A list method answers null when it finds nothing. Null becomes an empty vector here, so an
  // empty expectation matches it.
  static std::vector<std::string> titles(const nlohmann::json& list) {
    std::vector<std::string> out;
    if (list.is_array())
      for (const auto& e : list) out.push_back(e["title"]);
    return out;
  }
};

// No gy is sent, so the Gregorian date has to be worked out from 9/12/5785, which is 9 March 2025.
TEST_F(DataMethods, NoteWithOnlyItsHebrewDateComesBackComplete) {
  auto n = ok("UpsertNote", {{{"hy", 5785}, {"hm", 12}, {"hd", 9}, {"title", "t"}, {"body", "b"}}});
  EXPECT_EQ(n["id"], 1);
  EXPECT_EQ((json{n["gy"], n["gm"], n["gd"]}), (json{2025, 3, 9}));
  EXPECT_EQ(n["createdAt"], n["updatedAt"]);
  // Twenty characters fit a form such as 2025-03-09T10:00:00Z, in whole seconds; a fraction like
  // .000 would make it 24.
  EXPECT_EQ(n["createdAt"].get<std::string>().size(), 20u);
  // Compares whole records: what the upsert answered must equal what is read back later. The month
  // before holds nothing and answers null rather than an empty array.
  EXPECT_EQ(ok("ListNotesForMonth", {5785, 12}), json::array({n}));
  EXPECT_EQ(ok("ListNotesForMonth", {5785, 11}), nullptr);
}

// A gy other than zero switches the conversion off altogether. The unsent gm and gd stay 0 instead
// of being filled with 3 and 9 from the Hebrew date.
TEST_F(DataMethods, NonZeroGregorianYearIsTrustedAsSent) {
  auto n = ok("UpsertNote", {{{"hy", 5785}, {"hm", 12}, {"hd", 9}, {"gy", 1999}}});
  EXPECT_EQ((json{n["gy"], n["gm"], n["gd"]}), (json{1999, 0, 0}));
}

// No Hebrew month has more than 30 days, so the conversion fails, and it has to do so before the
// row is written.
TEST_F(DataMethods, ImpossibleHebrewDateWithoutGregorianStoresNothing) {
  EXPECT_NE(failure("UpsertNote", {{{"hy", 5785}, {"hm", 12}, {"hd", 31}}}), "no failure");
  EXPECT_EQ(queryRows(db(), "SELECT count(*) FROM notes"), std::vector<std::string>{"0"});
}

TEST_F(DataMethods, CreatedReminderIsEnabledAndFiledUnderItsDate) {
  struct Case {
    const char* name;
    json in;
    json hebrewDate;
  };
  for (const auto& c : std::vector<Case>{
           {"utc date, not local", {{"fireAt", "2025-03-09T22:30:00.000Z"}}, hebrew(2025, 3, 9)},
           {"date in its own offset",
            {{"fireAt", "2025-03-10T00:30:00+02:00"}},
            hebrew(2025, 3, 10)},
           {"one part missing",
            {{"fireAt", "2025-03-09T10:00:00.000Z"}, {"hy", 5700}, {"hm", 1}},
            hebrew(2025, 3, 9)},
           {"given date kept",
            {{"fireAt", "2025-03-09T10:00:00.000Z"}, {"hy", 5786}, {"hm", 7}, {"hd", 1}},
            {5786, 7, 1}},
       }) {
    json in = c.in;
    in["enabled"] = false;
    in["title"] = c.name;
    auto r = ok("CreateReminder", {in});
    EXPECT_EQ(r["enabled"], true) << c.name;
    EXPECT_EQ((json{r["hy"], r["hm"], r["hd"]}), c.hebrewDate) << c.name;
    EXPECT_EQ(r["fireAt"], in["fireAt"]) << c.name;
  }
  EXPECT_EQ(queryRows(db(), "SELECT count(*) FROM reminders WHERE enabled=1"),
            std::vector<std::string>{"4"});
  EXPECT_EQ(titles(ok("ListRemindersForDay", hebrew(2025, 3, 9))),
            (std::vector<std::string>{"one part missing", "utc date, not local"}));
}

TEST_F(DataMethods, ReminderTimeThatIsNotATimestampIsRefused) {
  // The refused forms are a word, an empty text, a date without a time, a space in place of the T,
  // a time without an offset, and 29 February in a year that is not a leap year.
  for (const char* fireAt : {"tomorrow", "", "2025-03-09", "2025-03-09 10:00:00Z",
                             "2025-03-09T10:00:00", "2025-02-29T10:00:00Z"}) {
    EXPECT_EQ(failure("CreateReminder", {{{"title", "r"}, {"fireAt", fireAt}}}),
              "invalid fire time")
        << fireAt;
    // A Hebrew date given beside it does not let it through.
    EXPECT_EQ(failure("CreateReminder",
                      {{{"title", "r"}, {"fireAt", fireAt}, {"hy", 5785}, {"hm", 1}, {"hd", 1}}}),
              "invalid fire time")
        << fireAt;
  }
  EXPECT_EQ(queryRows(db(), "SELECT count(*) FROM reminders"), std::vector<std::string>{"0"});
}

TEST_F(DataMethods, UpdateOfAMissingIdIsNotFoundAndStoresNothing) {
  EXPECT_EQ(failure("UpsertNote",
                    {{{"id", 42}, {"hy", 5785}, {"hm", 1}, {"hd", 1}, {"title", "lost edit"}}}),
            "note not found: 42");
  EXPECT_EQ(failure("UpsertMeeting", {{{"id", 42},
                                       {"title", "lost edit"},
                                       {"startAt", "2025-03-09T10:00:00.000Z"},
                                       {"endAt", "2025-03-09T11:00:00.000Z"}}}),
            "meeting not found: 42");
  EXPECT_EQ(
      queryRows(db(), "SELECT (SELECT count(*) FROM notes) + (SELECT count(*) FROM meetings)"),
      std::vector<std::string>{"0"});
  // An update that lands answers the stored record, createdAt included.
  auto n = ok("UpsertNote", {{{"hy", 5785}, {"hm", 1}, {"hd", 1}, {"title", "first"}}});
  auto edit = n;
  edit["title"] = "second";
  edit["createdAt"] = "";  // the page sends none
  auto stored = ok("UpsertNote", {edit});
  EXPECT_EQ(stored["createdAt"], n["createdAt"]);
  EXPECT_EQ(stored["title"], "second");
}

TEST_F(DataMethods, MeetingChecksInOrderWithTheirMessages) {
  struct Case {
    json meeting;
    const char* message;
  };
  for (const auto& c : std::vector<Case>{
           {{{"title", ""}, {"startAt", "x"}, {"endAt", "y"}}, "title required"},
           {{{"title", "m"}, {"startAt", "x"}, {"endAt", "2025-03-09T10:00:00.000Z"}},
            "invalid start/end time"},
           {{{"title", "m"}, {"startAt", "2025-03-09T12:00:00.000Z"}, {"endAt", "soon"}},
            "invalid start/end time"},
           {{{"title", "m"},
             {"startAt", "2025-03-09T10:00:00.000Z"},
             {"endAt", "2025-03-09T10:00:00.000Z"}},
            "end must be after start"},
           {{{"title", "m"},
             {"startAt", "2025-03-09T10:00:00.000Z"},
             {"endAt", "2025-03-09T12:00:00+02:00"}},
            "end must be after start"},
           {{{"title", "m"},
             {"startAt", "2025-03-09T10:00:00.000Z"},
             {"endAt", "2025-03-09T09:00:00.000Z"}},
            "end must be after start"},
       }) {
    EXPECT_EQ(failure("UpsertMeeting", {c.meeting}), c.message) << c.meeting.dump();
  }
  EXPECT_EQ(queryRows(db(), "SELECT count(*) FROM meetings"), std::vector<std::string>{"0"});
  auto blank = ok("UpsertMeeting", {{{"title", " "},
                                     {"startAt", "2025-03-09T10:00:00.000Z"},
                                     {"endAt", "2025-03-09T12:00:00.001+02:00"}}});
  EXPECT_EQ(blank["endAt"], "2025-03-09T12:00:00.001+02:00");  // stored as received
  EXPECT_EQ(blank["color"], "#f59e0b");                        // the palette entry of " "
}

// The page words a failure by its code, so each one a user can meet answers
// its own beside the unchanged message.
TEST_F(DataMethods, FailuresAnswerTheirCodeBesideTheMessage) {
  struct Case {
    const char* method;
    json args;
    const char* code;
  };
  const json noLength = {{"title", "m"},
                         {"startAt", "2025-03-09T10:00:00.000Z"},
                         {"endAt", "2025-03-09T10:00:00.000Z"}};
  for (const auto& c : std::vector<Case>{
           {"UpsertMeeting", {{{"title", ""}}}, "title-required"},
           {"UpsertMeeting", {{{"title", "m"}, {"startAt", "x"}, {"endAt", "y"}}}, "invalid-time"},
           {"UpsertMeeting", json::array({noLength}), "end-before-start"},
           {"CreateReminder", {{{"title", "r"}, {"fireAt", "tomorrow"}}}, "invalid-time"},
           {"UpsertNote", {{{"id", 42}, {"hy", 5785}, {"hm", 1}, {"hd", 1}}}, "not-found"},
           {"DeleteMeeting", {"one"}, "bad-request"},
           {"NoSuchMethod", json::array(), "bad-request"},
           {"SetCity", {"atlantis"}, "unknown-city"},
           {"SaveSettings", {{{"candleMin", 500}}}, "invalid-setting"},
       }) {
    auto reply = json::parse(app::HandleRequest(*app, {{"method", c.method}, {"args", c.args}}));
    EXPECT_EQ(reply.value("code", ""), c.code) << c.method << " " << c.args.dump();
    EXPECT_TRUE(reply["error"].is_string());
  }
  ASSERT_TRUE(app->store()->Close());
  auto closed = json::parse(app::HandleRequest(*app, {{"method", "ListAllNotes"}}));
  EXPECT_EQ(closed["code"], "store-unavailable") << closed.dump();
}

// Day, month and year windows are cut in the chosen city's time zone. Until SetCity is called, the
// expected days in these tests are counted in Jerusalem time.
class MeetingWindows : public DataMethods {
 protected:
  void meeting(const char* title, const char* start, const char* end) {
    ok("UpsertMeeting", {{{"title", title}, {"startAt", start}, {"endAt", end}}});
  }
};

TEST_F(MeetingWindows, DayWindowsRunFromLocalMidnightForTwentyFourHours) {
  // 23:30 to 00:30 in Jerusalem at UTC+2. A meeting is listed under each day it overlaps, so both
  // the 9th and the 10th show it.
  meeting("across local midnight", "2025-03-09T21:30:00.000Z", "2025-03-09T22:30:00.000Z");
  // Summer time begins on 28 March 2025 in Jerusalem: the day is 23 hours long,
  // and its 24-hour window reaches 01:00 of the next day.
  meeting("00:30 after the spring change", "2025-03-28T21:30:00.000Z", "2025-03-28T21:45:00.000Z");
  // Summer time ends on 26 October 2025: that day's window ends at 23:00 local,
  // an hour before the next day's window begins, so 23:30 falls in neither.
  meeting("23:30 on the autumn change", "2025-10-26T21:30:00.000Z", "2025-10-26T21:45:00.000Z");
  struct Case {
    int y, m, d;
    std::vector<std::string> titles;
  };
  // In UTC the window of 28 March ends at 22:00 on the 28th while that of 29 March starts at
  // 21:00, so 21:30 lies in both. The window of 26 October ends at 21:00 and the next starts at
  // 22:00, so 21:30 lies in neither.
  for (const auto& c : std::vector<Case>{
           {2025, 3, 8, {}},
           {2025, 3, 9, {"across local midnight"}},
           {2025, 3, 10, {"across local midnight"}},
           {2025, 3, 28, {"00:30 after the spring change"}},
           {2025, 3, 29, {"00:30 after the spring change"}},
           {2025, 10, 26, {}},
           {2025, 10, 27, {}},
       }) {
    EXPECT_EQ(titles(ok("ListMeetingsForJewishDay", hebrew(c.y, c.m, c.d))), c.titles)
        << c.y << "-" << c.m << "-" << c.d;
  }
}

// Grouping by the date written in startAt would swap these two meetings, because each is listed
// under a day other than the one in its text.
TEST_F(MeetingWindows, OffsetTimesFallOnTheDayOfTheirInstant) {
  // 01:00 on 11 March at +05:00 is 22:00 on 10 March in Jerusalem.
  meeting("late on the 10th", "2025-03-11T01:00:00+05:00", "2025-03-11T01:30:00+05:00");
  // 23:30 on 10 March at -04:00 is 05:30 on 11 March in Jerusalem.
  meeting("early on the 11th", "2025-03-10T23:30:00-04:00", "2025-03-11T00:30:00-04:00");
  EXPECT_EQ(titles(ok("ListMeetingsForJewishDay", hebrew(2025, 3, 10))),
            std::vector<std::string>{"late on the 10th"});
  EXPECT_EQ(titles(ok("ListMeetingsForJewishDay", hebrew(2025, 3, 11))),
            std::vector<std::string>{"early on the 11th"});
}

TEST_F(MeetingWindows, MonthAndYearSpanTheirCivilDays) {
  // Adar 5785 runs from 1 to 29 March 2025; 5785 from 3 October 2024 to 22 September 2025.
  meeting("eve of the month", "2025-02-28T20:00:00.000Z", "2025-02-28T21:00:00.000Z");
  // 22:00Z is exactly midnight on 1 March in Jerusalem, so this also shows that a meeting starting
  // at the first instant of the window belongs to it.
  meeting("first day", "2025-02-28T22:00:00.000Z", "2025-02-28T23:00:00.000Z");
  // 23:30 local on the last day; 21:00 UTC would be midnight, the next month's.
  meeting("last day", "2025-03-29T20:30:00.000Z", "2025-03-29T20:45:00.000Z");
  meeting("next month", "2025-03-30T00:00:00.000Z", "2025-03-30T01:00:00.000Z");
  // 23:00 local on 22 September, the last evening of 5785.
  meeting("new year's eve", "2025-09-22T20:00:00.000Z", "2025-09-22T20:30:00.000Z");
  EXPECT_EQ(titles(ok("ListMeetingsForJewishMonth", {5785, 12})),
            (std::vector<std::string>{"first day", "last day"}));
  EXPECT_EQ(titles(ok("ListMeetingsForJewishYear", {5785})),
            (std::vector<std::string>{"eve of the month", "first day", "last day", "next month",
                                      "new year's eve"}));
  // A valid year without meetings answers null, while a day 31 or a month 15 is an error. Callers
  // can tell an empty period from an impossible one.
  EXPECT_EQ(ok("ListMeetingsForJewishYear", {5787}), nullptr);
  EXPECT_NE(failure("ListMeetingsForJewishDay", {5785, 12, 31}), "no failure");
  EXPECT_NE(failure("ListMeetingsForJewishMonth", {5785, 15}), "no failure");
}

TEST_F(MeetingWindows, FollowTheChosenCitysZone) {
  // 00:30 on 10 March in Jerusalem is 18:30 on 9 March in New York.
  meeting("evening", "2025-03-09T22:30:00.000Z", "2025-03-09T22:45:00.000Z");
  EXPECT_EQ(titles(ok("ListMeetingsForJewishDay", hebrew(2025, 3, 10))),
            std::vector<std::string>{"evening"});
  // Stops the test on failure, since the expectations below hold only in the new zone. The stored
  // meeting is unchanged; just the window moves.
  ASSERT_TRUE(call("SetCity", {"new-york"}));
  EXPECT_EQ(ok("ListMeetingsForJewishDay", hebrew(2025, 3, 10)), nullptr);
  EXPECT_EQ(titles(ok("ListMeetingsForJewishDay", hebrew(2025, 3, 9))),
            std::vector<std::string>{"evening"});
}

TEST_F(DataMethods, SearchAllListsNotesThenMeetingsThenHolidays) {
  ok("UpsertNote",
     {{{"hy", 5785}, {"hm", 1}, {"hd", 1}, {"title", ""}, {"body", "pesach shopping"}}});
  ok("UpsertMeeting", {{{"title", "Pesach seder"},
                        {"startAt", "2025-04-12T17:00:00.000Z"},
                        {"endAt", "2025-04-12T21:00:00.000Z"}}});
  auto holidays = hebdate::SearchHolidaysInYear(5785, true, "pesach");
  ASSERT_TRUE(holidays && *holidays);
  auto hits = ok("SearchAll", {"  Pesach ", 5785});
  ASSERT_EQ(hits.size(), 2 + (*holidays)->size());
  EXPECT_EQ(hits[0]["kind"], "note");
  EXPECT_EQ(hits[0]["title"], "pesach shopping");
  EXPECT_EQ(hits[0]["subtitle"], "1/1/5785");
  EXPECT_EQ(hits[1]["kind"], "meeting");
  EXPECT_EQ(hits[1]["subtitle"], "2025-04-12T17:00:00.000Z");
  EXPECT_EQ(hits[1]["hy"], 0);
  const auto& first = (**holidays)[0];
  const json& h = hits[2];
  EXPECT_EQ(h["kind"], "holiday");
  EXPECT_EQ(h["id"], 0);
  EXPECT_EQ(h["title"], first.name);
  EXPECT_EQ(h["color"], first.kind);
  EXPECT_EQ(h["subtitle"], fmt::format("{}/{}/{} · {}/{}/{}", first.jewish.day, first.jewish.month,
                                       first.jewish.year, first.gregorian.day,
                                       first.gregorian.month, first.gregorian.year));
  EXPECT_FALSE(h.contains("body") || h.contains("startAt") || h.contains("endAt"));
  EXPECT_EQ(ok("SearchAll", {"no such thing anywhere", 5785}), nullptr);
}

TEST_F(DataMethods, SearchAllYearZeroIsThisHebrewYear) {
  // The year comes from the app itself, so the test holds in whatever year it runs. Zero and a
  // negative year must both give the same answer as that year.
  auto today = ok("Today");
  auto thisYear = ok("SearchAll", {"", today["year"]});
  EXPECT_EQ(ok("SearchAll", {"", 0}), thisYear);
  EXPECT_EQ(ok("SearchAll", {"", -4}), thisYear);
}

TEST_F(DataMethods, SearchAllFailsWithTheStore) {
  ASSERT_TRUE(app->store()->Close());
  EXPECT_EQ(failure("SearchAll", {"pesach", 5785}), "sql: database is closed");
}

TEST(DataMethodsWithoutStore, RefuseEveryDataCallButSearchHolidays) {
  shell::HeadlessContext ctx;
  auto a = app::NewApp();
  a->attachShell(&ctx);
  for (const auto& [method, args] :
       std::vector<std::pair<const char*, json>>{{"UpsertNote", json::array({json::object()})},
                                                 {"DeleteNote", {1}},
                                                 {"ListNotesForDay", {5785, 1, 1}},
                                                 {"ListNotesForMonth", {5785, 1}},
                                                 {"ListNotesForYear", {5785}},
                                                 {"ListAllNotes", json::array()},
                                                 {"SearchNotes", {"x"}},
                                                 {"CreateReminder", json::array({json::object()})},
                                                 {"DeleteReminder", {1}},
                                                 {"ListReminders", json::array()},
                                                 {"ListRemindersForDay", {5785, 1, 1}},
                                                 {"ListRemindersForMonth", {5785, 1}},
                                                 {"ListRemindersForYear", {5785}},
                                                 {"ListUpcomingReminders", {25}},
                                                 {"UpsertMeeting", json::array({json::object()})},
                                                 {"DeleteMeeting", {1}},
                                                 {"ListMeetingsForJewishDay", {5785, 1, 1}},
                                                 {"ListMeetingsForJewishMonth", {5785, 1}},
                                                 {"ListMeetingsForJewishYear", {5785}},
                                                 {"ListAllMeetings", json::array()},
                                                 {"SearchMeetings", {"x"}},
                                                 {"ListUpcomingMeetings", {25}}}) {
    auto r = app::Dispatch(*a, method, args);
    ASSERT_FALSE(r) << method;
    EXPECT_EQ(r.error().message, "store not ready") << method;
  }
  auto hits = app::Dispatch(*a, "SearchAll", {"pesach", 5785});
  ASSERT_TRUE(hits) << hits.error().message;
  ASSERT_TRUE(hits->is_array());
  for (const auto& h : *hits) EXPECT_EQ(h["kind"], "holiday");
}

}  // namespace

namespace {

TEST_F(DataMethods, ReminderOnADayTheCivilCalendarLacksIsRefused) {
  // These texts are well-formed timestamps; it is the Hebrew conversion that fails. The first
  // falls in the eleven days skipped in September 1752, when 2 September was followed by 14
  // September.
  EXPECT_EQ(failure("CreateReminder", {{{"title", "r"}, {"fireAt", "1752-09-05T10:00:00Z"}}}),
            "Error: Date is between GREG_ADJUSTMENT_BEGIN and GREG_ADJUSTMENT_END");
  EXPECT_EQ(failure("CreateReminder", {{{"title", "r"}, {"fireAt", "0000-01-01T10:00:00Z"}}}),
            "Error: There was no year 0");
  EXPECT_EQ(ok("ListReminders"), nullptr);
}

TEST_F(DataMethods, MeetingYearsAtTheEndsOfTheIntegersAreRefused) {
  for (std::int64_t year :
       {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()})
    EXPECT_EQ(failure("ListMeetingsForJewishYear", {year}),
              "invalid Hebrew year " + std::to_string(year));
}

TEST_F(DataMethods, MeetingsFarFromTodayAreCheckedAndListed) {
  ok("UpsertMeeting",
     {{{"title", "long"}, {"startAt", "1000-01-01T00:00:00Z"}, {"endAt", "2025-01-01T00:00:00Z"}}});
  ok("UpsertMeeting", {{{"title", "future"},
                        {"startAt", "2300-01-01T10:00:00.000Z"},
                        {"endAt", "2300-01-01T11:00:00.000Z"}}});
  EXPECT_EQ(titles(ok("ListMeetingsForJewishDay", hebrew(2300, 1, 1))),
            std::vector<std::string>{"future"});
  EXPECT_EQ(titles(ok("ListMeetingsForJewishDay", hebrew(1640, 3, 20))),
            std::vector<std::string>{"long"});
}

// 2^32 days after 11 March 2025 a 32-bit day count wraps back onto that day.
TEST_F(DataMethods, DaysBeyondAnyStorableTimeListNoMeetings) {
  ok("UpsertMeeting",
     {{{"title", "m"}, {"startAt", "2025-03-11T10:00:00Z"}, {"endAt", "2025-03-11T11:00:00Z"}}});
  EXPECT_EQ(ok("ListMeetingsForJewishDay", hebrew(11761246, 3, 31)), nullptr);
  EXPECT_EQ(ok("ListMeetingsForJewishYear", {999999999}), nullptr);
  EXPECT_EQ(titles(ok("ListMeetingsForJewishDay", hebrew(2025, 3, 11))),
            std::vector<std::string>{"m"});
}

}  // namespace
