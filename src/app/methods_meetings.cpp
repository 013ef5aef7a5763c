// Bound methods over meetings: validation, and the meetings of a Hebrew day,
// month or year in the chosen city's zone.

#include "app/app.h"
#include "app/binding.h"
#include "app/place.h"
#include "common/error_codes.h"
#include "store/meeting.h"
#include "store/timestamp.h"

namespace app {
namespace {

// Checks run in the order title, times, time order, colour, and the first that fails is the one
// answered, so a meeting with several faults shows them one at a time.
Result<store::Meeting> upsertMeeting(store::Store& st, store::Meeting m) {
  if (m.title.empty()) return tamrivo::Fail("title required", tamrivo::codes::kTitleRequired);
  // Both texts are parsed before either is tested, so a bad start and a bad end give the same
  // message and code.
  auto start = store::parseRfc3339(m.startAt), end = store::parseRfc3339(m.endAt);
  if (!start || !end) return tamrivo::Fail("invalid start/end time", tamrivo::codes::kInvalidTime);
  // Instants are compared, not texts, so offsets count: a start of 10:00+02:00 is 08:00Z, and an
  // end of 09:00Z is accepted as one hour later. Equal instants are refused too.
  if (end->instant <= start->instant)
    return tamrivo::Fail("end must be after start", tamrivo::codes::kEndBeforeStart);
  // Empty takes the palette colour of the title.
  if (!m.color.empty() && !store::isMeetingColor(m.color))
    return tamrivo::Fail("invalid color: expected a hex colour such as #3b82f6",
                         tamrivo::codes::kInvalidColor);
  // The parsed times served only the checks; the store gets the texts as the page sent them.
  return st.UpsertMeeting(m);
}

}  // namespace

// Reads the settings on each call, so the next query after a change of city uses the new zone.
Result<const date::time_zone*> App::meetingTZ() const {
  auto s = currentSettings();
  if (!s) return std::unexpected(s.error());
  return hebdate::loadTZ(zoneOfSettings(*s));
}

// A missing store is answered before an impossible date.
store::List<store::Meeting> App::meetingsIn(Result<hebdate::FixedDays> days) {
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  // The days arrive still wrapped in their Result, which lets the store be tested first although
  // the caller has already worked the dates out.
  if (!days) return std::unexpected(days.error());
  auto zone = meetingTZ();
  if (!zone) return std::unexpected(zone.error());
  auto window = hebdate::windowOfDays(*days, *zone);
  // Days that give no window answer as nothing found, not as a failure.
  if (!window) return std::nullopt;
  return (*st)->ListMeetingsOverlapping(window->from, window->to);
}

store::List<store::Meeting> App::ListMeetingsForJewishDay(std::int64_t year, std::int64_t month,
                                                          std::int64_t day) {
  return meetingsIn(hebdate::daysOfJewishDay(year, month, day));
}

store::List<store::Meeting> App::ListMeetingsForJewishMonth(std::int64_t year, std::int64_t month) {
  return meetingsIn(hebdate::daysOfJewishMonth(year, month));
}

store::List<store::Meeting> App::ListMeetingsForJewishYear(std::int64_t year) {
  return meetingsIn(hebdate::daysOfJewishYear(year));
}

// The names in braces label the parameters in their order, leaving out the store that addStore's
// functions take first. The three calendar queries use add because they are App methods that fetch
// the store themselves.
void registerMeetingMethods(MethodTable& t) {
  t.addStore("UpsertMeeting", &upsertMeeting, {"meeting"});
  t.addStore("DeleteMeeting", &store::Store::DeleteMeeting, {"id"});
  t.add("ListMeetingsForJewishDay", &App::ListMeetingsForJewishDay, {"year", "month", "day"});
  t.add("ListMeetingsForJewishMonth", &App::ListMeetingsForJewishMonth, {"year", "month"});
  t.add("ListMeetingsForJewishYear", &App::ListMeetingsForJewishYear, {"year"});
  t.addStore("ListAllMeetings", &store::Store::ListAllMeetings);
  t.addStore("SearchMeetings", &store::Store::SearchMeetings, {"query"});
  t.addStore("ListUpcomingMeetings", &store::Store::ListUpcomingMeetings, {"limit"});
}

}  // namespace app
