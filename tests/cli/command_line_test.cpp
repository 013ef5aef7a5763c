/*
 * Checks the command line at two levels: Parse and IgnoredNotice are called directly on lists of
 * words, and the built program is run to check its exit code, output and traces on disk. The
 * program test changes the environment of the test process itself and does not restore it, so the
 * changes stay for whatever runs later in the same process.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "publisher/build_settings.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

// The words exclude the program's own name. Ignored words are expected in the order given, and
// hidden defaults to false so that only the tray rows need to state it.
struct ParseCase {
  std::vector<const char*> args;
  cli::Action action;
  std::vector<std::string> ignored;
  bool hidden = false;
};

TEST(CommandLine, ParsesTheAnswersAndTheTrayStartAndIgnoresTheRest) {
  const std::vector<ParseCase> cases = {
      {{}, cli::Action::Run, {}},
      {{"--help"}, cli::Action::Help, {}},
      {{"-h"}, cli::Action::Help, {}},
      {{"--version"}, cli::Action::Version, {}},
      // The first answer asked for wins; the rest are ignored, not errors.
      {{"--version", "--help"}, cli::Action::Version, {}},
      {{"--frobnicate", "file.ics"}, cli::Action::Run, {"--frobnicate", "file.ics"}},
      {{"--versions", "-help", "--help=1"}, cli::Action::Run, {"--versions", "-help", "--help=1"}},
      {{"--bogus", "--help"}, cli::Action::Help, {"--bogus"}},
      // The login entry's start in the tray is an option, not an unknown word.
      {{"--hidden"}, cli::Action::Run, {}, true},
      {{"--hidden", "--version"}, cli::Action::Version, {}, true},
  };
  for (const auto& c : cases) {
    const auto line = cli::Parse(c.args);
    EXPECT_EQ(line.action, c.action) << ::testing::PrintToString(c.args);
    EXPECT_EQ(line.ignored, c.ignored) << ::testing::PrintToString(c.args);
    EXPECT_EQ(line.hidden, c.hidden) << ::testing::PrintToString(c.args);
  }
}

TEST(CommandLine, NoticeNamesWhatWasIgnored) {
  // Nothing ignored must give an empty notice, not a sentence with an empty list.
  EXPECT_EQ(cli::IgnoredNotice(cli::Parse(std::vector<const char*>{})), "");
  const auto notice = cli::IgnoredNotice(cli::Parse(std::vector<const char*>{"-x", "--y"}));
  EXPECT_NE(notice.find("-x --y"), std::string::npos) << notice;
  EXPECT_NE(notice.find("--help"), std::string::npos) << notice;
}

// The built program answers without a display, a session or a lock, and
// leaves the user's configuration folder untouched.
TEST(CommandLine, ProgramAnswersWithoutStartingTheWindow) {
  testsupport::TempDir dir;
  const auto config = dir.path() / "config";
  // The folder has to exist before the run, because is_empty throws on a missing path.
  std::filesystem::create_directories(config);
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);

  auto version = testsupport::runBuiltTool(dir.path(), "tamrivo", {"--version"});
  EXPECT_EQ(version.exitCode, 0) << version.err;
  // The whole output is compared, so a second line would fail the test.
  EXPECT_EQ(version.out, std::vector<std::string>{"tamrivo " + std::string(publisher::kVersion)});
  EXPECT_EQ(version.err, "");

  auto help = testsupport::runBuiltTool(dir.path(), "tamrivo", {"--help", "--ignored"});
  EXPECT_EQ(help.exitCode, 0) << help.err;
  ASSERT_FALSE(help.out.empty());
  EXPECT_EQ(help.out.front(), "Usage: tamrivo [--help | --version | --hidden]");

  EXPECT_TRUE(std::filesystem::is_empty(config));
  // XDG_RUNTIME_DIR points at this folder, so an entry of this name created there would be found.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "TamrivoSingleInstance"));
}

}  // namespace
