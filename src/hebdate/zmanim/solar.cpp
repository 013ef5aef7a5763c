/*
 * Computes when the Sun crosses a given zenith at a place, with the NOAA formulas, in hours UTC.
 * solarDayOf finds solar noon and the Sun's position then; horizonOf prepares the trigonometry of
 * the latitude and zenith; eventHoursUTC combines the two for a morning or evening event. The day
 * and the horizon must be made for the same longitude, since both depend on it.
 */
#include "hebdate/zmanim/solar.h"

#include <cmath>
#include <numbers>

namespace hebdate::solar {
namespace {

constexpr double kPi = std::numbers::pi;
double rad(double deg) { return deg * kPi / 180.0; }
double deg(double r) { return r * 180.0 / kPi; }

// Julian centuries from noon on 1 January 2000, the instant the series below are written for.
double centuries(double jd) { return (jd - 2451545.0) / 36525.0; }

double meanLongitude(double t) {
  double l0 = 280.46646 + t * (36000.76983 + 0.0003032 * t);
  l0 = std::fmod(l0, 360.0);
  return l0 < 0 ? l0 + 360.0 : l0;
}
double meanAnomaly(double t) { return 357.52911 + t * (35999.05029 - 0.0001537 * t); }
double eccentricity(double t) { return 0.016708634 - t * (0.000042037 + 0.0000001267 * t); }
double nutation(double t) { return 125.04 - 1934.136 * t; }

// The obliquity of the ecliptic, corrected by the nutation angle omega.
double obliquity(double t, double omega) {
  double seconds = 21.448 - t * (46.815 + t * (0.00059 - t * 0.001813));
  double mean = 23.0 + (26.0 + seconds / 60.0) / 60.0;
  return mean + 0.00256 * std::cos(omega);
}

// The terms that the declination and the equation of time share at one
// instant, each worked out once. Both are still the NOAA expressions,
// evaluated exactly as they would be on their own.
struct Terms {
  double t;
  double omega;  // nutation angle, radians
  double eps;    // obliquity, radians
  double meanLong;
  double m;  // mean anomaly, radians
  double sinM, sin2M;
};

Terms termsAt(double t) {
  const double omega = rad(nutation(t));
  const double m = rad(meanAnomaly(t));
  return {t, omega, rad(obliquity(t, omega)), meanLongitude(t), m, std::sin(m), std::sin(2 * m)};
}

double declination(const Terms& k) {
  const double t = k.t;
  const double center = k.sinM * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                        k.sin2M * (0.019993 - 0.000101 * t) + std::sin(3 * k.m) * 0.000289;
  const double trueLong = k.meanLong + center;
  const double apparentLong = trueLong - 0.00569 - 0.00478 * std::sin(k.omega);
  return deg(std::asin(std::sin(k.eps) * std::sin(rad(apparentLong))));
}

// Minutes by which apparent solar time runs ahead of mean solar time.
double equationOfTime(const Terms& k) {
  const double l0 = rad(k.meanLong);
  const double e = eccentricity(k.t);
  const double halfTan = std::tan(k.eps / 2);
  const double y = halfTan * halfTan;
  const double v = y * std::sin(2 * l0) - 2 * e * k.sinM + 4 * e * y * k.sinM * std::cos(2 * l0) -
                   0.5 * y * y * std::sin(4 * l0) - 1.25 * e * e * k.sin2M;
  return 4.0 * deg(v);
}

double equationOfTime(double t) { return equationOfTime(termsAt(t)); }

SunPosition sunAt(double t) {
  const Terms k = termsAt(t);
  return {declination(k), equationOfTime(k)};
}

// Hour angle in degrees; nothing when the Sun never reaches the zenith.
std::optional<double> hourAngle(const Horizon& h, double decl) {
  double d = rad(decl);
  double arg = h.cosZenith / (h.cosLatitude * std::cos(d)) - h.tanLatitude * std::tan(d);
  // Negating the range test refuses a NaN too.
  if (!(arg >= -1.0 && arg <= 1.0)) return std::nullopt;
  return deg(std::acos(arg));
}

// Each degree west delays noon by 4 minutes. The equation of time is needed at noon itself, so a
// rough start is refined twice. At 35 degrees east, west is -35 and noon is 720 - 140 = 580
// minutes UTC, less the equation of time.
double noonFromWest(double jd, double west) {
  double noon = 4 * west - equationOfTime(centuries(jd + west / 360.0));
  for (int pass = 0; pass < 2; ++pass)
    noon = 720 + 4 * west - equationOfTime(centuries(jd + noon / 1440.0));
  return noon;
}

// Minutes from 0h UTC, which may be negative or pass 1440. At longitude 35 with an hour angle of
// 90, morning gives 720 + 4 * (-35 - 90) = 220 and evening 940, each less the equation of time.
std::optional<double> eventMinutes(const SunPosition& sun, const Horizon& h, Event event) {
  auto angle = hourAngle(h, sun.declination);
  if (!angle) return std::nullopt;
  double signedAngle = event == Event::Evening ? -*angle : *angle;
  return 720 + 4 * (-h.longitude - signedAngle) - sun.equationOfTime;
}

}  // namespace

double horizonDip(double metres) {
  constexpr double kEarthRadius = 6'356'900.0;  // metres
  // Zero, negative and NaN heights give no dip; 100 metres gives about 0.32 degrees.
  if (!(metres > 0)) return 0;
  return deg(std::acos(kEarthRadius / (kEarthRadius + metres)));
}

double julianDay(std::int64_t year, int month, int day) {
  double y = static_cast<double>(year);
  // January and February count as months 13 and 14 of the year before, which puts the leap day
  // last. 1 January 2000 becomes month 13 of 1999 and yields 2451544.5, the midnight that starts
  // it.
  if (month <= 2) {
    y -= 1;
    month += 12;
  }
  double a = std::floor(y / 100);
  double b = 2 - a + std::floor(a / 4);
  return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (month + 1)) + day + b - 1524.5;
}

SolarDay solarDayOf(double jd, double longitude) {
  const double noon = noonFromWest(jd, -longitude);
  return {jd, noon, sunAt(centuries(jd + noon / 1440.0))};
}

Horizon horizonOf(double latitude, double longitude, double zenith) {
  const double lat = rad(latitude);
  return {longitude, std::cos(rad(zenith)), std::cos(lat), std::tan(lat)};
}

std::optional<double> eventHoursUTC(const SolarDay& day, const Horizon& horizon, Event event) {
  // The Sun moves between noon and the event, so this pass only locates the instant at which the
  // next one takes its position. Either pass can find no crossing.
  auto first = eventMinutes(day.atNoon, horizon, event);
  if (!first) return std::nullopt;
  auto m = eventMinutes(sunAt(centuries(day.julianDay + *first / 1440.0)), horizon, event);
  if (!m) return std::nullopt;
  // Only the clock time is kept: 1500 minutes returns 1 and -60 returns 23, with no sign that the
  // UTC date differs.
  double hours = std::fmod(*m / 60.0, 24.0);
  return hours < 0 ? hours + 24.0 : hours;
}

}  // namespace hebdate::solar
