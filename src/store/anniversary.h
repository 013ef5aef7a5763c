#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>

#include "common/record_fields.h"

namespace store {

// A Hebrew date kept every year: a yahrzeit, a birthday or another yearly day.
// `adarRule` is "", "first", "second" or "both"; `remindDaysBefore` is -1 for
// no reminder, else 0..30 days ahead.
struct Anniversary {
  std::int64_t id = 0;
  std::string kind;
  std::string name;
  std::int64_t hy = 0;
  std::int64_t hm = 0;
  std::int64_t hd = 0;
  std::string adarRule;
  std::int64_t remindDaysBefore = -1;
  std::string note;
  std::string createdAt;
  std::string updatedAt;
  // The day kept ("hy-hm-hd") whose reminder was last given; the program's
  // own, never sent to the page nor taken from it.
  std::string remindedFor;
  bool operator==(const Anniversary&) const = default;
};

inline constexpr std::int64_t kMaxRemindDaysBefore = 30;

constexpr auto fieldsOf(std::type_identity<Anniversary>) {
  using tamrivo::fields::key;
  using A = Anniversary;
  return tamrivo::fields::record(
      "Anniversary", key("id", &A::id), key("kind", &A::kind), key("name", &A::name),
      key("hy", &A::hy), key("hm", &A::hm), key("hd", &A::hd), key("adarRule", &A::adarRule),
      key("remindDaysBefore", &A::remindDaysBefore), key("note", &A::note),
      key("createdAt", &A::createdAt), key("updatedAt", &A::updatedAt));
}

void to_json(nlohmann::json& j, const Anniversary& a);
void from_json(const nlohmann::json& j, Anniversary& a);

}  // namespace store
