#pragma once

// The NOAA solar calculator: the hour of a sunrise-like or sunset-like event
// at a zenith angle, for one civil day.

#include <cstdint>
#include <optional>

namespace hebdate::solar {

enum class Event { Morning, Evening };

// Degrees of refraction added to the apparent radius for sunrise and sunset.
inline constexpr double kRefraction = 34.0 / 60.0;

// The Sun's apparent angular radius in degrees for a day of the year counted
// in a common year (1..365); 29 February takes 28 February's value.
double apparentRadius(int dayOfCommonYear);
int dayOfCommonYear(int month, int day);

// Julian day of 0h UTC of a proleptic Gregorian date.
double julianDay(std::int64_t year, int month, int day);

// Solar noon in minutes after 0h UTC of the date; every event of the day starts from it.
double solarNoonMinutes(double julianDay0h, double longitude);

// The event in hours after 0h UTC of the date, in [0, 24), or nothing when the
// Sun does not reach the zenith that day. West is negative longitude.
std::optional<double> eventHoursUTC(double julianDay0h, double noonMinutes, double latitude,
                                    double longitude, double zenith, Event event);

}  // namespace hebdate::solar
