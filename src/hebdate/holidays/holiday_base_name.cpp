// Base names: the description with eight trailing or leading parts removed,
// one rule after the other, as these regular expressions would:
//   " \d+$", " \(CH''M\)$", " \(observed\)$", " \(Hoshana Raba\)$",
//   " [IV]+$", ": \d Candles?$", ": 8th Day$", "^Erev ".
// The year number goes whatever its length ("Rosh Hashana 950" included), so
// that every Rosh Hashana shares one base name.

#include <array>

#include "hebdate/holidays/holiday_names.h"

namespace hebdate::observance {

namespace {

using Rule = std::string_view (*)(std::string_view);

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view dropSuffix(std::string_view s, std::string_view suffix) {
  return s.ends_with(suffix) ? s.substr(0, s.size() - suffix.size()) : s;
}

std::string_view dropYear(std::string_view s) {
  std::size_t start = s.size();
  while (start > 0 && isDigit(s[start - 1])) --start;
  if (start == s.size() || start == 0 || s[start - 1] != ' ') return s;
  return s.substr(0, start - 1);
}

std::string_view dropNumeral(std::string_view s) {
  const auto kept = s.find_last_not_of("IV");
  if (kept == std::string_view::npos || kept + 1 == s.size() || s[kept] != ' ') return s;
  return s.substr(0, kept);
}

std::string_view dropCandles(std::string_view s) {
  std::string_view stem = dropSuffix(s, "s");
  if (!stem.ends_with(" Candle")) return s;
  stem.remove_suffix(7);  // now ends in ": " and one digit
  if (stem.size() < 3 || !isDigit(stem.back()) ||
      !stem.substr(0, stem.size() - 1).ends_with(": ")) {
    return s;
  }
  return stem.substr(0, stem.size() - 3);
}

constexpr std::array<Rule, 8> kRules{
    dropYear,
    [](std::string_view s) { return dropSuffix(s, " (CH''M)"); },
    [](std::string_view s) { return dropSuffix(s, " (observed)"); },
    [](std::string_view s) { return dropSuffix(s, " (Hoshana Raba)"); },
    dropNumeral,
    dropCandles,
    [](std::string_view s) { return dropSuffix(s, ": 8th Day"); },
    [](std::string_view s) { return s.starts_with("Erev ") ? s.substr(5) : s; },
};

}  // namespace

std::string baseNameOf(std::string_view description) {
  for (Rule rule : kRules) description = rule(description);
  return std::string(description);
}

}  // namespace hebdate::observance
