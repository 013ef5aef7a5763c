#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace store {

// A free text pinned to one Hebrew day, with the Gregorian date of that day.
// The dates and `CreatedAt` are fixed at insert; updates change title and body.
struct Note {
  std::int64_t ID = 0;
  std::int64_t Hy = 0;
  std::int64_t Hm = 0;
  std::int64_t Hd = 0;
  std::int64_t Gy = 0;
  std::int64_t Gm = 0;
  std::int64_t Gd = 0;
  std::string Title;
  std::string Body;
  std::string CreatedAt;
  std::string UpdatedAt;
  bool operator==(const Note&) const = default;
};

void to_json(nlohmann::json& j, const Note& n);
void from_json(const nlohmann::json& j, Note& n);

}  // namespace store
