#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "common/result.h"

namespace paths {

using tamrivo::Result;

// Configuration-folder parameters. LogPrefix and LogSuffix are carried only.
struct Config {
  std::string AppName;
  std::string DBFile;
  std::string LogPrefix;
  std::string LogSuffix;
};

// A folder-resolving function, as the single-instance guard takes it.
using ConfigDirFunc = std::function<Result<std::filesystem::path>()>;

[[nodiscard]] Result<Config> withDefaults(Config cfg);

// The user's configuration folder: $XDG_CONFIG_HOME, else ~/.config.
[[nodiscard]] Result<std::filesystem::path> UserConfigDir();

// Creates `dir` and its missing parents with mode 0700 (before the umask):
// what goes in them is the user's own.
[[nodiscard]] tamrivo::Status MakeFolders(const std::filesystem::path& dir);

// Takes the group's and others' permission bits off an existing folder.
[[nodiscard]] tamrivo::Status keepToOwner(const std::filesystem::path& dir);

// `root` stands for the user's configuration folder; empty means the platform's.
// The application's folder is made, or kept, readable by its owner only.
[[nodiscard]] Result<std::filesystem::path> ConfigDir(const Config& cfg,
                                                      const std::filesystem::path& root = {});
[[nodiscard]] Result<std::filesystem::path> DBPath(const Config& cfg,
                                                   const std::filesystem::path& root = {});

}  // namespace paths
