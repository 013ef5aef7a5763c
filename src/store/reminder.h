#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>

#include "common/record_fields.h"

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

constexpr auto fieldsOf(std::type_identity<Reminder>) {
  using tamrivo::fields::key;
  using R = Reminder;
  return tamrivo::fields::record("Reminder", key("id", &R::id), key("noteId", &R::noteId),
                                 key("title", &R::title), key("fireAt", &R::fireAt),
                                 key("hy", &R::hy), key("hm", &R::hm), key("hd", &R::hd),
                                 key("enabled", &R::enabled), key("fired", &R::fired),
                                 key("sound", &R::sound), key("createdAt", &R::createdAt));
}

void to_json(nlohmann::json& j, const Reminder& r);
void from_json(const nlohmann::json& j, Reminder& r);

}  // namespace store
