// The notes table: insert-or-update, delete, the listings and the search.

#include <fmt/format.h>

#include <string>

#include "common/error_codes.h"
#include "common/white_space.h"
#include "store/listing.h"
#include "store/store.h"
#include "store/text.h"

namespace store {
namespace {

// readNote takes the columns by position in this order, and UpsertNote's RETURNING list repeats
// it; a change to one needs the same change in the others.
constexpr const char* kSelect =
    "SELECT id,hy,hm,hd,gy,gm,gd,title,body,created_at,updated_at FROM notes ";
// Sorts by the Hebrew day of the note, not by when it was written: 5785/1/2 comes before
// 5784/12/29 because the year is compared first. Among notes of one day, the highest id leads.
constexpr const char* kLatestFirst = "ORDER BY hy DESC, hm DESC, hd DESC, id DESC ";

Note readNote(const sql::Statement& st) {
  return Note{.id = st.int64(0),
              .hy = st.int64(1),
              .hm = st.int64(2),
              .hd = st.int64(3),
              .gy = st.int64(4),
              .gm = st.int64(5),
              .gd = st.int64(6),
              .title = st.text(7),
              .body = st.text(8),
              .createdAt = st.text(9),
              .updatedAt = st.text(10)};
}

}  // namespace

// An id of 0 inserts a new note; any other id must match a stored row or the call fails with
// kNotFound.
Result<Note> Store::UpsertNote(const Note& n) {
  const std::string now = nowText();
  if (n.id != 0) {
    // The date and created_at stay as first stored, whatever the record says;
    // the row as stored answers.
    auto row = withConnection([&](sqlite3* db) {
      return sql::listRows<Note>(db,
                                 "UPDATE notes SET title=?, body=?, updated_at=? WHERE id=? "
                                 "RETURNING id,hy,hm,hd,gy,gm,gd,title,body,created_at,updated_at",
                                 readNote, n.title, n.body, now, n.id);
    });
    if (!row) return std::unexpected(row.error());
    // The query itself worked but matched no row. Past this check the list holds at least one
    // note, since listRows turns an empty result into an absent one.
    if (!*row)
      return tamrivo::Fail(fmt::format("note not found: {}", n.id), tamrivo::codes::kNotFound);
    return (**row)[0];
  }
  Note out = n;
  // One text serves both times, so a note never edited has createdAt equal to updatedAt.
  out.createdAt = out.updatedAt = now;
  auto id = withConnection([&](sqlite3* db) {
    return sql::insertRow(db,
                          "INSERT INTO notes(hy,hm,hd,gy,gm,gd,title,body,created_at,updated_at) "
                          "VALUES(?,?,?,?,?,?,?,?,?,?)",
                          n.hy, n.hm, n.hd, n.gy, n.gm, n.gd, n.title, n.body, out.createdAt,
                          out.updatedAt);
  });
  if (!id) return std::unexpected(id.error());
  out.id = *id;
  return out;
}

// Deleting an id that is not stored is not told apart from deleting one that is.
Status Store::DeleteNote(std::int64_t id) {
  return withConnection(
      [&](sqlite3* db) { return sql::runStatement(db, "DELETE FROM notes WHERE id=?", id); });
}

// Unlike the full listing, a day's notes come lowest id first, and no limit applies.
List<Note> Store::ListNotesForDay(std::int64_t hy, std::int64_t hm, std::int64_t hd) {
  return withConnection([&](sqlite3* db) {
    return sql::listRows<Note>(db,
                               std::string(kSelect) + "WHERE hy=? AND hm=? AND hd=? ORDER BY id",
                               readNote, hy, hm, hd);
  });
}

List<Note> Store::ListNotesForMonth(std::int64_t hy, std::int64_t hm) {
  return withConnection([&](sqlite3* db) {
    return sql::listRows<Note>(db, std::string(kSelect) + "WHERE hy=? AND hm=? ORDER BY hd,id",
                               readNote, hy, hm);
  });
}

// Runs forward through the year by month number and day, the reverse of kLatestFirst.
List<Note> Store::ListNotesForYear(std::int64_t hy) {
  return withConnection([&](sqlite3* db) {
    return sql::listRows<Note>(db, std::string(kSelect) + "WHERE hy=? ORDER BY hm,hd,id", readNote,
                               hy);
  });
}

// Beyond 2000 notes, those of the earliest Hebrew days are left out.
List<Note> Store::ListAllNotes() {
  return withConnection([&](sqlite3* db) {
    return sql::listRows<Note>(db, std::string(kSelect) + kLatestFirst + "LIMIT 2000", readNote);
  });
}

// A blank query falls back to the full listing, and so to its limit of 2000 instead of 500.
List<Note> Store::SearchNotes(std::string_view query) {
  const auto q = tamrivo::trimSpace(query);
  if (q.empty()) return ListAllNotes();
  const std::string pattern = containsPattern(q);
  // The matches are found on the date index, which carries the texts, so only
  // the rows listed are read.
  return withConnection([&](sqlite3* db) {
    // The inner ordering decides which 500 matches are kept; the outer one is needed as well,
    // because IN only tests membership and passes on no order. Dropping the inner one would keep
    // an arbitrary 500.
    return sql::listRows<Note>(
        db,
        fmt::format("{}WHERE id IN (SELECT id FROM notes WHERE title LIKE ? OR body LIKE ? {}"
                    "LIMIT 500) {}",
                    kSelect, kLatestFirst, kLatestFirst),
        readNote, pattern, pattern);
  });
}

}  // namespace store
