// The reminders table: create, delete, mark fired and the listings.

#include <fmt/format.h>

#include <string>

#include "store/instant.h"
#include "store/listing.h"
#include "store/store.h"

namespace store {
namespace {

// The column order is the one readReminder counts on. Each query adds its own clauses after the
// trailing space.
constexpr const char* kSelect =
    "SELECT id,note_id,title,fire_at,hy,hm,hd,enabled,fired,sound,created_at FROM reminders ";
// fire_at as an instant, whatever its offset (the expression of the indexes).
constexpr const char* kFireAt = "julianday(CASE WHEN length(fire_at) > 3 THEN fire_at END)";
// Not yet fired: the rows of the pending index.
constexpr const char* kPending = "enabled=1 AND fired=0";

// The three flags are stored as integers, and only 1 reads as true.
Reminder readReminder(const sql::Statement& st) {
  return Reminder{.id = st.int64(0),
                  .noteId = st.int64(1),
                  .title = st.text(2),
                  .fireAt = st.text(3),
                  .hy = st.int64(4),
                  .hm = st.int64(5),
                  .hd = st.int64(6),
                  .enabled = st.int64(7) == 1,
                  .fired = st.int64(8) == 1,
                  .sound = st.int64(9) == 1,
                  .createdAt = st.text(10)};
}

// Zero and negative limits become 30; in SQLite a negative LIMIT would otherwise mean no limit at
// all.
std::int64_t limitOrDefault(std::int64_t n) { return n > 0 ? n : 30; }

}  // namespace

// The enabled and fired flags are stored as the caller gives them, so a reminder created disabled
// or already fired never enters the pending listings as it stands. Only createdAt and the id are
// set here.
Result<Reminder> Store::CreateReminder(const Reminder& r) {
  Reminder out = r;
  out.createdAt = nowText();
  auto id = withConnection([&](sqlite3* db) {
    return sql::insertRow(
        db,
        "INSERT INTO reminders(note_id,title,fire_at,hy,hm,hd,enabled,fired,sound,created_at) "
        "VALUES(?,?,?,?,?,?,?,?,?,?)",
        r.noteId, r.title, r.fireAt, r.hy, r.hm, r.hd, r.enabled, r.fired, r.sound, out.createdAt);
  });
  if (!id) return std::unexpected(id.error());
  out.id = *id;
  return out;
}

Status Store::DeleteReminder(std::int64_t id) {
  return withConnection(
      [&](sqlite3* db) { return sql::runStatement(db, "DELETE FROM reminders WHERE id=?", id); });
}

// The row stays and still shows in the day, month, year and full listings; it only leaves the due
// and upcoming ones, which require fired=0.
Status Store::MarkReminderFired(std::int64_t id) {
  return withConnection([&](sqlite3* db) {
    return sql::runStatement(db, "UPDATE reminders SET fired=1 WHERE id=?", id);
  });
}

// Clearing fired along with the new time makes the reminder pending again. The enabled flag is not
// touched, so a disabled reminder stays out of the due listing even after this.
Status Store::SnoozeReminder(std::int64_t id, std::chrono::system_clock::time_point fireAt) {
  auto rows = withConnection([&](sqlite3* db) {
    // RETURNING is used only to learn whether a row matched: a plain UPDATE of an unknown id would
    // succeed and hide the miss.
    return sql::listRows<std::int64_t>(
        db, "UPDATE reminders SET fire_at=?, fired=0 WHERE id=? RETURNING id",
        [](const sql::Statement& st) { return st.int64(0); }, storeTimestamp(fireAt), id);
  });
  if (!rows) return std::unexpected(rows.error());
  if (!*rows) return tamrivo::Fail(fmt::format("reminder not found: {}", id));
  return {};
}

// With t at 12:00:00.0007 the bound is 12:00:00.000, so a reminder for that millisecond is due and
// one for 12:00:00.001 is not. A fire_at of three characters or fewer makes kFireAt NULL, which no
// comparison matches, so such a row is neither due nor upcoming.
List<Reminder> Store::ListDueReminders(std::chrono::system_clock::time_point t) {
  return withConnection([&](sqlite3* db) {
    return sql::listRows<Reminder>(
        db,
        fmt::format("{}WHERE {} AND {} <= ? ORDER BY {}, id", kSelect, kPending, kFireAt, kFireAt),
        readReminder, julianDayFloor(t));
  });
}

// Fired and disabled reminders are listed too. Rows whose kFireAt is NULL sort last under DESC, so
// the limit of 200 drops them first.
List<Reminder> Store::ListReminders() {
  return withConnection([&](sqlite3* db) {
    return sql::listRows<Reminder>(
        db, fmt::format("{}ORDER BY {} DESC, id DESC LIMIT 200", kSelect, kFireAt), readReminder);
  });
}

List<Reminder> Store::ListRemindersForDay(std::int64_t hy, std::int64_t hm, std::int64_t hd) {
  return withConnection([&](sqlite3* db) {
    return sql::listRows<Reminder>(
        db, fmt::format("{}WHERE hy=? AND hm=? AND hd=? ORDER BY {}, id", kSelect, kFireAt),
        readReminder, hy, hm, hd);
  });
}

// The Hebrew day leads the order and the firing time only sorts within it, so a reminder that
// fires ahead of its day still stands under that day.
List<Reminder> Store::ListRemindersForMonth(std::int64_t hy, std::int64_t hm) {
  return withConnection([&](sqlite3* db) {
    return sql::listRows<Reminder>(
        db, fmt::format("{}WHERE hy=? AND hm=? ORDER BY hd, {}, id", kSelect, kFireAt),
        readReminder, hy, hm);
  });
}

List<Reminder> Store::ListRemindersForYear(std::int64_t hy) {
  return withConnection([&](sqlite3* db) {
    return sql::listRows<Reminder>(
        db, fmt::format("{}WHERE hy=? ORDER BY hm, hd, {}, id", kSelect, kFireAt), readReminder,
        hy);
  });
}

// Upcoming is what is not yet due: after now, so a reminder of this very
// millisecond is due and not upcoming.
List<Reminder> Store::ListUpcomingReminders(std::int64_t limit) {
  // Rounded down just as in ListDueReminders, so at one given moment "<=" there and ">" here split
  // the pending reminders with no overlap.
  const double now = julianDayFloor(std::chrono::system_clock::now());
  return withConnection([&](sqlite3* db) {
    return sql::listRows<Reminder>(db,
                                   fmt::format("{}WHERE {} AND {} > ? ORDER BY {}, id LIMIT ?",
                                               kSelect, kPending, kFireAt, kFireAt),
                                   readReminder, now, limitOrDefault(limit));
  });
}

}  // namespace store
