#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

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

void to_json(nlohmann::json& j, const Note& n);
void from_json(const nlohmann::json& j, Note& n);

}  // namespace store
