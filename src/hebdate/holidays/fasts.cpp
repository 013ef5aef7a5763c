#include "hebdate/holidays/fasts.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace hebdate::observance {
namespace {

// The public fasts by their source description; the firstborns' fast and the
// monthly Yom Kippur Katan carry the minor class too but are kept by few.
constexpr std::array<std::pair<std::string_view, FastKind>, 7> kPublicFasts{{
    {"Tzom Gedaliah", FastKind::FromDawn},
    {"Asara B'Tevet", FastKind::FromDawn},
    {"Ta'anit Esther", FastKind::FromDawn},
    {"Tzom Tammuz", FastKind::FromDawn},
    {"Yom Kippur", FastKind::FromEve},
    {"Tish'a B'Av", FastKind::FromEve},
    {"Tish'a B'Av (observed)", FastKind::FromEve},
}};

FastKind kindOfEvent(const HolidayEvent& e) {
  for (const auto& [description, kind] : kPublicFasts)
    if (e.description == description) return kind;
  return FastKind::None;
}

}  // namespace

FastKind fastKindOn(const YearObservances& year, std::int64_t fixed) {
  auto first = std::lower_bound(year.events.begin(), year.events.end(), fixed,
                                [](const HolidayEvent& e, std::int64_t d) { return e.fixed < d; });
  for (auto it = first; it != year.events.end() && it->fixed == fixed; ++it)
    if (auto kind = kindOfEvent(*it); kind != FastKind::None) return kind;
  return FastKind::None;
}

}  // namespace hebdate::observance
