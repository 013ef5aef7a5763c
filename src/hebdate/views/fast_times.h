#pragma once

// When a fast day's fast starts and ends at a place.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <type_traits>

#include "common/record_fields.h"
#include "hebdate/holidays/fasts.h"
#include "hebdate/zmanim/zmanim.h"

namespace hebdate {

// `starts` is on the previous evening when `startsEve`; a time the Sun does
// not give that day is empty.
struct FastTimes {
  bool startsEve = false;
  std::string starts;
  std::string ends;
  bool operator==(const FastTimes&) const = default;
};

constexpr auto fieldsOf(std::type_identity<FastTimes>) {
  using tamrivo::fields::key;
  return tamrivo::fields::record("FastTimes", key("startsEve", &FastTimes::startsEve),
                                 key("starts", &FastTimes::starts), key("ends", &FastTimes::ends));
}

void to_json(nlohmann::json& j, const FastTimes& f);

// Dawn to nightfall of the day, or the previous day's sunset to the day's
// nightfall; nothing on a day without a fast.
std::optional<FastTimes> fastTimesOn(observance::FastKind kind, const ZmanimPlace& place,
                                     std::int64_t fixed);

}  // namespace hebdate
