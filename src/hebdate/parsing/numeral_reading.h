#pragma once

// Hebrew numerals as people write them in dates: "ט״ו", "טו", "ה'תשפ\"ז".

#include <cstdint>
#include <optional>
#include <string_view>

namespace hebdate {

// The value of a word of Hebrew letters, with or without the geresh and
// gershayim (or the ASCII ' and " typed for them) and with or without
// points. A letter before a geresh and further letters, or a units letter
// before a larger one ("התשפז"), counts thousands. Nothing when the word holds
// anything else or its letters do not run from larger to smaller.
std::optional<std::int64_t> readHebrewNumeral(std::string_view word);

// A year: letters without the thousands mean the sixth millennium ("תשפ״ז"
// is 5787).
std::optional<std::int64_t> readHebrewYear(std::string_view word);

}  // namespace hebdate
