#include "paths/paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(
    Cases, WithDefaults,
    testing::Values(
        DefaultsCase{"blanks_trimmed_and_defaults", {"  Tamrivo\t", "   ", "", ""},
                     {"Tamrivo", "app.db", "run-", ".jsonl"}},
        DefaultsCase{"db_name_keeps_its_blank", {"App", " x", "p", "s"}, {"App", " x", "p", "s"}},
        DefaultsCase{"empty_db_name", {"App", "", "", ""}, {"App", "app.db", "run-", ".jsonl"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WithDefaults, BlankAppNameIsAnError) {
  auto got = paths::withDefaults({" \t ", "x.db", "", ""});
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().message, "paths: AppName is required");
  EXPECT_FALSE(paths::DBPath({"", "x.db", "", ""}, fs::temp_directory_path()));
}

class ConfigFolder : public testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("tamrivo-paths-" + std::to_string(::getpid()));
    fs::remove_all(root);
  }
  void TearDown() override {
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root);
  }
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

TEST_F(ConfigFolder, FollowsXdgConfigHome) {
  const char* old = std::getenv("XDG_CONFIG_HOME");
  std::string saved = old ? old : "";
  ::setenv("XDG_CONFIG_HOME", root.c_str(), 1);
  auto dir = paths::ConfigDir({"Tamrivo", "", "", ""});
  if (old) ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1); else ::unsetenv("XDG_CONFIG_HOME");
  ASSERT_TRUE(dir) << dir.error().message;
  EXPECT_EQ(*dir, root / "Tamrivo");
}

TEST_F(ConfigFolder, UncreatableFolderIsAnError) {
  fs::create_directories(root);
  std::ofstream(root / "file") << "x";  // a file where a folder must go
  auto dir = paths::ConfigDir({"Tamrivo", "", "", ""}, root / "file");
  ASSERT_FALSE(dir);
  EXPECT_NE(dir.error().message.find("mkdir"), std::string::npos);
}

}  // namespace
