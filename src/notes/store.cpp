/*
 * Opens and closes the SQLite connection, brings its tables up to date and writes times in the
 * store's text form. Open hands out a Store only after migrate has succeeded, and Close sets the
 * connection to null under the same mutex that withConnection takes, so later operations fail
 * instead of using a closed handle.
 */
#include "notes/store.h"

#include <chrono>

#include <fmt/format.h>
#include <sqlite3.h>

#include "notes/schema.h"
#include "notes/sqlite.h"

namespace notes {

std::string storeTimestamp(std::chrono::sys_seconds t) {
  // Formatted by hand: fmt's chrono formatting passes through nanosecond time
  // points, which overflow after 2262.
  using namespace std::chrono;
  // floor rounds towards the past, so `secs` stays within 0 to 86399 even before 1970: one second
  // before the epoch is 1969-12-31 with 86399 seconds, written 23:59:59.
  const auto day = floor<days>(t);
  const year_month_day ymd{day};
  const auto secs = (t - day).count();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(ymd.year()),
                     static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                     secs / 3600, secs / 60 % 60, secs % 60);
}

std::string storeTimestamp(std::chrono::system_clock::time_point t) {
  return storeTimestamp(std::chrono::floor<std::chrono::seconds>(t));
}

std::string nowText() { return storeTimestamp(std::chrono::system_clock::now()); }

Result<std::unique_ptr<Store>> Store::Open(const std::filesystem::path& path) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually provides a handle even when opening fails. The error is read from it first,
    // and it still has to be closed.
    auto err = sql::errorOf(db, rc);
    sqlite3_close_v2(db);
    return std::unexpected(err);
  }
  std::unique_ptr<Store> store(new Store(db));
  if (auto m = store->migrate(); !m) {
    (void)store->Close();
    return std::unexpected(m.error());
  }
  return store;
}

Store::~Store() { (void)Close(); }

Status Store::Close() {
  std::lock_guard lock(mu_);
  // Closing again succeeds without doing anything, which lets the destructor run after an explicit
  // Close.
  if (!db_) return {};
  int rc = sqlite3_close_v2(db_);
  if (rc != SQLITE_OK) return std::unexpected(sql::errorOf(db_, rc));
  db_ = nullptr;
  return {};
}

Status Store::migrate() {
  return withConnection([](sqlite3* db) -> Status {
    if (auto s = sql::exec(db, kSchema); !s) return s;
    for (const char* upgrade : kUpgrades) (void)sql::exec(db, upgrade);
    return {};
  });
}

}  // namespace notes
