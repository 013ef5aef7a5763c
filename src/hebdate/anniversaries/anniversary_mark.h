#pragma once

// A yearly day as the views show it on the day it is kept.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/record_fields.h"

namespace hebdate {

inline constexpr std::string_view kAnniversaryKinds[] = {"yahrzeit", "birthday", "other"};
inline constexpr tamrivo::fields::Literals kAnniversaryKind{"AnniversaryKind", kAnniversaryKinds};

struct AnniversaryMark {
  std::int64_t id = 0;
  std::string kind;
  std::string name;
  std::int64_t count = 0;  // years since the original date
  bool operator==(const AnniversaryMark&) const = default;
};

constexpr auto fieldsOf(std::type_identity<AnniversaryMark>) {
  using tamrivo::fields::key;
  using M = AnniversaryMark;
  return tamrivo::fields::record("AnniversaryMark", key("id", &M::id),
                                 key("kind", &M::kind, kAnniversaryKind), key("name", &M::name),
                                 key("count", &M::count));
}

void to_json(nlohmann::json& j, const AnniversaryMark& m);

}  // namespace hebdate
