/*
 * Wraps SQLite statements and transactions in objects that release them on every path, and turns
 * return codes into error values. A statement is prepared, bound from index 1 and stepped; its
 * columns, counted from 0, are read after step answers true. The connection is borrowed and never
 * closed here.
 */
#include "store/sqlite.h"

#include <sqlite3.h>

#include "common/error_codes.h"

namespace store::sql {

// The message belongs to the latest call on `db`, so ask before making another.
tamrivo::Error errorOf(sqlite3* db, int rc) {
  const char* msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  // Another program holding the file is worth a retry; anything else is not.
  const int primary = rc & 0xff;
  // Extended codes keep the primary one in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
  // 0xff is 5, SQLITE_BUSY.
  const bool busy = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
  return tamrivo::Error{msg ? msg : sqlite3_errstr(rc),
                        busy ? tamrivo::codes::kStoreBusy : tamrivo::codes::kStoreFailed};
}

Result<Statement> Statement::prepare(sqlite3* db, std::string_view sql) {
  sqlite3_stmt* st = nullptr;
  // Only the first statement of `sql` is compiled; scripts go through exec.
  int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &st, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(st);
    return std::unexpected(errorOf(db, rc));
  }
  return Statement(db, st);
}

// The source gives up its handle, so the statement is finalized once; finalizing null does
// nothing.
Statement::Statement(Statement&& o) noexcept : db_(o.db_), st_(o.st_) { o.st_ = nullptr; }

Statement::~Statement() { sqlite3_finalize(st_); }

Status Statement::checked(int rc) const {
  if (rc == SQLITE_OK) return {};
  return std::unexpected(errorOf(db_, rc));
}

Status Statement::bind(int index, std::int64_t v) {
  return checked(sqlite3_bind_int64(st_, index, v));
}

Status Statement::bind(int index, double v) { return checked(sqlite3_bind_double(st_, index, v)); }

// SQLITE_TRANSIENT makes SQLite copy the text, so `v` may end before the statement runs.
Status Statement::bind(int index, std::string_view v) {
  // sqlite3_bind_text64 takes the full size, so a text beyond 2 GiB is refused
  // by the engine instead of being cut by a narrowing cast.
  return checked(
      sqlite3_bind_text64(st_, index, v.data(), v.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

Result<bool> Statement::step() {
  int rc = sqlite3_step(st_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  return std::unexpected(errorOf(db_, rc));
}

Status Statement::run() {
  for (;;) {
    auto more = step();
    if (!more) return std::unexpected(more.error());
    if (!*more) return {};
  }
}

std::int64_t Statement::int64(int col) const { return sqlite3_column_int64(st_, col); }

// The text is fetched before its length, since fetching may convert the value and change its byte
// count. NULL gives an empty string.
std::string Statement::text(int col) const {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, col));
  int n = sqlite3_column_bytes(st_, col);
  return p ? std::string(p, static_cast<size_t>(n)) : std::string();
}

// Ask before text(): once a value has been converted, its type is undefined.
bool Statement::isNull(int col) const { return sqlite3_column_type(st_, col) == SQLITE_NULL; }

Status exec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
  if (rc == SQLITE_OK) return {};
  std::string msg = err ? err : sqlite3_errstr(rc);
  // Freed only after `msg` has copied it.
  sqlite3_free(err);
  return tamrivo::Fail(std::move(msg));
}

std::int64_t lastInsertRowid(sqlite3* db) { return sqlite3_last_insert_rowid(db); }

Result<Transaction> Transaction::begin(sqlite3* db) {
  if (auto s = exec(db, "BEGIN"); !s) return std::unexpected(s.error());
  return Transaction(db);
}

Transaction::~Transaction() {
  // `db_` is null after a commit or a move, and then nothing is rolled back.
  if (db_) (void)exec(db_, "ROLLBACK");
}

Status Transaction::commit() {
  auto s = exec(db_, "COMMIT");
  if (s) db_ = nullptr;
  return s;
}

}  // namespace store::sql
