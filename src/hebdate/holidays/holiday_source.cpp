/*
 * Gathers three families of events into one list, drops those meant for the other place, and sorts
 * the rest by day.
 */
#include "hebdate/holidays/holiday_source.h"

#include <algorithm>
#include <tuple>

namespace hebdate::observance {

std::vector<HolidayEvent> buildHolidayEvents(const YearCalendar& cal, bool inIsrael,
                                             const ReadingSchedule& diaspora) {
  std::vector<HolidayEvent> events;
  events.reserve(160);
  addFixedDateEvents(cal, events);
  addComputedEvents(cal, diaspora, events);
  addMonthlyEvents(cal, events);

  // Names the flag to remove: an Israel list loses Diaspora-only events and the reverse, while
  // events with neither flag stay in both.
  const unsigned elsewhere = inIsrael ? kDiasporaOnly : kIsraelOnly;
  std::erase_if(events, [&](const HolidayEvent& e) { return e.has(elsewhere); });
  // Same-day events in byte order of their descriptions.
  std::stable_sort(events.begin(), events.end(), [](const HolidayEvent& a, const HolidayEvent& b) {
    return std::tie(a.fixed, a.description) < std::tie(b.fixed, b.description);
  });
  return events;
}

}  // namespace hebdate::observance
