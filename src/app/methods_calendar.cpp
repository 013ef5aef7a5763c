// Bound methods over the date core and the city table. Each reads the settings
// afresh, so a city change applies to the very next call.

#include "app/app.h"
#include "app/binding.h"

namespace app {

namespace cities = hebdate::cities;

Result<hebdate::JewishDate> App::Today() {
  auto s = currentSettings();
  if (!s) return std::unexpected(s.error());
  return hebdate::TodayJewish(cities::zoneFor(s->cityId));
}

Result<hebdate::GregorianDate> App::JewishToGregorian(std::int64_t year, std::int64_t month,
                                                      std::int64_t day) {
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

std::vector<cities::City> App::ListCities() { return cities::All(); }

cities::City App::GetCity() {
  // A store that cannot be read answers Jerusalem, as an unknown city does.
  if (auto s = currentSettings())
    if (auto c = cities::Get(s->cityId)) return *c;
  return *cities::Get("jerusalem");
}

Status App::SetCity(std::string id) {
  if (!cities::Get(id)) return tamrivo::Fail("unknown city");
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  // One key, one statement: a settings save running at the same time keeps
  // every other value it wrote. The id is kept as typed; every lookup
  // normalises it again.
  return (*st)->SaveCity(id);
}

void registerCalendarMethods(MethodTable& t) {
  t.add("Today", &App::Today);
  t.add("JewishToGregorian", &App::JewishToGregorian, {"year", "month", "day"});
  t.add("GregorianToJewish", &App::GregorianToJewish, {"year", "month", "day"});
  t.add("StepMonth", &App::StepMonth, {"year", "month", "step"});
  t.add("ShiftMonths", &App::ShiftMonths, {"year", "month", "count"});
  t.add("ListCities", &App::ListCities);
  t.add("GetCity", &App::GetCity);
  t.add("SetCity", &App::SetCity, {"id"});
}

}  // namespace app
