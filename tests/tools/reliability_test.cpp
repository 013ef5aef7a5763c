// Many clients writing at once through the real devserver, and programs killed
// while they write: nothing is lost, nothing fails, the file stays sound.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"
#include "support/devserver.h"
#include "support/sqlite_file.h"
#include "support/temp_dir.h"

using nlohmann::json;
using testsupport::ChildProcess;
using testsupport::queryRows;

namespace {

// Loads the real programs with writes, then opens the database file and compares its rows with the
// writes that were answered. In the devserver tests each client thread cycles through notes,
// meetings and reminders and counts its successes in a shared Tally, whose totals are compared
// after the threads are joined. After an orderly stop the counts have to match exactly; after
// SIGKILL the file may hold more rows than were counted, because a write can be stored while its
// answer is lost.
constexpr int kClients = 16;

// How long the clients write; TAMRIVO_RELIABILITY_SECONDS shortens it for quick runs.
std::chrono::seconds writeDuration() {
  const char* env = std::getenv("TAMRIVO_RELIABILITY_SECONDS");
  // atoi gives 0 for text that does not start with a number, so an unset, unreadable, zero or
  // negative value means 60 seconds.
  return std::chrono::seconds(env && std::atoi(env) > 0 ? std::atoi(env) : 60);
}

// The month runs from 1 to 12 and the day from 1 to 29, which exist in every month of 5785, a year
// of 12 months. For example, i = 40 gives month 5, day 12.
json noteCall(int client, int i) {
  return {{"method", "UpsertNote"},
          {"args",
           {{{"hy", 5785},
             {"hm", 1 + i % 12},
             {"hd", 1 + i % 29},
             {"title", fmt::format("c{} n{}", client, i)},
             {"body", "b"}}}}};
}

json meetingCall(int client, int i) {
  return {{"method", "UpsertMeeting"},
          {"args",
           {{{"title", fmt::format("c{} m{}", client, i)},
             {"startAt", "2031-03-09T10:00:00.000Z"},
             {"endAt", "2031-03-09T11:00:00.000Z"}}}}};
}

json reminderCall(int client, int i) {
  return {{"method", "CreateReminder"},
          {"args",
           {{{"title", fmt::format("c{} r{}", client, i)},
             {"fireAt", "2031-03-09T10:00:00.000Z"},
             {"sound", true}}}}};
}

struct Tally {
  std::atomic<long> notes{0}, meetings{0}, reminders{0}, failures{0};
  std::mutex mu;
  std::string firstFailure;
  void fail(std::string what) {
    // failures++ returns the old count, so one thread alone sees 0 and writes the text; later
    // failures are just counted.
    if (failures++ == 0) {
      std::lock_guard lock(mu);
      firstFailure = std::move(what);
    }
  }
};

// One client: one of the three writes after another until the deadline.
void client(int port, int id, std::chrono::steady_clock::time_point deadline, Tally& t) {
  httplib::Client http("127.0.0.1", port);
  http.set_read_timeout(std::chrono::seconds(30));
  for (int i = 0; std::chrono::steady_clock::now() < deadline; ++i) {
    // Clients start at different kinds, so the three tables are written side by side: at i = 0
    // client 0 saves a note, client 1 a meeting and client 2 a reminder.
    const int kind = (id + i) % 3;
    json req = kind == 0 ? noteCall(id, i) : kind == 1 ? meetingCall(id, i) : reminderCall(id, i);
    auto res = http.Post("/api/call", req.dump(), "application/json");
    if (!res || res->status != 200) {
      t.fail(res ? fmt::format("status {}", res->status) : httplib::to_string(res.error()));
      continue;
    }
    // Parsing without exceptions matters here: one that escaped this thread would end the whole
    // test program.
    auto reply = json::parse(res->body, nullptr, false);
    if (reply.is_discarded() || !reply.contains("result") || !reply["result"]["id"].is_number()) {
      t.fail(res->body);
      continue;
    }
    (kind == 0 ? t.notes : kind == 1 ? t.meetings : t.reminders)++;
  }
}

std::string integrity(const std::filesystem::path& db) {
  auto rows = queryRows(db, "PRAGMA integrity_check");
  return rows.empty() ? "no answer" : rows[0];
}

long rows(const std::filesystem::path& db, const char* table) {
  auto r = queryRows(db, fmt::format("SELECT count(*) FROM {}", table));
  // A tally is never negative, so -1 for a missing row can't pass as an equal count.
  return r.empty() ? -1 : std::stol(r[0]);
}

TEST(Reliability, SixteenClientsSavingAtOnceLoseNothing) {
  std::signal(SIGPIPE, SIG_IGN);
  testsupport::TempDir dir;
  const auto cfg = dir.path() / "cfg";
  ChildProcess server("tamrivo-devserver", {"--port", "0", "--config-dir", cfg.string()});
  const int port = testsupport::readDevserverPort(server);
  ASSERT_GT(port, 0);

  Tally t;
  const auto deadline = std::chrono::steady_clock::now() + writeDuration();
  std::vector<std::thread> clients;
  for (int id = 0; id < kClients; ++id)
    clients.emplace_back(client, port, id, deadline, std::ref(t));
  for (auto& c : clients) c.join();
  server.signal(SIGTERM);
  const int status = server.wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  EXPECT_EQ(t.failures, 0) << t.firstFailure;
  // Guards against a run in which nothing was saved and the comparisons below are all 0 to 0.
  EXPECT_GT(t.notes + t.meetings + t.reminders, kClients);
  const auto db = cfg / "Tamrivo" / "tamrivo.db";
  EXPECT_EQ(rows(db, "notes"), t.notes.load());
  EXPECT_EQ(rows(db, "meetings"), t.meetings.load());
  EXPECT_EQ(rows(db, "reminders"), t.reminders.load());
  EXPECT_EQ(integrity(db), "ok");
}

TEST(Reliability, RpcKilledWhileWritingLeavesASoundFile) {
  std::signal(SIGPIPE, SIG_IGN);
  testsupport::TempDir dir;
  const auto cfg = dir.path() / "cfg";
  ChildProcess rpc("tamrivo-rpc", {"--config-dir", cfg.string()});
  ASSERT_TRUE(rpc.started());
  // Keep writing on another thread; kill once a few hundred writes are answered.
  std::atomic<bool> stop{false};
  // Sends requests without waiting for answers, which the main thread reads, so writes can be
  // under way when the kill comes.
  std::thread writer([&] {
    for (int i = 0; !stop; ++i) {
      const int kind = i % 3;
      json req = kind == 0 ? noteCall(0, i) : kind == 1 ? meetingCall(0, i) : reminderCall(0, i);
      if (!rpc.writeLine(req.dump())) break;
    }
  });
  int answered = 0;
  while (answered < 300 && !rpc.readLine().empty()) ++answered;
  // The kill has to come before the join: nobody reads answers any more, so the writer may be
  // blocked in writeLine until the child is gone.
  rpc.signal(SIGKILL);
  const int status = rpc.wait();
  stop = true;
  writer.join();
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  EXPECT_EQ(answered, 300);

  const auto db = cfg / "Tamrivo" / "tamrivo.db";
  EXPECT_EQ(integrity(db), "ok");
  // Every answered write is in the file: each is committed before its answer.
  EXPECT_GE(rows(db, "notes") + rows(db, "meetings") + rows(db, "reminders"), answered);
}

TEST(Reliability, DevserverKilledUnderLoadLeavesASoundFile) {
  std::signal(SIGPIPE, SIG_IGN);
  testsupport::TempDir dir;
  const auto cfg = dir.path() / "cfg";
  ChildProcess server("tamrivo-devserver", {"--port", "0", "--config-dir", cfg.string()});
  const int port = testsupport::readDevserverPort(server);
  ASSERT_GT(port, 0);
  Tally t;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  std::vector<std::thread> clients;
  for (int id = 0; id < 4; ++id) clients.emplace_back(client, port, id, deadline, std::ref(t));
  std::this_thread::sleep_for(std::chrono::seconds(1));
  // The clients go on until their 3-second deadline, so their requests fail from here on. That is
  // expected, and this test does not check failures.
  server.signal(SIGKILL);
  server.wait();
  for (auto& c : clients) c.join();

  const auto db = cfg / "Tamrivo" / "tamrivo.db";
  EXPECT_EQ(integrity(db), "ok");
  EXPECT_GE(rows(db, "notes") + rows(db, "meetings") + rows(db, "reminders"),
            t.notes + t.meetings + t.reminders);
  EXPECT_GT(t.notes + t.meetings + t.reminders, 0);
}

}  // namespace
