/*
 * Checks how the program finds and prepares the folder for its data: a config record completed
 * with defaults, the user's config folder read from the environment, and an application folder
 * created below it with tight permissions. Most folder tests pass their own base below a temporary
 * root and so never touch the real home. Tests that depend on XDG_CONFIG_HOME or HOME hold an
 * Environment object, because those variables belong to the whole process and would otherwise leak
 * into later tests.
 */
#include "paths/paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct DefaultsCase {
  const char* name;
  paths::Config in;
  paths::Config want;
};

class WithDefaults : public testing::TestWithParam<DefaultsCase> {};

TEST_P(WithDefaults, CompletesTheRecord) {
  auto got = paths::withDefaults(GetParam().in);
  ASSERT_TRUE(got) << got.error().message;
  EXPECT_EQ(got->AppName, GetParam().want.AppName);
  EXPECT_EQ(got->DBFile, GetParam().want.DBFile);
  EXPECT_EQ(got->LogPrefix, GetParam().want.LogPrefix);
  EXPECT_EQ(got->LogSuffix, GetParam().want.LogSuffix);
}

// The application name is trimmed, but the database name is not: "   " counts as missing and
// becomes app.db, while " x" keeps its blank.
INSTANTIATE_TEST_SUITE_P(
    Cases, WithDefaults,
    testing::Values(
        DefaultsCase{"blanks_trimmed_and_defaults",
                     {"  Tamrivo\t", "   ", "", ""},
                     {"Tamrivo", "app.db", "run-", ".jsonl"}},
        DefaultsCase{"db_name_keeps_its_blank", {"App", " x", "p", "s"}, {"App", " x", "p", "s"}},
        DefaultsCase{"empty_db_name", {"App", "", "", ""}, {"App", "app.db", "run-", ".jsonl"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WithDefaults, BlankAppNameIsAnError) {
  auto got = paths::withDefaults({" \t ", "x.db", "", ""});
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().message, "paths: AppName is required");
  // DBPath applies the same rule, so an empty name fails even though the base folder is usable.
  EXPECT_FALSE(paths::DBPath({"", "x.db", "", ""}, fs::temp_directory_path()));
}

class ConfigFolder : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time apart. The folder is removed and
    // not created, so tests start without it and ConfigDir has to make the missing parents.
    root = fs::temp_directory_path() / ("tamrivo-paths-" + std::to_string(::getpid()));
    fs::remove_all(root);
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(ConfigFolder, CreatesAppFolderAndNamesTheDatabase) {
  auto db = paths::DBPath({"Tamrivo", "tamrivo.db", "", ""}, root / "nested");
  ASSERT_TRUE(db) << db.error().message;
  EXPECT_EQ(*db, root / "nested" / "Tamrivo" / "tamrivo.db");
  EXPECT_TRUE(fs::is_directory(root / "nested" / "Tamrivo"));
  // A second call finds the folder there and is fine.
  EXPECT_TRUE(paths::ConfigDir({"Tamrivo", "", "", ""}, root / "nested"));
}

// The mask keeps only the nine read, write and execute bits, so a set-group-ID bit inherited from
// the parent folder does not upset the comparisons.
fs::perms modeOf(const fs::path& p) { return fs::status(p).permissions() & fs::perms::all; }

// The folder holds the user's notes: made for the owner alone, and an existing
// one left open by an earlier version is closed; the folder above it is the
// user's and keeps its mode.
TEST_F(ConfigFolder, AppFolderIsTheOwnersAlone) {
  using fs::perms;
  ASSERT_TRUE(paths::ConfigDir({"Tamrivo", "", "", ""}, root / "made"));
  EXPECT_EQ(modeOf(root / "made" / "Tamrivo"), perms::owner_all);
  // Parents that ConfigDir has to create itself are closed to others as well.
  EXPECT_EQ(modeOf(root / "made"), perms::owner_all);

  fs::create_directories(root / "old" / "Tamrivo");
  const auto open = perms::owner_all | perms::group_read | perms::group_exec | perms::others_read |
                    perms::others_exec;
  // Set explicitly, because the mode create_directories gives depends on the umask. The value is
  // 0755 for both folders, so the checks below can tell the one that is tightened from the one
  // that is left alone.
  fs::permissions(root / "old", open);
  fs::permissions(root / "old" / "Tamrivo", open);
  ASSERT_TRUE(paths::ConfigDir({"Tamrivo", "", "", ""}, root / "old"));
  EXPECT_EQ(modeOf(root / "old" / "Tamrivo"), perms::owner_all);
  EXPECT_EQ(modeOf(root / "old"), open);
}

// Sets (or, for nullptr, unsets) the two variables for one test and puts them back.
class Environment {
 public:
  Environment(const char* xdg, const char* home) {
    set("XDG_CONFIG_HOME", xdg);
    set("HOME", home);
  }
  ~Environment() {
    // An empty optional means the variable was not set before, so it is removed again instead of
    // being set to an empty string.
    for (auto& [name, value] : saved_) value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
  }

 private:
  void set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    // The old value is copied before the change, since the pointer from getenv may no longer be
    // valid after setenv or unsetenv.
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  // The names are kept as bare pointers, which works because the constructor passes string
  // literals.
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

struct UserFolderCase {
  const char* name;
  const char* xdg;
  const char* home;
  const char* want;  // nullptr: an error
};

class UserConfigDir : public testing::TestWithParam<UserFolderCase> {};

TEST_P(UserConfigDir, FollowsXdgThenHome) {
  const auto& c = GetParam();
  // Its destructor restores the variables on each way out, including the early return and a failed
  // ASSERT.
  Environment env(c.xdg, c.home);
  auto dir = paths::UserConfigDir();
  if (!c.want) {
    ASSERT_FALSE(dir);
    EXPECT_EQ(dir.error().message, "neither $XDG_CONFIG_HOME nor $HOME are defined");
    return;
  }
  ASSERT_TRUE(dir) << dir.error().message;
  EXPECT_EQ(*dir, fs::path(c.want));
}

// An empty HOME counts as undefined and gives the same error as a missing one.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserConfigDir,
    testing::Values(UserFolderCase{"xdg_wins", "/x/cfg", "/home/u", "/x/cfg"},
                    // A relative XDG_CONFIG_HOME is invalid and ignored.
                    UserFolderCase{"relative_xdg_ignored", "cfg", "/home/u", "/home/u/.config"},
                    UserFolderCase{"home_without_xdg", nullptr, "/home/u", "/home/u/.config"},
                    UserFolderCase{"neither", nullptr, nullptr, nullptr},
                    UserFolderCase{"empty_home", nullptr, "", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigFolder, FollowsXdgConfigHome) {
  // HOME points elsewhere, so a fallback to it would give /nowhere/.config and fail the
  // comparison.
  Environment env(root.c_str(), "/nowhere");
  auto dir = paths::ConfigDir({"Tamrivo", "", "", ""});
  ASSERT_TRUE(dir) << dir.error().message;
  EXPECT_EQ(*dir, root / "Tamrivo");
  EXPECT_TRUE(fs::is_directory(root / "Tamrivo"));
}

TEST_F(ConfigFolder, UncreatableFolderIsAnError) {
  fs::create_directories(root);
  // The temporary stream closes at the end of this statement, so the file is in place before
  // ConfigDir runs into it.
  std::ofstream(root / "file") << "x";  // a file where a folder must go
  auto dir = paths::ConfigDir({"Tamrivo", "", "", ""}, root / "file");
  ASSERT_FALSE(dir);
  EXPECT_NE(dir.error().message.find("mkdir"), std::string::npos);
}

}  // namespace
