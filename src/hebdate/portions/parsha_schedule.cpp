#include "hebdate/portions/parsha_schedule.h"

#include <algorithm>
#include <cstddef>

#include "hebdate/dates.h"

namespace hebdate::observance {

namespace {

constexpr std::int64_t kTishrei = 7, kNisan = 1, kSivan = 3, kAv = 5;

// Saturdays given to a festival reading instead of the weekly portion: Rosh
// Hashana, Yom Kippur, Sukkot to Shmini Atzeret, Pesach and Shavuot, each with
// its second festival day outside Israel.
bool isFestivalDay(const YearCalendar& cal, std::int64_t day, bool inIsrael) {
  const std::int64_t extra = inIsrael ? 0 : 1;
  auto within = [&](std::int64_t month, std::int64_t from, std::int64_t to) {
    return day >= cal.fixed(month, from) && day <= cal.fixed(month, to);
  };
  return within(kTishrei, 1, 2) || within(kTishrei, 10, 10) || within(kTishrei, 15, 22 + extra) ||
         within(kNisan, 15, 21 + extra) || within(kSivan, 6, 6 + extra);
}

// A run of portions that must be finished on the Saturdays before a fixed
// point of the year. When the run has fewer Saturdays than portions, pairs are
// read together, the pair named first in `combineOrder` first (a pair is named
// by its first portion).
struct Stretch {
  int firstPortion;
  int lastPortion;
  std::int64_t endsBefore;
  std::vector<int> combineOrder;
};

// The fixed points of the cycle: in a common year Tzav is read before Pesach
// and Bamidbar before Shavuot; in every year Devarim on the Saturday on or
// before 9 Av and the seven portions of consolation up to Nitzavim before Rosh
// Hashana. A common year reads Vayakhel and Pekudei apart only when there is
// room before Pesach; after Pesach it joins Tazria-Metzora and Acharei
// Mot-Kedoshim before Behar-Bechukotai. A leap year reads everything apart,
// except Matot-Masei and then Chukat-Balak when the summer runs short.
std::vector<Stretch> stretchesOf(const YearCalendar& cal) {
  const std::int64_t beforeAv10 = cal.fixed(kAv, 10);
  if (cal.leap()) {
    return {{1, 44, beforeAv10, {42, 39, 32, 29, 27, 22}}, {45, kNitzavim, cal.nextNewYear(), {}}};
  }
  return {{1, 25, cal.fixed(kNisan, 15), {22}},
          {26, 34, cal.fixed(kSivan, 6), {27, 29, 32}},
          {35, 44, beforeAv10, {42, 39}},
          {45, kNitzavim, cal.nextNewYear(), {}}};
}

// Assigns the stretch's portions to `slots` in order, combining as few pairs as
// the number of slots allows.
void fill(const Stretch& stretch, const std::vector<Reading*>& slots) {
  const int portions = stretch.lastPortion - stretch.firstPortion + 1;
  const auto excess = static_cast<std::ptrdiff_t>(portions) - std::ssize(slots);
  const auto pairs = std::clamp<std::ptrdiff_t>(excess, 0, std::ssize(stretch.combineOrder));
  auto combined = [&](int portion) {
    auto end = stretch.combineOrder.begin() + pairs;
    return std::find(stretch.combineOrder.begin(), end, portion) != end;
  };
  int portion = stretch.firstPortion;
  for (Reading* slot : slots) {
    if (portion > stretch.lastPortion) break;
    slot->first = portion;
    slot->second = combined(portion) ? portion + 1 : 0;
    portion += combined(portion) ? 2 : 1;
  }
}

}  // namespace

std::optional<Reading> ReadingSchedule::on(std::int64_t saturday) const {
  const std::int64_t offset = saturday - firstSaturday;
  if (offset < 0 || offset % 7 != 0) return std::nullopt;
  const auto index = static_cast<std::size_t>(offset / 7);
  if (index >= readings.size()) return std::nullopt;
  return readings[index];
}

std::optional<std::int64_t> ReadingSchedule::saturdayOf(int portion) const {
  for (std::size_t i = 0; i < readings.size(); ++i) {
    if (readings[i].first == portion) return firstSaturday + 7 * static_cast<std::int64_t>(i);
  }
  return std::nullopt;
}

namespace {

// The Saturdays of the schedule that carry a weekly portion, in order.
struct OpenSaturdays {
  std::vector<std::int64_t> days;
  std::vector<Reading*> slots;
};

OpenSaturdays openSaturdays(ReadingSchedule& schedule, const YearCalendar& cal, bool inIsrael) {
  OpenSaturdays open;
  for (std::size_t i = 0; i < schedule.readings.size(); ++i) {
    const std::int64_t day = schedule.firstSaturday + 7 * static_cast<std::int64_t>(i);
    if (isFestivalDay(cal, day, inIsrael)) continue;
    open.days.push_back(day);
    open.slots.push_back(&schedule.readings[i]);
  }
  return open;
}

// Between Rosh Hashana and Sukkot: Ha'azinu, preceded by Vayeilech when there
// are two such Saturdays (otherwise Vayeilech went with Nitzavim last year).
// Gives the index of the first Saturday after Sukkot.
std::size_t assignBeforeSukkot(const OpenSaturdays& open, const YearCalendar& cal) {
  const std::int64_t sukkot = cal.fixed(kTishrei, 15);
  std::size_t next = 0;
  while (next < open.days.size() && open.days[next] < sukkot) ++next;
  int portion = kHaazinu;
  for (std::size_t i = next; i-- > 0 && portion >= kVayeilech;) open.slots[i]->first = portion--;
  return next;
}

}  // namespace

ReadingSchedule buildReadingSchedule(const YearCalendar& cal, bool inIsrael) {
  ReadingSchedule schedule;
  schedule.firstSaturday = saturdayOnOrAfter(cal.newYear());
  for (std::int64_t day = schedule.firstSaturday; day < cal.nextNewYear(); day += 7) {
    schedule.readings.push_back({});
  }
  const OpenSaturdays open = openSaturdays(schedule, cal, inIsrael);
  std::size_t next = assignBeforeSukkot(open, cal);
  for (const Stretch& stretch : stretchesOf(cal)) {
    std::vector<Reading*> run;
    while (next < open.days.size() && open.days[next] < stretch.endsBefore) {
      run.push_back(open.slots[next++]);
    }
    fill(stretch, run);
  }

  // Nitzavim and Vayeilech are read together when the coming year has only one
  // Saturday before Sukkot, for Ha'azinu: its Rosh Hashana falls on a Thursday
  // or a Saturday.
  const std::int64_t nextNewYearDay = weekdayOf(cal.nextNewYear());
  if (!open.slots.empty() && (nextNewYearDay == 4 || nextNewYearDay == kSaturday)) {
    open.slots.back()->second = kVayeilech;
  }
  return schedule;
}

}  // namespace hebdate::observance
