#pragma once

// Holidays, fasts and special days of a Hebrew date, for Israel or the
// Diaspora, and the Chanukah candle day.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/record_fields.h"
#include "hebdate/dates.h"
#include "hebdate/holidays/holiday_event.h"

namespace hebdate {

struct Holiday {
  std::string id;    // base name, e.g. "Sukkot" for every day of Sukkot
  std::string name;  // Hebrew, with niqqud
  std::string kind;  // "chag", "tzom", "rosh_chodesh", "erev", "national", "chol", "other"
  bool operator==(const Holiday&) const = default;
};

// Every kind kindOf answers.
inline constexpr std::string_view kHolidayKinds[] = {"chag",     "tzom", "rosh_chodesh", "erev",
                                                     "national", "chol", "other"};
inline constexpr tamrivo::fields::Literals kHolidayKind{"HolidayKind", kHolidayKinds};

constexpr auto fieldsOf(std::type_identity<Holiday>) {
  using tamrivo::fields::key;
  return tamrivo::fields::record("Holiday", key("id", &Holiday::id), key("name", &Holiday::name),
                                 key("kind", &Holiday::kind, kHolidayKind));
}

void to_json(nlohmann::json& j, const Holiday& h);
void from_json(const nlohmann::json& j, Holiday& h);

// In the order of the holiday source; empty when nothing falls on the date.
[[nodiscard]] Result<std::vector<Holiday>> holidaysFor(const JewishDate& date, bool inIsrael);

// Modern Israeli days other than the four national days are never shown.
bool keepHoliday(const HolidayEvent& event);

// The kind shown for an event: the first of its classes in order of weight.
std::string kindOf(const HolidayEvent& event);

// 1 on 25 Kislev up to 8 on the last day of Chanukah, else 0.
[[nodiscard]] Result<std::int64_t> chanukahDayFor(const JewishDate& date);

}  // namespace hebdate
