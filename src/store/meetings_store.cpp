// The meetings table: insert-or-update, delete, the overlap window, the
// full and upcoming listings and the search.

#include <fmt/format.h>

#include <string>

#include "common/error_codes.h"
#include "common/white_space.h"
#include "store/instant.h"
#include "store/listing.h"
#include "store/store.h"
#include "store/text.h"

namespace store {
namespace {

// readMeeting reads by position in this order, and the RETURNING list in UpsertMeeting repeats it,
// so all three change together. The trailing space lets a clause be appended directly.
constexpr const char* kSelect =
    "SELECT id,title,body,start_at,end_at,color,created_at,updated_at FROM meetings ";
// Times as instants, whatever their offsets (the expressions of the indexes).
constexpr const char* kStart = "julianday(start_at)";
constexpr const char* kEnd = "julianday(end_at)";
// The id settles the order of meetings with the same start, so a LIMIT cuts at a definite place.
constexpr const char* kLatestFirst = "ORDER BY julianday(start_at) DESC, id DESC ";
// The start of the earliest meeting that can still be running at a bound `?`:
// no meeting is longer than the longest, which its index answers at once. The
// day of slack covers the rounding of the subtraction.
constexpr const char* kStartsNearEnough =
    "julianday(start_at) >= ? - (SELECT max(julianday(end_at) - julianday(start_at)) "
    "FROM meetings) - 1.0";

Meeting readMeeting(const sql::Statement& st) {
  return Meeting{.id = st.int64(0),
                 .title = st.text(1),
                 .body = st.text(2),
                 .startAt = st.text(3),
                 .endAt = st.text(4),
                 .color = st.text(5),
                 .createdAt = st.text(6),
                 .updatedAt = st.text(7)};
}

}  // namespace

Result<Meeting> Store::UpsertMeeting(const Meeting& m) {
  const std::string now = nowText();
  // Applies to updates too: a meeting saved with an empty colour gets the colour of its title as
  // it is now, not the one stored before.
  const std::string color = m.color.empty() ? std::string(defaultMeetingColor(m.title)) : m.color;
  if (m.id != 0) {
    // The row as stored answers, so createdAt comes back as it was kept.
    auto row = withConnection([&](sqlite3* db) {
      return sql::listRows<Meeting>(
          db,
          "UPDATE meetings SET title=?, body=?, start_at=?, end_at=?, color=?, updated_at=? "
          "WHERE id=? RETURNING id,title,body,start_at,end_at,color,created_at,updated_at",
          readMeeting, m.title, m.body, m.startAt, m.endAt, color, now, m.id);
    });
    if (!row) return std::unexpected(row.error());
    // A failed query was returned above; an absent list here means the UPDATE matched no row.
    if (!*row)
      return tamrivo::Fail(fmt::format("meeting not found: {}", m.id), tamrivo::codes::kNotFound);
    return (**row)[0];
  }
  // The inserted row is not read back: the answer is the caller's record with the colour, both
  // times and the new id filled in.
  Meeting out = m;
  out.color = color;
  out.createdAt = out.updatedAt = now;
  auto id = withConnection([&](sqlite3* db) {
    return sql::insertRow(db,
                          "INSERT INTO meetings(title,body,start_at,end_at,color,created_at,"
                          "updated_at) VALUES(?,?,?,?,?,?,?)",
                          m.title, m.body, m.startAt, m.endAt, out.color, out.createdAt,
                          out.updatedAt);
  });
  if (!id) return std::unexpected(id.error());
  out.id = *id;
  return out;
}

Status Store::DeleteMeeting(std::int64_t id) {
  return withConnection(
      [&](sqlite3* db) { return sql::runStatement(db, "DELETE FROM meetings WHERE id=?", id); });
}

// Both comparisons are strict, so meetings that only touch the window are left out: with a window
// from 11:00 to 12:00, one ending at 11:00 and one starting at 12:00 are both skipped.
List<Meeting> Store::ListMeetingsOverlapping(std::chrono::sys_seconds from,
                                             std::chrono::sys_seconds to) {
  // Both bounds go through julianDay so that they compare as the same numbers SQLite computes from
  // the stored texts.
  const double fromDay = julianDay(from), toDay = julianDay(to);
  return withConnection([&](sqlite3* db) {
    // The binds follow the placeholders: the window's end for the start test, then its beginning
    // twice, for kStartsNearEnough and the end test. The middle test only narrows the scan: if the
    // longest meeting lasts 2 days and the window begins at day 100, starts before day 97 are
    // passed over.
    return sql::listRows<Meeting>(db,
                                  fmt::format("{}WHERE {} < ? AND {} AND {} > ? ORDER BY {}, id",
                                              kSelect, kStart, kStartsNearEnough, kEnd, kStart),
                                  readMeeting, toDay, fromDay, fromDay);
  });
}

// Past 2000 meetings the ones that start earliest drop out.
List<Meeting> Store::ListAllMeetings() {
  return withConnection([&](sqlite3* db) {
    return sql::listRows<Meeting>(db, std::string(kSelect) + kLatestFirst + "LIMIT 2000",
                                  readMeeting);
  });
}

List<Meeting> Store::SearchMeetings(std::string_view query) {
  const auto q = tamrivo::trimSpace(query);
  if (q.empty()) return ListAllMeetings();
  // Bound twice below, once for the title and once for the body.
  const std::string pattern = containsPattern(q);
  return withConnection([&](sqlite3* db) {
    return sql::listRows<Meeting>(
        db,
        std::string(kSelect) + "WHERE title LIKE ? OR body LIKE ? " + kLatestFirst + "LIMIT 500",
        readMeeting, pattern, pattern);
  });
}

// Meetings already running are included, since the test is on the end and not the start. A limit
// of zero or less means 30.
List<Meeting> Store::ListUpcomingMeetings(std::int64_t limit) {
  // Rounded up because the test is "end not before now": at 10:00:00.0004 the bound is
  // 10:00:00.001, so a meeting that ended at 10:00:00.000 is over.
  const double now = julianDayCeil(std::chrono::system_clock::now());
  return withConnection([&](sqlite3* db) {
    return sql::listRows<Meeting>(db,
                                  fmt::format("{}WHERE {} AND {} >= ? ORDER BY {}, id LIMIT ?",
                                              kSelect, kStartsNearEnough, kEnd, kStart),
                                  readMeeting, now, now, limit > 0 ? limit : std::int64_t{30});
  });
}

}  // namespace store
