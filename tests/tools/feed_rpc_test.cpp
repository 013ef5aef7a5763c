// The feed through the real tamrivo-rpc, against a feed served on loopback by
// this test: the record the page receives, the identifier file under
// --config-dir, and what reached the server.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "publisher/build_settings.h"
#include "support/loopback_server.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

using nlohmann::json;
using testsupport::call;

namespace {

// The test runs one tamrivo-rpc process against a loopback feed and compares both ends: the
// replies and standard error on one side, the requests the server recorded on the other. The
// server's handler fills this record on the server's own thread while the test runs on another, so
// both take mu before touching the vectors.
struct Seen {
  std::mutex mu;
  std::vector<std::string> targets;
  std::vector<std::string> userAgents;
};

TEST(FeedRpc, FetchAdsAndOpenExternalURL) {
  // Declared before the server, whose handler holds a reference to it, so it is destroyed after
  // the server.
  Seen seen;
  testsupport::LoopbackServer server([&seen](httplib::Server& s) {
    s.Get("/ads/feed.php", [&seen](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(seen.mu);
      seen.targets.push_back(req.target);
      seen.userAgents.push_back(req.get_header_value("User-Agent"));
      res.set_content(R"({"מרווח_דקות": 0,
                          "פרסומות": [{"תמונה": "banner.png", "קישור": "https://publisher.example/p", "כותרת": "מודעה"}],
                          "עדכון": {"יש_חדש": true, "גרסה_אחרונה": "9.9.9", "הודעה": "חדש", "קישור": ""}})",
                      "application/json");
    });
  });
  testsupport::TempDir dir;
  const auto cfg = dir.path() / "cfg";
  auto run = testsupport::runBuiltTool(
      dir.path(), "tamrivo-rpc",
      {"--feed-url", server.url("/ads/feed.php"), "--config-dir", cfg.string()},
      {call("FetchAds").dump(), call("FetchAds").dump(),
       call("OpenExternalURL", {"https://publisher.example/he/downloads.php"}).dump(),
       call("OpenExternalURL", {"javascript:alert(1)"}).dump()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.out.size(), 4u) << run.err;

  // What the feed's values become: the interval 0 turns into 5, the relative "banner.png" is
  // resolved against /ads/feed.php to /ads/banner.png, and the empty update link is replaced by
  // the downloads address.
  const json want{{"intervalMinutes", 5},
                  {"items",
                   {{{"image", server.url("/ads/banner.png")},
                     {"link", "https://publisher.example/p"},
                     {"title", "מודעה"}}}},
                  {"update",
                   {{"hasUpdate", true},
                    {"clientVersion", ""},
                    {"latestVersion", "9.9.9"},
                    {"message", "חדש"},
                    {"url", std::string(publisher::kDownloadsURL)}}}};
  EXPECT_EQ(json::parse(run.out[0]), (json{{"result", want}}));
  EXPECT_EQ(json::parse(run.out[1]), (json{{"result", want}}));

  // One identifier, made on the first call, owner-only, in the folder that
  // stands for the configuration folder.
  const auto idFile =
      cfg / (std::string(publisher::kInstanceFolderPrefix) + "calendar") / "instance.id";
  std::string iid;
  // getline drops the line ending, so iid can be placed in the expected query as it is.
  std::getline(std::ifstream(idFile), iid);
  ASSERT_FALSE(iid.empty());
  struct stat st {};
  ASSERT_EQ(::stat(idFile.c_str(), &st), 0);
  // The mask removes the file type bits and leaves the permissions.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const std::string version(publisher::kVersion);
  {
    std::lock_guard lock(seen.mu);
    // The whole target is compared, so the order of the parameters counts too. Two equal entries
    // show that both FetchAds calls reached the server with the identifier that is in the file.
    const std::string target = "/ads/feed.php?app=calendar&iid=" + iid + "&ver=" + version;
    EXPECT_EQ(seen.targets, (std::vector<std::string>{target, target}));
    EXPECT_EQ(seen.userAgents,
              (std::vector<std::string>{"tamrivo/" + version, "tamrivo/" + version}));
  }

  // Links go to the shell, which opens web links and only logs the rest.
  EXPECT_EQ(json::parse(run.out[2]), (json{{"result", nullptr}}));
  // A refused link gets the same null result as an opened one; only standard error tells them
  // apart.
  EXPECT_EQ(json::parse(run.out[3]), (json{{"result", nullptr}}));
  EXPECT_NE(
      run.err.find(R"({"shell":"open-url","url":"https://publisher.example/he/downloads.php"})"),
      std::string::npos)
      << run.err;
  // No open-url event may carry the link, though the log line checked next does name its scheme.
  EXPECT_EQ(run.err.find(R"("url":"javascript:)"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("scheme javascript not allowed"), std::string::npos) << run.err;
}

}  // namespace
