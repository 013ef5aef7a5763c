// tamrivo-rpc end to end: the real binary, the real database file.

#include <gtest/gtest.h>

#include "support/run_program.h"
#include "support/sqlite_file.h"
#include "support/temp_dir.h"

using nlohmann::json;
using testsupport::call;

namespace {

// Starts tamrivo-rpc with options and input lines, lets it run to its end, and checks the exit
// code, the output lines and the error text. Once the options are accepted, each input line gets
// one output line in the same order, so answers are matched to requests by index and parsed here.
// Each test has its own temporary directory, so no test sees data saved by another.
json reply(const std::string& line) { return json::parse(line); }

TEST(Rpc, AnswersInOrderAndCreatesTheDatabase) {
  testsupport::TempDir dir;
  // Nine of the eleven values differ from the defaults expected below; useElevation and location
  // are the same. startAtLogin is true, so the check for an autostart folder at the end runs
  // against a setting that asks for one.
  json saved = {{"language", "en"},      {"theme", "light"},      {"inIsrael", false},
                {"cityId", "paris"},     {"candleMin", 22},       {"soundOn", false},
                {"shabbatAlert", true},  {"defaultView", "week"}, {"startAtLogin", true},
                {"useElevation", false}, {"location", nullptr}};
  // The order matters: the defaults are read before the save and the saved values after it. The
  // two bad requests each get an error answer of their own, and the exit code is still 0.
  auto run = testsupport::runBuiltTool(
      dir.path(), "tamrivo-rpc", {"--config-dir", (dir.path() / "cfg").string()},
      {call("GetSettings").dump(), call("SaveSettings", {saved}).dump(), call("GetSettings").dump(),
       "not json", call("Nope").dump()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.out.size(), 5u);
  EXPECT_EQ(reply(run.out[0])["result"], (json{{"language", "he"},
                                               {"theme", "dark"},
                                               {"inIsrael", true},
                                               {"cityId", "jerusalem"},
                                               {"candleMin", 0},
                                               {"soundOn", true},
                                               {"shabbatAlert", false},
                                               {"defaultView", "month"},
                                               {"startAtLogin", false},
                                               {"useElevation", false},
                                               {"location", nullptr}}));
  EXPECT_EQ(reply(run.out[1]), (json{{"result", nullptr}}));
  EXPECT_EQ(reply(run.out[2])["result"], saved);
  EXPECT_TRUE(reply(run.out[3]).contains("error"));
  EXPECT_EQ(reply(run.out[4])["error"], "unknown method: Nope");
  auto db = dir.path() / "cfg" / "Tamrivo" / "tamrivo.db";
  EXPECT_EQ(testsupport::queryRows(db,
                                   "SELECT count(*) FROM sqlite_master WHERE type='table' "
                                   "AND name IN ('settings','notes','reminders','meetings')"),
            std::vector<std::string>{"4"});
  // Starting at login is the program's: a tool never starts itself at login.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "cfg" / "autostart"));
}

TEST(Rpc, WithoutStoreAnswersBuiltinDefaults) {
  testsupport::TempDir dir;
  auto run = testsupport::runBuiltTool(
      dir.path(), "tamrivo-rpc", {"--no-store"},
      {call("GetSettings").dump(), call("SaveSettings", {json::object()}).dump()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.out.size(), 2u);
  // These are not the defaults of a new database, which give the theme as dark in the first test.
  EXPECT_EQ(reply(run.out[0])["result"]["theme"], "light");
  EXPECT_EQ(reply(run.out[0])["result"]["defaultView"], "");
  EXPECT_EQ(reply(run.out[1]), (json{{"code", "store-unavailable"}, {"error", "store not ready"}}));
}

TEST(Rpc, RejectsUnknownOptions) {
  testsupport::TempDir dir;
  auto run = testsupport::runBuiltTool(dir.path(), "tamrivo-rpc", {"--bogus"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("usage"), std::string::npos);
}

// A feed address the client would refuse stops the tool before it reads a line.
TEST(Rpc, ChecksTheFeedURLAtStart) {
  testsupport::TempDir dir;
  // Refused are plain http to a host other than loopback, a scheme other than http or https even
  // on loopback, and an address with no scheme.
  for (const char* url :
       {"http://publisher.example/ads/feed.php", "ftp://127.0.0.1/feed", "feed.php"}) {
    SCOPED_TRACE(url);
    auto run = testsupport::runBuiltTool(dir.path(), "tamrivo-rpc", {"--feed-url", url},
                                         {call("GetSettings").dump()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find(std::string("--feed-url: ")), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(url), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("usage"), std::string::npos) << run.err;
  }
  for (const char* url :
       {"http://127.0.0.1:9/ads/feed.php", "https://publisher.example/ads/feed.php", ""}) {
    SCOPED_TRACE(url);
    auto run =
        testsupport::runBuiltTool(dir.path(), "tamrivo-rpc", {"--feed-url", url, "--describe"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
  }
}

}  // namespace

namespace {

TEST(Rpc, MonthGridsAndYearSummariesForTheWholeRange) {
  testsupport::TempDir dir;
  std::vector<std::string> lines;
  std::vector<int> years = {1, 2, 3761, 5512, 5513, 5786, 7000, 9999};
  // Months count from Nisan, so 7 (Tishri) opens the year and 6 (Elul) closes it: the two grids
  // cover both ends of each year, also for the lowest and highest years in the list.
  for (int y : years) {
    lines.push_back(call("GetYearSummary", {y}).dump());
    lines.push_back(call("GetMonthGrid", {y, 7}).dump());
    lines.push_back(call("GetMonthGrid", {y, 6}).dump());
  }
  auto run = testsupport::runBuiltTool(dir.path(), "tamrivo-rpc", {"--no-store"}, lines);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.out.size(), lines.size());
  for (size_t i = 0; i < years.size(); ++i) {
    // Each year takes three lines: 5513 has i = 4, so its summary is at index 12 and its grids are
    // at 13 and 14.
    auto summary = reply(run.out[3 * i]);
    ASSERT_TRUE(summary.contains("result")) << years[i] << ": " << summary.dump();
    EXPECT_GE(summary["result"].size(), 12u);
    for (size_t k : {1, 2}) {
      auto grid = reply(run.out[3 * i + k]);
      ASSERT_TRUE(grid.contains("result")) << years[i] << ": " << grid.dump().substr(0, 200);
      // A month of 29 or 30 days can't fit into four weeks, which hold 28, so five is the least.
      EXPECT_GE(grid["result"]["weeks"].size(), 5u);
    }
  }
}

}  // namespace

namespace {

TEST(Rpc, NotesMeetingsAndEmptyMonthsAsANewUserSeesThem) {
  testsupport::TempDir dir;
  auto run = testsupport::runBuiltTool(
      dir.path(), "tamrivo-rpc", {"--config-dir", (dir.path() / "cfg").string()},
      {call("UpsertNote", {{{"hy", 5785}, {"hm", 12}, {"hd", 9}, {"title", "t"}, {"body", "b"}}})
           .dump(),
       call("ListNotesForDay", {5785, 12, 9}).dump(), call("ListNotesForMonth", {5785, 11}).dump(),
       call("ListRemindersForMonth", {5785, 11}).dump(),
       call("ListMeetingsForJewishMonth", {5785, 11}).dump(),
       call("UpsertMeeting", {{{"title", "m"},
                               {"startAt", "2025-03-09T10:00:00.000Z"},
                               {"endAt", "2025-03-09T10:00:00.000Z"}}})
           .dump()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.out.size(), 6u);
  auto note = reply(run.out[0])["result"];
  EXPECT_EQ(note["id"], 1);
  // Month 12, day 9 of 5785 is 9 Adar, which fell on 9 March 2025. The request carries no civil
  // date, so the tool has to work it out.
  EXPECT_EQ((json{note["gy"], note["gm"], note["gd"]}), (json{2025, 3, 9}));
  EXPECT_EQ(note["createdAt"], note["updatedAt"]);
  // 20 characters fit the form 2025-03-09T10:00:00Z, with whole seconds; the .000Z form sent for
  // meetings has 24.
  EXPECT_EQ(note["createdAt"].get<std::string>().size(), 20u);
  EXPECT_EQ(note.size(), 11u);
  EXPECT_EQ(reply(run.out[1]), (json{{"result", json::array({note})}}));
  // A month with nothing in it answers null, not an empty list.
  for (int i : {2, 3, 4}) EXPECT_EQ(reply(run.out[i]), (json{{"result", nullptr}})) << i;
  // Start and end are equal in this request, so the end has to be strictly later, although the
  // code says "before".
  EXPECT_EQ(reply(run.out[5]),
            (json{{"code", "end-before-start"}, {"error", "end must be after start"}}));
}

}  // namespace
