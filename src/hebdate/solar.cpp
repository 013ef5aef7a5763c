/*
 * Computes solar noon and the time the Sun crosses a given zenith angle, in UTC. A Julian day
 * becomes centuries from a fixed epoch, from which the small functions derive the Sun's
 * declination and the equation of time. Noon is found first and passed back in by the caller, and
 * the event is then worked out in two rounds. Longitudes arrive with west negative and are flipped
 * to west positive inside.
 */
#include "hebdate/solar.h"

#include <cmath>
#include <numbers>

namespace hebdate::solar {
namespace {

constexpr double kPi = std::numbers::pi;
double rad(double deg) { return deg * kPi / 180.0; }
double deg(double r) { return r * 180.0 / kPi; }

double centuries(double jd) { return (jd - 2451545.0) / 36525.0; }

// Degrees in [0, 360). fmod keeps the sign of its argument, so dates well before the epoch need
// the added turn.
double meanLongitude(double t) {
  double l0 = 280.46646 + t * (36000.76983 + 0.0003032 * t);
  l0 = std::fmod(l0, 360.0);
  return l0 < 0 ? l0 + 360.0 : l0;
}
double meanAnomaly(double t) { return 357.52911 + t * (35999.05029 - 0.0001537 * t); }
double eccentricity(double t) { return 0.016708634 - t * (0.000042037 + 0.0000001267 * t); }
// An angle in degrees, not a correction: its sine adjusts the longitude and its cosine the
// obliquity.
double nutation(double t) { return 125.04 - 1934.136 * t; }

double equationOfCenter(double t) {
  double m = rad(meanAnomaly(t));
  return std::sin(m) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
         std::sin(2 * m) * (0.019993 - 0.000101 * t) + std::sin(3 * m) * 0.000289;
}

double apparentLongitude(double t) {
  double trueLong = meanLongitude(t) + equationOfCenter(t);
  return trueLong - 0.00569 - 0.00478 * std::sin(rad(nutation(t)));
}

// The mean tilt is built from degrees, minutes and seconds of arc: at t = 0, 23 + (26 + 21.448 /
// 60) / 60 = 23.4393 degrees.
double obliquity(double t) {
  double seconds = 21.448 - t * (46.815 + t * (0.00059 - t * 0.001813));
  double mean = 23.0 + (26.0 + seconds / 60.0) / 60.0;
  return mean + 0.00256 * std::cos(rad(nutation(t)));
}

double declination(double t) {
  return deg(std::asin(std::sin(rad(obliquity(t))) * std::sin(rad(apparentLongitude(t)))));
}

// Minutes by which apparent solar time runs ahead of mean solar time.
double equationOfTime(double t) {
  double eps = rad(obliquity(t));
  double l0 = rad(meanLongitude(t));
  double e = eccentricity(t);
  double m = rad(meanAnomaly(t));
  double y = std::tan(eps / 2) * std::tan(eps / 2);
  double v = y * std::sin(2 * l0) - 2 * e * std::sin(m) + 4 * e * y * std::sin(m) * std::cos(2 * l0) -
             0.5 * y * y * std::sin(4 * l0) - 1.25 * e * e * std::sin(2 * m);
  // The Earth turns one degree in 4 minutes (1440 / 360).
  return 4.0 * deg(v);
}

// Hour angle in degrees; nothing when the Sun never reaches the zenith.
std::optional<double> hourAngle(double latitude, double decl, double zenith) {
  double lat = rad(latitude), d = rad(decl);
  double arg = std::cos(rad(zenith)) / (std::cos(lat) * std::cos(d)) - std::tan(lat) * std::tan(d);
  // Above 1 the Sun stays below the wanted height all day, under -1 it stays above it. The negated
  // test also turns NaN into nothing.
  if (!(arg >= -1.0 && arg <= 1.0)) return std::nullopt;
  return deg(std::acos(arg));
}

// Noon depends on the equation of time, which itself depends on the moment, so each pass evaluates
// it at the noon found before.
double noonFromWest(double jd, double west) {
  double noon = 4 * west - equationOfTime(centuries(jd + west / 360.0));
  for (int pass = 0; pass < 2; ++pass)
    noon = 720 + 4 * west - equationOfTime(centuries(jd + noon / 1440.0));
  return noon;
}

std::optional<double> eventMinutes(double t, double latitude, double west, double zenith,
                                   Event event) {
  auto h = hourAngle(latitude, declination(t), zenith);
  if (!h) return std::nullopt;
  // A morning angle is subtracted from noon and an evening one added: with west 0, an angle of 90
  // and no equation of time, 360 and 1080 minutes.
  double angle = event == Event::Evening ? -*h : *h;
  return 720 + 4 * (west - angle) - equationOfTime(t);
}

}  // namespace

double julianDay(std::int64_t year, int month, int day) {
  double y = static_cast<double>(year);
  // January and February count as months 13 and 14 of the year before, which puts the leap day at
  // the year's end. 1 January 2000 gives 2451544.5, half a day before the epoch in centuries().
  if (month <= 2) {
    y -= 1;
    month += 12;
  }
  double a = std::floor(y / 100);
  double b = 2 - a + std::floor(a / 4);
  return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (month + 1)) + day + b - 1524.5;
}

double solarNoonMinutes(double jd, double longitude) { return noonFromWest(jd, -longitude); }

std::optional<double> eventHoursUTC(double jd, double noon, double latitude, double longitude,
                                    double zenith, Event event) {
  double west = -longitude;
  auto first = eventMinutes(centuries(jd + noon / 1440.0), latitude, west, zenith, event);
  if (!first) return std::nullopt;
  // The Sun moves on between noon and the event, so the second round uses its position at the
  // first estimate.
  auto m = eventMinutes(centuries(jd + *first / 1440.0), latitude, west, zenith, event);
  if (!m) return std::nullopt;
  // Wrapping drops the day: 1560 minutes comes out as 2.0, though it falls on the next UTC date.
  double hours = std::fmod(*m / 60.0, 24.0);
  return hours < 0 ? hours + 24.0 : hours;
}

}  // namespace hebdate::solar
