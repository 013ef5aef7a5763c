#pragma once

// Reading decimal integers out of text, locale-free (std::from_chars).

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

namespace tamrivo {

struct LeadingInteger {
  std::int64_t value = 0;
  std::string_view rest;  // the text after the digits
};

// An optionally signed ("+" or "-") decimal integer at the start of `s`.
// Nothing when no digit follows the sign or the value does not fit.
inline std::optional<LeadingInteger> readLeadingInteger(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t firstDigit = i;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  if (i == firstDigit) return std::nullopt;
  // from_chars takes a minus but not a plus.
  const char* begin = s.data() + (s[0] == '+' ? 1 : 0);
  std::int64_t v = 0;
  auto [end, ec] = std::from_chars(begin, s.data() + i, v);
  if (ec != std::errc() || end != s.data() + i) return std::nullopt;
  return LeadingInteger{v, s.substr(i)};
}

}  // namespace tamrivo
