#pragma once

// Everything about holidays and readings of one Hebrew year for Israel or the
// Diaspora, built once per (year, inIsrael) and then shared read-only.

#include <cstdint>
#include <memory>
#include <vector>

#include "hebdate/holidays/holiday_event.h"
#include "hebdate/holidays/holiday_year.h"
#include "hebdate/holidays/holidays.h"
#include "hebdate/portions/parsha_schedule.h"

namespace hebdate::observance {

struct DatedHoliday {
  std::int64_t fixed = 0;
  Holiday holiday;
};

struct YearObservances {
  std::vector<HolidayEvent> events;  // the holiday source, sorted
  std::vector<DatedHoliday> shown;   // the kept events, named, in source order
  ReadingSchedule readings;
  YearCalendar calendar;  // the year's months, so a lookup converts no date
};

// Built afresh, without the cache. The year must be valid.
YearObservances buildYearObservances(std::int64_t year, bool inIsrael);

// From the cache, building and inserting the year on first use.
std::shared_ptr<const YearObservances> observancesOf(std::int64_t year, bool inIsrael);

// The kept holidays of one fixed day of the year, in source order.
std::vector<Holiday> holidaysOn(const YearObservances& year, std::int64_t fixed);
// 1 on 25 Kislev up to 8 on the last day of Chanukah, else 0.
std::int64_t chanukahDayOn(const YearObservances& year, std::int64_t fixed);

}  // namespace hebdate::observance
