#include "hebdate/parsing/month_name.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <memory>
#include <string>
#include <utility>

#include "hebdate/hebrew_points.h"

namespace hebdate {
namespace {

// The first two code points, ASCII letters lower-cased.
std::pair<UChar32, UChar32> firstTwo(std::string_view s) {
  UChar32 cp[2] = {0, 0};
  int32_t i = 0, n = static_cast<int32_t>(s.size());
  for (int k = 0; k < 2 && i < n; ++k) {
    UChar32 c;
    U8_NEXT(s.data(), i, n, c);
    cp[k] = (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
  }
  return {cp[0], cp[1]};
}

// A regular expression searched in a whole month name.
class NamePattern {
 public:
  explicit NamePattern(const char* pattern) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError pe;
    pattern_.reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), pe, status));
  }

  bool foundIn(std::string_view name) const {
    if (!pattern_) return false;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> m(
        pattern_->matcher(icu::UnicodeString::fromUTF8(name), status));
    return U_SUCCESS(status) && m->find();
  }

 private:
  std::unique_ptr<icu::RegexPattern> pattern_;
};

int adarRule(std::string_view name) {
  // "Sheni" ends like "I" but means the second Adar, as "Bet", "II", "ב׳"
  // and "שני" do.
  static const NamePattern second("(?i)\\s(sheni|bet|ii|ב|שני)[׳'’]?$");
  // The first Adar's own words, which the ending rule below misses
  // ("Rishon", "Aleph", "ראשון").
  static const NamePattern firstWord("(?i)\\s(rishon|aleph|alef|a|i|1|א|ראשון)[׳'’]?$");
  // "א'" typed with an apostrophe means the first, as "א׳" does.
  static const NamePattern firstWithApostrophe("\\sא['’]$");
  // The rule every other name has always been read by: a name ending in "1",
  // "a", "א" or a letter and "i" (so "I" but not "II") is the first Adar.
  static const NamePattern first("(?i)(1|[^i]i|a|א)(׳?)$");
  if (second.foundIn(name)) return 13;
  if (firstWord.foundIn(name)) return 12;
  if (firstWithApostrophe.foundIn(name) || first.foundIn(name)) return 12;
  return 13;
}

// The month a name spells from its first two letters, or 0.
int monthFromSpelling(std::string_view name) {
  auto [a, b] = firstTwo(name);
  switch (a) {
    case 'a':
      return b == 'd' ? adarRule(name) : b == 'v' ? 5 : 0;
    case 'c':
    case U'ח':
      return 8;
    case 'e':
      return 6;
    case 'h':  // Heshvan
      return b == 'e' ? 8 : 0;
    case 'k':
    case U'כ':
      return 9;
    case 'm':  // Marcheshvan, Mar Cheshvan
      return b == 'a' ? 8 : 0;
    case U'מ':  // מרחשון, מר חשון
      return b == U'ר' ? 8 : 0;
    case 'n':
      return b != 'o' ? 1 : 0;
    case U'נ':
      return 1;
    case 's':
      return b == 'h' ? 11 : b == 'i' ? 3 : 0;
    case U'ש':
      return 11;
    case 't':
      return b == 'a' ? 4 : b == 'e' ? 10 : b == 'i' ? 7 : 0;
    case U'ט':
      return 10;
    case 'i':
      return 2;
    case U'א':
      return b == U'ב' ? 5 : b == U'ד' ? adarRule(name) : b == U'י' ? 2 : b == U'ל' ? 6 : 0;
    case U'ס':
      return 3;
    case U'ת':
      return b == U'מ' ? 4 : b == U'ש' ? 7 : 0;
    default:
      return 0;
  }
}

constexpr std::string_view kInPrefix = "ב";

}  // namespace

int monthFromName(std::string_view name) {
  // Points are dropped first: "אֲדָר" is read as "אדר".
  const std::string bare = withoutHebrewPoints(name);
  if (int m = monthFromSpelling(bare)) return m;
  // "בניסן": the month with the prefix "in", as a date is written in Hebrew.
  // No month's name starts with that letter, so nothing else is read anew.
  if (bare.starts_with(kInPrefix))
    return monthFromSpelling(std::string_view(bare).substr(kInPrefix.size()));
  return 0;
}

}  // namespace hebdate
