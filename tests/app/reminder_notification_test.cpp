// A fired reminder's notification against a stand-in notification service on
// a private session bus: what it says in each language, whether it fired late,
// and what its buttons do (open the day, snooze, kept across a restart).

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/app.h"
#include "app/dispatch.h"
#include "shell/headless_context.h"
#include "store/timestamp.h"
#include "support/stand_in_notifications.h"
#include "support/temp_dir.h"

using nlohmann::json;
using namespace std::chrono_literals;
using Actions = std::vector<std::pair<std::string, std::string>>;

namespace {

// Records what the window is asked: being shown, and the events.
class WindowRecord : public shell::HeadlessContext {
 public:
  void Show() override {
    std::lock_guard lock(mu);
    ++shown;
  }
  void EmitEvent(std::string_view name, const json& data) override {
    std::lock_guard lock(mu);
    events.push_back({{"name", name}, {"data", data}});
  }
  std::vector<json> eventsNamed(std::string_view name) {
    std::lock_guard lock(mu);
    std::vector<json> out;
    for (const auto& e : events)
      if (e["name"] == name) out.push_back(e["data"]);
    return out;
  }
  std::mutex mu;
  int shown = 0;
  std::vector<json> events;
};

// The bus and the notification service are shared by the whole suite; the app, its folder and the
// window record are new for each test. Calls recorded by the service therefore carry over from
// test to test, and nextNotification counts on from what is already there.
class ReminderNotification : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    bus_ = new testsupport::PrivateSessionBus;
    service_ = new testsupport::StandInNotifications(bus_->address());
  }
  static void TearDownTestSuite() {
    // The service is connected to the bus, so it goes first.
    delete service_;
    delete bus_;
  }
  void SetUp() override {
    ASSERT_TRUE(service_->owned());
    start();
  }
  void TearDown() override { app->shutdown(); }

  void start() {
    app = app::NewApp({.configRoot = dir.path(), .reminderPeriod = 40ms});
    app->startup(&window);
  }
  void restart() {
    // The old app is shut down before a new one opens the same folder. The window record lives on,
    // so event counts keep growing across a restart.
    app->shutdown();
    start();
  }
  void setLanguage(const std::string& language) {
    auto s = *app::Dispatch(*app, "GetSettings", json::array());
    s["language"] = language;
    ASSERT_TRUE(app::Dispatch(*app, "SaveSettings", json::array({s})));
  }
  std::int64_t add(const std::string& title, const std::string& fireAt) {
    json r{{"title", title}, {"fireAt", fireAt}, {"hy", 5786}, {"hm", 7}, {"hd", 12}};
    auto created = app::Dispatch(*app, "CreateReminder", json::array({r}));
    EXPECT_TRUE(created) << created.error().message;
    return created ? (*created)["id"].get<std::int64_t>() : 0;
  }
  // The next notification, once the loop is done showing it: libnotify takes
  // a press for it only after the service's answer to Notify has reached it,
  // and the loop announces the reminder to the page after that.
  testsupport::NotifyCall nextNotification() {
    const size_t n = service_->calls().size() + 1;
    const size_t announced = window.eventsNamed("reminder").size() + 1;
    auto calls = service_->waitForCalls(n);
    EXPECT_GE(calls.size(), n);
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (window.eventsNamed("reminder").size() < announced &&
           std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(5ms);
    EXPECT_EQ(window.eventsNamed("reminder").size(), announced);
    // After a time-out the index would be out of range, so an empty call is returned and the
    // test's own checks fail instead of the program crashing.
    return calls.size() >= n ? calls[n - 1] : testsupport::NotifyCall{};
  }

  static inline testsupport::PrivateSessionBus* bus_ = nullptr;
  static inline testsupport::StandInNotifications* service_ = nullptr;
  testsupport::TempDir dir;
  WindowRecord window;
  std::unique_ptr<app::App> app;
};

// Each language is saved into a running app, so the text must follow the setting without a
// restart. The 2025 reminder was due long before the app started and so counts as late. The action
// keys are the same in both languages; only the labels change.
TEST_F(ReminderNotification, SaysTheTitleAndMarksAReminderMissedWhileNotRunningAsLate) {
  struct Case {
    const char* language;
    const char* lateBody;
    const char* body;
    Actions actions;
  };
  const Case cases[] = {
      {"he",
       "תזכורת (באיחור)",
       "תזכורת",
       {{"default", "פתיחה"}, {"open", "פתיחה"}, {"snooze", "הזכר שוב בעוד 10 דקות"}}},
      {"en",
       "Reminder (late)",
       "Reminder",
       {{"default", "Open"}, {"open", "Open"}, {"snooze", "Snooze 10 minutes"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    setLanguage(c.language);
    add("Call Dana", "2025-03-09T14:05:00.000Z");
    auto late = nextNotification();
    EXPECT_EQ(late.summary, "Call Dana");
    EXPECT_EQ(late.body, c.lateBody);
    EXPECT_EQ(late.actions, c.actions);
    // Due after the start: the program was there, so it is on time.
    add("Pay rent", store::storeTimestamp(std::chrono::system_clock::now()));
    auto onTime = nextNotification();
    EXPECT_EQ(onTime.summary, "Pay rent");
    EXPECT_EQ(onTime.body, c.body);
    restart();
  }
}

TEST_F(ReminderNotification, ClickOrOpenShowsTheWindowOnTheReminderDay) {
  for (const char* key : {"default", "open"}) {
    SCOPED_TRACE(key);
    add("Call Dana", "2025-03-09T14:05:00.000Z");
    auto shown = nextNotification();
    const size_t before = window.eventsNamed("openDay").size();
    service_->invoke(shown.id, key);
    // The button press is handled on GLib's default main context, which runs here only while this
    // thread iterates it; a plain sleep would never see the event.
    ASSERT_TRUE(testsupport::iterateDefaultUntil(
        [&] { return window.eventsNamed("openDay").size() > before; }));
    EXPECT_EQ(window.eventsNamed("openDay").back(),
              (json{{"year", 5786}, {"month", 7}, {"day", 12}}));
    // eventsNamed takes the same non-recursive mutex, so the lock comes only after the last call
    // to it. Each press shows the window once: before is 0 and then 1, so shown must be 1 and then
    // 2.
    std::lock_guard lock(window.mu);
    EXPECT_EQ(window.shown, static_cast<int>(before) + 1);
  }
}

TEST_F(ReminderNotification, SnoozeFiresItAgainTenMinutesLaterAcrossARestart) {
  const auto id = add("Call Dana", "2025-03-09T14:05:00.000Z");
  auto shown = nextNotification();
  // Taken before the press, so the time the app needs to handle it can only lengthen the measured
  // delay.
  const auto pressed = std::chrono::system_clock::now();
  service_->invoke(shown.id, "snooze");
  // Gives null unless exactly one reminder is upcoming. The fired one is not, so the wait below
  // ends once the snooze has been stored under a new time.
  auto upcoming = [&] {
    auto listed = app::Dispatch(*app, "ListUpcomingReminders", json::array({10}));
    return listed && listed->is_array() && listed->size() == 1 ? (*listed)[0] : json();
  };
  ASSERT_TRUE(testsupport::iterateDefaultUntil([&] { return !upcoming().is_null(); }));
  restart();
  const json again = upcoming();
  ASSERT_FALSE(again.is_null()) << "the snoozed reminder is gone after the restart";
  EXPECT_EQ(again["id"], id);
  EXPECT_EQ(again["fired"], false);
  auto at = store::parseRfc3339(again["fireAt"].get<std::string>());
  ASSERT_TRUE(at);
  // A press at 12:00:00.900 counts as 12:00:00; if it is handled at 12:00:01, the new time is
  // 12:10:01 and the difference 10 min 1 s. The lower bound leaves a second for rounding, the
  // upper one five for handling.
  const auto later = at->instant.seconds - std::chrono::floor<std::chrono::seconds>(pressed);
  EXPECT_GE(later, 9min + 59s);
  EXPECT_LE(later, 10min + 5s);
}

}  // namespace
