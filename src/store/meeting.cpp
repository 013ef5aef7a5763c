#include "store/meeting.h"

#include <array>

#include "common/record_json.h"
#include "common/utf8.h"

namespace store {

void to_json(nlohmann::json& j, const Meeting& m) { tamrivo::json::writeFields(j, m); }
void from_json(const nlohmann::json& j, Meeting& m) { tamrivo::json::readFields(j, m); }

std::string_view defaultMeetingColor(std::string_view title) {
  static constexpr std::array<std::string_view, 7> kPalette = {
      "#3b82f6", "#6366f1", "#0ea5e9", "#14b8a6", "#f59e0b", "#f43f5e", "#a855f7"};
  std::uint16_t h = 0;  // wraps at 65536 by its type
  tamrivo::forEachCodePoint(title, [&](char32_t c) { h = static_cast<std::uint16_t>(h * 31u + c); });
  return kPalette[h % kPalette.size()];
}

}  // namespace store
