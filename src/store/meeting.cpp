#include "store/meeting.h"

#include "common/record_json.h"
#include "common/utf8.h"
#include "store/meeting_palette.h"

namespace store {

void to_json(nlohmann::json& j, const Meeting& m) { tamrivo::json::writeFields(j, m); }
void from_json(const nlohmann::json& j, Meeting& m) { tamrivo::json::readFields(j, m); }

std::string_view defaultMeetingColor(std::string_view title) {
  std::uint16_t h = 0;  // wraps at 65536 by its type
  tamrivo::forEachCodePoint(title,
                            [&](char32_t c) { h = static_cast<std::uint16_t>(h * 31u + c); });
  return kMeetingPalette[h % kMeetingPalette.size()];
}

}  // namespace store
