#include "store/meeting.h"

#include <nlohmann/json.hpp>

#include "common/json_fields.h"
#include "common/utf8.h"
#include "store/meeting_palette.h"

namespace store {

void to_json(nlohmann::json& j, const Meeting& m) {
  j = nlohmann::json{{"id", m.ID},           {"title", m.Title},         {"body", m.Body},
                     {"startAt", m.StartAt}, {"endAt", m.EndAt},         {"color", m.Color},
                     {"createdAt", m.CreatedAt}, {"updatedAt", m.UpdatedAt}};
}

void from_json(const nlohmann::json& j, Meeting& m) {
  using tamrivo::json::field;
  m = Meeting{};
  field(j, "id", m.ID);
  field(j, "title", m.Title);
  field(j, "body", m.Body);
  field(j, "startAt", m.StartAt);
  field(j, "endAt", m.EndAt);
  field(j, "color", m.Color);
  field(j, "createdAt", m.CreatedAt);
  field(j, "updatedAt", m.UpdatedAt);
}

std::string_view defaultMeetingColor(std::string_view title) {
  std::uint16_t h = 0;  // wraps at 65536 by its type
  tamrivo::forEachCodePoint(title, [&](char32_t c) { h = static_cast<std::uint16_t>(h * 31u + c); });
  return kMeetingPalette[h % kMeetingPalette.size()];
}

}  // namespace store
