#pragma once

#include <filesystem>

#include "common/result.h"

namespace store {

// The database holds the user's notes, so it and SQLite's side files (the
// rollback journal, the WAL and its index) are for their owner alone: the file
// is created 0600 before SQLite opens it, and files left 0644 by an earlier
// version lose the group's and others' bits. SQLite gives the side files it creates later the
// database's own mode.
[[nodiscard]] tamrivo::Status keepOwnerOnly(const std::filesystem::path& db);

}  // namespace store
