// The installation identifier file: made owner-only, reused trimmed, replaced
// when blank, and a fresh identifier whenever nothing can be stored.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "feed/feed.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

const std::regex kSerial("[A-Z]{4}-[0-9]+");

std::string readFile(const fs::path& p) {
  std::stringstream s;
  s << std::ifstream(p).rdbuf();
  return s.str();
}

unsigned modeOf(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

unsigned currentUmask() {
  const mode_t m = ::umask(0);
  ::umask(m);
  return m;
}

TEST(NewSerialID, FourLettersAndTheTime) {
  const auto before = std::chrono::duration_cast<std::chrono::seconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  const std::string id = feed::newSerialID();
  ASSERT_TRUE(std::regex_match(id, kSerial)) << id;
  const long long seconds = std::stoll(id.substr(5));
  EXPECT_GE(seconds, before);
  EXPECT_LE(seconds, before + 5);
}

TEST(InstanceID, CreatesAnOwnerOnlyFileAndReusesIt) {
  testsupport::TempDir tmp;
  const fs::path dir = tmp.path() / "new" / "pelvaro-calendar";
  const std::string id = feed::loadOrCreateInstanceID("calendar", dir.string());
  ASSERT_TRUE(std::regex_match(id, kSerial)) << id;
  EXPECT_EQ(readFile(dir / "instance.id"), id + "\n");
  EXPECT_EQ(modeOf(dir / "instance.id"), 0600u);
  EXPECT_EQ(modeOf(dir), 0700u & ~currentUmask());
  EXPECT_EQ(feed::loadOrCreateInstanceID("calendar", "  " + dir.string() + " "), id);
}

// A stored identifier left readable by others is kept, its mode made owner-only.
TEST(InstanceID, ReusesStoredTextTrimmedUncheckedAndNarrowed) {
  testsupport::TempDir tmp;
  const fs::path file = tmp.path() / "instance.id";
  std::ofstream(file) << "  not-the-usual form \n\n";
  fs::permissions(file, fs::perms(0664));
  EXPECT_EQ(feed::loadOrCreateInstanceID("calendar", tmp.path().string()), "not-the-usual form");
  EXPECT_EQ(readFile(file), "  not-the-usual form \n\n");
  EXPECT_EQ(modeOf(file), 0600u);
}

TEST(InstanceID, ReplacesABlankFileAndNarrowsItsMode) {
  for (const char* blank : {"", "   \n", "\n"}) {
    SCOPED_TRACE(testing::PrintToString(blank));
    testsupport::TempDir tmp;
    const fs::path file = tmp.path() / "instance.id";
    std::ofstream(file) << blank;
    fs::permissions(file, fs::perms(0644));
    const std::string id = feed::loadOrCreateInstanceID("calendar", tmp.path().string());
    EXPECT_TRUE(std::regex_match(id, kSerial)) << id;
    EXPECT_EQ(readFile(file), id + "\n");
    EXPECT_EQ(modeOf(file), 0600u);
  }
}

// Root may write anywhere, so "unwritable" here is a file that cannot be one:
// the identifier's name taken by a folder, or the folder's by a file.
TEST(InstanceID, NothingStorableGivesAFreshIdentifierEachTime) {
  testsupport::TempDir tmp;
  fs::create_directory(tmp.path() / "taken");
  fs::create_directory(tmp.path() / "taken" / "instance.id");
  std::ofstream(tmp.path() / "file") << "x";
  for (const fs::path& dir : {tmp.path() / "taken", tmp.path() / "file" / "sub"}) {
    SCOPED_TRACE(dir.string());
    const std::string first = feed::loadOrCreateInstanceID("calendar", dir.string());
    const std::string second = feed::loadOrCreateInstanceID("calendar", dir.string());
    EXPECT_TRUE(std::regex_match(first, kSerial)) << first;
    EXPECT_TRUE(std::regex_match(second, kSerial)) << second;
    EXPECT_NE(first, second);
  }
}

// Without a folder: "pelvaro-" and the application id ("app" when none) in
// the user's configuration folder.
TEST(InstanceID, DefaultFolderIsInTheUserConfigurationFolder) {
  testsupport::TempDir tmp;
  const char* old = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = old ? old : "";
  ::setenv("XDG_CONFIG_HOME", tmp.path().c_str(), 1);
  const std::string calendar = feed::loadOrCreateInstanceID(" calendar ", "");
  const std::string unnamed = feed::loadOrCreateInstanceID("", "");
  if (old) {
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
  EXPECT_EQ(readFile(tmp.path() / "pelvaro-calendar" / "instance.id"), calendar + "\n");
  EXPECT_EQ(readFile(tmp.path() / "pelvaro-app" / "instance.id"), unnamed + "\n");
}

}  // namespace
