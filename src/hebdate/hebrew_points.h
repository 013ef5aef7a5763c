#pragma once

// Hebrew vowel points and cantillation marks. The calendar's own names carry
// them; what people type usually does not, so text is compared without them.

#include <string>
#include <string_view>

namespace hebdate {

// Niqqud (patah, qamats, dagesh, the shin and sin dots, ...), meteg, rafe and
// the cantillation marks; not the maqaf, geresh or gershayim.
bool isHebrewPoint(char32_t c);

// The text with every Hebrew point removed; all else, invalid bytes included,
// is kept as it was.
std::string withoutHebrewPoints(std::string_view text);

// Unpointed Hebrew reduced to what full and defective spellings share: a vav
// or yod inside a word is dropped (סוכות and סכות, כיפור and כפור both keep
// their consonants only), and so are the geresh, the gershayim and the ASCII
// quotes typed in their place (ט"ו, ט״ו). A vav or yod that starts a word is a
// consonant and stays.
std::string foldedHebrewSpelling(std::string_view unpointed);

}  // namespace hebdate
