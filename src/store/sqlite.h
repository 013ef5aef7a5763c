#pragma once

// A thin RAII layer over SQLite for the store's own use.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace store::sql {

using tamrivo::Result;
using tamrivo::Status;

// Turns an SQLite return code into an error value carrying the engine's message.
tamrivo::Error errorOf(sqlite3* db, int rc);

class Statement {
 public:
  static Result<Statement> prepare(sqlite3* db, std::string_view sql);
  Statement(Statement&& o) noexcept;
  Statement& operator=(Statement&&) = delete;
  ~Statement();

  // A value the engine refuses (a text over its length limit, say) fails here.
  [[nodiscard]] Status bind(int index, std::int64_t v);
  [[nodiscard]] Status bind(int index, double v);
  [[nodiscard]] Status bind(int index, std::string_view v);
  // Booleans are stored as 1 and 0; constrained so an int still binds as int64.
  template <class B>
  requires std::same_as<B, bool>
  [[nodiscard]] Status bind(int index, B v) { return bind(index, std::int64_t{v ? 1 : 0}); }
  // Binds in order from the first placeholder; stops at the first failure.
  template <class... Ts>
  [[nodiscard]] Status bindAll(const Ts&... vs) {
    [[maybe_unused]] int i = 1;
    Status s;
    ((s = s ? bind(i++, vs) : s), ...);
    return s;
  }

  // true while a row is available; a failure ends the stepping.
  [[nodiscard]] Result<bool> step();
  [[nodiscard]] Status run();  // steps to completion

  std::int64_t int64(int col) const;
  std::string text(int col) const;
  bool isNull(int col) const;

 private:
  Statement(sqlite3* db, sqlite3_stmt* st) : db_(db), st_(st) {}
  Status checked(int rc) const;
  sqlite3* db_;
  sqlite3_stmt* st_;
};

// Begins in its constructor; rolls back on destruction unless committed.
class Transaction {
 public:
  static Result<Transaction> begin(sqlite3* db);
  Transaction(Transaction&& o) noexcept : db_(o.db_) { o.db_ = nullptr; }
  Transaction& operator=(Transaction&&) = delete;
  ~Transaction();
  [[nodiscard]] Status commit();

 private:
  explicit Transaction(sqlite3* db) : db_(db) {}
  sqlite3* db_;
};

[[nodiscard]] Status exec(sqlite3* db, const char* sql);

// The row id of the connection's latest insert; read while the connection is held.
std::int64_t lastInsertRowid(sqlite3* db);

}  // namespace store::sql
