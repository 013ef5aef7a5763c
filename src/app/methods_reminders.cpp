// Bound methods over the reminders of the store (the loop uses the store directly).

#include "app/binding.h"
#include "common/error_codes.h"
#include "store/timestamp.h"

namespace app {
namespace {

// Refuses a `fireAt` that is not an RFC 3339 timestamp, enables the reminder
// and files it under the date of its `fireAt` when the Hebrew date is missing.
Result<store::Reminder> createReminder(store::Store& st, store::Reminder r) {
  r.enabled = true;
  // Only a time the store can compare is kept: a reminder whose time cannot be
  // read would never be due.
  auto t = store::parseRfc3339(r.fireAt);
  if (!t) return tamrivo::Fail("invalid fire time", tamrivo::codes::kInvalidTime);
  // Without a Hebrew date the reminder is filed under the date its fireAt text
  // names in its own offset (the UTC date for a "Z" text).
  if (r.hy == 0 || r.hm == 0 || r.hd == 0) {
    // A date the civil calendar does not have (3-13 September 1752, year 0)
    // fails the call with the calendar's message.
    auto j = hebdate::GregorianToJewish(t->year, t->month, t->day);
    if (!j) return std::unexpected(j.error());
    r.hy = j->year;
    r.hm = j->month;
    r.hd = j->day;
  }
  return st.CreateReminder(r);
}

}  // namespace

void registerReminderMethods(MethodTable& t) {
  t.addStore("CreateReminder", &createReminder, {"reminder"});
  t.addStore("DeleteReminder", &store::Store::DeleteReminder, {"id"});
  t.addStore("ListReminders", &store::Store::ListReminders);
  t.addStore("ListRemindersForDay", &store::Store::ListRemindersForDay, {"year", "month", "day"});
  t.addStore("ListRemindersForMonth", &store::Store::ListRemindersForMonth, {"year", "month"});
  t.addStore("ListRemindersForYear", &store::Store::ListRemindersForYear, {"year"});
  t.addStore("ListUpcomingReminders", &store::Store::ListUpcomingReminders, {"limit"});
}

}  // namespace app
