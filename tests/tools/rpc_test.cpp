// tamrivo-rpc end to end: the real binary, the real database file.

#include <gtest/gtest.h>

#include "support/run_tool.h"
#include "support/sqlite_file.h"
#include "support/temp_dir.h"

using nlohmann::json;
using testsupport::call;

namespace {

json reply(const std::string& line) { return json::parse(line); }

TEST(Rpc, AnswersInOrderAndCreatesTheDatabase) {
  testsupport::TempDir dir;
  json saved = {{"language", "en"}, {"theme", "light"}, {"inIsrael", false},
                {"cityId", "paris"}, {"candleMin", 22}, {"soundOn", false},
                {"shabbatAlert", true}, {"defaultView", "week"}};
  auto run = testsupport::runTool(
      dir.path(), "tamrivo-rpc", "--config-dir '" + (dir.path() / "cfg").string() + "'",
      {call("GetSettings").dump(), call("SaveSettings", {saved}).dump(),
       call("GetSettings").dump(), "not json", call("Nope").dump()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.out.size(), 5u);
  EXPECT_EQ(reply(run.out[0])["result"],
            (json{{"language", "he"}, {"theme", "dark"}, {"inIsrael", true},
                  {"cityId", "jerusalem"}, {"candleMin", 0}, {"soundOn", true},
                  {"shabbatAlert", false}, {"defaultView", "month"}}));
  EXPECT_EQ(reply(run.out[1]), (json{{"result", nullptr}}));
  EXPECT_EQ(reply(run.out[2])["result"], saved);
  EXPECT_TRUE(reply(run.out[3]).contains("error"));
  EXPECT_EQ(reply(run.out[4])["error"], "unknown method: Nope");
  auto db = dir.path() / "cfg" / "Tamrivo" / "tamrivo.db";
  EXPECT_EQ(testsupport::queryRows(db, "SELECT count(*) FROM sqlite_master WHERE type='table' "
                                       "AND name IN ('settings','notes','reminders','meetings')"),
            std::vector<std::string>{"4"});
}

TEST(Rpc, WithoutStoreAnswersBuiltinDefaults) {
  testsupport::TempDir dir;
  auto run = testsupport::runTool(dir.path(), "tamrivo-rpc", "--no-store",
                                  {call("GetSettings").dump(),
                                   call("SaveSettings", {json::object()}).dump()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.out.size(), 2u);
  EXPECT_EQ(reply(run.out[0])["result"]["theme"], "light");
  EXPECT_EQ(reply(run.out[0])["result"]["defaultView"], "");
  EXPECT_EQ(reply(run.out[1]), (json{{"error", "store not ready"}}));
}

TEST(Rpc, RejectsUnknownOptions) {
  testsupport::TempDir dir;
  auto run = testsupport::runTool(dir.path(), "tamrivo-rpc", "--bogus", {});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("usage"), std::string::npos);
}

}  // namespace
