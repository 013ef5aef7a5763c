// Bound methods over the reminders of the store (the loop uses the store directly).

#include "app/app.h"
#include "app/binding.h"
#include "store/timestamp.h"

namespace app {

Result<store::Reminder> App::CreateReminder(store::Reminder r) {
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  r.enabled = true;
  // Only a time the store can compare is kept: a reminder whose time cannot be
  // read would never be due.
  auto t = store::parseRfc3339(r.fireAt);
  if (!t) return tamrivo::Fail("invalid fire time");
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
  return (*st)->CreateReminder(r);
}

Status App::DeleteReminder(std::int64_t id) {
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  return (*st)->DeleteReminder(id);
}

store::List<store::Reminder> App::ListReminders() {
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  return (*st)->ListReminders();
}

store::List<store::Reminder> App::ListRemindersForDay(std::int64_t year, std::int64_t month,
                                                      std::int64_t day) {
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  return (*st)->ListRemindersForDay(year, month, day);
}

store::List<store::Reminder> App::ListRemindersForMonth(std::int64_t year, std::int64_t month) {
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  return (*st)->ListRemindersForMonth(year, month);
}

store::List<store::Reminder> App::ListRemindersForYear(std::int64_t year) {
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  return (*st)->ListRemindersForYear(year);
}

store::List<store::Reminder> App::ListUpcomingReminders(std::int64_t limit) {
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  return (*st)->ListUpcomingReminders(limit);
}

void registerReminderMethods(MethodTable& t) {
  t.add("CreateReminder", &App::CreateReminder, {"reminder"});
  t.add("DeleteReminder", &App::DeleteReminder, {"id"});
  t.add("ListReminders", &App::ListReminders);
  t.add("ListRemindersForDay", &App::ListRemindersForDay, {"year", "month", "day"});
  t.add("ListRemindersForMonth", &App::ListRemindersForMonth, {"year", "month"});
  t.add("ListRemindersForYear", &App::ListRemindersForYear, {"year"});
  t.add("ListUpcomingReminders", &App::ListUpcomingReminders, {"limit"});
}

}  // namespace app
