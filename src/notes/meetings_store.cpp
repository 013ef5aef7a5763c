// The meetings table: insert-or-update, delete, the overlap window, the
// full and upcoming listings and the search.

#include <string>

#include "notes/listing.h"
#include "notes/store.h"
#include "common/white_space.h"
#include "notes/text.h"

namespace notes {
namespace {

// readMeeting picks columns by position, so this list and its indexes 0 to 7 must change together.
// The trailing space matters, since the clauses are appended directly.
constexpr const char* kSelect =
    "SELECT id,title,body,start_at,end_at,color,created_at,updated_at FROM meetings ";
// The id settles ties between meetings with the same start, which keeps the order fixed and
// decides which rows a LIMIT cuts off.
constexpr const char* kLatestFirst = "ORDER BY start_at DESC, id DESC ";

Meeting readMeeting(const sql::Statement& st) {
  return Meeting{.ID = st.int64(0),
                 .Title = st.text(1),
                 .Body = st.text(2),
                 .StartAt = st.text(3),
                 .EndAt = st.text(4),
                 .Color = st.text(5),
                 .CreatedAt = st.text(6),
                 .UpdatedAt = st.text(7)};
}

}  // namespace

// An ID of 0 means a new row; any other value updates the row with that id. The returned copy
// carries what was filled in here: the update time, a color derived from the title if none was
// given and, for a new row, its id and creation time.
Result<Meeting> Store::UpsertMeeting(const Meeting& m) {
  Meeting out = m;
  out.UpdatedAt = nowText();
  if (out.Color.empty()) out.Color = defaultMeetingColor(m.Title);
  if (m.ID != 0) {
    // created_at is left out of the UPDATE, so the stored value survives, while the returned
    // CreatedAt is whatever the caller passed in.
    auto r = withConnection([&](sqlite3* db) {
      return sql::runStatement(db,
                               "UPDATE meetings SET title=?, body=?, start_at=?, end_at=?, "
                               "color=?, updated_at=? WHERE id=?",
                               m.Title, m.Body, m.StartAt, m.EndAt, out.Color, out.UpdatedAt,
                               m.ID);
    });
    if (!r) return std::unexpected(r.error());
    return out;
  }
  out.CreatedAt = out.UpdatedAt;
  auto id = withConnection([&](sqlite3* db) {
    return sql::insertRow(db,
                          "INSERT INTO meetings(title,body,start_at,end_at,color,created_at,"
                          "updated_at) VALUES(?,?,?,?,?,?,?)",
                          m.Title, m.Body, m.StartAt, m.EndAt, out.Color, out.CreatedAt,
                          out.UpdatedAt);
  });
  if (!id) return std::unexpected(id.error());
  out.ID = *id;
  return out;
}

Status Store::DeleteMeeting(std::int64_t id) {
  return withConnection(
      [&](sqlite3* db) { return sql::runStatement(db, "DELETE FROM meetings WHERE id=?", id); });
}

// Both comparisons are strict: for a window from 09:00 to 10:00, a meeting from 10:00 to 11:00 is
// left out and one from 09:59 to 10:01 is included.
List<Meeting> Store::ListMeetingsOverlapping(std::chrono::sys_seconds from,
                                             std::chrono::sys_seconds to) {
  const std::string fromText = storeTimestamp(from), toText = storeTimestamp(to);
  return withConnection([&](sqlite3* db) {
    // The columns are text, so this follows time order only while the rows use the same
    // fixed-width UTC form as the bounds. toText is bound first because the first placeholder
    // limits start_at.
    return sql::listRows<Meeting>(
        db, std::string(kSelect) + "WHERE start_at < ? AND end_at > ? ORDER BY start_at, id",
        readMeeting, toText, fromText);
  });
}

List<Meeting> Store::ListAllMeetings() {
  return withConnection([&](sqlite3* db) {
    return sql::listRows<Meeting>(db, std::string(kSelect) + kLatestFirst + "LIMIT 2000",
                                  readMeeting);
  });
}

List<Meeting> Store::SearchMeetings(std::string_view query) {
  const auto q = tamrivo::trimSpace(query);
  // A blank query lists everything, under that listing's larger limit. This has to happen outside
  // withConnection, whose mutex is not recursive.
  if (q.empty()) return ListAllMeetings();
  const std::string pattern = containsPattern(q);
  return withConnection([&](sqlite3* db) {
    return sql::listRows<Meeting>(
        db,
        std::string(kSelect) + "WHERE title LIKE ? OR body LIKE ? " + kLatestFirst + "LIMIT 500",
        readMeeting, pattern, pattern);
  });
}

List<Meeting> Store::ListUpcomingMeetings(std::int64_t limit) {
  const std::string now = nowText();
  return withConnection([&](sqlite3* db) {
    // Filtering on the end keeps a meeting that is already running in the list. A limit of zero or
    // less becomes 30.
    return sql::listRows<Meeting>(
        db, std::string(kSelect) + "WHERE end_at >= ? ORDER BY start_at, id LIMIT ?", readMeeting,
        now, limit > 0 ? limit : std::int64_t{30});
  });
}

}  // namespace notes
