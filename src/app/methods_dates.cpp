// Bound methods over the date core: today in the chosen city's zone,
// conversions and month steps.

#include "app/app.h"
#include "app/binding.h"
#include "app/place.h"

namespace app {

Result<hebdate::JewishDate> App::Today() {
  // Read on each call, so a changed place applies to the next one. Unreadable settings return
  // their error instead of a date in some default zone.
  auto s = currentSettings();
  if (!s) return std::unexpected(s.error());
  return hebdate::TodayJewish(zoneOfSettings(*s));
}

Result<hebdate::GregorianDate> App::JewishToGregorian(std::int64_t year, std::int64_t month,
                                                      std::int64_t day) {
  // Uses no settings or store, like the other conversions and steps below, so it still answers
  // when Today fails.
  return hebdate::JewishToGregorian(year, month, day);
}

Result<hebdate::JewishDate> App::GregorianToJewish(std::int64_t year, std::int64_t month,
                                                   std::int64_t day) {
  return hebdate::GregorianToJewish(year, month, day);
}

Result<hebdate::YearMonth> App::StepMonth(std::int64_t year, std::int64_t month,
                                          std::int64_t step) {
  return hebdate::StepMonth(year, month, step);
}

Result<hebdate::YearMonth> App::ShiftMonths(std::int64_t year, std::int64_t month,
                                            std::int64_t count) {
  return hebdate::ShiftMonths(year, month, count);
}

void registerDateMethods(MethodTable& t) {
  t.add("Today", &App::Today);
  // The names follow the parameter order, as arguments arrive in a JSON array. All three are
  // std::int64_t, so swapped names would still compile but describe the call wrongly to the page.
  t.add("JewishToGregorian", &App::JewishToGregorian, {"year", "month", "day"});
  t.add("GregorianToJewish", &App::GregorianToJewish, {"year", "month", "day"});
  t.add("StepMonth", &App::StepMonth, {"year", "month", "step"});
  t.add("ShiftMonths", &App::ShiftMonths, {"year", "month", "count"});
}

}  // namespace app
