#pragma once

// Hebrew text rewritten into visual order at the character level, for a
// layout engine that orders words by the bidirectional algorithm but draws
// each word's characters in stored order.

#include <string>
#include <string_view>
#include <vector>

namespace pdf {

bool isCombiningMark(char32_t c);
bool isRTLBase(char32_t c);
bool isRTLRunChar(char32_t c);

// A character with the combining marks right after it; a mark at the start
// of the run is a cluster of its own.
std::vector<std::u32string> splitGraphemeClusters(std::u32string_view run);

std::string StripNiqqud(std::string_view text);
std::string ProtectHebrewSpaces(std::string_view text);
std::string ReverseRTLGlyphs(std::string_view text);

std::string ApplyVisualRTLToHTML(std::string_view fragment);
std::string ApplyStripNiqqudToHTML(std::string_view fragment);

// UTF-8 <-> UTF-32; ill-formed input becomes U+FFFD.
std::u32string toUTF32(std::string_view text);
std::string toUTF8(std::u32string_view text);

}  // namespace pdf
