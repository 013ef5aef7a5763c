/*
 * Works out when a fast starts and ends at a place from the day's zmanim, and writes the result to
 * JSON.
 */
#include "hebdate/views/fast_times.h"

#include "common/record_json.h"

namespace hebdate {

std::optional<FastTimes> fastTimesOn(observance::FastKind kind, const ZmanimPlace& place,
                                     std::int64_t fixed) {
  using observance::FastKind;
  if (kind == FastKind::None) return std::nullopt;
  ZmanimInfo day = zmanimOn(place, fixed);
  if (kind == FastKind::FromDawn) return FastTimes{false, day.alotHaShachar, day.tzeit};
  // The start belongs to the eve, so its sunset is read for fixed - 1.
  return FastTimes{true, cellZmanimOn(place, fixed - 1, CellEvening::Plain).sunset, day.tzeit};
}

void to_json(nlohmann::json& j, const FastTimes& f) { tamrivo::json::writeFields(j, f); }

}  // namespace hebdate
