#pragma once

// The omer count, from 16 Nisan to 5 Sivan, the same in Israel and abroad.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <type_traits>

#include "common/record_fields.h"
#include "hebdate/dates.h"

namespace hebdate {

struct OmerInfo {
  std::int64_t day = 0;    // 1..49
  std::int64_t weeks = 0;  // the week the day belongs to, 1..7
  std::int64_t days = 0;   // the day's place in that week, 1..7
  std::string text;        // the Hebrew counting sentence
  bool operator==(const OmerInfo&) const = default;
};

constexpr auto fieldsOf(std::type_identity<OmerInfo>) {
  using tamrivo::fields::key;
  using O = OmerInfo;
  return tamrivo::fields::record("OmerInfo", key("day", &O::day), key("weeks", &O::weeks),
                                 key("days", &O::days), key("text", &O::text));
}

void to_json(nlohmann::json& j, const OmerInfo& o);
void from_json(const nlohmann::json& j, OmerInfo& o);

// Absent outside the count. The flag is accepted for symmetry with the other
// calendar lookups; the count does not depend on it.
[[nodiscard]] Result<std::optional<OmerInfo>> omerFor(const JewishDate& date, bool inIsrael = true);

// The fixed day of 16 Nisan of a valid year, the first day of its count.
std::int64_t omerCountStart(std::int64_t year);
// The omer day (1..49) of a fixed day of that year, else 0.
std::int64_t omerDayOn(std::int64_t countStart, std::int64_t fixed);

// The counting sentence of day 1..49.
std::string omerSentence(std::int64_t day);

}  // namespace hebdate
