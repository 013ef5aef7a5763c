#pragma once

// Walking UTF-8 text by code point, with ICU's decoder.

#include <unicode/utf8.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tamrivo {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point that starts at s[i], and advances i past it. A byte that does
// not start a well-formed sequence (overlong, surrogate, beyond U+10FFFF, cut
// short) is one U+FFFD and the walk goes on at the next byte, as Go's range
// over a string does, so hashes of stored titles stay what they were.
inline char32_t nextCodePoint(std::string_view s, std::size_t& i) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(s.data());
  const auto length = static_cast<std::int32_t>(s.size());
  auto at = static_cast<std::int32_t>(i);
  const std::size_t start = i;
  UChar32 c;
  U8_NEXT(bytes, at, length, c);
  if (c < 0) {
    i = start + 1;
    return kReplacementCharacter;
  }
  i = static_cast<std::size_t>(at);
  return static_cast<char32_t>(c);
}

// Calls f with each code point of s in order.
template <class F>
void forEachCodePoint(std::string_view s, F&& f) {
  for (std::size_t i = 0; i < s.size();) f(nextCodePoint(s, i));
}

// At most `maxBytes` of s, cut at a code point's start, with "…" after a cut:
// for quoting text of any length in a message.
inline std::string shortened(std::string_view s, std::size_t maxBytes) {
  if (s.size() <= maxBytes) return std::string(s);
  std::size_t end = 0;
  for (std::size_t i = 0; i < s.size();) {
    nextCodePoint(s, i);
    if (i > maxBytes) break;
    end = i;
  }
  return std::string(s.substr(0, end)) + "…";
}

}  // namespace tamrivo
