#pragma once

// The names of events: Hebrew display names, month words and base names.

#include <cstdint>
#include <string>
#include <string_view>

#include "hebdate/holidays/holiday_event.h"
#include "hebdate/holidays/holiday_year.h"

namespace hebdate::observance {

// Month 12 is "Adar" in a common year and "Adar I" in a leap year.
std::string_view englishMonthWord(std::int64_t month, bool leap);
std::string_view hebrewMonthWord(std::int64_t month, bool leap);

// The Hebrew display name; the English description when nothing else applies.
std::string hebrewNameOf(const HolidayEvent& event, const YearCalendar& cal);

// The description without year number, day numeral, qualifier or "Erev ".
std::string baseNameOf(std::string_view description);

}  // namespace hebdate::observance
