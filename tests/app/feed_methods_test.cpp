// The bound feed methods where the tools cannot reach them: a build with the
// feed turned off, and a link opened before start-up.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include "app/app.h"
#include "app/dispatch.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

using nlohmann::json;

namespace {

TEST(FeedMethods, TurnedOffSendsNothingAndStoresNothing) {
  // Atomic because the handler runs on the server's thread, and declared before the server so that
  // it outlives it.
  std::atomic<int> requests{0};
  testsupport::LoopbackServer server([&requests](httplib::Server& s) {
    s.Get("/ads/feed.php", [&requests](const httplib::Request&, httplib::Response& res) {
      ++requests;
      res.set_content("{}", "application/json");
    });
  });
  testsupport::TempDir dir;
  const std::string feedURL = server.url("/ads/feed.php");
  auto a = app::NewApp({.configRoot = dir.path(), .feedURL = feedURL});
  // This call shows that the URL and the server work, so the count staying at 1 below means the
  // disabled App sent nothing.
  ASSERT_TRUE(app::Dispatch(*a, "FetchAds", json::array())) << "the feed itself works";
  ASSERT_EQ(requests.load(), 1);

  // A folder of its own, so that finding it empty at the end shows the refused call wrote no file.
  testsupport::TempDir fresh;
  auto off = app::NewApp({.configRoot = fresh.path(), .feedURL = feedURL, .feedEnabled = false});
  auto r = app::Dispatch(*off, "FetchAds", json::array());
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "the feed is turned off in this build");
  EXPECT_EQ(requests.load(), 1);
  EXPECT_TRUE(std::filesystem::is_empty(fresh.path()));
}

TEST(FeedMethods, OpenExternalURLBeforeStartUpDoesNothing) {
  auto a = app::NewApp();
  auto r = app::Dispatch(*a, "OpenExternalURL", json::array({"https://publisher.example/"}));
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_EQ(*r, json(nullptr));
  // The argument check still applies without a shell: a number in place of the link is an error,
  // not a silent success.
  EXPECT_FALSE(app::Dispatch(*a, "OpenExternalURL", json::array({1})));
}

}  // namespace
