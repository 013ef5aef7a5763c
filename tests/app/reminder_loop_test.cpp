// The reminder loop on a real store, with a short period.

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/app.h"
#include "app/dispatch.h"
#include "hebdate/hebdate.h"
#include "shell/headless_context.h"
#include "store/sqlite.h"
#include "support/temp_dir.h"

using nlohmann::json;
using namespace std::chrono_literals;

namespace {

// The loop emits and logs from its own thread while the test thread polls, so one mutex guards
// both lists. The readers hand out copies, which a test can index while later passes go on
// appending.
class RecordingContext : public shell::HeadlessContext {
 public:
  void EmitEvent(std::string_view name, const json& data) override {
    std::lock_guard lock(mu);
    events.push_back({{"name", name}, {"data", data}});
  }
  void LogError(std::string_view message) override {
    std::lock_guard lock(mu);
    logged.emplace_back(message);
  }
  std::vector<json> snapshot() {
    std::lock_guard lock(mu);
    return events;
  }
  std::vector<std::string> logLines() {
    std::lock_guard lock(mu);
    return logged;
  }
  std::mutex mu;
  std::vector<json> events;
  std::vector<std::string> logged;
};

class ReminderLoop : public testing::Test {
 protected:
  void SetUp() override {
    app = app::NewApp({.configRoot = dir.path(), .reminderPeriod = 40ms});
    app->startup(&ctx);
    ASSERT_NE(app->store(), nullptr);
  }
  void TearDown() override { app->shutdown(); }

  void add(const std::string& title, const std::string& fireAt, bool sound = true) {
    json r{{"title", title}, {"fireAt", fireAt}, {"hy", 5786},    {"hm", 7},
           {"hd", 1},        {"enabled", true},  {"sound", sound}};
    auto created = app::Dispatch(*app, "CreateReminder", json::array({r}));
    ASSERT_TRUE(created) << created.error().message;
  }
  // Waits (bounded) until `n` events arrived.
  std::vector<json> waitForEvents(size_t n) {
    // At most 200 sleeps of 10 ms, about two seconds. On a time-out it returns what has arrived,
    // and it can also return more than n, so the callers check the size themselves before
    // indexing.
    for (int i = 0; i < 200 && ctx.snapshot().size() < n; ++i) std::this_thread::sleep_for(10ms);
    return ctx.snapshot();
  }

  testsupport::TempDir dir;
  RecordingContext ctx;
  std::unique_ptr<app::App> app;
};

TEST_F(ReminderLoop, DueRemindersFireOnceInOrder) {
  add("second", "2025-03-09T14:06:00.000Z");
  add("first", "2025-03-09T14:05:00.000Z", false);
  add("future", "2999-01-01T00:00:00.000Z");
  auto events = waitForEvents(2);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["name"], "reminder");
  EXPECT_EQ(events[0]["data"]["title"], "first");
  EXPECT_EQ(events[0]["data"]["sound"], false);
  EXPECT_EQ(events[1]["data"]["title"], "second");
  EXPECT_EQ(events[1]["data"]["sound"], true);
  EXPECT_EQ(events[1]["data"].size(), 3u);
  // Five periods of 40 ms: a reminder left unmarked by its first pass would show up again in the
  // count below.
  std::this_thread::sleep_for(200ms);  // several more passes
  EXPECT_EQ(ctx.snapshot().size(), 2u);
  auto upcoming = app::Dispatch(*app, "ListUpcomingReminders", json::array({10}));
  ASSERT_TRUE(upcoming && upcoming->is_array());
  EXPECT_EQ(upcoming->size(), 1u);
}

// A yahrzeit kept in a few days, reminded that many days ahead: due since
// yesterday's sunset, given once.
TEST_F(ReminderLoop, AnniversaryReminderIsGivenOnce) {
  const auto today = *app::Dispatch(*app, "Today", json::array());
  const std::int64_t todayFixed =
      *hebdate::fixedFromJewish(today["year"], today["month"], today["day"]);
  std::int64_t ahead = 1;
  // Day 30 is skipped because a month can have 30 days in one year and 29 in another. If tomorrow
  // is a 30th, ahead becomes 2 and kept is the 1st of the next month.
  hebdate::JewishDate kept = hebdate::jewishFromFixed(todayFixed + ahead);
  while (kept.day > 29) kept = hebdate::jewishFromFixed(todayFixed + ++ahead);
  // Leap years repeat every 19 years in the Jewish calendar, so the year 19 back has the same
  // months under the same numbers: 5786 gives 5767, both common years. remindDaysBefore equals the
  // distance to the kept day, which puts the reminder on today.
  json a{{"id", 0},
         {"kind", "yahrzeit"},
         {"name", "Yahrzeit of Sarah"},
         {"hy", kept.year - 19},
         {"hm", kept.month},
         {"hd", kept.day},
         {"adarRule", ""},
         {"remindDaysBefore", ahead},
         {"note", ""}};
  auto saved = app::Dispatch(*app, "UpsertAnniversary", json::array({a}));
  ASSERT_TRUE(saved) << saved.error().message;
  auto events = waitForEvents(1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["data"]["title"], "Yahrzeit of Sarah");
  std::this_thread::sleep_for(200ms);  // several more passes
  EXPECT_EQ(ctx.snapshot().size(), 1u);
}

TEST_F(ReminderLoop, SoundSettingSilencesTheEvent) {
  auto s = *app::Dispatch(*app, "GetSettings", json::array());
  s["soundOn"] = false;
  // Saved before the reminder is added, so no pass can fire it with sound still on. The reminder
  // itself asks for sound, which shows that the setting wins.
  ASSERT_TRUE(app::Dispatch(*app, "SaveSettings", json::array({s})));
  add("quiet", "2025-01-01T00:00:00.000Z", true);
  auto events = waitForEvents(1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["data"]["sound"], false);
}

TEST_F(ReminderLoop, FailedMarkingIsLoggedAndTheReminderFiresAgain) {
  // A TEMP trigger exists only on the connection that made it, so it is created through the
  // store's own connection. It blocks UPDATE but not INSERT: the reminder can still be added, and
  // only marking it fails.
  ASSERT_TRUE(app->store()->withConnection([](sqlite3* db) {
    return store::sql::exec(db,
                            "CREATE TEMP TRIGGER frozen BEFORE UPDATE ON reminders "
                            "BEGIN SELECT RAISE(ABORT, 'reminders are frozen'); END");
  }));
  add("stuck", "2025-01-01T00:00:00.000Z");
  auto events = waitForEvents(2);
  // The loop keeps firing every 40 ms while the row stays unmarked, so a third event may already
  // be there.
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[1]["data"]["title"], "stuck");
  auto lines = ctx.logLines();
  ASSERT_FALSE(lines.empty());
  // Id 1 is the first row of a fresh database, and the tail is the trigger's RAISE text.
  EXPECT_EQ(lines[0], "reminder 1: cannot mark it fired: reminders are frozen");
}

// The loop waits on the stop signal, not on a sleep: with an hour-long period
// shutdown still returns at once (a loop that slept would hold the test until
// its time-out).
TEST(ReminderLoopShutdown, EndsAtOnceMidPeriod) {
  testsupport::TempDir dir;
  RecordingContext ctx;
  auto app = app::NewApp({.configRoot = dir.path(), .reminderPeriod = std::chrono::hours(1)});
  app->startup(&ctx);
  ASSERT_TRUE(app->remindersRunning());
  app->shutdown();
  EXPECT_FALSE(app->remindersRunning());
}

TEST(ReminderLoopWithoutStore, DoesNothing) {
  RecordingContext ctx;
  // With no options, and attachShell in place of startup, there is no store and no loop thread;
  // the pass below runs on the test's own thread.
  auto app = app::NewApp();
  app->attachShell(&ctx);
  app->checkReminders();
  EXPECT_TRUE(ctx.snapshot().empty());
  EXPECT_FALSE(app->remindersRunning());
}

}  // namespace
