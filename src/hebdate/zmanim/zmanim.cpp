/*
 * Turns a place and a day number into the clock texts of that day. dayOfFixed works out the day's
 * astronomy once, solarEvent turns a zenith into an instant or nothing, and the fill functions
 * derive the remaining times from sunrise and sunset. Values stay instants in whole seconds until
 * Formatter prints them, so no time is computed from an already shortened text. An event that does
 * not occur leaves its own text and those derived from it empty.
 */
#include "hebdate/zmanim/zmanim.h"

#include <date/tz.h>

#include <chrono>
#include <cmath>
#include <optional>

#include "common/record_json.h"
#include "hebdate/dates.h"
#include "hebdate/zmanim/solar.h"
#include "hebdate/zmanim/zmanim_rules.h"

namespace hebdate {
namespace {

using namespace std::chrono;
// Every time is taken from its whole second, so an instant is kept as one:
// nanosecond instants would not reach years before 1678 or after 2262.
using Instant = sys_seconds;

// The time-zone library counts years up to 32767; days beyond this reach
// have no times.
constexpr std::int64_t kFixedLimit = 10'000'000;

// Both ends are exclusive. Callers check this before dayOfFixed, which does no range check of its
// own.
bool withinReach(std::int64_t fixed) { return fixed > -kFixedLimit && fixed < kFixedLimit; }

struct Day {
  date::year_month_day ymd;  // proleptic Gregorian, as the astronomy counts
  sys_days utcMidnight;
  solar::SolarDay sky;  // noon and the Sun at noon, shared by every event of the day
};

// A day number equal to kUnixEpochFixed becomes 1970-01-01; earlier ones give negative day counts.
Day dayOfFixed(std::int64_t fixed, const cities::GeoLocation& loc) {
  sys_days d{days{fixed - kUnixEpochFixed}};
  date::year_month_day ymd{d};
  double jd = solar::julianDay(static_cast<int>(ymd.year()),
                               static_cast<int>(static_cast<unsigned>(ymd.month())),
                               static_cast<int>(static_cast<unsigned>(ymd.day())));
  return {ymd, d, solar::solarDayOf(jd, loc.longitude)};
}

std::optional<Instant> solarEvent(const cities::GeoLocation& loc, const Day& day,
                                  const solar::Horizon& horizon, solar::Event event) {
  auto h = solar::eventHoursUTC(day.sky, horizon, event);
  if (!h) return std::nullopt;
  sys_days base = day.utcMidnight;
  // The hour is in [0, 24) UTC, so the event may belong to the neighbouring UTC date; local solar
  // time tells which. At longitude 150 a sunrise at 20 h UTC gives 10 + 20 = 30, above 18, and
  // moves to the previous UTC day. At -120 a sunset at 2 h gives -8 + 2 = -6, below 6, and moves
  // to the next.
  double solarHour = loc.longitude / 15.0 + *h;
  if (event == solar::Event::Morning && solarHour > 18) base -= days{1};
  if (event == solar::Event::Evening && solarHour < 6) base += days{1};
  // The event rounded to the nanosecond, then taken at its whole second.
  std::int64_t ns = std::llround(*h * 3600e9);
  return Instant{base} + seconds{ns / 1'000'000'000};
}

// A dawn or nightfall angle below the horizon, with nothing added.
std::optional<Instant> belowHorizon(const cities::GeoLocation& loc, const Day& day, double angle,
                                    solar::Event event) {
  return solarEvent(loc, day, solar::horizonOf(loc.latitude, loc.longitude, 90.0 + angle), event);
}

// Sunrise and sunset share the day's zenith: the Sun's apparent radius, the
// refraction, and from a height the dip of the horizon.
solar::Horizon sunHorizon(const cities::GeoLocation& loc, const Day& day) {
  // The radius table is indexed by month and day in a common year, so a date has the same radius
  // in leap years too.
  int doy = solar::dayOfCommonYear(static_cast<int>(static_cast<unsigned>(day.ymd.month())),
                                   static_cast<int>(static_cast<unsigned>(day.ymd.day())));
  // At sea level this is about 90 + 0.267 + 0.567 = 90.833 degrees. A height adds its dip, which
  // makes sunrise earlier and sunset later.
  return solar::horizonOf(
      loc.latitude, loc.longitude,
      90.0 + solar::apparentRadius(doy) + solar::kRefraction + solar::horizonDip(loc.elevation));
}

struct SunriseSunset {
  std::optional<Instant> rise, set;
};

SunriseSunset sunriseSunset(const cities::GeoLocation& loc, const Day& day) {
  const solar::Horizon horizon = sunHorizon(loc, day);
  return {solarEvent(loc, day, horizon, solar::Event::Morning),
          solarEvent(loc, day, horizon, solar::Event::Evening)};
}

// For callers that need no sunrise, such as the previous evening in zmanimOn.
std::optional<Instant> sunset(const cities::GeoLocation& loc, const Day& day) {
  return solarEvent(loc, day, sunHorizon(loc, day), solar::Event::Evening);
}

// R + trunc(parts * (S - R) / 12), in whole seconds.
Instant hoursAfter(Instant start, Instant end, double parts) {
  // From 06:00:00 to 18:30:00 is 45000 s, so one part is 3750 s and 3 parts end at 09:07:30.
  double hour = static_cast<double>((end - start).count()) / 12.0;
  return start + seconds{static_cast<std::int64_t>(std::trunc(parts * hour))};
}

// Writes instants as the zone's "HH:MM"; the zone's offset is looked up once
// for the run of instants it covers, as a day's times share it. Without a
// zone the times are UTC.
class Formatter {
 public:
  explicit Formatter(const date::time_zone* zone) : zone_(zone) {}
  template <class Duration>
  std::string operator()(std::optional<sys_time<Duration>> t) const {
    return t ? (*this)(*t) : "";
  }

  template <class Duration>
  std::string operator()(sys_time<Duration> t) const {
    auto utc = floor<seconds>(t);
    // The empty info_ has begin equal to end, so the first call with a zone always looks it up.
    // Without a zone info_ keeps its zero offset.
    if (zone_ && (utc < info_.begin || utc >= info_.end)) info_ = zone_->get_info(utc);
    auto local = utc.time_since_epoch() + info_.offset;
    // Flooring to the day keeps the time of day positive before 1970: -3600 s lies in day -1 and
    // gives 23:00. Leftover seconds are dropped, not rounded.
    auto minute = duration_cast<minutes>(local - floor<days>(local)).count();
    const auto hh = minute / 60, mm = minute % 60;
    return {static_cast<char>('0' + hh / 10), static_cast<char>('0' + hh % 10), ':',
            static_cast<char>('0' + mm / 10), static_cast<char>('0' + mm % 10)};
  }

 private:
  const date::time_zone* zone_;
  // Changed by the const call operators, so one Formatter must not be shared between threads.
  mutable date::sys_info info_{};
};

void fillDayHours(ZmanimInfo& z, const Formatter& fmtTime, std::optional<Instant> rise,
                  std::optional<Instant> set) {
  if (!rise || !set) return;
  Instant r = *rise, s = *set;
  z.sofZmanShma = fmtTime(hoursAfter(r, s, 3));
  z.sofZmanTfilla = fmtTime(hoursAfter(r, s, 4));
  z.chatzot = fmtTime(hoursAfter(r, s, 6));
  // Fractions are parts of the same twelfth: with a day from 06:00 to 18:00 these three give
  // 12:30, 15:30 and 16:45.
  z.minchaGedola = fmtTime(hoursAfter(r, s, 6.5));
  z.minchaKetana = fmtTime(hoursAfter(r, s, 9.5));
  z.plagHaMincha = fmtTime(hoursAfter(r, s, 10.75));
  // The longer day adds 144 minutes, 12 to each hour, so its third hour ends 36 minutes before the
  // plain one and its fourth 24 minutes before.
  Instant a = r - minutes{72}, b = s + minutes{72};
  z.sofZmanShmaMGA = fmtTime(hoursAfter(a, b, 3));
  z.sofZmanTfillaMGA = fmtTime(hoursAfter(a, b, 4));
}

// Reads z.candleMinutes, which must be set first. A sunset at 18:20:40 with 18 minutes gives
// candles at 18:02, but havdalah45 at 19:06, since havdalah rounds up to 18:21.
void fillSunsetTimes(ZmanimInfo& z, const Formatter& fmtTime, std::optional<Instant> set) {
  if (!set) return;
  z.candleLighting = fmtTime(candleLightingAt(*set, z.candleMinutes));
  z.havdalah45 = fmtTime(havdalahAt(*set, 45));
  z.havdalah72 = fmtTime(havdalahAt(*set, 72));
}

// The middle of the night that ends at this day's sunrise, counted back from it. Truncating the
// half leaves an odd second on the later side: 18:00:00 to 06:00:01 gives 00:00:01.
std::string chatzotNight(const Formatter& fmtTime, std::optional<Instant> previousSet,
                         std::optional<Instant> rise) {
  if (!previousSet || !rise) return "";
  double nightHour = static_cast<double>((*rise - *previousSet).count()) / 12.0;
  return fmtTime(*rise - seconds{static_cast<std::int64_t>(std::trunc(6 * nightHour))});
}

}  // namespace

std::int64_t candleMinutesFor(const cities::GeoLocation& loc, std::int64_t candleMin) {
  if (candleMin >= 1) return candleMin;
  bool inIsraelBox = loc.latitude >= 29.4 && loc.latitude <= 33.6 && loc.longitude >= 34.2 &&
                     loc.longitude <= 36.0;
  return inIsraelBox ? 40 : 18;
}

ZmanimPlace placeOf(const cities::GeoLocation& loc, std::int64_t candleMin) {
  return {loc, loadTZ(loc.timezone), candleMinutesFor(loc, candleMin)};
}

ZmanimInfo zmanimOn(const ZmanimPlace& place, std::int64_t fixed) {
  const cities::GeoLocation& loc = place.location;
  ZmanimInfo z;
  z.cityName = loc.name;
  z.timezone = loc.timezone;
  z.candleMinutes = place.candleMinutes;
  // The name, zone and candle minutes are already filled, so a day out of reach still carries
  // them.
  if (!withinReach(fixed)) return z;

  Day today = dayOfFixed(fixed, loc);
  Formatter fmtTime(place.zone);
  auto [rise, set] = sunriseSunset(loc, today);
  auto tzeit = belowHorizon(loc, today, 7.083, solar::Event::Evening);
  z.alotHaShachar = fmtTime(belowHorizon(loc, today, 16.1, solar::Event::Morning));
  z.misheyakir = fmtTime(belowHorizon(loc, today, 11.5, solar::Event::Morning));
  z.sunrise = fmtTime(rise);
  z.sunset = fmtTime(set);
  z.tzeit = fmtTime(tzeit);
  // Counted from the instant, seconds included: 19:00:20 becomes 18:46:50 and shows 18:46.
  if (tzeit) z.beinHashmashos = fmtTime(*tzeit - seconds{13 * 60 + 30});
  fillDayHours(z, fmtTime, rise, set);
  fillSunsetTimes(z, fmtTime, set);
  // The first day within reach has no previous day within it, so its night time stays empty.
  if (withinReach(fixed - 1))
    z.chatzotNight = chatzotNight(fmtTime, sunset(loc, dayOfFixed(fixed - 1, loc)), rise);
  return z;
}

// Takes the same steps as zmanimOn so that the texts agree, but computes two solar events instead
// of six.
CellZmanim cellZmanimOn(const ZmanimPlace& place, std::int64_t fixed, CellEvening evening) {
  CellZmanim c;
  if (!withinReach(fixed)) return c;
  const cities::GeoLocation& loc = place.location;
  Day today = dayOfFixed(fixed, loc);
  Formatter fmtTime(place.zone);
  auto [rise, set] = sunriseSunset(loc, today);
  c.sunrise = fmtTime(rise);
  c.sunset = fmtTime(set);
  if (set && evening == CellEvening::CandleLighting)
    c.candleLighting = fmtTime(candleLightingAt(*set, place.candleMinutes));
  if (set && evening == CellEvening::Havdalah) c.havdalah45 = fmtTime(havdalahAt(*set, 45));
  return c;
}

tamrivo::Result<ZmanimInfo> ComputeZmanim(const cities::GeoLocation& loc, std::int64_t year,
                                          std::int64_t month, std::int64_t day,
                                          std::int64_t candleMin) {
  auto fixed = fixedFromGregorian(year, month, day);
  // Only a rejected date is an error; a valid date out of reach succeeds with empty times.
  if (!fixed) return std::unexpected(fixed.error());
  return zmanimOn(placeOf(loc, candleMin), *fixed);
}

void to_json(nlohmann::json& j, const ZmanimInfo& z) { tamrivo::json::writeFields(j, z); }

}  // namespace hebdate
