#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace store {

// A moment at which a notification is raised, filed under a Hebrew day.
// Created and deleted, never edited; firing only sets `Fired`.
struct Reminder {
  std::int64_t ID = 0;
  std::int64_t NoteID = 0;  // stored only, never joined
  std::string Title;
  std::string FireAt;  // as received; compared with the store's "now" as text
  std::int64_t Hy = 0;
  std::int64_t Hm = 0;
  std::int64_t Hd = 0;
  bool Enabled = false;
  bool Fired = false;
  bool Sound = false;
  std::string CreatedAt;
  bool operator==(const Reminder&) const = default;
};

void to_json(nlohmann::json& j, const Reminder& r);
void from_json(const nlohmann::json& j, Reminder& r);

}  // namespace store
