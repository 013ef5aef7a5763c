#pragma once

// A record's JSON keys declared once, beside the record: each key bound to its
// member, in the order the page's description lists them. The encoder, the
// strict decoder, the reply writer and the description all walk this one list,
// so a key cannot be renamed in one of them alone.
//
// A record declares its list, with the name the page knows it by, as a
// function found by argument-dependent lookup:
//
//   constexpr auto fieldsOf(std::type_identity<Note>) {
//     using tamrivo::fields::key;
//     return tamrivo::fields::record("Note", key("id", &Note::id), key("title", &Note::title));
//   }

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace tamrivo::fields {

// A closed set of texts: the page sees a union of literals, not any text.
struct Literals {
  std::string_view name;
  std::span<const std::string_view> values;
};

enum class Presence {
  Always,
  // Left out of the object when the value is empty (a text with nothing in it).
  OmittedWhenEmpty,
};

template <class R, class M>
struct Field {
  using Record = R;
  using Member = M;
  std::string_view key;
  M R::*member;
  Presence presence = Presence::Always;
  const Literals* literals = nullptr;  // a text that only ever holds one of these
};

template <class R, class M>
constexpr Field<R, M> key(std::string_view k, M R::*member) {
  return {k, member};
}

template <class R, class M>
constexpr Field<R, M> key(std::string_view k, M R::*member, const Literals& set) {
  static_assert(std::is_same_v<M, std::string>, "only a text holds a closed set of texts");
  return {k, member, Presence::Always, &set};
}

template <class R, class M>
constexpr Field<R, M> omittedWhenEmpty(std::string_view k, M R::*member) {
  return {k, member, Presence::OmittedWhenEmpty};
}

template <class... F>
struct RecordFields {
  std::string_view name;  // the record's name in the page's types
  std::tuple<F...> list;
};

template <class... F>
constexpr RecordFields<F...> record(std::string_view name, F... fields) {
  return {name, std::tuple<F...>{fields...}};
}

template <class R>
concept HasFields = requires {
  fieldsOf(std::type_identity<R>{});
};

template <HasFields R>
inline constexpr auto kRecord = fieldsOf(std::type_identity<R>{});

template <HasFields R>
inline constexpr std::size_t kFieldCount = std::tuple_size_v<decltype(kRecord<R>.list)>;

// Calls `f` with each field, in declaration order.
template <HasFields R, class F>
constexpr void forEachField(F&& f) {
  std::apply([&](const auto&... field) { (f(field), ...); }, kRecord<R>.list);
}

namespace detail {

template <HasFields R>
constexpr auto keyOrder() {
  std::array<std::string_view, kFieldCount<R>> keys{};
  std::size_t n = 0;
  forEachField<R>([&](const auto& field) { keys[n++] = field.key; });
  std::array<std::size_t, kFieldCount<R>> order{};
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  for (std::size_t i = 1; i < order.size(); ++i)
    if (keys[order[i - 1]] == keys[order[i]]) throw "a record declares one key twice";
  return order;
}

template <HasFields R>
inline constexpr auto kKeyOrder = keyOrder<R>();

}  // namespace detail

// Calls `f` with each field in the byte order of the keys: the order in which a
// JSON object of nlohmann's (a sorted map) prints them.
template <HasFields R, class F>
constexpr void forEachFieldByKey(F&& f) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (f(std::get<detail::kKeyOrder<R>[I]>(kRecord<R>.list)), ...);
  }
  (std::make_index_sequence<kFieldCount<R>>{});
}

}  // namespace tamrivo::fields
