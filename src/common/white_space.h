#pragma once

// White space as Unicode defines it (the White_Space property): besides the
// ASCII blanks, the no-break space, the ideographic space and their kin, which
// pasted Hebrew text often carries.

#include <string_view>
#include <vector>

namespace tamrivo {

inline bool isWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

namespace detail {

// The code point that starts at s[i] and its length in bytes; a malformed
// sequence counts as one byte that is not white space.
inline std::pair<char32_t, size_t> decodeAt(std::string_view s, size_t i) {
  auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) return {b, 1};
  size_t n = (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  if (n == 0 || i + n > s.size()) return {0xFFFD, 1};
  char32_t c = b & (0x7F >> n);
  for (size_t k = 1; k < n; ++k) {
    auto cb = static_cast<unsigned char>(s[i + k]);
    if ((cb & 0xC0) != 0x80) return {0xFFFD, 1};
    c = (c << 6) | (cb & 0x3F);
  }
  return {c, n};
}

// Where the code point that ends at s[end] starts.
inline size_t lastStart(std::string_view s, size_t end) {
  size_t i = end - 1;
  while (i > 0 && end - i < 4 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  return i;
}

}  // namespace detail

inline std::string_view trimSpace(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e) {
    auto [c, n] = detail::decodeAt(s, b);
    if (!isWhiteSpace(c)) break;
    b += n;
  }
  while (e > b) {
    size_t start = detail::lastStart(s, e);
    auto [c, n] = detail::decodeAt(s, start);
    if (start + n != e || !isWhiteSpace(c)) break;
    e = start;
  }
  return s.substr(b, e - b);
}

// The runs of text between runs of white space.
inline std::vector<std::string_view> splitFields(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0, start = 0;
  bool inField = false;
  while (i < s.size()) {
    auto [c, n] = detail::decodeAt(s, i);
    bool space = isWhiteSpace(c);
    if (space && inField) out.push_back(s.substr(start, i - start));
    if (!space && !inField) start = i;
    inField = !space;
    i += n;
  }
  if (inField) out.push_back(s.substr(start));
  return out;
}

}  // namespace tamrivo
