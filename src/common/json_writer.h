#pragma once

// JSON text written straight from the records, walking their field lists: the
// same bytes as dumpText(nlohmann::json(value)), without building the tree of
// nodes first (most of the cost of a month grid's answer went there).
// tests/common/json_writer_test.cpp holds the two paths together.

#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/error_codes.h"
#include "common/json_text.h"
#include "common/record_fields.h"

namespace tamrivo::json {

namespace detail {

// nlohmann's escapes: the two-character forms, other control characters as
// \u00XX in lower-case hex; everything from 0x20 up (DEL and UTF-8 included)
// goes through as it is.
inline std::string_view escapeOf(unsigned char c, std::array<char, 6>& buffer) {
  switch (c) {
    case '"':
      return "\\\"";
    case '\\':
      return "\\\\";
    case '\b':
      return "\\b";
    case '\f':
      return "\\f";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    default:
      break;
  }
  if (c >= 0x20) return {};
  static constexpr char kHex[] = "0123456789abcdef";
  buffer = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
  return {buffer.data(), buffer.size()};
}

}  // namespace detail

inline void appendString(std::string& out, std::string_view s) {
  const std::size_t start = out.size();
  out.push_back('"');
  std::array<char, 6> buffer;
  std::size_t plain = 0;  // the first byte not yet copied
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      auto at = static_cast<std::int32_t>(i);
      UChar32 cp;
      U8_NEXT(reinterpret_cast<const std::uint8_t*>(s.data()), at,
              static_cast<std::int32_t>(s.size()), cp);
      if (cp < 0) {
        // Invalid UTF-8 is rare (an old database, a folder name); nlohmann's
        // own replacement rules decide where each U+FFFD goes.
        out.resize(start);
        out += dumpText(nlohmann::json(std::string(s)));
        return;
      }
      i = static_cast<std::size_t>(at);
      continue;
    }
    const std::string_view escape = detail::escapeOf(c, buffer);
    if (escape.empty()) {
      ++i;
      continue;
    }
    out.append(s.data() + plain, i - plain);
    out += escape;
    plain = ++i;
  }
  out.append(s.data() + plain, s.size() - plain);
  out.push_back('"');
}

template <class Int>
requires(std::is_integral_v<Int> && !std::is_same_v<Int, bool>) void appendNumber(std::string& out,
                                                                                  Int v) {
  std::array<char, 24> buffer;
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
  out.append(buffer.data(), end);
}

// nlohmann prints a double as the shortest text that reads back to it (its own
// Grisu2 with its own exponent layout) and a NaN or an infinity as null; only
// its formatter gives the same bytes, so it is called here directly.
inline void appendNumber(std::string& out, double v) {
  if (!std::isfinite(v)) {
    out.append("null", 4);
    return;
  }
  std::array<char, 64> buffer;
  char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
  out.append(buffer.data(), end);
}

// Declared together so that each sees the others, records inside lists inside
// records included.
template <class T>
void appendValue(std::string& out, const T& v);
template <class T>
void appendValue(std::string& out, const std::optional<T>& v);
template <class T>
void appendValue(std::string& out, const std::vector<T>& list);

namespace detail {

// Keys are names such as "createdAt": printable ASCII with nothing to escape,
// so they are copied as they are.
template <fields::HasFields R>
consteval bool keysNeedNoEscape() {
  bool plain = true;
  fields::forEachField<R>([&](const auto& field) {
    for (char c : field.key) plain = plain && c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
  });
  return plain;
}

}  // namespace detail

template <fields::HasFields R>
void appendRecord(std::string& out, const R& r) {
  static_assert(detail::keysNeedNoEscape<R>(), "a record's key needs escaping");
  out.push_back('{');
  bool first = true;
  // nlohmann's objects are sorted maps: the keys print in byte order.
  fields::forEachFieldByKey<R>([&](const auto& field) {
    const auto& value = r.*field.member;
    if constexpr (requires { value.empty(); })
      if (field.presence == fields::Presence::OmittedWhenEmpty && value.empty()) return;
    if (first)
      out.push_back('"');
    else
      out.append(",\"", 2);
    first = false;
    out.append(field.key);
    out.append("\":", 2);
    appendValue(out, value);
  });
  out.push_back('}');
}

template <class T>
void appendValue(std::string& out, const T& v) {
  if constexpr (std::is_same_v<T, bool>) {
    out += v ? std::string_view("true") : std::string_view("false");
  } else if constexpr (std::is_arithmetic_v<T>) {
    appendNumber(out, v);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    appendString(out, v);
  } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
    out.append("null", 4);
  } else if constexpr (std::is_same_v<T, nlohmann::json>) {
    out += dumpText(v);
  } else if constexpr (fields::HasFields<T>) {
    appendRecord(out, v);
  } else {
    // A record whose encoder is written by hand.
    out += dumpText(nlohmann::json(v));
  }
}

template <class T>
void appendValue(std::string& out, const std::optional<T>& v) {
  if (v)
    appendValue(out, *v);
  else
    out.append("null", 4);
}

template <class T>
void appendValue(std::string& out, const std::vector<T>& list) {
  out.push_back('[');
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i) out.push_back(',');
    appendValue(out, list[i]);
  }
  out.push_back(']');
}

// The replies of the transports: {"result": <text>} and
// {"code": "...", "error": "..."}. A text of its own is wrapped in place when it
// has the room (toText leaves it), so a large answer is not copied once more.
inline std::string resultReply(std::string resultText) {
  constexpr std::string_view kOpen = "{\"result\":";
  resultText.reserve(resultText.size() + kOpen.size() + 1);
  resultText.insert(0, kOpen);
  resultText.push_back('}');
  return resultText;
}

inline std::string errorReply(std::string_view message, std::string_view code) {
  std::string out = "{\"code\":";
  appendString(out, code.empty() ? std::string_view(codes::kFailed) : code);
  out += ",\"error\":";
  appendString(out, message);
  out.push_back('}');
  return out;
}

namespace detail {

// About the length of the text of `v`, read from its sizes alone, so the text
// is allocated once: a listing of large notes would otherwise pass through
// copies of half and all of its size.
// Declared together, as appendValue is, so that each sees the others.
template <class T>
std::size_t sizeHint(const T& v);
template <class T>
std::size_t sizeHint(const std::optional<T>& v);
template <class T>
std::size_t sizeHint(const std::vector<T>& list);

template <class T>
std::size_t sizeHint(const std::optional<T>& v) {
  return v ? sizeHint(*v) : 4;
}

template <class T>
std::size_t sizeHint(const std::vector<T>& list) {
  std::size_t n = 2;
  for (const auto& item : list) n += sizeHint(item) + 1;
  return n;
}

template <class T>
std::size_t sizeHint(const T& v) {
  if constexpr (std::is_same_v<T, nlohmann::json>) {
    return 64;
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string_view(v).size() + 2;
  } else if constexpr (fields::HasFields<T>) {
    std::size_t n = 2;
    fields::forEachField<T>(
        [&](const auto& field) { n += field.key.size() + 4 + sizeHint(v.*field.member); });
    return n;
  } else {
    return 24;  // a number, or a small value
  }
}

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Writes a list's items and frees each one once written: the caller's answer
// is not held twice, as text and as records, at its largest.
template <class T>
void appendReleasing(std::string& out, T&& v) {
  using V = std::decay_t<T>;
  if constexpr (IsOptional<V>::value) {
    if (v)
      appendReleasing(out, std::move(*v));
    else
      out.append("null", 4);
  } else if constexpr (IsVector<V>::value && !std::is_same_v<V, std::vector<bool>>) {
    out.push_back('[');
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (i) out.push_back(',');
      appendValue(out, v[i]);
      // Moved out and destroyed: assigning an empty record would keep each
      // text's buffer (std::string reuses it for a short value).
      [[maybe_unused]] const auto written = std::move(v[i]);
    }
    out.push_back(']');
  } else {
    appendValue(out, v);
  }
}

}  // namespace detail

inline std::string errorReply(const Error& e) { return errorReply(e.message, e.code); }

// The compact JSON text of `v`, with room left for the reply around it.
template <class T>
std::string toText(const T& v) {
  std::string out;
  // A month's answer grows through a few doublings, not a dozen.
  out.reserve(std::max<std::size_t>(4096, detail::sizeHint(v) + 16));
  appendValue(out, v);
  return out;
}

// The same text of a value that is no longer needed; a list's items are
// freed as they are written.
template <class T>
requires(!std::is_lvalue_reference_v<T>) std::string toText(T&& v) {
  std::string out;
  out.reserve(std::max<std::size_t>(4096, detail::sizeHint(v) + 16));
  detail::appendReleasing(out, std::move(v));
  return out;
}

}  // namespace tamrivo::json
