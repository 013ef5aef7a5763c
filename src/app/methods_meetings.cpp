// Bound methods over meetings: validation, and the Hebrew day, month and year
// windows in the chosen city's zone.

#include <date/tz.h>

#include <algorithm>

#include "app/app.h"
#include "app/binding.h"
#include "store/timestamp.h"

namespace app {
namespace {

using std::chrono::system_clock;

// Local midnight of a fixed day in the zone. A midnight skipped by a clock
// change starts at the change.
std::chrono::sys_seconds midnightOf(std::int64_t fixed, const date::time_zone* zone) {
  const date::local_days day{date::days{fixed - hebdate::kUnixEpochFixed}};
  if (!zone) return date::sys_days{day.time_since_epoch()};
  return zone->to_sys(day, date::choose::earliest);
}

// A window from the midnight of the first day to exactly 24 hours after the
// midnight of the last, so it is 24 hours per day across daylight-saving changes.
struct Window {
  std::chrono::sys_seconds from, to;
};

Window windowOf(std::int64_t firstFixed, std::int64_t lastFixed, const date::time_zone* zone) {
  return {midnightOf(firstFixed, zone), midnightOf(lastFixed, zone) + std::chrono::hours(24)};
}

// Stored meeting times lie in the years 0000-9999 (four-digit RFC 3339 years),
// so windows are cut to those days with a day to spare for offsets: the day
// arithmetic and the zone library then never see the far years a Hebrew date
// can name.
constexpr std::int64_t kFirstStorableFixed = -365 - 1;    // 0000-01-01, less a day
constexpr std::int64_t kLastStorableFixed = 3652059 + 1;  // 9999-12-31, and a day

}  // namespace

Result<const date::time_zone*> App::meetingTZ() const {
  auto s = currentSettings();
  if (!s) return std::unexpected(s.error());
  return hebdate::loadTZ(hebdate::cities::zoneFor(s->cityId));
}

Result<store::Meeting> App::UpsertMeeting(store::Meeting m) {
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  if (m.title.empty()) return tamrivo::Fail("title required");
  auto start = store::parseRfc3339(m.startAt), end = store::parseRfc3339(m.endAt);
  if (!start || !end) return tamrivo::Fail("invalid start/end time");
  if (end->instant <= start->instant) return tamrivo::Fail("end must be after start");
  return (*st)->UpsertMeeting(m);
}

Status App::DeleteMeeting(std::int64_t id) {
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  return (*st)->DeleteMeeting(id);
}

store::List<store::Meeting> App::meetingsBetweenDays(std::int64_t firstFixed,
                                                     std::int64_t lastFixed) {
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  auto zone = meetingTZ();
  if (!zone) return std::unexpected(zone.error());
  if (lastFixed < kFirstStorableFixed || firstFixed > kLastStorableFixed) return std::nullopt;
  auto w = windowOf(std::max(firstFixed, kFirstStorableFixed),
                    std::min(lastFixed, kLastStorableFixed), *zone);
  return (*st)->ListMeetingsOverlapping(w.from, w.to);
}

store::List<store::Meeting> App::ListMeetingsForJewishDay(std::int64_t year, std::int64_t month,
                                                          std::int64_t day) {
  if (auto st = requireStore(); !st) return std::unexpected(st.error());
  auto fixed = hebdate::fixedFromJewish(year, month, day);
  if (!fixed) return std::unexpected(fixed.error());
  return meetingsBetweenDays(*fixed, *fixed);
}

store::List<store::Meeting> App::ListMeetingsForJewishMonth(std::int64_t year, std::int64_t month) {
  if (auto st = requireStore(); !st) return std::unexpected(st.error());
  auto n = hebdate::DaysInMonth(year, month);
  if (!n) return std::unexpected(n.error());
  auto first = hebdate::fixedFromJewish(year, month, 1);
  if (!first) return std::unexpected(first.error());
  auto last = hebdate::fixedFromJewish(year, month, *n);
  if (!last) return std::unexpected(last.error());
  return meetingsBetweenDays(*first, *last);
}

store::List<store::Meeting> App::ListMeetingsForJewishYear(std::int64_t year) {
  if (auto st = requireStore(); !st) return std::unexpected(st.error());
  if (auto ok = hebdate::checkHebrewYear(year); !ok) return std::unexpected(ok.error());
  const auto months = hebdate::MonthOrderForYear(year);
  if (months.empty()) return std::nullopt;
  auto n = hebdate::DaysInMonth(year, months.back());
  if (!n) return std::unexpected(n.error());
  auto first = hebdate::fixedFromJewish(year, months.front(), 1);
  if (!first) return std::unexpected(first.error());
  auto last = hebdate::fixedFromJewish(year, months.back(), *n);
  if (!last) return std::unexpected(last.error());
  return meetingsBetweenDays(*first, *last);
}

store::List<store::Meeting> App::ListAllMeetings() {
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  return (*st)->ListAllMeetings();
}

store::List<store::Meeting> App::SearchMeetings(std::string query) {
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  return (*st)->SearchMeetings(query);
}

store::List<store::Meeting> App::ListUpcomingMeetings(std::int64_t limit) {
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  return (*st)->ListUpcomingMeetings(limit);
}

void registerMeetingMethods(MethodTable& t) {
  t.add("UpsertMeeting", &App::UpsertMeeting, {"meeting"});
  t.add("DeleteMeeting", &App::DeleteMeeting, {"id"});
  t.add("ListMeetingsForJewishDay", &App::ListMeetingsForJewishDay, {"year", "month", "day"});
  t.add("ListMeetingsForJewishMonth", &App::ListMeetingsForJewishMonth, {"year", "month"});
  t.add("ListMeetingsForJewishYear", &App::ListMeetingsForJewishYear, {"year"});
  t.add("ListAllMeetings", &App::ListAllMeetings);
  t.add("SearchMeetings", &App::SearchMeetings, {"query"});
  t.add("ListUpcomingMeetings", &App::ListUpcomingMeetings, {"limit"});
}

}  // namespace app
