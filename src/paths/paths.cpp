/*
 * Works out where the application's files live and makes sure the folder exists and is closed to
 * other users. ConfigDir is the main path: it fills in the defaults, picks the base folder,
 * creates the missing folders and then tightens the mode, in that order. DBPath goes through it,
 * so asking for the database path also creates the folder.
 */
#include "paths/paths.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string_view>
#include <system_error>

#include "common/white_space.h"

namespace paths {
namespace fs = std::filesystem;
using tamrivo::Fail;

tamrivo::Status MakeFolders(const fs::path& dir) {
  fs::path built;
  for (const auto& part : dir) {
    built /= part;
    // The root is never created, so building "/a/b" calls mkdir for "/a" and then "/a/b".
    if (built.empty() || built == built.root_path()) continue;
    if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST)
      return Fail("mkdir " + built.string() + ": " + std::generic_category().message(errno));
  }
  std::error_code ec;
  // EEXIST also comes back when a plain file has the name, so the final path is checked here. An
  // empty `dir` fails here too.
  if (!fs::is_directory(dir, ec)) return Fail("mkdir " + dir.string() + ": not a directory");
  return {};
}

// A folder made by an earlier version (0755) is closed to others on the next
// start: it holds the user's notes.
tamrivo::Status keepToOwner(const fs::path& dir) {
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0)
    return Fail("stat " + dir.string() + ": " + std::generic_category().message(errno));
  if ((st.st_mode & 077) == 0) return {};
  // Keeps only the owner's bits: 0755 becomes 0700, and 0550 becomes 0500.
  if (::chmod(dir.c_str(), st.st_mode & 0700) != 0)
    return Fail("chmod " + dir.string() + ": " + std::generic_category().message(errno));
  return {};
}

Result<Config> withDefaults(Config cfg) {
  cfg.AppName = tamrivo::trimSpace(cfg.AppName);
  if (cfg.AppName.empty()) return Fail("paths: AppName is required");
  // A blank name gets the default, but any other name is kept untrimmed.
  if (tamrivo::trimSpace(cfg.DBFile).empty()) cfg.DBFile = "app.db";
  if (cfg.LogPrefix.empty()) cfg.LogPrefix = "run-";
  if (cfg.LogSuffix.empty()) cfg.LogSuffix = ".jsonl";
  return cfg;
}

Result<fs::path> UserConfigDir() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && fs::path(xdg).is_absolute())
    return fs::path(xdg);
  const char* home = std::getenv("HOME");
  if (!home || !*home) return Fail("neither $XDG_CONFIG_HOME nor $HOME are defined");
  return fs::path(home) / ".config";
}

Result<fs::path> ConfigDir(const Config& cfg, const fs::path& root) {
  auto full = withDefaults(cfg);
  if (!full) return std::unexpected(full.error());
  fs::path base = root;
  if (base.empty()) {
    auto user = UserConfigDir();
    if (!user) return std::unexpected(user.error());
    base = *user;
  }
  fs::path dir = base / full->AppName;
  if (auto made = MakeFolders(dir); !made) return std::unexpected(made.error());
  if (auto own = keepToOwner(dir); !own) return std::unexpected(own.error());
  return dir;
}

Result<fs::path> DBPath(const Config& cfg, const fs::path& root) {
  auto dir = ConfigDir(cfg, root);
  if (!dir) return dir;
  // Cannot fail here: ConfigDir has already accepted the same `cfg`.
  auto full = withDefaults(cfg);
  return *dir / full->DBFile;
}

}  // namespace paths
