#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/record_fields.h"

namespace store {

// A timed appointment. Start and end are stored exactly as received.
struct Meeting {
  std::int64_t id = 0;
  std::string title;
  std::string body;
  std::string startAt;
  std::string endAt;
  std::string color;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const Meeting&) const = default;
};

constexpr auto fieldsOf(std::type_identity<Meeting>) {
  using tamrivo::fields::key;
  using M = Meeting;
  return tamrivo::fields::record("Meeting", key("id", &M::id), key("title", &M::title),
                                 key("body", &M::body), key("startAt", &M::startAt),
                                 key("endAt", &M::endAt), key("color", &M::color),
                                 key("createdAt", &M::createdAt), key("updatedAt", &M::updatedAt));
}

void to_json(nlohmann::json& j, const Meeting& m);
void from_json(const nlohmann::json& j, Meeting& m);

// Whether a meeting's colour is one the page and the printed pages may draw:
// a CSS hex colour ("#rgb", "#rgba", "#rrggbb", "#rrggbbaa"), as the palette's
// are. Any other text would be CSS of the sender's choosing, url() included.
bool isMeetingColor(std::string_view color);

// The palette colour of a title: one title always gets the same colour.
std::string_view defaultMeetingColor(std::string_view title);

}  // namespace store
