// The devserver over a long run: CALLS mixed calls (reads of every view, note,
// meeting and reminder writes, listings, searches) from CLIENTS clients at
// once, and its resident memory after each quarter of them; then one listing
// of 50 notes of 1 MB on a fresh devserver and the peak it costs beside the
// size of its answer.
// Usage: long_run [CALLS] [CLIENTS]   (20000 and 4 unless given)
//        TAMRIVO_DEVSERVER=path/to/tamrivo-devserver long_run   (another build's)

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"
#include "support/devserver.h"
#include "support/temp_dir.h"

namespace {

// "VmRSS" or "VmHWM" of a process, in MiB.
double statusMiB(pid_t pid, std::string_view key) {
  std::ifstream status(fmt::format("/proc/{}/status", pid));
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(key)) return std::stod(line.substr(key.size() + 1)) / 1024.0;
  return 0;
}

// The i-th call of a client: mostly reads, with writes and deletes among them
// so the store grows and shrinks as a user's does.
std::string mixedCall(int client, long i) {
  const int month = 1 + static_cast<int>(i % 12), day = 1 + static_cast<int>(i % 28);
  const int year = 5780 + static_cast<int>(i % 10);
  switch (i % 16) {
    case 0:
      return fmt::format(
          R"({{"method":"UpsertNote","args":[{{"hy":{},"hm":{},"hd":{},"title":"c{} n{}","body":"{}"}}]}})",
          year, month, day, client, i, std::string(200 + i % 2000, 'b'));
    case 1:
      return fmt::format(
          R"({{"method":"UpsertMeeting","args":[{{"title":"c{} m{}","startAt":"2026-0{}-1{}T10:00:00Z","endAt":"2026-0{}-1{}T11:00:00Z"}}]}})",
          client, i, 1 + i % 9, i % 10, 1 + i % 9, i % 10);
    case 2:
      return fmt::format(
          R"({{"method":"CreateReminder","args":[{{"title":"c{} r{}","fireAt":"2031-03-09T10:00:00Z","sound":true}}]}})",
          client, i);
    case 3:
      return fmt::format(R"({{"method":"DeleteNote","args":[{}]}})", i / 3);
    case 4:
      return fmt::format(R"({{"method":"ListNotesForMonth","args":[{},{}]}})", year, month);
    case 5:
      return R"({"method":"ListAllMeetings","args":[]})";
    case 6:
      return fmt::format(R"({{"method":"SearchAll","args":["c{} n",{}]}})", client, year);
    case 7:
      return fmt::format(R"({{"method":"GetYearSummary","args":[{}]}})", year);
    case 8:
      return fmt::format(R"({{"method":"GetWeekDays","args":[{},{},{}]}})", year, month, day);
    case 9:
      return fmt::format(R"({{"method":"GetDayInfo","args":[{},{},{}]}})", year, month, day);
    case 10:
      return R"({"method":"ListReminders","args":[]})";
    case 11:
      return fmt::format(R"({{"method":"ListMeetingsForJewishMonth","args":[{},{}]}})", year,
                         month);
    case 12:
      return R"({"method":"GetSettings","args":[]})";
    case 13:
      return fmt::format(R"({{"method":"SearchNotes","args":["n{}"]}})", i % 100);
    default:
      return fmt::format(R"({{"method":"GetMonthGrid","args":[{},{}]}})", year, month);
  }
}

// The build's devserver, or another build's named by TAMRIVO_DEVSERVER.
std::string devserverTool() {
  const char* other = std::getenv("TAMRIVO_DEVSERVER");
  if (!other || !*other) return "tamrivo-devserver";
  return std::filesystem::relative(std::filesystem::absolute(other), TAMRIVO_BUILD_DIR).string();
}

struct Server {
  testsupport::ChildProcess process;
  int port;
  explicit Server(const std::string& configDir)
      : process(devserverTool(), {"--port", "0", "--config-dir", configDir}),
        port(testsupport::readDevserverPort(process)) {}
};

bool post(httplib::Client& client, const std::string& body, size_t* answerBytes = nullptr) {
  auto res = client.Post("/api/call", body, "application/json");
  if (answerBytes && res) *answerBytes = res->body.size();
  return res && res->status == 200;
}

int longRun(const std::string& configDir, long calls, int clients) {
  Server server(configDir);
  if (server.port <= 0) return std::fputs("long_run: devserver did not start\n", stderr), 1;
  std::printf("devserver resident memory over %ld mixed calls from %d clients\n", calls, clients);
  std::printf("  started: %.1f MiB\n", statusMiB(server.process.pid(), "VmRSS"));
  std::atomic<long> failures{0};
  const long perQuarter = calls / 4 / clients;
  long done = 0;
  for (int quarter = 1; quarter <= 4; ++quarter) {
    std::vector<std::jthread> threads;
    for (int c = 0; c < clients; ++c)
      threads.emplace_back([&, c, quarter] {
        httplib::Client client("127.0.0.1", server.port);
        client.set_keep_alive(true);
        for (long i = (quarter - 1) * perQuarter; i < quarter * perQuarter; ++i)
          if (!post(client, mixedCall(c, i))) ++failures;
      });
    threads.clear();
    done += perQuarter * clients;
    std::printf("  after %6ld calls: %.1f MiB (peak %.1f MiB)\n", done,
                statusMiB(server.process.pid(), "VmRSS"), statusMiB(server.process.pid(), "VmHWM"));
  }
  if (failures) std::printf("  %ld calls failed\n", failures.load());
  return 0;
}

// The notes are written by one devserver and listed by a second one, so the
// peak is the listing's alone.
int bigListing(const std::string& configDir) {
  constexpr int kNotes = 50;
  {
    Server writer(configDir);
    if (writer.port <= 0) return 1;
    httplib::Client client("127.0.0.1", writer.port);
    for (int i = 0; i < kNotes; ++i)
      if (!post(
              client,
              fmt::format(
                  R"({{"method":"UpsertNote","args":[{{"hy":5786,"hm":7,"hd":{},"title":"big {}","body":"{}"}}]}})",
                  1 + i % 29, i, std::string(1'000'000, 'x'))))
        return std::fputs("long_run: a 1 MB note was refused\n", stderr), 1;
  }
  Server reader(configDir);
  if (reader.port <= 0) return 1;
  httplib::Client client("127.0.0.1", reader.port);
  (void)post(client, R"({"method":"GetSettings","args":[]})");
  const double before = statusMiB(reader.process.pid(), "VmRSS");
  size_t answer = 0;
  if (!post(client, R"({"method":"ListAllNotes","args":[]})", &answer)) return 1;
  std::printf(
      "listing of %d notes of 1 MB: answer %.1f MiB; resident %.1f MiB before, "
      "peak %.1f MiB, %.1f MiB after\n",
      kNotes, static_cast<double>(answer) / (1 << 20), before,
      statusMiB(reader.process.pid(), "VmHWM"), statusMiB(reader.process.pid(), "VmRSS"));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each quarter shown as it ends
  const long calls = argc > 1 ? std::atol(argv[1]) : 20000;
  const int clients = argc > 2 ? std::atoi(argv[2]) : 4;
  if (calls < 4 || clients < 1) return std::fputs("usage: long_run [CALLS] [CLIENTS]\n", stderr), 2;
  testsupport::TempDir dir;
  if (int rc = longRun((dir.path() / "run").string(), calls, clients)) return rc;
  return bigListing((dir.path() / "big").string());
}
