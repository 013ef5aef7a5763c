// Files an adversary leaves where the tools look, through the real programs:
// a FIFO or a link at the identifier's path, a feed whose error is a megabyte
// long, a database from a newer version, a document's font that names a FIFO.
// Each program runs under timeout(1), so a hang fails the test instead of
// holding it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "publisher/build_settings.h"
#include "support/child_process.h"
#include "support/devserver.h"
#include "support/loopback_server.h"
#include "support/run_program.h"
#include "support/sqlite_file.h"
#include "support/temp_dir.h"

using nlohmann::json;
using testsupport::call;
namespace fs = std::filesystem;

namespace {

constexpr int kTimedOut = 124;  // timeout(1)'s exit code

testsupport::ProgramRun runTool(const fs::path& work, const std::string& tool,
                                std::vector<std::string> args,
                                const std::vector<std::string>& input = {}) {
  args.insert(args.begin(), {"60", std::string(TAMRIVO_BUILD_DIR) + "/" + tool});
  return testsupport::runProgram(work, "timeout", std::move(args), input);
}

std::string readFile(const fs::path& p) {
  std::stringstream s;
  s << std::ifstream(p, std::ios::binary).rdbuf();
  return s.str();
}

// The feed on loopback, recording the identifier each request sent.
struct Feed {
  std::mutex mu;
  std::vector<std::string> ids;
  std::string body = R"({"מרווח_דקות": 0, "פרסומות": []})";
  testsupport::LoopbackServer server{[this](httplib::Server& s) {
    s.Get("/ads/feed.php", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mu);
      ids.push_back(req.get_param_value("iid"));
      res.set_content(body, "application/json");
    });
  }};
};

struct IdFileCase {
  const char* name;
  void (*plant)(const fs::path& idFile, const fs::path& secret);
};

class InstanceIdFile : public testing::TestWithParam<IdFileCase> {};

// Neither followed nor waited on: a fresh identifier is sent and stored in a
// regular file of its own, and a link's target keeps its content and mode.
TEST_P(InstanceIdFile, IsReplacedByAFreshIdentifier) {
  testsupport::TempDir dir;
  const auto cfg = dir.path() / "cfg";
  const auto folder = cfg / (std::string(publisher::kInstanceFolderPrefix) + "calendar");
  fs::create_directories(folder);
  const auto secret = dir.path() / "secret.txt";
  std::ofstream(secret) << "SECRET-42\n";
  fs::permissions(secret, fs::perms(0644));
  GetParam().plant(folder / "instance.id", secret);

  Feed feed;
  auto run = runTool(dir.path(), "tamrivo-rpc",
                     {"--feed-url", feed.server.url("/ads/feed.php"), "--config-dir", cfg.string()},
                     {call("FetchAds").dump()});
  ASSERT_NE(run.exitCode, kTimedOut) << "tamrivo-rpc hung";
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.out.size(), 1u) << run.err;
  EXPECT_TRUE(json::parse(run.out[0]).contains("result")) << run.out[0];
  EXPECT_NE(run.err.find("a new installation identifier"), std::string::npos) << run.err;

  std::lock_guard lock(feed.mu);
  ASSERT_EQ(feed.ids.size(), 1u);
  EXPECT_TRUE(std::regex_match(feed.ids[0], std::regex("[A-Z]{4}-[0-9]+"))) << feed.ids[0];
  const auto idFile = folder / "instance.id";
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(idFile)));
  EXPECT_EQ(readFile(idFile), feed.ids[0] + "\n");
  EXPECT_EQ(readFile(secret), "SECRET-42\n");
  EXPECT_EQ(fs::status(secret).permissions(), fs::perms(0644));
}

INSTANTIATE_TEST_SUITE_P(HostileFiles, InstanceIdFile,
                         testing::Values(IdFileCase{"Fifo",
                                                    [](const fs::path& id, const fs::path&) {
                                                      ASSERT_EQ(::mkfifo(id.c_str(), 0600), 0);
                                                    }},
                                         IdFileCase{"SymlinkToASecret",
                                                    [](const fs::path& id, const fs::path& secret) {
                                                      fs::create_symlink(secret, id);
                                                    }},
                                         IdFileCase{"Huge",
                                                    [](const fs::path& id, const fs::path&) {
                                                      std::ofstream(id)
                                                          << std::string(1 << 20, 'A');
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

// A feed body that is one unfinished megabyte-long token: the error quotes a
// few hundred characters of it.
TEST(HostileFeed, ErrorTextIsCutShort) {
  testsupport::TempDir dir;
  Feed feed;
  feed.body = "{\"x\": \"" + std::string(1'000'000, 'a');
  auto run = runTool(dir.path(), "tamrivo-rpc",
                     {"--feed-url", feed.server.url("/ads/feed.php"), "--config-dir",
                      (dir.path() / "cfg").string()},
                     {call("FetchAds").dump()});
  ASSERT_EQ(run.out.size(), 1u) << run.err;
  const json reply = json::parse(run.out[0]);
  ASSERT_TRUE(reply.contains("error")) << run.out[0].substr(0, 400);
  const std::string message = reply["error"];
  EXPECT_TRUE(message.starts_with("ads json: ")) << message;
  EXPECT_LE(message.size(), 310u);
  EXPECT_TRUE(message.ends_with("…")) << message;
}

// A database whose user_version is newer than this build knows: refused with
// a message, the file untouched to the byte, and the program still answers
// as it does without a store.
TEST(HostileDatabase, NewerVersionIsRefusedAndLeftAsItWas) {
  testsupport::TempDir dir;
  const auto db = dir.path() / "cfg" / "Tamrivo" / "tamrivo.db";
  fs::create_directories(db.parent_path());
  testsupport::execSql(db,
                       "CREATE TABLE notes (id INTEGER PRIMARY KEY, hy INT, future TEXT);"
                       "CREATE TABLE from_the_future (x);"
                       "INSERT INTO from_the_future VALUES ('kept');"
                       "PRAGMA user_version = 99;");
  const std::string before = readFile(db);
  auto run =
      runTool(dir.path(), "tamrivo-rpc", {"--config-dir", (dir.path() / "cfg").string()},
              {call("GetSettings").dump(),
               call("UpsertNote", {{{"hy", 5786}, {"hm", 1}, {"hd", 1}, {"title", "t"}}}).dump()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.out.size(), 2u) << run.err;
  EXPECT_TRUE(json::parse(run.out[0]).contains("result")) << run.out[0];
  // The page is told why, by its code, to word it in the user's language.
  const json refused = json::parse(run.out[1]);
  EXPECT_EQ(refused.value("code", ""), "store-newer") << refused;
  EXPECT_NE(refused.value("error", "").find("newer Tamrivo"), std::string::npos) << refused;
  EXPECT_NE(run.err.find("this calendar was written by a newer Tamrivo"), std::string::npos)
      << run.err;
  EXPECT_EQ(readFile(db), before);
}

TEST(HostileMeetings, ColourThatIsNoHexColourIsRefused) {
  testsupport::TempDir dir;
  auto meeting = [](const char* color) {
    return call("UpsertMeeting", {{{"title", "m"},
                                   {"startAt", "2031-03-09T10:00:00Z"},
                                   {"endAt", "2031-03-09T11:00:00Z"},
                                   {"color", color}}})
        .dump();
  };
  auto run = runTool(dir.path(), "tamrivo-rpc", {"--config-dir", (dir.path() / "cfg").string()},
                     {meeting("url(http://127.0.0.1:9/x.png)"), meeting("red;background:red"),
                      meeting("#a855f7"), call("ListAllMeetings").dump()});
  ASSERT_EQ(run.out.size(), 4u) << run.err;
  for (int i : {0, 1})
    EXPECT_EQ(json::parse(run.out[i]),
              (json{{"code", "invalid-color"},
                    {"error", "invalid color: expected a hex colour such as #3b82f6"}}));
  const json listed = json::parse(run.out[3]);
  ASSERT_EQ(listed["result"].size(), 1u) << run.out[3];
  EXPECT_EQ(listed["result"][0]["color"], "#a855f7");
}

// The development feed's pictures are on loopback: the devserver's page takes
// them, as the window's does not.
TEST(HostileMeetings, DevserverPageAloneTakesLoopbackImages) {
  testsupport::TempDir dir;
  testsupport::ChildProcess server("tamrivo-devserver",
                                   {"--port", "0", "--config-dir", (dir.path() / "cfg").string()});
  const int port = testsupport::readDevserverPort(server);
  ASSERT_GT(port, 0);
  httplib::Client client("127.0.0.1", port);
  auto res = client.Get("/");
  ASSERT_TRUE(res);
  EXPECT_NE(res->get_header_value("Content-Security-Policy")
                .find("img-src 'self' data: https: http://127.0.0.1:* http://localhost:*;"),
            std::string::npos)
      << res->get_header_value("Content-Security-Policy");
}

// A document may name any file in @font-face; with an empty font file given,
// a FIFO named there was opened (and waited on) and /dev/zero read to 2 GB.
TEST(HostileDocuments, FontUrlNeverOpensAFile) {
  testsupport::TempDir dir;
  const auto fifo = dir.path() / "font.fifo", empty = dir.path() / "empty.ttf";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::ofstream(empty).close();
  const auto in = dir.path() / "in.html", out = dir.path() / "out.pdf";
  std::ofstream(in) << "<style>@font-face{font-family:\"HePDF\";src:url(" << fifo.string()
                    << ")}@font-face{font-family:\"HePDF\";src:url(/dev/zero)}</style><p>שלום</p>";
  auto run = runTool(dir.path(), "tamrivo-html2pdf",
                     {in.string(), out.string(), "--font-file", empty.string()});
  ASSERT_NE(run.exitCode, kTimedOut) << "tamrivo-html2pdf opened the FIFO";
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(readFile(out).starts_with("%PDF-"));
}

// 50,000 nested @media blocks overflowed the stack.
TEST(HostileDocuments, DeeplyNestedCssIsRendered) {
  testsupport::TempDir dir;
  const auto in = dir.path() / "in.html", out = dir.path() / "out.pdf";
  std::string css;
  for (int i = 0; i < 50000; ++i) css += "@media all{";
  css += "p{color:red}" + std::string(50000, '}');
  std::ofstream(in) << "<style>" << css << "</style><p>x</p>";
  auto run = runTool(dir.path(), "tamrivo-html2pdf", {in.string(), out.string()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(readFile(out).starts_with("%PDF-"));
}

}  // namespace
