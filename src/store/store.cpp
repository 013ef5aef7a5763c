#include "store/store.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>

#include "common/error_codes.h"
#include "store/owner_only.h"
#include "store/schema.h"
#include "store/sqlite.h"

namespace store {

std::string storeTimestamp(std::chrono::sys_seconds t) {
  // Formatted by hand: fmt's chrono formatting passes through nanosecond time
  // points, which overflow after 2262.
  using namespace std::chrono;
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
  if (auto own = keepOwnerOnly(path); !own) return std::unexpected(own.error());
  sqlite3* db = nullptr;
  int rc =
      sqlite3_open_v2(path.c_str(), &db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    auto err = sql::errorOf(db, rc);
    sqlite3_close_v2(db);
    return std::unexpected(err);
  }
  std::unique_ptr<Store> store(new Store(db));
  // A page cache that holds the tables and indexes of a large store (100,000
  // notes take about 20 MB), so listings and searches do not go back to the file.
  if (auto c = sql::exec(db, "PRAGMA cache_size = -32768"); !c) return std::unexpected(c.error());
  if (auto m = store->migrate(); !m) {
    (void)store->Close();
    return std::unexpected(m.error());
  }
  return store;
}

Store::~Store() { (void)Close(); }

Status Store::Close() {
  std::lock_guard lock(mu_);
  if (!db_) return {};
  int rc = sqlite3_close_v2(db_);
  if (rc != SQLITE_OK) return std::unexpected(sql::errorOf(db_, rc));
  db_ = nullptr;
  return {};
}

namespace {

Result<std::int64_t> schemaVersion(sqlite3* db) {
  auto st = sql::Statement::prepare(db, "PRAGMA user_version");
  if (!st) return std::unexpected(st.error());
  auto row = st->step();
  if (!row) return std::unexpected(row.error());
  return *row ? st->int64(0) : 0;
}

Result<bool> hasColumn(sqlite3* db, std::string_view table, std::string_view column) {
  auto st = sql::Statement::prepare(db, "SELECT 1 FROM pragma_table_info(?) WHERE name=?");
  if (!st) return std::unexpected(st.error());
  if (auto b = st->bindAll(table, column); !b) return std::unexpected(b.error());
  return st->step();
}

// Files made before reminders carried a Hebrew date gain the columns, with 0.
Status addReminderDateColumns(sqlite3* db) {
  for (const char* column : kReminderDateColumns) {
    auto has = hasColumn(db, "reminders", column);
    if (!has) return std::unexpected(has.error());
    if (*has) continue;
    const std::string alter =
        fmt::format("ALTER TABLE reminders ADD COLUMN {} INTEGER NOT NULL DEFAULT 0", column);
    if (auto s = sql::exec(db, alter.c_str()); !s) return s;
  }
  return {};
}

}  // namespace

// One transaction: a file is upgraded whole or left as it was. A file from a
// newer version is refused before anything is written: this build cannot
// know what its tables mean.
Status Store::migrate() {
  return withConnection([](sqlite3* db) -> Status {
    auto found = schemaVersion(db);
    if (!found) return std::unexpected(found.error());
    if (*found > kSchemaVersion)
      return tamrivo::Fail(
          fmt::format("this calendar was written by a newer Tamrivo (file version {}, this "
                      "version reads up to {}); it is left as it is",
                      *found, kSchemaVersion),
          tamrivo::codes::kStoreNewer);
    auto tx = sql::Transaction::begin(db);
    if (!tx) return std::unexpected(tx.error());
    if (auto s = sql::exec(db, kSchema); !s) return s;
    auto version = schemaVersion(db);
    if (!version) return std::unexpected(version.error());
    if (*version < 1)
      if (auto s = addReminderDateColumns(db); !s) return s;
    if (auto s = sql::exec(db, kIndexes); !s) return s;
    if (*version < kSchemaVersion) {
      const std::string set = fmt::format("PRAGMA user_version = {}", kSchemaVersion);
      if (auto s = sql::exec(db, set.c_str()); !s) return s;
    }
    return tx->commit();
  });
}

}  // namespace store
