#pragma once

// Binding App member functions into the method table: the arguments are
// decoded from the member function's own signature, the result encoded back.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/app.h"
#include "common/json_fields.h"

namespace app {

using nlohmann::json;
using Handler = std::function<Result<json>(App&, const json&)>;

class MethodTable {
 public:
  void addHandler(std::string name, Handler h) { methods_.emplace(std::move(name), std::move(h)); }
  template <class Fn>
  void add(std::string name, Fn fn);
  const Handler* find(std::string_view name) const {
    auto it = methods_.find(name);
    return it == methods_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, Handler, std::less<>> methods_;
};

namespace detail {

template <class T>
struct IsExpected : std::false_type {};
template <class T>
struct IsExpected<std::expected<T, tamrivo::Error>> : std::true_type {};

template <class T>
json encode(const T& v) {
  return json(v);
}
template <class T>
json encode(const std::optional<T>& v) {
  return v ? encode(*v) : json(nullptr);
}

template <class R>
Result<json> encodeResult(R&& r) {
  using T = std::decay_t<R>;
  if constexpr (IsExpected<T>::value) {
    if (!r) return std::unexpected(r.error());
    if constexpr (std::is_void_v<typename T::value_type>) {
      return json(nullptr);
    } else {
      return encode(*r);
    }
  } else {
    return encode(r);
  }
}

template <class T>
T decodeArg(const json& args, size_t index) {
  T v{};
  try {
    tamrivo::json::decodeValue(args[index], v);
  } catch (const tamrivo::json::DecodeError& e) {
    throw tamrivo::json::DecodeError(fmt::format("argument {}: {}", index + 1, e.what()));
  } catch (const nlohmann::json::exception& e) {
    throw tamrivo::json::DecodeError(fmt::format("argument {}: {}", index + 1, e.what()));
  }
  return v;
}

template <class... Args, size_t... I>
std::tuple<Args...> decodeArgs(const json& args, std::index_sequence<I...>) {
  return std::tuple<Args...>{decodeArg<Args>(args, I)...};
}

}  // namespace detail

template <class R, class... Args>
Handler bindMethod(std::string name, R (App::*fn)(Args...)) {
  return [name = std::move(name), fn](App& app, const json& args) -> Result<json> {
    static const json kNoArgs = json::array();
    const json& list = args.is_null() ? kNoArgs : args;
    if (!list.is_array()) return tamrivo::Fail(name + ": arguments must be a list");
    if (list.size() != sizeof...(Args))
      return tamrivo::Fail(fmt::format("{}: expected {} arguments, got {}", name,
                                       sizeof...(Args), list.size()));
    std::tuple<std::decay_t<Args>...> decoded;
    try {
      decoded = detail::decodeArgs<std::decay_t<Args>...>(list, std::index_sequence_for<Args...>{});
    } catch (const tamrivo::json::DecodeError& e) {
      return tamrivo::Fail(fmt::format("{}: {}", name, e.what()));
    }
    if constexpr (std::is_void_v<R>) {
      std::apply([&](auto&... a) { (app.*fn)(std::move(a)...); }, decoded);
      return json(nullptr);
    } else {
      return detail::encodeResult(
          std::apply([&](auto&... a) { return (app.*fn)(std::move(a)...); }, decoded));
    }
  };
}

template <class Fn>
void MethodTable::add(std::string name, Fn fn) {
  addHandler(name, bindMethod(name, fn));
}

// Each group of methods registers itself here.
void registerSettingsMethods(MethodTable& t);
void registerCalendarMethods(MethodTable& t);
void registerViewMethods(MethodTable& t);
void registerTrayMethods(MethodTable& t);
void registerNoteMethods(MethodTable& t);
void registerReminderMethods(MethodTable& t);
void registerMeetingMethods(MethodTable& t);
void registerSearchMethods(MethodTable& t);

}  // namespace app
