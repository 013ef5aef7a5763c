#pragma once

// Percent escapes of URLs, shared by the feed client and the link filter.

#include <string>
#include <string_view>

#include "common/ascii.h"

namespace tamrivo {

// The value of a hexadecimal digit in either case; -1 for anything else.
constexpr int hexDigit(char c) {
  c = asciiLower(c);
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// `s` with every well-formed "%XX" decoded; a broken escape stays as it is.
// Form encoding (query keys and values) also reads "+" as a space.
inline std::string percentDecode(std::string_view s, bool plusIsSpace = false) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    int hi = -1, lo = -1;
    if (s[i] == '%' && i + 2 < s.size()) {
      hi = hexDigit(s[i + 1]);
      lo = hexDigit(s[i + 2]);
    }
    if (hi >= 0 && lo >= 0) {
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      out += plusIsSpace && s[i] == '+' ? ' ' : s[i];
    }
  }
  return out;
}

}  // namespace tamrivo
