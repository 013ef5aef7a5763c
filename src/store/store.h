#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/error_codes.h"
#include "common/result.h"
#include "store/anniversary.h"
#include "store/list.h"
#include "store/meeting.h"
#include "store/note.h"
#include "store/reminder.h"
#include "store/settings.h"

struct sqlite3;

namespace store {

using tamrivo::Result;
using tamrivo::Status;

// The store's own "now": UTC, whole seconds, letter Z (20 characters).
std::string nowText();
// Any moment in the same form, for comparisons with stored texts.
std::string storeTimestamp(std::chrono::system_clock::time_point t);
std::string storeTimestamp(std::chrono::sys_seconds t);

// Owns the one database connection. The connection is used by one operation at
// a time: with a single connection, a statement of another thread would
// otherwise run inside a transaction that is open on it.
class Store {
 public:
  [[nodiscard]] static Result<std::unique_ptr<Store>> Open(const std::filesystem::path& path);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  [[nodiscard]] Status Close();

  // A failed read is a failure, never the defaults. Keys without a row read
  // as in `defaults`.
  [[nodiscard]] Result<Settings> GetSettings(Settings defaults = StoreDefaults());
  // Refuses a candleMin above kMaxCandleMin; otherwise all nine keys or none.
  [[nodiscard]] Status SaveSettings(const Settings& s);
  // Writes the one key "cityId", leaving every other setting as it is.
  [[nodiscard]] Status SaveCity(std::string_view cityId);

  // Notes. An update changes only title, body and `updatedAt`, and answers the
  // row as stored; an id without a row is "note not found".
  [[nodiscard]] Result<Note> UpsertNote(const Note& n);
  [[nodiscard]] Status DeleteNote(std::int64_t id);
  [[nodiscard]] List<Note> ListNotesForDay(std::int64_t hy, std::int64_t hm, std::int64_t hd);
  [[nodiscard]] List<Note> ListNotesForMonth(std::int64_t hy, std::int64_t hm);
  [[nodiscard]] List<Note> ListNotesForYear(std::int64_t hy);
  [[nodiscard]] List<Note> ListAllNotes();
  // LIKE on title and body; a blank query lists all notes.
  [[nodiscard]] List<Note> SearchNotes(std::string_view query);

  // Meetings. An empty colour becomes the title's palette colour. An update
  // answers the row as stored; an id without a row is "meeting not found".
  [[nodiscard]] Result<Meeting> UpsertMeeting(const Meeting& m);
  [[nodiscard]] Status DeleteMeeting(std::int64_t id);
  // Those that start before `to` and end after `from`, compared as instants.
  [[nodiscard]] List<Meeting> ListMeetingsOverlapping(std::chrono::sys_seconds from,
                                                      std::chrono::sys_seconds to);
  [[nodiscard]] List<Meeting> ListAllMeetings();
  [[nodiscard]] List<Meeting> SearchMeetings(std::string_view query);
  [[nodiscard]] List<Meeting> ListUpcomingMeetings(std::int64_t limit);

  // Reminders. The record comes back with its new id and `createdAt`; on a
  // failure the id that came in.
  [[nodiscard]] Result<Reminder> CreateReminder(const Reminder& r);
  [[nodiscard]] Status DeleteReminder(std::int64_t id);
  [[nodiscard]] Status MarkReminderFired(std::int64_t id);
  // Due again at `fireAt` (the store's timestamp text), not yet fired; an id
  // without a row is "reminder not found".
  [[nodiscard]] Status SnoozeReminder(std::int64_t id,
                                      std::chrono::system_clock::time_point fireAt);
  // Enabled, not fired and not after `t`, compared as instants, earliest first.
  [[nodiscard]] List<Reminder> ListDueReminders(std::chrono::system_clock::time_point t);
  [[nodiscard]] List<Reminder> ListReminders();
  [[nodiscard]] List<Reminder> ListRemindersForDay(std::int64_t hy, std::int64_t hm,
                                                   std::int64_t hd);
  [[nodiscard]] List<Reminder> ListRemindersForMonth(std::int64_t hy, std::int64_t hm);
  [[nodiscard]] List<Reminder> ListRemindersForYear(std::int64_t hy);
  // At most `limit` (30 when 0 or negative) not yet fired and not yet due.
  [[nodiscard]] List<Reminder> ListUpcomingReminders(std::int64_t limit);

  // Anniversaries, stored as given (the caller checks kind, rule and date). An
  // update answers the row as stored; an id without a row is
  // "anniversary not found: N".
  [[nodiscard]] Result<Anniversary> UpsertAnniversary(const Anniversary& a);
  [[nodiscard]] Status DeleteAnniversary(std::int64_t id);
  [[nodiscard]] Result<Anniversary> GetAnniversary(std::int64_t id);
  // Records that the reminder of the day kept `keptDay` was given.
  [[nodiscard]] Status MarkAnniversaryReminded(std::int64_t id, std::string_view keptDay);
  // By name.
  [[nodiscard]] List<Anniversary> ListAnniversaries();
  // LIKE on the name; a blank query lists them all.
  [[nodiscard]] List<Anniversary> SearchAnniversaries(std::string_view query);

  // Runs `f(sqlite3*)` with the connection held; fails once the store is closed.
  template <class F>
  auto withConnection(F&& f) -> decltype(f(static_cast<sqlite3*>(nullptr))) {
    std::lock_guard lock(mu_);
    if (!db_) return tamrivo::Fail("sql: database is closed", tamrivo::codes::kStoreUnavailable);
    return f(db_);
  }

 private:
  explicit Store(sqlite3* db) : db_(db) {}
  [[nodiscard]] Status migrate();

  std::mutex mu_;
  sqlite3* db_;
};

}  // namespace store
