#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "common/result.h"
#include "notes/settings.h"

struct sqlite3;

namespace notes {

using tamrivo::Result;
using tamrivo::Status;

// The store's own "now": UTC, whole seconds, letter Z (20 characters).
std::string nowText();

// Owns the one database connection. The connection is used by one operation at
// a time: with a single connection, a statement of another thread would
// otherwise run inside a transaction that is open on it.
class Store {
 public:
  [[nodiscard]] static Result<std::unique_ptr<Store>> Open(const std::filesystem::path& path);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  [[nodiscard]] Status Close();

  Settings GetSettings();
  [[nodiscard]] Status SaveSettings(const Settings& s);

  // Runs `f(sqlite3*)` with the connection held; fails once the store is closed.
  template <class F>
  auto withConnection(F&& f) -> decltype(f(static_cast<sqlite3*>(nullptr))) {
    std::lock_guard lock(mu_);
    if (!db_) return tamrivo::Fail("sql: database is closed");
    return f(db_);
  }

 private:
  explicit Store(sqlite3* db) : db_(db) {}
  [[nodiscard]] Status migrate();

  std::mutex mu_;
  sqlite3* db_;
};

}  // namespace notes
