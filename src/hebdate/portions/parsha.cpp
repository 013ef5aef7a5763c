/*
 * Names the weekly portion for a Jewish date. The date becomes a day number, the Saturday closing
 * its week picks the schedule of its own year, and the reading found there is turned into Hebrew
 * and English names.
 */
#include "hebdate/portions/parsha.h"

#include "common/record_json.h"
#include "hebdate/holidays/holiday_cache.h"
#include "hebdate/portions/parsha_names.h"

namespace hebdate {

namespace {

constexpr std::string_view kMaqaf = "\u05BE";

// Needs a reading with a portion: portionName has no entry for 0, so parshaFor tests festival()
// first.
ParshaInfo infoOf(const observance::Reading& reading) {
  const auto& first = observance::portionName(reading.first);
  ParshaInfo info{std::string(first.he), std::string(first.en), reading.combined(), false};
  if (reading.combined()) {
    const auto& second = observance::portionName(reading.second);
    info.he += kMaqaf;
    info.he += second.he;
    info.en += '-';
    info.en += second.en;
  }
  return info;
}

}  // namespace

Result<std::optional<ParshaInfo>> parshaFor(const JewishDate& date, bool inIsrael) {
  auto day = fixedFromJewish(date.year, date.month, date.day);
  if (!day) return tamrivo::Fail(day.error().message);
  // With Rosh Hashana on a Thursday, Monday 27 Elul gives Saturday 3 Tishrei, so the lookup uses
  // date.year + 1.
  const std::int64_t saturday = observance::saturdayOnOrAfter(*day);
  // The week may end in the next year (the days before Rosh Hashana); that
  // Saturday belongs to the next year's schedule.
  const std::int64_t year = saturday >= newYearFixed(date.year + 1) ? date.year + 1 : date.year;
  const auto reading = observance::observancesOf(year, inIsrael)->readings.on(saturday);
  // A festival is a success with an empty value, not an error.
  if (!reading || reading->festival()) return std::nullopt;
  return infoOf(*reading);
}

void to_json(nlohmann::json& j, const ParshaInfo& p) { tamrivo::json::writeFields(j, p); }
void from_json(const nlohmann::json& j, ParshaInfo& p) { tamrivo::json::readFields(j, p); }

}  // namespace hebdate
