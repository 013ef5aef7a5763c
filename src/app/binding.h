#pragma once

// Binding App member functions, and the store's for the methods that need
// nothing else, into the method table: the arguments are decoded from the
// member function's own signature, the result written back as JSON text
// straight from the record's fields.

#include <fmt/format.h>

#include <array>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/describe.h"
#include "common/error_codes.h"
#include "common/json_fields.h"
#include "common/json_writer.h"

namespace app {

using nlohmann::json;
// Answers the result's JSON text.
using Handler = std::function<Result<std::string>(App&, const json&)>;

// The names of a method's arguments, as the page's bridge shows them.
template <size_t N>
using ArgNames = std::array<std::string_view, N>;

class MethodTable {
 public:
  template <class R, class... Args>
  void add(std::string name, R (App::*fn)(Args...), ArgNames<sizeof...(Args)> argNames = {});
  // A method that needs nothing but the store: "store not ready" without
  // one, else the store's own member function, or a function handed the store.
  template <class R, class... Args>
  void addStore(std::string name, R (store::Store::*fn)(Args...),
                ArgNames<sizeof...(Args)> argNames = {});
  template <class R, class... Args>
  void addStore(std::string name, R (*fn)(store::Store&, Args...),
                ArgNames<sizeof...(Args)> argNames = {});
  // An event the backend sends; `Data` is void for one without data.
  template <class Data>
  void addEvent(std::string name) {
    events_.push_back({{"name", std::move(name)}, {"data", describer_.type<Data>()}});
  }
  const Handler* find(std::string_view name) const {
    auto it = methods_.find(name);
    return it == methods_.end() ? nullptr : &it->second.handler;
  }
  // {"methods", "records", "unions", "events"}: what the page's types are made from.
  json describe() const;

 private:
  struct Entry {
    Handler handler;
    json description;
  };
  template <class R, class... Args, class Fn>
  void insert(std::string name, ArgNames<sizeof...(Args)> argNames, Fn fn);
  std::map<std::string, Entry, std::less<>> methods_;
  describe::Describer describer_;
  json events_ = json::array();
};

namespace detail {

template <class T>
struct IsExpected : std::false_type {};
template <class T>
struct IsExpected<std::expected<T, tamrivo::Error>> : std::true_type {};

template <class R>
Result<std::string> encodeResult(R&& r) {
  using T = std::decay_t<R>;
  if constexpr (IsExpected<T>::value) {
    if (!r) return std::unexpected(r.error());
    if constexpr (std::is_void_v<typename T::value_type>) {
      return "null";
    } else {
      return tamrivo::json::toText(std::move(*r));
    }
  } else {
    return tamrivo::json::toText(std::move(r));
  }
}

// The type an argument is decoded into: a text the method only reads
// arrives as a text of its own.
template <class T>
struct Decoded {
  using type = std::decay_t<T>;
};
template <class T>
requires std::is_same_v<std::decay_t<T>, std::string_view>
struct Decoded<T> {
  using type = std::string;
};
template <class T>
using DecodedT = typename Decoded<T>::type;

// T must be default-constructible, since decodeValue fills an existing object. Both exception
// kinds leave as DecodeError, the one type bindMethod catches; index 1 is reported as "argument
// 2".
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
  // Braces fix left-to-right evaluation, so the first bad argument is the one reported.
  return std::tuple<Args...>{decodeArg<Args>(args, I)...};
}

}  // namespace detail

// `fn(app, args...)` runs the method once its arguments are decoded.
template <class R, class... Args, class Fn>
Handler bindMethod(std::string name, Fn fn) {
  return [name = std::move(name), fn](App& app, const json& args) -> Result<std::string> {
    static const json kNoArgs = json::array();
    const json& list = args.is_null() ? kNoArgs : args;
    if (!list.is_array())
      return tamrivo::Fail(name + ": arguments must be a list", tamrivo::codes::kBadRequest);
    if (list.size() != sizeof...(Args))
      return tamrivo::Fail(
          fmt::format("{}: expected {} arguments, got {}", name, sizeof...(Args), list.size()),
          tamrivo::codes::kBadRequest);
    std::tuple<detail::DecodedT<Args>...> decoded;
    try {
      decoded =
          detail::decodeArgs<detail::DecodedT<Args>...>(list, std::index_sequence_for<Args...>{});
    } catch (const tamrivo::json::DecodeError& e) {
      return tamrivo::Fail(fmt::format("{}: {}", name, e.what()), tamrivo::codes::kBadRequest);
    }
    if constexpr (std::is_void_v<R>) {
      std::apply([&](auto&... a) { fn(app, std::move(a)...); }, decoded);
      return "null";
    } else {
      return detail::encodeResult(
          std::apply([&](auto&... a) { return fn(app, std::move(a)...); }, decoded));
    }
  };
}

template <class R, class... Args, class Fn>
void MethodTable::insert(std::string name, ArgNames<sizeof...(Args)> argNames, Fn fn) {
  json args = json::array();
  size_t i = 0;
  ((args.push_back(
        json{{"name", argNames[i]}, {"type", describer_.type<detail::DecodedT<Args>>()}}),
    ++i),
   ...);
  (void)i;
  (void)argNames;
  json description{{"name", name}, {"args", std::move(args)}, {"result", describer_.type<R>()}};
  Handler h = bindMethod<R, Args...>(name, std::move(fn));
  methods_.insert_or_assign(std::move(name), Entry{std::move(h), std::move(description)});
}

template <class R, class... Args>
void MethodTable::add(std::string name, R (App::*fn)(Args...), ArgNames<sizeof...(Args)> argNames) {
  insert<R, Args...>(std::move(name), argNames, [fn](App& app, auto&&... a) -> R {
    return (app.*fn)(std::forward<decltype(a)>(a)...);
  });
}

template <class R, class... Args>
void MethodTable::addStore(std::string name, R (store::Store::*fn)(Args...),
                           ArgNames<sizeof...(Args)> argNames) {
  static_assert(detail::IsExpected<R>::value, "a store method answers a Result or a Status");
  insert<R, Args...>(std::move(name), argNames, [fn](App& app, auto&&... a) -> R {
    auto st = app.requireStore();
    if (!st) return std::unexpected(st.error());
    return ((**st).*fn)(std::forward<decltype(a)>(a)...);
  });
}

template <class R, class... Args>
void MethodTable::addStore(std::string name, R (*fn)(store::Store&, Args...),
                           ArgNames<sizeof...(Args)> argNames) {
  static_assert(detail::IsExpected<R>::value, "a store method answers a Result or a Status");
  insert<R, Args...>(std::move(name), argNames, [fn](App& app, auto&&... a) -> R {
    auto st = app.requireStore();
    if (!st) return std::unexpected(st.error());
    return fn(**st, std::forward<decltype(a)>(a)...);
  });
}

inline json MethodTable::describe() const {
  json methods = json::array();
  for (const auto& [name, entry] : methods_) methods.push_back(entry.description);
  return {{"methods", std::move(methods)},
          {"records", describer_.records()},
          {"unions", describer_.unions()},
          {"events", events_}};
}

// Each group of methods registers itself here.
void registerSettingsMethods(MethodTable& t);
void registerDateMethods(MethodTable& t);
void registerViewMethods(MethodTable& t);
void registerTrayMethods(MethodTable& t);
void registerNoteMethods(MethodTable& t);
void registerAnniversaryMethods(MethodTable& t);
void registerReminderMethods(MethodTable& t);
void registerMeetingMethods(MethodTable& t);
void registerSearchMethods(MethodTable& t);
void registerWindowMethods(MethodTable& t);
void registerExportMethods(MethodTable& t);
void registerFeedMethods(MethodTable& t);

}  // namespace app
