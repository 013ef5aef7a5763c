// The freedesktop delivery against a stand-in notification service on a
// private session bus: what the desktop is told about the sender and its icon,
// and its buttons answering.

#include "notify/delivery.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/stand_in_notifications.h"

namespace {

using testsupport::StandInNotifications;

class Delivery : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    bus_ = new testsupport::PrivateSessionBus;
    service_ = new StandInNotifications(bus_->address());
  }
  static void TearDownTestSuite() {
    delete service_;
    delete bus_;
  }
  static inline testsupport::PrivateSessionBus* bus_ = nullptr;
  static inline StandInNotifications* service_ = nullptr;
};

TEST_F(Delivery, SenderAndIconAsTheDesktopSeesThem) {
  ASSERT_TRUE(service_->owned());
  const std::string cwd = std::filesystem::current_path().string();
  struct Case {
    const char* name;
    notify::Message message;
    std::string icon;
    std::optional<std::string> entry;
  };
  const Case cases[] = {
      // Installed: no icon file beside the program, the launcher's icon by name.
      {"no icon file",
       {"Tamrivo", "t", "x", "", "org.example.Tamrivo"},
       "org.example.Tamrivo",
       "org.example.Tamrivo"},
      // From the build folder: the file wins, made absolute for the service.
      {"icon file",
       {"Tamrivo", "t", "x", "build/appicon.png", "org.example.Tamrivo"},
       cwd + "/build/appicon.png",
       "org.example.Tamrivo"},
      // A program with no launcher says nothing of one.
      {"no launcher", {"Tamrivo", "t", "x", "", ""}, "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(notify::deliver(c.message));
    auto got = service_->last();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->appName, "Tamrivo");
    EXPECT_EQ(got->appIcon, c.icon);
    EXPECT_EQ(got->desktopEntry, c.entry);
  }
}

// Each press answers its key, with the desktop's activation token when it
// sent one (the window is raised with it).
TEST_F(Delivery, ButtonsReachTheDesktopAndEachPressAnswersWithItsKeyAndToken) {
  ASSERT_TRUE(service_->owned());
  const std::vector<notify::Action> actions{{"default", "Open"}, {"snooze", "Snooze 10 minutes"}};
  std::vector<std::string> pressed;
  struct Case {
    const char* key;
    const char* token;
  };
  for (const auto& c : {Case{"snooze", ""}, Case{"default", "token-42"}}) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(notify::deliver({.identity = "Tamrivo",
                                 .title = "Call Dana",
                                 .text = "Reminder",
                                 .actions = actions,
                                 .onAction = [&](const notify::Pressed& p) {
                                   pressed.push_back(std::string(p.key) + "|" +
                                                     std::string(p.activationToken));
                                 }}));
    auto got = service_->last();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->summary, "Call Dana");
    EXPECT_EQ(got->actions, (std::vector<std::pair<std::string, std::string>>{
                                {"default", "Open"}, {"snooze", "Snooze 10 minutes"}}));
    const size_t before = pressed.size();
    service_->invoke(got->id, c.key, c.token);
    ASSERT_TRUE(testsupport::iterateDefaultUntil([&] { return pressed.size() > before; }));
  }
  // A press belongs to its own notification only.
  EXPECT_EQ(pressed, (std::vector<std::string>{"snooze|", "default|token-42"}));
}

}  // namespace
