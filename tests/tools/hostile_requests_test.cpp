// Requests meant to crash or stall the transports, against the real
// tamrivo-rpc and the real devserver on loopback: each is refused with a clear
// answer and the tool keeps answering.

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"
#include "support/devserver.h"
#include "support/run_program.h"
#include "support/sqlite_file.h"
#include "support/temp_dir.h"

using nlohmann::json;
using testsupport::call;
using testsupport::ChildProcess;

namespace {

// Sends malformed, oversized or unfinished input to the built programs and checks how they refuse
// it and whether ordinary calls still work. The RpcHostile tests pass their input lines to a
// single run of tamrivo-rpc, then read its exit code, output lines and log. The DevserverHostile
// tests share a fixture that starts a new server for each test, reaches it through an HTTP client
// or raw sockets, and uses answers() as the sign that it still works.
constexpr int kDeep = 90000;

// {"method":"GetSettings","args":[[[[...]]]]} nested kDeep levels.
std::string deeplyNested() {
  // The brackets balance, so the text is valid JSON and depth is the only ground for refusal. At
  // about 180 kB (2 x 90000 brackets) it also stays below the devserver's limit of 1048576 bytes,
  // so the size check does not answer instead.
  return R"({"method":"GetSettings","args":)" + std::string(kDeep, '[') + std::string(kDeep, ']') +
         "}";
}

// The byte FF never occurs in UTF-8. The literal is split because a hex escape takes in every hex
// digit that follows, and B is one.
const std::string kNotUTF8 =
    "A\xFF"
    "B";

TEST(RpcHostile, DeepNestingIsRefusedAndTheNextLineStillAnswers) {
  testsupport::TempDir dir;
  auto run = testsupport::runBuiltTool(dir.path(), "tamrivo-rpc", {"--no-store"},
                                       {deeplyNested(), call("GetSettings").dump()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.out.size(), 2u);
  EXPECT_EQ(json::parse(run.out[0]),
            (json{{"code", "bad-request"}, {"error", "invalid request: nested too deeply"}}));
  EXPECT_TRUE(json::parse(run.out[1]).contains("result"));
}

TEST(RpcHostile, ConfigFolderNameThatIsNotUTF8IsLoggedNotFatal) {
  testsupport::TempDir dir;
  std::ofstream(dir.path() / "file") << "x";  // no folder can be made under a file
  auto cfg = dir.path() / "file" / kNotUTF8;
  auto run = testsupport::runBuiltTool(dir.path(), "tamrivo-rpc", {"--config-dir", cfg.string()},
                                       {call("GetSettings").dump(), call("ListAllNotes").dump()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.out.size(), 2u);
  EXPECT_TRUE(json::parse(run.out[0]).contains("result"));
  EXPECT_EQ(json::parse(run.out[1]),
            (json{{"code", "store-unavailable"}, {"error", "store not ready"}}));
  // The logged line is JSON with the bad byte replaced.
  EXPECT_NE(run.err.find("A\xEF\xBF\xBD"
                         "B"),
            std::string::npos)
      << run.err;
}

// A devserver on a free loopback port, with a fast reminder loop.
class DevserverHostile : public testing::Test {
 protected:
  void SetUp() override {
    // Without this, a write to a peer that has gone would kill the whole test program instead of
    // returning an error.
    std::signal(SIGPIPE, SIG_IGN);
    port = testsupport::readDevserverPort(server);
    ASSERT_GT(port, 0);
  }
  std::unique_ptr<httplib::Client> client() {
    auto c = std::make_unique<httplib::Client>("127.0.0.1", port);
    c->set_read_timeout(std::chrono::seconds(10));
    c->set_connection_timeout(std::chrono::seconds(10));
    return c;
  }
  // True when an ordinary call gets its answer.
  bool answers() {
    auto res = client()->Post("/api/call", call("GetSettings").dump(), "application/json");
    return res && res->status == 200 && json::parse(res->body).contains("result");
  }
  // A raw connection that has sent `text` and nothing more.
  int rawConnection(const std::string& text) {
    // The caller owns the returned descriptor and has to close it; -1 means the connection was not
    // made.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return -1;
    ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
    return fd;
  }
  // Ends the Host line but not the header block: a request's headers are complete only once the
  // caller adds one more "\r\n".
  std::string host() const { return fmt::format("Host: 127.0.0.1:{}\r\n", port); }

  // Declared before server, whose arguments use its path. Members are destroyed in reverse order,
  // so the folder also outlives the ChildProcess object.
  testsupport::TempDir dir;
  ChildProcess server{
      "tamrivo-devserver",
      {"--port", "0", "--config-dir", (dir.path() / "cfg").string(), "--reminder-period-ms", "50"}};
  int port = -1;
};

TEST_F(DevserverHostile, DeepNestingIsRefusedAndTheServerKeepsAnswering) {
  auto res = client()->Post("/api/call", deeplyNested(), "application/json");
  ASSERT_TRUE(res);
  EXPECT_EQ(json::parse(res->body),
            (json{{"code", "bad-request"}, {"error", "invalid request: nested too deeply"}}));
  EXPECT_TRUE(answers());
}

TEST_F(DevserverHostile, ContentTypeIsJSONWhateverItsCaseAndNothingElse) {
  struct Case {
    const char* type;
    int status;
  };
  // Letter case and a space before the semicolon make no difference, but the type has to match to
  // its end: application/jsonx begins with application/json and still gets 415.
  for (auto [type, status] :
       {Case{"application/json", 200}, Case{"Application/JSON; charset=utf-8", 200},
        Case{"APPLICATION/JSON ;charset=UTF-8", 200}, Case{"application/jsonx", 415},
        Case{"application/json-seq", 415}, Case{"text/plain", 415}}) {
    auto res = client()->Post("/api/call", call("GetSettings").dump(), type);
    ASSERT_TRUE(res) << type;
    EXPECT_EQ(res->status, status) << type;
  }
}

TEST_F(DevserverHostile, OversizedBodyGetsAClear413) {
  std::string body = R"({"method":"GetSettings","args":[")" + std::string(2 << 20, 'x') + R"("]})";
  auto res = client()->Post("/api/call", body, "application/json");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 413);
  EXPECT_EQ(json::parse(res->body), (json{{"error", "request body larger than 1048576 bytes"}}));
  EXPECT_TRUE(answers());
}

TEST_F(DevserverHostile, ASecondServerOnAPortInUseIsRefused) {
  // The second server gets its own config folder, so the clash is over the port alone.
  ChildProcess second("tamrivo-devserver", {"--port", std::to_string(port), "--config-dir",
                                            (dir.path() / "other").string()});
  ASSERT_TRUE(second.started());
  auto status = second.waitFor(std::chrono::seconds(10));
  ASSERT_TRUE(status) << "a second server runs on the same port";
  ASSERT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 1);
  EXPECT_TRUE(answers());
}

TEST_F(DevserverHostile, OpenEventStreamsAndSlowHeadersLeaveRoomForCalls) {
  // Eight complete requests keep event streams open, and eight others lack the blank line that
  // ends their headers. If each held a worker from a small fixed pool, the call below would get no
  // turn within its 10 seconds.
  std::vector<int> held;
  for (int i = 0; i < 8; ++i)
    held.push_back(rawConnection("GET /api/events HTTP/1.1\r\n" + host() + "\r\n"));
  for (int i = 0; i < 8; ++i) held.push_back(rawConnection("POST /api/call HTTP/1.1\r\n" + host()));
  for (int fd : held) ASSERT_GE(fd, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // let the server take them all
  EXPECT_TRUE(answers());
  for (int fd : held) ::close(fd);
}

TEST_F(DevserverHostile, HeadersThatNeverEndAreCutOff) {
  int fd = rawConnection("POST /api/call HTTP/1.1\r\n" + host());
  ASSERT_GE(fd, 0);
  timeval limit{.tv_sec = 30, .tv_usec = 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  char buf[512];
  // The server closes the connection (0) rather than waiting for the rest (-1 on our limit).
  ssize_t n;
  // Reads past any reply sent before the close. The receive limit applies to each recv, not to the
  // loop as a whole.
  while ((n = ::recv(fd, buf, sizeof buf, 0)) > 0) {
  }
  EXPECT_EQ(n, 0);
  ::close(fd);
}

TEST_F(DevserverHostile, AReminderTitleThatIsNotUTF8StillFiresAndTheServerGoesOn) {
  auto db = dir.path() / "cfg" / "Tamrivo" / "tamrivo.db";
  std::string seen;
  // Data arrives in chunks that may split an event, so the blank line that ends it is required
  // too.
  auto received = [&] {
    auto e = seen.find("event: reminder");
    return e != std::string::npos && seen.find("\n\n", e) != std::string::npos;
  };
  // Until the join, only this thread touches seen, so no lock is needed. The client is moved into
  // the lambda and lives as long as it does; returning false from the receiver ends the request.
  std::thread stream([&, c = client()] {
    c->Get("/api/events", [&](const char* data, size_t n) {
      seen.append(data, n);
      return !received();
    });
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the stream is open
  // An old file may hold any bytes; the page could never send these.
  testsupport::execSql(
      db,
      "INSERT INTO reminders (title, fire_at, created_at) VALUES "
      "(CAST(X'41FF42' AS TEXT), '2020-01-01T00:00:00.000Z', '2020-01-01T00:00:00Z')");
  stream.join();
  seen = seen.substr(seen.find("event: reminder"));
  auto at = seen.find("data: ");
  ASSERT_NE(at, std::string::npos) << seen;
  // Skips the 6 characters of "data: " and stops at the line end. With at = 16 and the newline at
  // 52, the JSON is the 30 characters from position 22.
  auto data = json::parse(seen.substr(at + 6, seen.find('\n', at) - at - 6));
  EXPECT_EQ(data["title"],
            "A\xEF\xBF\xBD"
            "B");
  EXPECT_TRUE(answers());
  EXPECT_EQ(testsupport::queryRows(db, "SELECT fired FROM reminders"),
            std::vector<std::string>{"1"});
}

}  // namespace
