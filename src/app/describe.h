#pragma once

// The bound surface described for the page's typed bridge: each method's
// arguments and result, derived from the member function's own signature, and
// every record reachable from them with its JSON keys. A type is written as
// JSON: "number", "boolean", "string", "null", {"list": T}, {"nullable": T},
// {"record": name} or {"union": name} (a closed set of texts). A record that
// declares its fields (common/record_fields.h) is described from that list; one
// whose encoder is written by hand has a Record<> specialisation beside it.

#include <cstdint>
#include <expected>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/record_fields.h"
#include "common/result.h"

namespace app::describe {

using nlohmann::json;

using tamrivo::fields::Literals;

class Describer;

// Specialised for a record with a hand-written encoder: `name` and
// `fields(Fields<R>&)`, listing the keys exactly as its to_json writes them.
template <class R>
struct Record;

template <class R>
concept Described = tamrivo::fields::HasFields<R> || requires {
  Record<R>::name;
};

template <class T>
struct TypeOf {
  static_assert(Described<T>, "a bound method uses a record with no Record<> description");
  static json of(Describer& d);
};

class Describer {
 public:
  template <class T>
  json type() {
    return TypeOf<T>::of(*this);
  }
  template <class R>
  json record();
  json literals(const Literals& set) {
    unions_[std::string(set.name)] = std::vector<std::string>(set.values.begin(), set.values.end());
    return json{{"union", set.name}};
  }
  // A record that no C++ struct holds (an event's data): fields given as they are.
  void addRecord(const std::string& name, json fields) { records_[name] = std::move(fields); }

  json records() const {
    json out = json::array();
    for (const auto& [name, fields] : records_) out.push_back({{"name", name}, {"fields", fields}});
    return out;
  }
  json unions() const {
    json out = json::array();
    for (const auto& [name, values] : unions_) out.push_back({{"name", name}, {"values", values}});
    return out;
  }

 private:
  std::map<std::string, json> records_;
  std::map<std::string, std::vector<std::string>> unions_;
};

// The field list of one record, built by its Record<R>::fields.
template <class R>
class Fields {
 public:
  explicit Fields(Describer& d) : d_(d) {}
  template <class M>
  Fields& add(std::string_view key, M R::*) {
    return push(key, d_.type<M>(), false);
  }
  // A text field that only ever holds one of `set`.
  Fields& add(std::string_view key, std::string R::*, const Literals& set) {
    return push(key, d_.literals(set), false);
  }
  // A key that to_json leaves out when the value is empty.
  template <class M>
  Fields& omittedWhenEmpty(std::string_view key, M R::*) {
    return push(key, d_.type<M>(), true);
  }
  // One entry of the record's declared field list.
  template <class M>
  Fields& add(const tamrivo::fields::Field<R, M>& field) {
    const bool optional = field.presence == tamrivo::fields::Presence::OmittedWhenEmpty;
    if (field.literals) return push(field.key, d_.literals(*field.literals), optional);
    return push(field.key, d_.type<M>(), optional);
  }
  json list = json::array();

 private:
  Fields& push(std::string_view key, json type, bool optional) {
    json f{{"name", key}, {"type", std::move(type)}};
    if (optional) f["optional"] = true;
    list.push_back(std::move(f));
    return *this;
  }
  Describer& d_;
};

template <class R>
json Describer::record() {
  using tamrivo::fields::HasFields;
  std::string name;
  if constexpr (HasFields<R>)
    name = tamrivo::fields::kRecord<R>.name;
  else
    name = Record<R>::name;
  if (!records_.contains(name)) {
    records_[name] = nullptr;  // a record that contains itself stops here
    Fields<R> f(*this);
    if constexpr (HasFields<R>)
      tamrivo::fields::forEachField<R>([&](const auto& field) { f.add(field); });
    else
      Record<R>::fields(f);
    records_[name] = std::move(f.list);
  }
  return json{{"record", name}};
}

template <class T>
json TypeOf<T>::of(Describer& d) {
  return d.record<T>();
}

template <>
struct TypeOf<void> {
  static json of(Describer&) { return "null"; }
};
template <>
struct TypeOf<bool> {
  static json of(Describer&) { return "boolean"; }
};
template <>
struct TypeOf<std::int64_t> {
  static json of(Describer&) { return "number"; }
};
template <>
struct TypeOf<double> {
  static json of(Describer&) { return "number"; }
};
template <>
struct TypeOf<std::uint8_t> {
  static json of(Describer&) { return "number"; }
};
template <>
struct TypeOf<std::string> {
  static json of(Describer&) { return "string"; }
};
template <class T>
struct TypeOf<std::vector<T>> {
  static json of(Describer& d) { return json{{"list", d.type<T>()}}; }
};
template <class T>
struct TypeOf<std::optional<T>> {
  static json of(Describer& d) { return json{{"nullable", d.type<T>()}}; }
};
// A failure rejects the call, so the page sees only the value.
template <class T>
struct TypeOf<std::expected<T, tamrivo::Error>> {
  static json of(Describer& d) { return d.type<T>(); }
};

}  // namespace app::describe
