#pragma once

// The weekly Torah portion of a date's week.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <type_traits>

#include "common/record_fields.h"
#include "hebdate/dates.h"

namespace hebdate {

struct ParshaInfo {
  std::string he;         // a combined portion joins the names with a maqaf
  std::string en;         // ... and with "-" in English
  bool isDouble = false;  // a combined portion, sent as "double"
  bool chag = false;      // festival Saturdays give no record, so always false
  bool operator==(const ParshaInfo&) const = default;
};

constexpr auto fieldsOf(std::type_identity<ParshaInfo>) {
  using tamrivo::fields::key;
  using P = ParshaInfo;
  return tamrivo::fields::record("ParshaInfo", key("he", &P::he), key("en", &P::en),
                                 key("double", &P::isDouble), key("chag", &P::chag));
}

void to_json(nlohmann::json& j, const ParshaInfo& p);
void from_json(const nlohmann::json& j, ParshaInfo& p);

// The portion of the Saturday that ends the date's week (Sunday to Saturday);
// absent when that Saturday is a festival with no weekly portion.
[[nodiscard]] Result<std::optional<ParshaInfo>> parshaFor(const JewishDate& date, bool inIsrael);

}  // namespace hebdate
