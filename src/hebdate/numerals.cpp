// Hebrew numerals (gematria) for days and years.

#include <vector>

#include "hebdate/dates.h"
#include "hebdate/year_info.h"

namespace hebdate {

namespace {

constexpr const char* kGeresh = "\u05F3";
constexpr const char* kGershayim = "\u05F4";
constexpr const char* kUnits[] = {"", "א", "ב", "ג", "ד", "ה", "ו", "ז", "ח", "ט"};
constexpr const char* kTens[] = {"", "י", "כ", "ל", "מ", "נ", "ס", "ע", "פ", "צ"};
constexpr const char* kHundreds[] = {"", "ק", "ר", "ש"};

// One letter per element, so that punctuation can go before the last one.
std::vector<const char*> lettersOf(std::int64_t k) {
  std::vector<const char*> out;
  for (; k >= 400; k -= 400) out.push_back("ת");
  if (k >= 100) out.push_back(kHundreds[k / 100]);
  const std::int64_t lastTwo = k % 100;
  // 15 and 16 avoid spelling parts of the divine name.
  if (lastTwo == 15 || lastTwo == 16) {
    out.push_back("ט");
    out.push_back(lastTwo == 15 ? "ו" : "ז");
    return out;
  }
  if (lastTwo >= 10) out.push_back(kTens[lastTwo / 10]);
  if (lastTwo % 10 != 0) out.push_back(kUnits[lastTwo % 10]);
  return out;
}

}  // namespace

std::string hebrewNumeral(std::int64_t n) {
  // Beyond the calendar's years the letters would run to millions of tavs.
  if (n < 1 || n > detail::kMaxHebrewYear) return {};
  std::string text;
  const std::int64_t thousands = n / 1000;
  // The thousands digit 5 is implied: 5785 reads as 785.
  if (thousands > 0 && thousands != 5) {
    for (const char* letter : lettersOf(thousands)) text += letter;
    text += kGeresh;
  }
  const auto letters = lettersOf(n - 1000 * thousands);
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (letters.size() >= 2 && i + 1 == letters.size()) text += kGershayim;
    text += letters[i];
  }
  if (letters.size() == 1) text += kGeresh;
  return text;
}

std::string yearLetters(std::int64_t year) {
  return hebrewNumeral(year >= 5000 && year <= 5999 ? year - 5000 : year);
}

}  // namespace hebdate
