// Settings checks, a settings store that cannot be read, concurrent settings
// writes and the ends of a session, on a real database file.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "app/dispatch.h"
#include "app_fixture.h"
#include "shell/headless_context.h"
#include "shell/worker_pool.h"
#include "support/sqlite_file.h"
#include "support/temp_dir.h"

using nlohmann::json;
using testsupport::execSql;
using testsupport::queryRows;

namespace {

using StoreMethods = AppWithStore;

TEST_F(StoreMethods, SaveSettingsRefusesCandleMinutesAboveTwoHours) {
  json saved = *call("GetSettings");
  saved["candleMin"] = 30;
  ASSERT_TRUE(call("SaveSettings", {saved}));
  for (const json& candleMin : {json(121), json(900'000'000'000'000'000), json(INT64_MAX)}) {
    json s = saved;
    s["candleMin"] = candleMin;
    s["theme"] = "light";
    auto r = call("SaveSettings", {s});
    ASSERT_FALSE(r) << candleMin;
    EXPECT_EQ(r.error().message, "candleMin must be at most 120 minutes");
    EXPECT_EQ(*call("GetSettings"), saved) << candleMin;
  }
  // Zero and below still choose the city's own minutes.
  for (const json& candleMin : {json(120), json(0), json(-40)}) {
    json s = saved;
    s["candleMin"] = candleMin;
    ASSERT_TRUE(call("SaveSettings", {s})) << candleMin;
  }
}

TEST_F(StoreMethods, CandleMinutesStoredBeforeTheCheckAreHeldToTwoHours) {
  execSql(db(), "INSERT INTO settings VALUES('candleMin', '900000000000000000')");
  auto day = call("GetDayInfo", {5786, 1, 6});
  ASSERT_TRUE(day) << day.error().message;
  EXPECT_EQ((*day)["zmanim"]["candleMinutes"], 120);
  EXPECT_TRUE(call("GetMonthGrid", {5786, 1}));
}

TEST_F(StoreMethods, SettingsThatCannotBeReadFailTheCallsThatNeedThem) {
  execSql(db(),
          "ALTER TABLE settings RENAME TO kept;"
          "CREATE VIEW settings(key, value) AS SELECT 'theme', 'dark' "
          "UNION ALL SELECT 'language', abs(-9223372036854775807 - 1)");
  for (const auto& [method, args] :
       std::vector<std::pair<const char*, json>>{{"GetSettings", json::array()},
                                                 {"GetDayInfo", {5786, 1, 6}},
                                                 {"GetMonthGrid", {5786, 1}},
                                                 {"Today", json::array()},
                                                 {"ListMeetingsForJewishDay", {5786, 1, 6}},
                                                 {"SearchAll", {"x", 5786}}}) {
    auto r = call(method, args);
    ASSERT_FALSE(r) << method;
    EXPECT_EQ(r.error().message, "integer overflow") << method;
  }
}

TEST_F(StoreMethods, SetCityAndASettingsSaveAtTheSameTimeLoseNeitherEdit) {
  json base = *call("GetSettings");
  for (int i = 0; i < 40; ++i) {
    json s = base;
    s["theme"] = fmt::format("theme {}", i);
    const char* city = i % 2 ? "haifa" : "paris";
    std::latch go(2);
    std::jthread save([&] {
      go.arrive_and_wait();
      ASSERT_TRUE(call("SaveSettings", {s}));
    });
    std::jthread setCity([&] {
      go.arrive_and_wait();
      ASSERT_TRUE(call("SetCity", {city}));
    });
    save.join();
    setCity.join();
    auto now = *call("GetSettings");
    // The city write touches no other key, so the saved theme is never undone.
    EXPECT_EQ(now["theme"], s["theme"]) << i;
    EXPECT_TRUE(now["cityId"] == city || now["cityId"] == base["cityId"]) << now.dump();
  }
}

TEST(SessionEnds, CallsQueuedAtShutdownLandBeforeTheStoreCloses) {
  testsupport::TempDir dir;
  shell::HeadlessContext ctx;
  auto app = app::NewApp({.configRoot = dir.path()});
  app->startup(&ctx);
  {
    // The window's order: the bridge's pool drains, then the shutdown hook runs.
    shell::WorkerPool pool(1);
    std::latch busy(1);
    ASSERT_TRUE(pool.Submit([&] {
      busy.count_down();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }));
    busy.wait();
    // Queued behind the busy worker: an edit made just before quitting.
    ASSERT_TRUE(pool.Submit([&] {
      auto r = app::Dispatch(*app, "UpsertNote",
                             {{{"hy", 5786}, {"hm", 1}, {"hd", 1}, {"title", "last edit"}}});
      EXPECT_TRUE(r) << r.error().message;
    }));
    pool.Stop();
  }
  app->shutdown();
  EXPECT_EQ(queryRows(dir.path() / "Tamrivo" / "tamrivo.db", "SELECT title FROM notes"),
            std::vector<std::string>{"last edit"});
}

TEST(SessionEnds, StoreOpenedBeforeStartupAnswersTheFirstCalls) {
  testsupport::TempDir dir;
  auto app = app::NewApp({.configRoot = dir.path()});
  ASSERT_TRUE(app->openStore());
  // No context and no start-up yet: the page's first calls already reach the store.
  auto s = app::Dispatch(*app, "GetSettings", json::array());
  ASSERT_TRUE(s);
  EXPECT_EQ((*s)["theme"], "dark");  // the store's default, not the built-in "light"
  EXPECT_TRUE(app::Dispatch(*app, "ListNotesForMonth", {5786, 1}));
  shell::HeadlessContext ctx;
  app->startup(&ctx);  // keeps the open store
  EXPECT_TRUE(app->remindersRunning());
  app->shutdown();
}

}  // namespace
