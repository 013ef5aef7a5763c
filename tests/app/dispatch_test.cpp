/*
 * Calls the App the way the page does, by method name and JSON argument list, and checks the value
 * or the error message that comes back. Tests on the AppWithStore fixture cover saving and reading
 * settings; the others build a bare App and attach a headless context, or start it on a folder it
 * cannot use, to see what still works without a store. CountingContext shows which window
 * operations got through to the shell. The tray host check is set through a free function and not
 * per App, so a test that replaces it clears it again before it ends.
 */
#include "app/dispatch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>
#include <vector>

#include "app_fixture.h"
#include "shell/headless_context.h"
#include "support/temp_dir.h"
#include "tray/tray.h"

using nlohmann::json;

namespace {

using WithStore = AppWithStore;

// Counts the window operations the App asks of its shell.
class CountingContext : public shell::HeadlessContext {
 public:
  void Hide() override { ++hides; }
  void Quit() override { ++quits; }
  int hides = 0;
  int quits = 0;
};

struct BadCall {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* method;
  json args;
  const char* error;
};

// The fixture already is a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class RejectedCalls : public WithStore, public testing::WithParamInterface<BadCall> {};

TEST_P(RejectedCalls, NeverReachTheMethod) {
  auto r = app::Dispatch(*app, GetParam().method, GetParam().args);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, GetParam().error);
  // Nothing was saved by a rejected SaveSettings.
  EXPECT_EQ(*app::Dispatch(*app, "GetSettings", json::array()), json(store::StoreDefaults()));
}

// The messages go from the outside in: method, argument counted from 1, then field. In
// float_for_integer_field the theme is valid and only candleMin is wrong, so the defaults read
// back afterwards also show that no part of a refused record is saved.
INSTANTIATE_TEST_SUITE_P(
    Calls, RejectedCalls,
    testing::Values(
        BadCall{"unknown_method", "DropTables", json::array(), "unknown method: DropTables"},
        BadCall{"too_many", "GetSettings", json::array({1}),
                "GetSettings: expected 0 arguments, got 1"},
        BadCall{"too_few", "SaveSettings", json::array(),
                "SaveSettings: expected 1 arguments, got 0"},
        BadCall{"number_for_record", "SaveSettings", json::array({5}),
                "SaveSettings: argument 1: expected object, got number"},
        BadCall{"float_for_integer_field", "SaveSettings",
                json::array({{{"theme", "x"}, {"candleMin", 2.5}}}),
                "SaveSettings: argument 1: candleMin: expected integer, got number"},
        BadCall{"text_for_boolean_field", "SaveSettings", json::array({{{"inIsrael", "yes"}}}),
                "SaveSettings: argument 1: inIsrael: expected boolean, got string"},
        BadCall{"args_not_a_list", "GetSettings", json::object(),
                "GetSettings: arguments must be a list"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WithStore, RecordArgumentsTakeZeroValuesAndIgnoreUnknownKeys) {
  auto r =
      app::Dispatch(*app, "SaveSettings", json::array({{{"language", "en"}, {"colour", "red"}}}));
  ASSERT_TRUE(r) << r.error().message;
  // A method with nothing to return answers JSON null.
  EXPECT_EQ(*r, json(nullptr));
  auto got = app::Dispatch(*app, "GetSettings", json::array());
  ASSERT_TRUE(got);
  // The whole object is compared, so a new settings field has to be added here as well. Keys
  // missing from the saved record come back as zero values, except defaultView, which reads back
  // as "month".
  EXPECT_EQ(*got, (json{{"language", "en"},
                        {"theme", ""},
                        {"inIsrael", false},
                        {"cityId", ""},
                        {"candleMin", 0},
                        {"soundOn", false},
                        {"shabbatAlert", false},
                        {"defaultView", "month"},
                        {"startAtLogin", false},
                        {"useElevation", false},
                        {"location", nullptr}}));
}

TEST_F(WithStore, ManyThreadsSaveAndReadAtOnce) {
  std::vector<std::thread> threads;
  // The threads only count failures; the one assertion runs after they are joined.
  std::atomic<int> failures{0};
  for (int t = 0; t < 8; ++t) {
    // t is copied because the loop goes on changing it; the rest is captured by reference and
    // outlives the threads, which are joined below.
    threads.emplace_back([&, t] {
      for (int i = 0; i < 40; ++i) {
        // language and candleMin differ between threads (t = 3, i = 27 saves "en" and 37) while
        // defaultView is the same in every save. It is therefore the one field a reader can check
        // whichever thread saved last.
        json s = {{"language", t % 2 ? "en" : "he"},
                  {"candleMin", t * 10 + i % 10},
                  {"defaultView", "week"}};
        if (!app::Dispatch(*app, "SaveSettings", json::array({s}))) ++failures;
        // Null arguments count as an empty list, unlike the JSON object refused in RejectedCalls.
        auto got = app::Dispatch(*app, "GetSettings", nullptr);
        if (!got || (*got)["defaultView"] != "week") ++failures;
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(failures.load(), 0);
}

// The frame is painted before the page loads, in the theme the page will ask for.
TEST_F(WithStore, SavedWindowThemeIsTheOneThePageWillAskFor) {
  const std::pair<const char*, std::optional<shell::Theme>> cases[] = {
      {"light", shell::Theme::Light},
      {"dark", shell::Theme::Dark},
      {"", shell::Theme::Dark},
      {"system", std::nullopt},
  };
  // Has to come before the loop, whose first save ends the "nothing saved" state.
  EXPECT_EQ(app->savedWindowTheme(), std::nullopt) << "no theme saved yet";
  for (const auto& [theme, want] : cases) {
    SCOPED_TRACE(theme);
    ASSERT_TRUE(app::Dispatch(*app, "SaveSettings", json::array({{{"theme", theme}}})));
    EXPECT_EQ(app->savedWindowTheme(), want);
  }
  // Closing comes last, since no later save could succeed. nullopt thus covers three states:
  // nothing saved, "system" and unreadable settings.
  ASSERT_TRUE(app->store()->Close());
  EXPECT_EQ(app->savedWindowTheme(), std::nullopt) << "settings that cannot be read";
  EXPECT_EQ(app::NewApp()->savedWindowTheme(), shell::Theme::Light) << "the built-in defaults";
}

TEST(WithoutStore, SettingsAnswerBuiltinsAndSavesAreRefused) {
  shell::HeadlessContext ctx;
  auto app = app::NewApp();
  app->attachShell(&ctx);  // the store never opened
  auto got = app::Dispatch(*app, "GetSettings", json::array());
  ASSERT_TRUE(got);
  EXPECT_EQ((*got)["theme"], "light");
  // Built-in settings give the empty view as it is, while a stored record without one reads back
  // "month".
  EXPECT_EQ((*got)["defaultView"], "");
  // An empty object is a valid record, so the refusal comes from the missing store and not from
  // the argument check.
  auto saved = app::Dispatch(*app, "SaveSettings", json::array({json::object()}));
  ASSERT_FALSE(saved);
  EXPECT_EQ(saved.error().message, "store not ready");
}

TEST(Lifecycle, StartupWithoutUsableFolderRunsWithoutStore) {
  testsupport::TempDir dir;
  // The temporary stream is closed at the end of this statement, so a regular file already
  // occupies the path when startup tries to use it as a folder.
  std::ofstream(dir.path() / "blocked") << "a file where the folder must go";
  CountingContext ctx;
  auto app = app::NewApp({.configRoot = dir.path() / "blocked"});
  app->startup(&ctx);
  EXPECT_EQ(app->store(), nullptr);
  // The context is kept all the same: the window is hidden through it.
  ASSERT_TRUE(app::Dispatch(*app, "HideToTray", json::array()));
  EXPECT_EQ(ctx.hides, 1);
  auto saved = app::Dispatch(*app, "SaveSettings", json::array({json::object()}));
  EXPECT_EQ(saved.error().message, "store not ready");
  app->shutdown();
  EXPECT_TRUE(app->stopping());
}

// The close button hides the window only where a tray host shows the icon
// that brings it back; without one it ends the program, and so does quitting.
TEST(Lifecycle, BeforeCloseHidesOnlyWhileATrayHostListsTheIcon) {
  CountingContext ctx;
  auto hosted = app::NewApp();
  hosted->attachShell(&ctx);
  tray::SetHostCheck([] { return true; });
  // True means the close is held back and the window was hidden instead.
  EXPECT_TRUE(hosted->beforeClose());
  EXPECT_EQ(ctx.hides, 1);
  hosted->startQuitting();
  // The host check still says yes, so only the quitting state can let this close through.
  EXPECT_FALSE(hosted->beforeClose());

  tray::SetHostCheck([] { return false; });
  // A second App is needed because the first is already quitting and would let the close through
  // with or without a host.
  auto bare = app::NewApp();
  bare->attachShell(&ctx);
  EXPECT_FALSE(bare->beforeClose());
  EXPECT_FALSE(bare->beforeClose());  // and stays quitting: the close goes on
  tray::SetHostCheck(nullptr);
  // Both Apps share ctx, so a count still at 1 shows the one without a host never hid the window.
  EXPECT_EQ(ctx.hides, 1);
}

// The page's Quit ends the program as the tray's item does: quitting first,
// then the shell's quit, which before-close no longer holds back.
TEST(Lifecycle, QuitStartsQuittingThenAsksTheShell) {
  CountingContext ctx;
  auto app = app::NewApp();
  // With a host present, beforeClose() would normally hold the close back, so the false at the end
  // can only come from quitting.
  tray::SetHostCheck([] { return true; });
  ASSERT_TRUE(app::Dispatch(*app, "Quit", json::array()));  // no context yet: only quitting
  app->attachShell(&ctx);
  ASSERT_TRUE(app::Dispatch(*app, "Quit", json::array()));
  EXPECT_EQ(ctx.quits, 1);
  EXPECT_FALSE(app->beforeClose());
  tray::SetHostCheck(nullptr);
}

// A request without "args" is taken as a call with no arguments, and one that is not even an
// object still gets an error reply. The error text can be compared as a string because
// nlohmann::json writes object keys in sorted order, "code" before "error".
TEST(Requests, AnswerResultOrError) {
  auto app = app::NewApp();
  EXPECT_TRUE(
      json::parse(app::HandleRequest(*app, {{"method", "GetSettings"}})).contains("result"));
  EXPECT_EQ(app::HandleRequest(*app, {{"method", "X"}, {"args", json::array()}}),
            R"({"code":"bad-request","error":"unknown method: X"})");
  EXPECT_TRUE(json::parse(app::HandleRequest(*app, json::array())).contains("error"));
}

}  // namespace

namespace {

TEST(TrayMethods, HideToTrayHidesAndThePageCannotPutUpTrayIcons) {
  CountingContext ctx;
  auto app = app::NewApp();
  ASSERT_TRUE(app::Dispatch(*app, "HideToTray", json::array()));  // no context yet: nothing
  app->attachShell(&ctx);
  ASSERT_TRUE(app::Dispatch(*app, "HideToTray", json::array()));
  // Two calls but one hide: the call made before a context was attached succeeded without reaching
  // any shell.
  EXPECT_EQ(ctx.hides, 1);
  // Only the start-up hook puts up the icon; each page call would add one more.
  auto started = app::Dispatch(*app, "StartTray", json::array({json::array({137, 80, 78, 71})}));
  ASSERT_FALSE(started);
  EXPECT_EQ(started.error().message, "unknown method: StartTray");
}

}  // namespace
