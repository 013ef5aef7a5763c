#pragma once

#include <fmt/format.h>

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace pdf {

// HTML escaping: & ' < > and the double quote become character references;
// nothing else changes. Every variable text placed into HTML goes through it.
std::string Esc(std::string_view text);
inline std::string Esc(const char* text) {
  return text ? Esc(std::string_view(text)) : std::string();
}
inline std::string Esc(const std::string& text) { return Esc(std::string_view(text)); }
inline std::string Esc(bool flag) { return flag ? "1" : "0"; }
inline std::string Esc(std::nullptr_t) { return {}; }
inline std::string Esc(std::nullopt_t) { return {}; }

template <class T>
requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>) std::string Esc(T value) {
  return Esc(std::string_view(fmt::format("{}", value)));
}

// No value gives empty text.
template <class T>
std::string Esc(const std::optional<T>& value) {
  return value ? Esc(*value) : std::string();
}

}  // namespace pdf
