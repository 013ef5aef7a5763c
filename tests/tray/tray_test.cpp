/*
 * Checks the tray logic that needs no desktop: completing the options, handing them to a backend,
 * and the menu clicks. The backend and the removal are lambdas that record their calls, so the
 * tests compare what was recorded. Backend and quit state outlive a single test.
 */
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
  auto o = tray::withDefaults(
      {.Title = "T", .Tooltip = "tip", .Labels = {"הצג", "יציאה"}, .Icon = {1, 2}});
  EXPECT_EQ(o.Tooltip, "tip");
  EXPECT_EQ(o.Labels.Show, "הצג");
  EXPECT_EQ(o.Labels.Quit, "יציאה");
  EXPECT_EQ(o.Icon, (std::vector<std::uint8_t>{1, 2}));
}

TEST(TrayStart, HandsCompletedOptionsToThePlatformPartWhileOneIsSet) {
  std::vector<tray::Options> seen;
  tray::SetBackend([&](const tray::Options& o) { seen.push_back(o); });
  tray::Start({.Tooltip = "", .Icon = {}});
  // Cleared before seen goes out of scope, because the backend holds a reference to it.
  tray::SetBackend(nullptr);
  tray::Start({.Title = "after"});  // no platform part: only completed, never handed on
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].Tooltip, "App");
  EXPECT_TRUE(seen[0].Icon.empty());
}

// Quitting removes the tray before the quit hook runs, and only once per
// process; missing hooks are skipped, the removal is not.
TEST(TrayMenu, ShowRunsItsHookAndQuitRemovesTheTrayOnceThenRunsItsHook) {
  std::vector<std::string> calls;
  auto remove = [&] { calls.push_back("remove tray"); };
  tray::Options bare;
  tray::ClickShow(bare);
  // This first quit uses up the one removal of the process, even without a hook. The second quit
  // below therefore records just "quit". Another ClickQuit earlier in the same process would
  // change the expected list.
  tray::ClickQuit(bare, remove);
  tray::Options o;
  o.Hooks.Show = [&] { calls.push_back("show"); };
  o.Hooks.Quit = [&] { calls.push_back("quit"); };
  tray::ClickShow(o);
  tray::ClickQuit(o, remove);
  EXPECT_EQ(calls, (std::vector<std::string>{"remove tray", "show", "quit"}));
}

}  // namespace
