// The desktop's colour preference against a stand-in settings portal on a
// private session bus: read at the first question (ReadOne, or Read on an
// older portal), then followed through SettingChanged.

#include "shell/desktop_scheme.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "support/stand_in_portal.h"

namespace {

using Preference = shell::DesktopScheme::Preference;

using testsupport::StandInPortal;

// Runs the default main context, where the signal is heard, until `n`
// changes arrived or a second passed.
void iterateUntil(const std::vector<Preference>& seen, size_t n) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (seen.size() < n && std::chrono::steady_clock::now() < end) {
    g_main_context_iteration(nullptr, FALSE);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

class DesktopSchemeTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { bus_ = new testsupport::PrivateSessionBus; }
  static void TearDownTestSuite() { delete bus_; }
  static const char* address() { return bus_->address(); }
  static inline testsupport::PrivateSessionBus* bus_ = nullptr;
};

TEST_F(DesktopSchemeTest, ReadAtFirstAskFromEitherPortalMethod) {
  struct Case {
    const char* name;
    guint32 scheme;
    bool readOneKnown;
    Preference expected;
  };
  for (const auto& c : {Case{"dark", 1, true, true}, Case{"light", 2, true, false},
                        Case{"no preference", 0, true, std::nullopt},
                        Case{"older portal, light", 2, false, false}}) {
    SCOPED_TRACE(c.name);
    StandInPortal portal(address(), c.scheme, c.readOneKnown);
    ASSERT_TRUE(portal.owned());
    shell::DesktopScheme scheme([](Preference) {});
    EXPECT_EQ(scheme.prefersDark(), c.expected);
  }
}

TEST_F(DesktopSchemeTest, NoPortalStatesNone) {
  shell::DesktopScheme scheme([](Preference) {});
  EXPECT_EQ(scheme.prefersDark(), std::nullopt);
}

TEST_F(DesktopSchemeTest, FollowsTheColourSchemeAndNothingElse) {
  StandInPortal portal(address(), 2, true);
  ASSERT_TRUE(portal.owned());
  std::vector<Preference> seen;
  shell::DesktopScheme scheme([&](Preference p) { seen.push_back(p); });
  ASSERT_EQ(scheme.prefersDark(), false);

  portal.change("org.freedesktop.appearance", "color-scheme", 1);
  iterateUntil(seen, 1);
  ASSERT_EQ(seen, std::vector<Preference>{true});
  EXPECT_EQ(scheme.prefersDark(), true);

  // Other settings of the portal change nothing.
  portal.change("org.freedesktop.appearance", "accent-color", 2);
  portal.change("org.gnome.desktop.interface", "color-scheme", 2);
  portal.change("org.freedesktop.appearance", "color-scheme", 0);
  iterateUntil(seen, 2);
  EXPECT_EQ(seen, (std::vector<Preference>{true, std::nullopt}));
  EXPECT_EQ(scheme.prefersDark(), std::nullopt);
}

}  // namespace
