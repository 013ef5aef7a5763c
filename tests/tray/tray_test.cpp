#include "tray/tray.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(TrayOptions, EmptyTextsGetDefaultsAndTheTooltipFollowsTheCompletedTitle) {
  auto o = tray::withDefaults({});
  EXPECT_EQ(o.Title, "App");
  EXPECT_EQ(o.Tooltip, "App");
  EXPECT_EQ(o.Labels.Show, "Show Window");
  EXPECT_EQ(o.Labels.Quit, "Quit");

  auto titled = tray::withDefaults({.Title = "Tamrivo"});
  EXPECT_EQ(titled.Tooltip, "Tamrivo");
}

TEST(TrayOptions, GivenTextsAndIconAreKept) {
  auto o = tray::withDefaults({.Title = "T", .Tooltip = "tip", .Labels = {"הצג", "יציאה"}, .Icon = {1, 2}});
  EXPECT_EQ(o.Tooltip, "tip");
  EXPECT_EQ(o.Labels.Show, "הצג");
  EXPECT_EQ(o.Labels.Quit, "יציאה");
  EXPECT_EQ(o.Icon, (std::vector<std::uint8_t>{1, 2}));
}

TEST(TrayStart, HandsCompletedOptionsToThePlatformPart) {
  std::optional<tray::Options> seen;
  tray::SetBackend([&](const tray::Options& o) { seen = o; });
  tray::Start({.Tooltip = "", .Icon = {}});
  tray::SetBackend(nullptr);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->Tooltip, "App");
  EXPECT_TRUE(seen->Icon.empty());
}

TEST(TrayStart, WithoutAPlatformPartDoesNothing) {
  tray::SetBackend(nullptr);
  tray::Start({});  // must not fail or block
}

// Quitting removes the tray before the quit hook runs, and only once per
// process; the show item only runs its hook.
TEST(TrayMenu, ShowRunsItsHookAndQuitRemovesTheTrayOnceThenRunsItsHook) {
  std::vector<std::string> calls;
  tray::Options o;
  o.Hooks.Show = [&] { calls.push_back("show"); };
  o.Hooks.Quit = [&] { calls.push_back("quit"); };
  tray::ClickShow(o);
  tray::ClickQuit(o, [&] { calls.push_back("remove tray"); });
  tray::ClickQuit(o, [&] { calls.push_back("remove tray"); });
  EXPECT_EQ(calls, (std::vector<std::string>{"show", "remove tray", "quit", "quit"}));
}

TEST(TrayMenu, MissingHooksAreSkipped) {
  tray::Options o;
  tray::ClickShow(o);
  tray::ClickQuit(o, nullptr);
}

}  // namespace
