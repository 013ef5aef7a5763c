#pragma once

// White space as Unicode defines it (the White_Space property): besides the
// ASCII blanks, the no-break space, the ideographic space and their kin, which
// pasted Hebrew text often carries.

#include <unicode/uchar.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "common/utf8.h"

namespace tamrivo {

inline bool isWhiteSpace(char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)); }

// `s` without the white space at either end. Malformed bytes are not white space.
inline std::string_view trimSpace(std::string_view s) {
  std::size_t begin = 0;
  while (begin < s.size()) {
    std::size_t next = begin;
    if (!isWhiteSpace(nextCodePoint(s, next))) break;
    begin = next;
  }
  std::size_t end = s.size();
  while (end > begin) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(s.data());
    auto at = static_cast<std::int32_t>(end);
    UChar32 c;
    U8_PREV(bytes, static_cast<std::int32_t>(begin), at, c);
    if (c < 0 || !isWhiteSpace(static_cast<char32_t>(c))) break;
    end = static_cast<std::size_t>(at);
  }
  return s.substr(begin, end - begin);
}

// The runs of text between runs of white space.
inline std::vector<std::string_view> splitFields(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  bool inField = false;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t at = i;
    const bool space = isWhiteSpace(nextCodePoint(s, i));
    if (space && inField) out.push_back(s.substr(start, at - start));
    if (!space && !inField) start = at;
    inField = !space;
  }
  if (inField) out.push_back(s.substr(start));
  return out;
}

}  // namespace tamrivo
