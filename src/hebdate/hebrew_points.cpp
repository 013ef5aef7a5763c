/*
 * Both text functions walk UTF-8 one code point at a time and copy the original bytes of what they
 * keep, so nothing is re-encoded. foldedHebrewSpelling needs its points removed beforehand: a
 * point left in counts as a non-letter and ends the word, so a vav after it would be kept.
 */
#include "hebdate/hebrew_points.h"

#include <unicode/utf8.h>

namespace hebdate {

bool isHebrewPoint(char32_t c) {
  return (c >= 0x0591 && c <= 0x05BD) || c == 0x05BF || c == 0x05C1 || c == 0x05C2 || c == 0x05C4 ||
         c == 0x05C5 || c == 0x05C7;
}

std::string withoutHebrewPoints(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  const auto n = static_cast<int32_t>(text.size());
  for (int32_t i = 0; i < n;) {
    const int32_t start = i;
    UChar32 c;
    U8_NEXT(text.data(), i, n, c);
    if (c >= 0 && isHebrewPoint(static_cast<char32_t>(c))) continue;
    out.append(text.data() + start, static_cast<std::size_t>(i - start));
  }
  return out;
}

namespace {

bool isHebrewLetter(UChar32 c) { return c >= 0x05D0 && c <= 0x05EA; }
bool isQuoteMark(UChar32 c) { return c == 0x05F3 || c == 0x05F4 || c == '"' || c == '\''; }

}  // namespace

std::string foldedHebrewSpelling(std::string_view unpointed) {
  std::string out;
  out.reserve(unpointed.size());
  const auto n = static_cast<int32_t>(unpointed.size());
  bool inWord = false;
  for (int32_t i = 0; i < n;) {
    const int32_t start = i;
    UChar32 c;
    U8_NEXT(unpointed.data(), i, n, c);
    if (isQuoteMark(c)) continue;  // inside an abbreviation: the word goes on
    const bool letter = isHebrewLetter(c);
    // Here inWord still describes the character before, so a word's first vav or yod stays. A
    // quote mark leaves it untouched, so ט״ו and טו both fold to ט.
    const bool dropped = letter && inWord && (c == 0x05D5 || c == 0x05D9);
    inWord = letter;
    if (!dropped) out.append(unpointed.data() + start, static_cast<std::size_t>(i - start));
  }
  return out;
}

}  // namespace hebdate
