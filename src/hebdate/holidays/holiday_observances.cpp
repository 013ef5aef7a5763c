/*
 * Assembles one Hebrew year's observances: the full event list, the readings, and a displayed
 * subset that keeps the events' order.
 */
#include "hebdate/holidays/holiday_cache.h"
#include "hebdate/holidays/holiday_names.h"
#include "hebdate/holidays/holiday_source.h"

namespace hebdate::observance {

YearObservances buildYearObservances(std::int64_t year, bool inIsrael) {
  const YearCalendar cal(year);
  YearObservances out;
  out.calendar = cal;
  ReadingSchedule diaspora = buildReadingSchedule(cal, false);
  out.events = buildHolidayEvents(cal, inIsrael, diaspora);
  // The Diaspora schedule feeds the events even for Israel, so it can be moved from only after
  // that call.
  out.readings = inIsrael ? buildReadingSchedule(cal, true) : std::move(diaspora);
  out.shown.reserve(out.events.size());
  for (const HolidayEvent& e : out.events) {
    if (!keepHoliday(e)) continue;
    out.shown.push_back(
        {e.fixed, Holiday{baseNameOf(e.description), hebrewNameOf(e, cal), kindOf(e)}});
  }
  return out;
}

}  // namespace hebdate::observance
