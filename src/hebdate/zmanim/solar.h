#pragma once

// The NOAA solar calculator: the hour of a sunrise-like or sunset-like event
// at a zenith angle, for one civil day.

#include <cstdint>
#include <optional>

namespace hebdate::solar {

enum class Event { Morning, Evening };

// Degrees of refraction added to the apparent radius for sunrise and sunset.
inline constexpr double kRefraction = 34.0 / 60.0;

// Degrees the horizon lies below eye level for an observer `metres` above
// it; none at or below sea level.
double horizonDip(double metres);

// The Sun's apparent angular radius in degrees for a day of the year counted
// in a common year (1..365); 29 February takes 28 February's value.
double apparentRadius(int dayOfCommonYear);
int dayOfCommonYear(int month, int day);

// Julian day of 0h UTC of a proleptic Gregorian date.
double julianDay(std::int64_t year, int month, int day);

// What every event needs of the Sun at one instant: its declination in
// degrees and the equation of time in minutes.
struct SunPosition {
  double declination = 0;
  double equationOfTime = 0;
};

// One civil day: its Julian day at 0h UTC, solar noon in minutes after 0h UTC,
// and the Sun at noon, where every event's first pass starts.
struct SolarDay {
  double julianDay = 0;
  double noonMinutes = 0;
  SunPosition atNoon;
};

SolarDay solarDayOf(double julianDay0h, double longitude);

// One place and zenith, with the terms that do not change during a day
// worked out once.
struct Horizon {
  double longitude = 0;  // west is negative
  double cosZenith = 0;
  double cosLatitude = 0;
  double tanLatitude = 0;
};

Horizon horizonOf(double latitude, double longitude, double zenith);

// The event in hours after 0h UTC of the day, in [0, 24), or nothing when the
// Sun does not reach the zenith that day.
std::optional<double> eventHoursUTC(const SolarDay& day, const Horizon& horizon, Event event);

}  // namespace hebdate::solar
