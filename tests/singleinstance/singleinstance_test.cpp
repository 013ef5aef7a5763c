/*
 * Tests the guard that lets one copy of the program run per login session, and the show signal by
 * which a later launch asks the running one to bring up its window. A Session supplies temporary
 * runtime and configuration folders, and forked children play the other launches and report
 * through exit codes. Acquire yields a release action or an error; SignalShow writes a file in the
 * configuration folder, and WatchShowSignals polls for it on a thread.
 */
#include "singleinstance/singleinstance.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Also the name of the lock file, which is why Acquire accepts only plain file names.
constexpr const char* kGuard = "TamrivoSingleInstance";

// A login session of its own: a runtime folder and a configuration folder.
struct Session {
  testsupport::TempDir runtime, config;
  // The environment belongs to the whole process, so two Sessions alive at once would overwrite
  // each other's runtime folder; a test needing a second one sets it in a child.
  Session() { ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1); }
  ~Session() { ::unsetenv("XDG_RUNTIME_DIR"); }
  singleinstance::ConfigDirFunc configDir() const {
    return [p = config.path()]() -> tamrivo::Result<fs::path> { return p; };
  }
  fs::path signalFile() const { return config.path() / "show.signal"; }
};

// Runs `body` in a child process, as a second launch would, and returns its exit code.
template <class F>
int inOtherProcess(F body) {
  pid_t pid = ::fork();
  // _exit leaves without running exit handlers or the destructors of objects copied from the
  // parent, so the child never goes on with the parent's tests.
  if (pid == 0) ::_exit(body());
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child killed by a signal gives -1, which matches no expected code.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int acquireInChild(const Session& s,
                   singleinstance::WhenRunning whenRunning = singleinstance::WhenRunning::Show) {
  // The codes keep the expected refusal apart from other failures: 0 acquired, 3 already running,
  // 4 another error.
  auto g = singleinstance::Acquire(kGuard, s.configDir(), whenRunning);
  if (g) return 0;
  return singleinstance::IsAlreadyRunning(g.error()) ? 3 : 4;
}

std::string readFile(const fs::path& p) {
  std::stringstream ss;
  ss << std::ifstream(p).rdbuf();
  return ss.str();
}

TEST(Guard, ASecondProcessIsTurnedAwayAndSendsTheShowSignal) {
  Session s;
  auto first = singleinstance::Acquire(kGuard, s.configDir());
  ASSERT_TRUE(first) << first.error().message;
  EXPECT_FALSE(fs::exists(s.signalFile()));
  EXPECT_EQ(inOtherProcess([&] { return acquireInChild(s); }), 3);
  EXPECT_TRUE(fs::exists(s.signalFile()));
  (*first)();
  EXPECT_EQ(inOtherProcess([&] { return acquireInChild(s); }), 0);
}

// A start at login that finds the program running leaves its window hidden.
TEST(Guard, ASecondProcessToldToLeaveTheWindowSendsNoShowSignal) {
  Session s;
  auto first = singleinstance::Acquire(kGuard, s.configDir());
  ASSERT_TRUE(first) << first.error().message;
  EXPECT_EQ(inOtherProcess([&] { return acquireInChild(s, singleinstance::WhenRunning::Leave); }),
            3);
  EXPECT_FALSE(fs::exists(s.signalFile()));
}

TEST(Guard, AHolderThatDiesWithoutReleasingFreesTheGuard) {
  Session s;
  EXPECT_EQ(inOtherProcess([&] {
              auto g = singleinstance::Acquire(kGuard, s.configDir());
              return g ? 0 : 1;  // ends without running the release action
            }),
            0);
  // The child never called its release action, so only its exit can have freed the lock.
  auto again = singleinstance::Acquire(kGuard, s.configDir());
  EXPECT_TRUE(again) << again.error().message;
  if (again) (*again)();
}

TEST(Guard, AnotherSessionRunsItsOwnCopy) {
  Session mine;
  auto held = singleinstance::Acquire(kGuard, mine.configDir());
  ASSERT_TRUE(held);
  testsupport::TempDir otherRuntime, otherConfig;
  // The child changes its own copy of the environment. The guard name stays the same, so only the
  // different folders keep the two locks apart.
  EXPECT_EQ(inOtherProcess([&] {
              ::setenv("XDG_RUNTIME_DIR", otherRuntime.path().c_str(), 1);
              auto g = singleinstance::Acquire(
                  kGuard, [&]() -> tamrivo::Result<fs::path> { return otherConfig.path(); });
              return g ? 0 : 1;
            }),
            0);
  (*held)();
}

TEST(Guard, WithoutARuntimeFolderTheLockLivesInTheConfigurationFolder) {
  Session s;
  ::unsetenv("XDG_RUNTIME_DIR");
  auto g = singleinstance::Acquire(kGuard, s.configDir());
  ASSERT_TRUE(g) << g.error().message;
  EXPECT_TRUE(fs::exists(s.config.path() / kGuard));
  (*g)();
}

TEST(Guard, NamesThatAreNoPlainFileNameAreRefused) {
  Session s;
  for (std::string_view name : {"", "..", "a/b", "../../etc/x"}) {
    auto g = singleinstance::Acquire(name, s.configDir());
    EXPECT_FALSE(g) << name;
    // EXPECT_FALSE does not end the test, and error() may be read only when there is no value.
    if (!g) {
      EXPECT_FALSE(singleinstance::IsAlreadyRunning(g.error()));
    }
  }
}

TEST(SignalShow, WritesTheLocalTimeWithNanosecondsAndMode0644) {
  Session s;
  ::umask(022);
  ASSERT_TRUE(singleinstance::SignalShow(s.configDir()));
  std::string text = readFile(s.signalFile());
  // The fraction may not end in zero and is absent on a full second: 120 ms is written as .12.
  EXPECT_TRUE(std::regex_match(
      text, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d{0,8}[1-9])?(Z|[+-]\d\d:\d\d))")))
      << text;
  struct stat st {};
  ASSERT_EQ(::stat(s.signalFile().c_str(), &st), 0);
  // The umask set at the start of the test makes this independent of the one the run inherited.
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(SignalShow, FailuresOfTheFolderAreReturned) {
  auto none = singleinstance::SignalShow(nullptr);
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error().message, "singleinstance: ConfigDirFunc is required");
  // The folder's own message comes back unchanged, with no prefix.
  auto failing = singleinstance::SignalShow(
      []() -> tamrivo::Result<fs::path> { return tamrivo::Fail("no folder"); });
  ASSERT_FALSE(failing);
  EXPECT_EQ(failing.error().message, "no folder");
}

// Waits for `pred` for a while; the watcher polls, so events take a few periods.
template <class P>
bool eventually(P pred) {
  // Generous: under a sanitizer on a loaded machine a poll can be late by seconds.
  for (int i = 0; i < 1000 && !pred(); ++i) std::this_thread::sleep_for(10ms);
  // Asks once more after the loop, so a change during the last wait still counts. The wait ends
  // after about 10 s.
  return pred();
}

TEST(Watcher, OnlySignalsNewerThanTheStartShowTheWindow) {
  Session s;
  ASSERT_TRUE(singleinstance::SignalShow(s.configDir()));  // left from an earlier run
  auto stop = std::make_shared<tamrivo::StopSignal>();
  std::atomic<int> shows{0};
  auto watcher = singleinstance::WatchShowSignals(
      stop, s.configDir(), [&] { ++shows; }, 20ms);
  // Five polling periods, enough for the old file to be noticed if it counted.
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(shows.load(), 0);

  ASSERT_TRUE(singleinstance::SignalShow(s.configDir()));
  EXPECT_TRUE(eventually([&] { return shows.load() == 1; }));

  fs::remove(s.signalFile());  // deleting the file causes nothing
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(shows.load(), 1);

  // Puts a clear gap between the two signals, since only a newer one counts.
  std::this_thread::sleep_for(10ms);
  ASSERT_TRUE(singleinstance::SignalShow(s.configDir()));
  EXPECT_TRUE(eventually([&] { return shows.load() == 2; }));

  stop->Close();
  // After the join no callback can run, so the count below is final.
  watcher.join();
  EXPECT_EQ(shows.load(), 2);
}

TEST(Watcher, ASignalFromAnotherProcessIsNoticed) {
  Session s;
  auto stop = std::make_shared<tamrivo::StopSignal>();
  std::atomic<int> shows{0};
  // The callback refers to shows, so the watcher is declared after it and destroyed before it.
  auto watcher = singleinstance::WatchShowSignals(
      stop, s.configDir(), [&] { ++shows; }, 20ms);
  std::this_thread::sleep_for(30ms);
  EXPECT_EQ(inOtherProcess([&] { return singleinstance::SignalShow(s.configDir()) ? 0 : 1; }), 0);
  EXPECT_TRUE(eventually([&] { return shows.load() == 1; }));
  stop->Close();
}

TEST(Watcher, DoesNotRunWithoutAFolder) {
  auto stop = std::make_shared<tamrivo::StopSignal>();
  auto w = singleinstance::WatchShowSignals(
      stop, []() -> tamrivo::Result<fs::path> { return tamrivo::Fail("no folder"); }, [] {});
  // Not joinable means that no thread was started.
  EXPECT_FALSE(w.joinable());
}

}  // namespace
