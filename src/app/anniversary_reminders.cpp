/*
 * Finds which anniversary reminders have come due by comparing computed instants with the given
 * time. Each anniversary's kept days in this Hebrew year and the next become fixed day numbers, on
 * which the days ahead are subtracted before a local time is turned into a system instant. Nothing
 * is remembered between calls: a due day is returned again until the record's remindedFor equals
 * its key.
 */
#include "app/anniversary_reminders.h"

#include <date/tz.h>
#include <fmt/format.h>

#include "app/anniversary_days.h"

namespace app {
namespace {

constexpr std::chrono::minutes kMorning{9 * 60};

// "HH:MM" as minutes after midnight; nothing for an empty text.
std::optional<std::chrono::minutes> minutesOf(const std::string& hhmm) {
  // Only the length and the colon are tested; "18:45" gives 18 * 60 + 45 = 1125 minutes.
  if (hhmm.size() != 5 || hhmm[2] != ':') return std::nullopt;
  const int h = (hhmm[0] - '0') * 10 + (hhmm[1] - '0');
  const int m = (hhmm[3] - '0') * 10 + (hhmm[4] - '0');
  return std::chrono::minutes{h * 60 + m};
}

std::chrono::sys_seconds at(std::int64_t fixed, std::chrono::minutes time,
                            const date::time_zone* zone) {
  // Choosing the earliest settles local times that a clock change repeats or skips; without a
  // choice the date library throws for them.
  const date::local_seconds local{date::days{fixed - hebdate::kUnixEpochFixed} + time};
  return std::chrono::floor<std::chrono::seconds>(zone->to_sys(local, date::choose::earliest));
}

}  // namespace

std::chrono::sys_seconds reminderInstant(const store::Anniversary& a, std::int64_t kept,
                                         const hebdate::ViewSettings& view) {
  const date::time_zone* zone = hebdate::loadTZ(view.zoneName);
  // For kept day 100 and two days ahead this is day 98, so a yahrzeit's reminder falls at the
  // sunset of day 97, the other kinds' on the morning of 98.
  const std::int64_t day = kept - a.remindDaysBefore;
  if (a.kind == "yahrzeit" && view.location) {
    const auto place = hebdate::placeOf(*view.location, view.candleMinutes);
    const auto sunset = hebdate::cellZmanimOn(place, day - 1, hebdate::CellEvening::Plain).sunset;
    if (auto t = minutesOf(sunset)) return at(day - 1, *t, zone);
  }
  // Without a sunset (no place, or none that day) the morning rule serves.
  return at(day, kMorning, zone);
}

std::vector<DueAnniversary> dueAnniversaries(const std::vector<store::Anniversary>& all,
                                             const hebdate::ViewSettings& view,
                                             std::chrono::sys_seconds now) {
  std::vector<DueAnniversary> out;
  auto today = hebdate::JewishDateAt(view.zoneName, now);
  if (!today) return out;
  const std::int64_t todayFixed = *hebdate::fixedFromJewish(today->year, today->month, today->day);
  for (const auto& a : all) {
    if (a.remindDaysBefore < 0) continue;
    auto rule = ruleOf(a);
    if (!rule) continue;
    // Thirty days ahead reach at most into the next year.
    for (std::int64_t y = std::max(today->year, a.hy + 1); y <= today->year + 1; ++y) {
      for (const auto& d : hebdate::observedIn(*rule, y)) {
        const std::int64_t kept = *hebdate::fixedFromJewish(d.year, d.month, d.day);
        const std::string key = fmt::format("{}-{}-{}", d.year, d.month, d.day);
        // A day kept today still passes. The key includes the year, so a mark for one year does
        // not silence the next.
        if (kept < todayFixed || key == a.remindedFor) continue;
        if (reminderInstant(a, kept, view) <= now) out.push_back({a, d, key});
      }
    }
  }
  return out;
}

}  // namespace app
