// The anniversaries table: insert-or-update, delete, the listing by name.

#include <fmt/format.h>

#include <string>

#include "common/error_codes.h"
#include "common/white_space.h"
#include "store/listing.h"
#include "store/store.h"
#include "store/text.h"

namespace store {
namespace {

// The order here is the index order readAnniversary reads by, so a column added, dropped or moved
// must change in both places. The SELECTs and the UPDATE's RETURNING share this list.
constexpr const char* kColumns =
    "id,kind,name,hy,hm,hd,adar_rule,remind_days_before,note,created_at,updated_at,reminded_for";

Anniversary readAnniversary(const sql::Statement& st) {
  return Anniversary{.id = st.int64(0),
                     .kind = st.text(1),
                     .name = st.text(2),
                     .hy = st.int64(3),
                     .hm = st.int64(4),
                     .hd = st.int64(5),
                     .adarRule = st.text(6),
                     .remindDaysBefore = st.int64(7),
                     .note = st.text(8),
                     .createdAt = st.text(9),
                     .updatedAt = st.text(10),
                     .remindedFor = st.text(11)};
}

}  // namespace

// An id of 0 inserts and any other id updates, so a record that has lost its id becomes a new row.
Result<Anniversary> Store::UpsertAnniversary(const Anniversary& a) {
  const std::string now = nowText();
  if (a.id != 0) {
    // RETURNING lets one statement both write and answer. created_at and reminded_for are not
    // among the columns set, so the stored values come back, whatever the caller's record holds.
    auto row = withConnection([&](sqlite3* db) {
      return sql::listRows<Anniversary>(
          db,
          fmt::format("UPDATE anniversaries SET kind=?, name=?, hy=?, hm=?, hd=?, adar_rule=?, "
                      "remind_days_before=?, note=?, updated_at=? WHERE id=? RETURNING {}",
                      kColumns),
          readAnniversary, a.kind, a.name, a.hy, a.hm, a.hd, a.adarRule, a.remindDaysBefore, a.note,
          now, a.id);
    });
    if (!row) return std::unexpected(row.error());
    // The outer result tells a failed query, the inner optional tells that no row had this id.
    // listRows never gives a present but empty vector, so [0] below exists.
    if (!*row)
      return tamrivo::Fail(fmt::format("anniversary not found: {}", a.id),
                           tamrivo::codes::kNotFound);
    return (**row)[0];
  }
  Anniversary out = a;
  // The INSERT does not name reminded_for, so the caller's value is cleared here rather than
  // reported back as kept.
  out.remindedFor.clear();
  out.createdAt = out.updatedAt = now;
  auto id = withConnection([&](sqlite3* db) {
    return sql::insertRow(db,
                          "INSERT INTO anniversaries(kind,name,hy,hm,hd,adar_rule,"
                          "remind_days_before,note,created_at,updated_at) "
                          "VALUES(?,?,?,?,?,?,?,?,?,?)",
                          a.kind, a.name, a.hy, a.hm, a.hd, a.adarRule, a.remindDaysBefore, a.note,
                          out.createdAt, out.updatedAt);
  });
  if (!id) return std::unexpected(id.error());
  out.id = *id;
  return out;
}

// No row count is looked at, so an id that matches nothing is not reported as not found, unlike in
// UpsertAnniversary.
Status Store::DeleteAnniversary(std::int64_t id) {
  return withConnection([&](sqlite3* db) {
    return sql::runStatement(db, "DELETE FROM anniversaries WHERE id=?", id);
  });
}

List<Anniversary> Store::ListAnniversaries() {
  return withConnection([&](sqlite3* db) {
    return sql::listRows<Anniversary>(
        db, fmt::format("SELECT {} FROM anniversaries ORDER BY name, id", kColumns),
        readAnniversary);
  });
}

// Only the name is searched, not the note. A query that is blank after trimming gives the full
// listing.
List<Anniversary> Store::SearchAnniversaries(std::string_view query) {
  const auto q = tamrivo::trimSpace(query);
  if (q.empty()) return ListAnniversaries();
  return withConnection([&](sqlite3* db) {
    return sql::listRows<Anniversary>(
        db,
        fmt::format("SELECT {} FROM anniversaries WHERE name LIKE ? ORDER BY name, id", kColumns),
        readAnniversary, containsPattern(q));
  });
}

// Leaves updated_at alone, so giving a reminder does not count as an edit.
Status Store::MarkAnniversaryReminded(std::int64_t id, std::string_view keptDay) {
  return withConnection([&](sqlite3* db) {
    return sql::runStatement(db, "UPDATE anniversaries SET reminded_for=? WHERE id=?", keptDay, id);
  });
}

Result<Anniversary> Store::GetAnniversary(std::int64_t id) {
  auto rows = withConnection([&](sqlite3* db) {
    return sql::listRows<Anniversary>(
        db, fmt::format("SELECT {} FROM anniversaries WHERE id=?", kColumns), readAnniversary, id);
  });
  if (!rows) return std::unexpected(rows.error());
  // An absent list, which the listings pass on as "nothing", becomes a kNotFound failure here
  // because the caller asked for one given row.
  if (!*rows)
    return tamrivo::Fail(fmt::format("anniversary not found: {}", id), tamrivo::codes::kNotFound);
  return (**rows)[0];
}

}  // namespace store
