/*
 * Converts meetings to and from JSON, checks colour texts and picks a title's default colour.
 */
#include "store/meeting.h"

#include <algorithm>

#include "common/record_json.h"
#include "common/utf8.h"
#include "store/meeting_palette.h"

namespace store {

void to_json(nlohmann::json& j, const Meeting& m) { tamrivo::json::writeFields(j, m); }
void from_json(const nlohmann::json& j, Meeting& m) { tamrivo::json::readFields(j, m); }

bool isMeetingColor(std::string_view color) {
  if (!color.starts_with('#')) return false;
  const auto digits = color.substr(1);
  const bool hex = std::ranges::all_of(digits, [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  });
  // A lone "#" passes the digit test, having none, and is refused here by its length.
  return hex &&
         (digits.size() == 3 || digits.size() == 4 || digits.size() == 6 || digits.size() == 8);
}

std::string_view defaultMeetingColor(std::string_view title) {
  std::uint16_t h = 0;  // wraps at 65536 by its type
  // "Ab" gives 65, then 65 * 31 + 98 = 2113; 2113 % 7 = 6 picks the last colour.
  tamrivo::forEachCodePoint(title,
                            [&](char32_t c) { h = static_cast<std::uint16_t>(h * 31u + c); });
  return kMeetingPalette[h % kMeetingPalette.size()];
}

}  // namespace store
