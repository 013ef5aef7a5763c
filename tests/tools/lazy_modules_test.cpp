// The tools start with the calendar and the store alone: libcurl and the PDF
// stack come in with tamrivo-net.so and tamrivo-pdf.so on the first call that
// needs them (the feed's is covered by FeedRpc), and libnotify never. Read
// from what the running tamrivo-rpc has mapped, so a library linked in again
// by accident shows.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/child_process.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

using nlohmann::json;

namespace {

std::string mappedFiles(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::stringstream text;
  text << maps.rdbuf();
  return text.str();
}

// Sends one call and returns its answer.
json ask(testsupport::ChildProcess& rpc, const json& request) {
  EXPECT_TRUE(rpc.writeLine(request.dump()));
  return json::parse(rpc.readLine());
}

TEST(LazyModules, EachLoadedByTheFirstCallThatNeedsIt) {
  testsupport::TempDir dir;
  auto save = dir.path() / "saved";
  std::filesystem::create_directories(save);
  testsupport::ChildProcess rpc(
      "tamrivo-rpc", {"--config-dir", (dir.path() / "cfg").string(), "--save-dir", save.string()});
  ASSERT_TRUE(rpc.started());
  struct Stage {
    const char* name;
    json request;
    std::vector<const char*> loaded, absent;
  };
  const Stage stages[] = {
      {"start",
       testsupport::call("Today"),
       {},
       {"libcurl", "libcairo", "libqpdf", "libharfbuzz", "libnotify", "tamrivo-net.so",
        "tamrivo-pdf.so"}},
      {"export",
       testsupport::call("ExportCalendarPDF", {"month", 5787, 4, 1}),
       {"tamrivo-pdf.so", "libcairo", "libqpdf"},
       {"libcurl", "libnotify", "tamrivo-net.so"}},
  };
  for (const auto& stage : stages) {
    SCOPED_TRACE(stage.name);
    auto answer = ask(rpc, stage.request);
    ASSERT_TRUE(answer.contains("result")) << answer.dump();
    const auto maps = mappedFiles(rpc.pid());
    for (const char* lib : stage.loaded) EXPECT_NE(maps.find(lib), std::string::npos) << lib;
    for (const char* lib : stage.absent) EXPECT_EQ(maps.find(lib), std::string::npos) << lib;
  }
}

}  // namespace
