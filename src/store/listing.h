#pragma once

// Running a listing query: every row read into a fresh record, in the order
// the query states. No row gives an absent list; a failure fails the whole list.

#include <optional>
#include <string_view>
#include <vector>

#include "store/list.h"
#include "store/sqlite.h"

namespace store::sql {

template <class T, class Read, class... Binds>
List<T> listRows(sqlite3* db, std::string_view query, Read read, const Binds&... binds) {
  auto st = Statement::prepare(db, query);
  if (!st) return std::unexpected(st.error());
  if (auto b = st->bindAll(binds...); !b) return std::unexpected(b.error());
  std::vector<T> out;
  for (;;) {
    auto row = st->step();
    if (!row) return std::unexpected(row.error());
    if (!*row) break;
    out.push_back(read(*st));
  }
  if (out.empty()) return std::nullopt;
  return out;
}

// Runs one write statement and answers the row id it inserted.
template <class... Binds>
Result<std::int64_t> insertRow(sqlite3* db, std::string_view query, const Binds&... binds) {
  auto st = Statement::prepare(db, query);
  if (!st) return std::unexpected(st.error());
  if (auto b = st->bindAll(binds...); !b) return std::unexpected(b.error());
  if (auto r = st->run(); !r) return std::unexpected(r.error());
  return lastInsertRowid(db);
}

template <class... Binds>
Status runStatement(sqlite3* db, std::string_view query, const Binds&... binds) {
  auto st = Statement::prepare(db, query);
  if (!st) return std::unexpected(st.error());
  if (auto b = st->bindAll(binds...); !b) return std::unexpected(b.error());
  return st->run();
}

}  // namespace store::sql
