#pragma once

#include <cstddef>
#include <string_view>

namespace notes {

// Calls f with each code point of s in order. A byte that does not start a
// well-formed sequence (overlong, surrogate, beyond U+10FFFF, cut short)
// counts as one U+FFFD and the walk goes on at the next byte.
template <class F>
void forEachCodePoint(std::string_view s, F&& f) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t len = b0 < 0x80 ? 1 : b0 >= 0xC2 && b0 <= 0xDF ? 2 : b0 >= 0xE0 && b0 <= 0xEF ? 3
                    : b0 >= 0xF0 && b0 <= 0xF4 ? 4 : 0;
    char32_t c = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    bool ok = len != 0 && i + len <= s.size();
    for (std::size_t k = 1; ok && k < len; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      ok = (b & 0xC0) == 0x80;
      c = (c << 6) | (b & 0x3F);
    }
    if (ok && len == 3) ok = c >= 0x800 && (c < 0xD800 || c > 0xDFFF);
    if (ok && len == 4) ok = c >= 0x10000 && c <= 0x10FFFF;
    if (!ok) {
      f(kReplacement);
      ++i;
      continue;
    }
    f(c);
    i += len;
  }
}

}  // namespace notes
