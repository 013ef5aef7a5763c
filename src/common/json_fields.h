#pragma once

// Strict reading of record fields from JSON. A missing key (or null) leaves the
// field at its zero value; a present key of the wrong JSON type is a decoding
// error, so that a float never becomes an integer silently.

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tamrivo::json {

using nlohmann::json;

struct DecodeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline std::string typeName(const json& j) { return j.type_name(); }

inline void decodeValue(const json& j, std::string& out) {
  if (!j.is_string()) throw DecodeError("expected text, got " + typeName(j));
  out = j.get<std::string>();
}

inline void decodeValue(const json& j, bool& out) {
  if (!j.is_boolean()) throw DecodeError("expected boolean, got " + typeName(j));
  out = j.get<bool>();
}

inline void decodeValue(const json& j, double& out) {
  if (!j.is_number()) throw DecodeError("expected number, got " + typeName(j));
  out = j.get<double>();
}

template <class Int>
requires(std::is_integral_v<Int> && !std::is_same_v<Int, bool>) void decodeValue(const json& j,
                                                                                 Int& out) {
  if (j.is_number_unsigned()) {
    auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<Int>::max()))
      throw DecodeError("integer out of range");
    out = static_cast<Int>(v);
    return;
  }
  if (!j.is_number_integer()) throw DecodeError("expected integer, got " + typeName(j));
  auto v = j.get<std::int64_t>();
  if (v < static_cast<std::int64_t>(std::numeric_limits<Int>::min()) ||
      (v > 0 &&
       static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())))
    throw DecodeError("integer out of range");
  out = static_cast<Int>(v);
}

// Declared before their definitions so that lists, absent values and records
// nest in any order.
template <class T>
void decodeValue(const json& j, std::vector<T>& out);
template <class T>
void decodeValue(const json& j, std::optional<T>& out);
template <class T>
requires requires(const json& j, T& t) { from_json(j, t); }
void decodeValue(const json& j, T& out);

template <class T>
void decodeValue(const json& j, std::vector<T>& out) {
  if (!j.is_array()) throw DecodeError("expected list, got " + typeName(j));
  out.clear();
  for (const auto& e : j) {
    T v{};
    decodeValue(e, v);
    out.push_back(std::move(v));
  }
}

// Records: anything with an ADL from_json is decoded only from an object.
template <class T>
requires requires(const json& j, T& t) { from_json(j, t); }
void decodeValue(const json& j, T& out) {
  if (!j.is_object()) throw DecodeError("expected object, got " + typeName(j));
  from_json(j, out);
}

template <class T>
void decodeValue(const json& j, std::optional<T>& out) {
  if (j.is_null()) {
    out.reset();
    return;
  }
  T v{};
  decodeValue(j, v);
  out = std::move(v);
}

template <class T>
void field(const json& j, std::string_view key, T& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  try {
    decodeValue(*it, out);
  } catch (const DecodeError& e) {
    throw DecodeError(std::string(key) + ": " + e.what());
  }
}

// Lists that go to the page as null when empty.
template <class T>
json nullableList(const std::optional<std::vector<T>>& list) {
  if (!list || list->empty()) return nullptr;
  return json(*list);
}

}  // namespace tamrivo::json
