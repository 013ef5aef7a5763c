#pragma once

// nlohmann's JSON form of a record that declares its fields (record_fields.h):
// a record's to_json and from_json are one call each into here.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/json_fields.h"
#include "common/record_fields.h"

namespace tamrivo::json {

template <class T>
nlohmann::json encodeValue(const T& v) {
  return nlohmann::json(v);
}

// An absent value is null, on the page as in the description ({"nullable": T}).
template <class T>
nlohmann::json encodeValue(const std::optional<T>& v) {
  return v ? encodeValue(*v) : nlohmann::json(nullptr);
}

template <class T>
bool isEmptyValue(const T& v) {
  if constexpr (requires { v.empty(); })
    return v.empty();
  else
    return false;
}

template <fields::HasFields R>
void writeFields(nlohmann::json& j, const R& r) {
  j = nlohmann::json::object();
  auto& object = j.template get_ref<nlohmann::json::object_t&>();
  fields::forEachField<R>([&](const auto& field) {
    const auto& value = r.*field.member;
    if (field.presence == fields::Presence::OmittedWhenEmpty && isEmptyValue(value)) return;
    object.emplace(field.key, encodeValue(value));
  });
}

// Strict, as `field` reads: a missing or null key leaves the zero value, a key
// of the wrong JSON type is a DecodeError naming the key.
template <fields::HasFields R>
void readFields(const nlohmann::json& j, R& r) {
  r = R{};
  fields::forEachField<R>([&](const auto& f) { field(j, f.key, r.*f.member); });
}

}  // namespace tamrivo::json
