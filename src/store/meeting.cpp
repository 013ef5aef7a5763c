#include "store/meeting.h"

#include <nlohmann/json.hpp>

#include "common/json_fields.h"
#include "common/utf8.h"
#include "store/meeting_palette.h"

namespace store {

void to_json(nlohmann::json& j, const Meeting& m) {
  j = nlohmann::json{{"id", m.id},           {"title", m.title},         {"body", m.body},
                     {"startAt", m.startAt}, {"endAt", m.endAt},         {"color", m.color},
                     {"createdAt", m.createdAt}, {"updatedAt", m.updatedAt}};
}

void from_json(const nlohmann::json& j, Meeting& m) {
  using tamrivo::json::field;
  m = Meeting{};
  field(j, "id", m.id);
  field(j, "title", m.title);
  field(j, "body", m.body);
  field(j, "startAt", m.startAt);
  field(j, "endAt", m.endAt);
  field(j, "color", m.color);
  field(j, "createdAt", m.createdAt);
  field(j, "updatedAt", m.updatedAt);
}

std::string_view defaultMeetingColor(std::string_view title) {
  std::uint16_t h = 0;  // wraps at 65536 by its type
  tamrivo::forEachCodePoint(title, [&](char32_t c) { h = static_cast<std::uint16_t>(h * 31u + c); });
  return kMeetingPalette[h % kMeetingPalette.size()];
}

}  // namespace store
