#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>

#include "common/record_fields.h"

namespace store {

// A free text pinned to one Hebrew day, with the Gregorian date of that day.
// The dates and `createdAt` are fixed at insert; updates change title and body.
struct Note {
  std::int64_t id = 0;
  std::int64_t hy = 0;
  std::int64_t hm = 0;
  std::int64_t hd = 0;
  std::int64_t gy = 0;
  std::int64_t gm = 0;
  std::int64_t gd = 0;
  std::string title;
  std::string body;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const Note&) const = default;
};

constexpr auto fieldsOf(std::type_identity<Note>) {
  using tamrivo::fields::key;
  return tamrivo::fields::record(
      "Note", key("id", &Note::id), key("hy", &Note::hy), key("hm", &Note::hm),
      key("hd", &Note::hd), key("gy", &Note::gy), key("gm", &Note::gm), key("gd", &Note::gd),
      key("title", &Note::title), key("body", &Note::body), key("createdAt", &Note::createdAt),
      key("updatedAt", &Note::updatedAt));
}

void to_json(nlohmann::json& j, const Note& n);
void from_json(const nlohmann::json& j, Note& n);

}  // namespace store
