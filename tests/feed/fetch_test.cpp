// Whole feed requests through libcurl against a real HTTP server on loopback.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "feed/feed.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

constexpr const char* kDownloads = "https://publisher.example/he/downloads.php";

// What the feed route answers, and what it last saw.
struct FeedState {
  std::mutex mu;
  std::string body = "{}";
  int status = 200;
  std::string target;
  std::string accept, userAgent;
  int requests = 0;
  // The slow route waits for this (or for its own limit).
  std::condition_variable released;
  bool release = false;
};

void routes(httplib::Server& s, FeedState& st) {
  auto serveFeed = [&st](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(st.mu);
    ++st.requests;
    st.target = req.target;
    st.accept = req.get_header_value("Accept");
    st.userAgent = req.get_header_value("User-Agent");
    res.status = st.status;
    res.set_content(st.body, "application/json");
  };
  s.Get("/ads/feed.php", serveFeed);
  s.Get(R"(/ads/r/(\d+))", [serveFeed](const httplib::Request& req, httplib::Response& res) {
    const int left = std::stoi(req.matches[1]);
    if (left == 0) return serveFeed(req, res);
    res.set_redirect("/ads/r/" + std::to_string(left - 1));
  });
  s.Get("/ads/to-file", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("file:///etc/passwd");
  });
  s.Get("/ads/away", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("http://example.invalid/ads/feed.php");
  });
  s.Get("/ads/slow.php", [&st](const httplib::Request&, httplib::Response& res) {
    std::unique_lock lock(st.mu);
    st.released.wait_for(lock, std::chrono::seconds(10), [&st] { return st.release; });
    res.set_content("{}", "application/json");
  });
}

class Feed : public ::testing::Test {
 protected:
  Feed() : server_([this](httplib::Server& s) { routes(s, state_); }) {}

  void serve(std::string body, int status = 200) {
    std::lock_guard lock(state_.mu);
    state_.body = std::move(body);
    state_.status = status;
  }
  // The program's own request, with a fixed identifier (no file).
  feed::FetchOptions options(const std::string& path = "/ads/feed.php") const {
    return {.userAgent = "tamrivo/1.0.4",
            .timeout = std::chrono::seconds(10),
            .appID = "calendar",
            .version = "1.0.4",
            .instanceID = "TEST-1700000000",
            .feedURL = server_.url(path)};
  }
  std::string base() const { return server_.url("/ads/"); }
  tamrivo::Result<json> fetchJSON(feed::FetchOptions o) const {
    auto r = feed::Fetch(std::move(o));
    if (!r) return std::unexpected(r.error());
    return json(*r);
  }

  FeedState state_;
  testsupport::LoopbackServer server_;
};

json noUpdate() {
  return {{"hasUpdate", false},
          {"clientVersion", ""},
          {"latestVersion", ""},
          {"message", ""},
          {"url", ""}};
}

TEST_F(Feed, HebrewFeedBecomesThePageRecord) {
  serve(R"({
    "מרווח_דקות": 3,
    "פרסומות": [
      {"תמונה": " banner.png ", "קישור": "promo.html", "כותרת": "  מבצע  "},
      {"תמונה": "   ", "קישור": "https://dropped.example/", "כותרת": "dropped"},
      {"תמונה": "https://cdn.example/a.png", "קישור": "", "כותרת": "absolute"},
      {"תמונה": "/img/root.png"}
    ],
    "עדכון": {"יש_חדש": true, "גרסה_נוכחית": "1.0.4", "גרסה_אחרונה": " 1.1.0 ",
              "הודעה": " גרסה חדשה ", "קישור": "get/tamrivo.php"},
    "מפתח_לא_ידוע": [1, 2, 3]
  })");
  auto got = fetchJSON(options());
  ASSERT_TRUE(got) << got.error().message;
  const std::string root = server_.url("");
  EXPECT_EQ(
      *got,
      (json{
          {"intervalMinutes", 3},
          {"items",
           {{{"image", base() + "banner.png"}, {"link", base() + "promo.html"}, {"title", "מבצע"}},
            {{"image", "https://cdn.example/a.png"}, {"link", ""}, {"title", "absolute"}},
            {{"image", root + "/img/root.png"}, {"link", ""}, {"title", ""}}}},
          {"update",
           {{"hasUpdate", true},
            {"clientVersion", "1.0.4"},
            {"latestVersion", "1.1.0"},
            {"message", "גרסה חדשה"},
            {"url", base() + "get/tamrivo.php"}}}}));
}

TEST_F(Feed, IntervalDefaultsToFiveAndItemsAreNeverNull) {
  struct Case {
    const char* body;
    int interval;
  };
  for (const Case& c :
       {Case{R"({"מרווח_דקות": 0})", 5}, Case{R"({"מרווח_דקות": 3})", 3},
        Case{R"({"מרווח_דקות": -4})", 5}, Case{R"({"מרווח_דקות": null, "פרסומות": null})", 5},
        Case{"{}", 5}, Case{"null", 5}}) {
    SCOPED_TRACE(c.body);
    serve(c.body);
    auto got = fetchJSON(options());
    ASSERT_TRUE(got) << got.error().message;
    EXPECT_EQ(
        *got,
        (json{{"intervalMinutes", c.interval}, {"items", json::array()}, {"update", noUpdate()}}));
  }
}

// Resolved like the images; what still is no web link becomes the downloads page.
TEST_F(Feed, UpdateLinkFallsBackToTheDownloadsPage) {
  struct Case {
    const char* link;
    std::string want;
  };
  for (const Case& c :
       {Case{"https://publisher.example/get", "https://publisher.example/get"},
        Case{" new.php ", base() + "new.php"}, Case{"", kDownloads}, Case{"   ", kDownloads},
        Case{"javascript:alert(1)", kDownloads}, Case{"ftp://publisher.example/x", kDownloads},
        Case{"mailto:a@publisher.example", kDownloads}, Case{"https://", kDownloads}}) {
    SCOPED_TRACE(c.link);
    serve(json{{"עדכון", {{"יש_חדש", false}, {"קישור", c.link}}}}.dump());
    auto o = options();
    o.downloadsURL = kDownloads;
    auto got = feed::Fetch(o);
    ASSERT_TRUE(got) << got.error().message;
    EXPECT_EQ(got->update.url, c.want);
  }
}

// The page shows titles as text and opens links only through the shell's
// check, so hostile values pass through as they came.
TEST_F(Feed, HostileLinksAndMarkupPassThroughAsText) {
  serve(json{{"פרסומות",
              {{{"תמונה", "a.png"},
                {"קישור", "javascript:alert(1)"},
                {"כותרת", "<img src=x onerror=alert(1)>"}},
               {{"תמונה", "data:image/svg+xml,<svg onload=alert(1)>"},
                {"קישור", "data:text/html,<script>alert(1)</script>"},
                {"כותרת", "<b>bold</b>&amp;"}}}}}
            .dump());
  auto got = feed::Fetch(options());
  ASSERT_TRUE(got) << got.error().message;
  ASSERT_EQ(got->items.size(), 2u);
  EXPECT_EQ(got->items[0].link, "javascript:alert(1)");
  EXPECT_EQ(got->items[0].title, "<img src=x onerror=alert(1)>");
  EXPECT_EQ(got->items[1].image, "data:image/svg+xml,<svg onload=alert(1)>");
  EXPECT_EQ(got->items[1].link, "data:text/html,<script>alert(1)</script>");
  EXPECT_EQ(got->items[1].title, "<b>bold</b>&amp;");
}

TEST_F(Feed, BadAnswersFailTheWholeRequest) {
  struct Case {
    const char* name;
    int status;
    std::string body;
    std::string error;  // exact, or a prefix when it ends in "…"
  };
  for (const Case& c : {
           Case{"NotFound", 404, "{}", "ads http 404"},
           Case{"ServerError", 500, R"({"מרווח_דקות": 3})", "ads http 500"},
           Case{"NotJSON", 200, "{bad", "ads json: …"},
           Case{"Empty", 200, "", "ads json: …"},
           Case{"IntervalAsText", 200, R"({"מרווח_דקות": "5", "פרסומות": [{"תמונה": "a.png"}]})",
                "ads json: מרווח_דקות: expected integer, got string"},
           Case{"IntervalFraction", 200, R"({"מרווח_דקות": 2.5})",
                "ads json: מרווח_דקות: expected integer, got number"},
           Case{"ImageAsNumber", 200, R"({"פרסומות": [{"תמונה": "a.png"}, {"תמונה": 5}]})",
                "ads json: פרסומות: תמונה: expected text, got number"},
           Case{"AdsNotAList", 200, R"({"פרסומות": {"תמונה": "a.png"}})",
                "ads json: פרסומות: expected list, got object"},
           Case{"UpdateAsText", 200, R"({"עדכון": "yes"})",
                "ads json: עדכון: expected object, got string"},
           Case{"FlagAsText", 200, R"({"עדכון": {"יש_חדש": "true"}})",
                "ads json: עדכון: יש_חדש: expected boolean, got string"},
           Case{"ListAtTop", 200, "[]", "ads json: expected object, got array"},
       }) {
    SCOPED_TRACE(c.name);
    serve(c.body, c.status);
    auto got = feed::Fetch(options());
    ASSERT_FALSE(got);
    if (c.error.ends_with("…")) {
      EXPECT_THAT(got.error().message,
                  StartsWith(c.error.substr(0, c.error.size() - std::string("…").size())));
      EXPECT_GT(got.error().message.size(), c.error.size());
    } else {
      EXPECT_EQ(got.error().message, c.error);
    }
  }
}

// A body is read up to 1 MiB: a whole document of exactly that size is used;
// one byte more is cut and no longer decodes.
TEST_F(Feed, BodyIsReadUpToOneMebibyte) {
  const std::string head = R"({"pad":")", tail = R"(","מרווח_דקות":7})";
  const std::size_t limit = 1'048'576;
  serve(head + std::string(limit - head.size() - tail.size(), 'a') + tail);
  auto whole = feed::Fetch(options());
  ASSERT_TRUE(whole) << whole.error().message;
  EXPECT_EQ(whole->intervalMinutes, 7);

  serve(head + std::string(limit + 1 - head.size() - tail.size(), 'a') + tail);
  auto cut = feed::Fetch(options());
  ASSERT_FALSE(cut);
  EXPECT_THAT(cut.error().message, StartsWith("ads json: "));

  serve(head + std::string(4 * limit, 'a') + tail);
  auto huge = feed::Fetch(options());
  ASSERT_FALSE(huge);
  EXPECT_THAT(huge.error().message, StartsWith("ads json: "));
}

TEST_F(Feed, SlowAnswerEndsAtTheTimeOut) {
  auto o = options("/ads/slow.php");
  o.timeout = std::chrono::milliseconds(300);
  auto got = feed::Fetch(o);
  {
    std::lock_guard lock(state_.mu);
    state_.release = true;
  }
  state_.released.notify_all();
  ASSERT_FALSE(got);
  EXPECT_THAT(got.error().message, HasSubstr("timed out"));
}

TEST_F(Feed, FollowsAtMostFiveRedirects) {
  serve(R"({"מרווח_דקות": 9})");
  for (int hops : {2, 5}) {
    auto got = feed::Fetch(options("/ads/r/" + std::to_string(hops)));
    ASSERT_TRUE(got) << hops << ": " << got.error().message;
    EXPECT_EQ(got->intervalMinutes, 9);
  }
  auto tooMany = feed::Fetch(options("/ads/r/6"));
  ASSERT_FALSE(tooMany);
  EXPECT_THAT(tooMany.error().message, HasSubstr("redirects"));
}

TEST_F(Feed, RefusesOtherSchemes) {
  // A redirect out of the web.
  auto toFile = feed::Fetch(options("/ads/to-file"));
  ASSERT_FALSE(toFile);
  EXPECT_THAT(toFile.error().message, HasSubstr("file"));

  // Plain http off this machine, even from a loopback start: refused before
  // the name is looked up, so nothing reaches it.
  auto away = feed::Fetch(options("/ads/away"));
  ASSERT_FALSE(away);
  EXPECT_THAT(away.error().message, StartsWith("ads: redirect refused"));
  EXPECT_THAT(away.error().message, HasSubstr("http://example.invalid/"));

  // An https start stays https: the plain server never answers it as HTTP.
  auto o = options();
  o.feedURL = "https://127.0.0.1:" + std::to_string(server_.port()) + "/ads/feed.php";
  auto tls = feed::Fetch(o);
  ASSERT_FALSE(tls);
  EXPECT_THAT(tls.error().message, ::testing::Not(StartsWith("ads")));

  // Plain http off this machine is refused before anything is sent or stored.
  testsupport::TempDir tmp;
  o.feedURL = "http://publisher.example/ads/feed.php";
  o.instanceID.clear();
  o.folder = (tmp.path() / "pelvaro-calendar").string();
  auto plain = feed::Fetch(o);
  ASSERT_FALSE(plain);
  EXPECT_THAT(plain.error().message, HasSubstr("must be https"));
  EXPECT_FALSE(std::filesystem::exists(tmp.path() / "pelvaro-calendar"));
  std::lock_guard lock(state_.mu);
  EXPECT_EQ(state_.requests, 0);
}

TEST_F(Feed, QueryAndHeadersReachTheServer) {
  auto o = options("/ads/feed.php?zz=1&lang=he");
  o.instanceID = " AB CD/1 ";
  ASSERT_TRUE(feed::Fetch(o));
  {
    std::lock_guard lock(state_.mu);
    EXPECT_EQ(state_.target, "/ads/feed.php?app=calendar&iid=AB%20CD%2F1&lang=he&ver=1.0.4&zz=1");
    EXPECT_EQ(state_.accept, "application/json");
    EXPECT_EQ(state_.userAgent, "tamrivo/1.0.4");
  }

  // The defaults: no version key, the product from the user agent, the
  // identifier from its file.
  testsupport::TempDir tmp;
  ASSERT_TRUE(
      feed::Fetch({.folder = tmp.path().string(), .feedURL = server_.url("/ads/feed.php")}));
  std::ifstream file(tmp.path() / "instance.id");
  std::string iid;
  std::getline(file, iid);
  std::lock_guard lock(state_.mu);
  EXPECT_EQ(state_.target, "/ads/feed.php?app=desktop&iid=" + iid);
  EXPECT_EQ(state_.userAgent, "desktop-app/1.0");
}

}  // namespace
