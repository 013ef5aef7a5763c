#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace store {

// A moment at which a notification is raised, filed under a Hebrew day.
// Created and deleted, never edited; firing only sets `fired`.
struct Reminder {
  std::int64_t id = 0;
  std::int64_t noteId = 0;  // stored only, never joined
  std::string title;
  std::string fireAt;  // as received; compared with the store's "now" as text
  std::int64_t hy = 0;
  std::int64_t hm = 0;
  std::int64_t hd = 0;
  bool enabled = false;
  bool fired = false;
  bool sound = false;
  std::string createdAt;
  bool operator==(const Reminder&) const = default;
};

void to_json(nlohmann::json& j, const Reminder& r);
void from_json(const nlohmann::json& j, Reminder& r);

}  // namespace store
