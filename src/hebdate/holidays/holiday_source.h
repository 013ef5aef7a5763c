#pragma once

// The holiday source: every event of one Hebrew year for Israel or for the
// Diaspora, sorted by day and then by description.

#include <cstdint>
#include <vector>

#include "hebdate/holidays/holiday_event.h"
#include "hebdate/holidays/holiday_year.h"
#include "hebdate/portions/parsha_schedule.h"

namespace hebdate::observance {

// The three families of events; each appends to `out` in no particular order.
void addFixedDateEvents(const YearCalendar& cal, std::vector<HolidayEvent>& out);
void addComputedEvents(const YearCalendar& cal, const ReadingSchedule& diaspora,
                       std::vector<HolidayEvent>& out);
void addMonthlyEvents(const YearCalendar& cal, std::vector<HolidayEvent>& out);

// `diaspora` is the Diaspora reading schedule of the same year (Shabbat Shirah
// follows it in Israel too).
std::vector<HolidayEvent> buildHolidayEvents(const YearCalendar& cal, bool inIsrael,
                                             const ReadingSchedule& diaspora);

}  // namespace hebdate::observance
