#pragma once

#include <string_view>

namespace pdf::fonts {

// The font files linked into the program, read-only.
std::string_view HebrewRegular();  // "fonts/NotoSansHebrew-Regular.ttf"
std::string_view HebrewBold();
std::string_view LatinRegular();  // Noto Sans: digits, Latin and punctuation
std::string_view LatinBold();

// The embedded file set: the one file that relative font URLs resolve to.
inline constexpr std::string_view kEmbeddedHebrewPath = "fonts/NotoSansHebrew-Regular.ttf";
// Bytes of a file of the embedded set, or empty when there is none of that name.
std::string_view EmbeddedFile(std::string_view path);

}  // namespace pdf::fonts
