#pragma once

// ASCII case folding for protocol texts (header values, option names, tag
// names, CSS keywords). Locale-free on purpose: std::tolower follows the
// user's locale once GTK has set it, and a Turkish locale folds 'I' to a
// dotless ı.

#include <algorithm>
#include <string>
#include <string_view>

namespace tamrivo {

constexpr char asciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string asciiLower(std::string_view s) {
  std::string out(s);
  std::ranges::transform(out, out.begin(), [](char c) { return asciiLower(c); });
  return out;
}

constexpr bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::ranges::equal(a, b, [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

}  // namespace tamrivo
